/*
 * Shows the rating request and lends it the screen for as long as it is open. onEnter remembers
 * the popup state it finds and sets its own, and BackToGamePlay puts the remembered one back,
 * whichever button was used. The offer flag in the shared game data decides whether the window is
 * built, and the rate button clears it before asking for the reward.
 */
#include "rewards/notices/CPannelReview.h"

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "net/PMPManagerAndroid.h"
#include "net/PivSendData.h"
#include "shopscene/GameScene.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"

namespace {
constexpr engine::Color3B kTextColour{119, 57, 72};
constexpr engine::Color3B kRewardColour{255, 70, 70};
constexpr float kTextLeft = 105;  // both lines of the offer start here, right of the stars and the coin
// The store link is the sixth line of the client information.
constexpr int kStoreLinkLine = 5;
}  // namespace

void CPannelReview::initWithScene(GameScene* scene) {
    m_winSize = engine::Director::shared().getWinSize();
    m_shade = m_window = m_rateButton = m_laterButton = nullptr;
    if (scene) scene->addChild(this, ZOrder::Popup);
}

void CPannelReview::showReview() {
    if (PivGameData::sharedData()->getM_isEventReview()) generateSpritesUI();
}

void CPannelReview::generateSpritesUI() {
    const engine::Point centre{m_winSize.width / 2, m_winSize.height / 2};
    m_shade = ui::addPicture(*this, "Image_UI/phone/opacity50", centre);
    m_window = ui::addPicture(*this, "Image_UI_Review/review_back", centre);
    // Without the window both button members stay null, and touchBegan then claims no touch.
    if (!m_window) return;
    auto& window = *m_window;
    ui::addLabel(window, "Jika memberikan rate maka", {kTextLeft, 90}, 12, kTextColour, ui::Anchor::BottomLeft);
    // The second line starts under the first, and its rest follows the reward a blank after it: set at 152 and
    // 190, the reward would run into the rest.
    ui::addTextLine(window, {{"5 kancing", kRewardColour}, {"akan diberikan!", kTextColour}}, {kTextLeft, 67}, 12, 0);
    m_rateButton = ui::addCaptionedPicture(window, "Image_UI/phone/btn_pink", {135, 36}, "Beri rate", 12);
    m_laterButton = ui::addCaptionedPicture(window, "Image_UI/phone/btn_orange", {228, 36}, "Nanti", 12);
}

void CPannelReview::removeSpritesUI() {
    // The buttons and labels hang on the window and go with it; the shade is a child of the layer
    // itself and has to be removed separately.
    for (auto* sprite : {m_window.get(), m_shade.get()})
        if (sprite) sprite->removeFromParentAndCleanup(true);
    m_shade = m_window = m_rateButton = m_laterButton = nullptr;
}

void CPannelReview::onEnter() {
    TakesTouches::onEnter();
    // The old state must be read before the next line overwrites it, or BackToGamePlay would
    // restore Review instead of the state that was there before.
    m_oldPopupState = unsigned(PivUtility::getGamePopupState());
    PivUtility::setGamePopupState(int(PopupState::Review), true, true);
}

// Refuses touches during a network lock or while the scene shows its end popup. With no scene
// there is nothing to wait for, and touches are allowed.
bool CPannelReview::touchesAllowed() const {
    GameScene* scene = PivUtility::getGameScene();
    return !(scene && (scene->getNetworkLock() || scene->isEndPopup()));
}

bool CPannelReview::touchBegan(engine::Touch* touch, engine::TouchEvent*) {
    const int state = PivUtility::getGamePopupState();
    if ((state != int(PopupState::Review) && state != int(PopupState::TwoButtonPopup)) || !touchesAllowed())
        return false;
    const engine::Point point = touch->getLocation();
    return (m_rateButton && PivUtility::PtInRectToSpace(m_rateButton.get(), point)) ||
           (m_laterButton && PivUtility::PtInRectToSpace(m_laterButton.get(), point));
}

void CPannelReview::touchEnded(engine::Touch* touch, engine::TouchEvent*) {
    // Asked again at the lift, since a lock or the end popup may have come up after the finger
    // went down.
    if (!touchesAllowed()) return;
    engine::RefPtr<CPannelReview> self(this);
    const engine::Point point = touch->getLocation();
    if (m_rateButton && PivUtility::PtInRectToSpace(m_rateButton.get(), point)) {
        PivGameData* state = PivGameData::sharedData();
        const std::string address = state->getClientInfo(kStoreLinkLine);
        engine::log("안드로이드 마켓 주소: %s", address.c_str());
        if (auto* platform = PMPManagerAndroid::getInstance()) platform->openUrl(address.c_str());
        // Clearing the flag makes showReview build nothing from now on, so the offer cannot be
        // taken up twice.
        state->setM_isEventReview(false);
        // The reward is asked for whether or not the browser could open the page.
        PivSendData::callEventReward();
        BackToGamePlay();
    } else if (m_laterButton && PivUtility::PtInRectToSpace(m_laterButton.get(), point)) {
        BackToGamePlay();
    }
}

void CPannelReview::BackToGamePlay() {
    engine::RefPtr<CPannelReview> self(this);
    // The state is restored and the panel removed before the daily-bonus check, so a state that
    // the check may set is not overwritten by the old one.
    PivUtility::setGamePopupState(int(m_oldPopupState), true, true);
    removeSpritesUI();
    removeFromParentAndCleanup(true);
    PivGameData::sharedData()->checkDailyBonus();
}
