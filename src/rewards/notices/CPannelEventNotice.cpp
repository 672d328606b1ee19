/*
 * Builds the notice, turns touches into its outcomes and hands the screen on. initWithScene
 * attaches the layer, and showEventNotice then fills it, choosing the buttons by the promotion
 * kind in the shared game data. A lifted finger either toggles the tick and leaves the notice
 * open, or saves the tick and closes through BackToGamePlay. That call drops the sprites and sets
 * the promotion kind to 0, so whatever needs the tick or the kind has to run before it.
 */
#include "rewards/notices/CPannelEventNotice.h"

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "net/EventManager.h"
#include "net/PivSendData.h"
#include "quests/CPannelTutorial.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"

namespace {

constexpr const char* kFrame = "Image_UI_Notice/notice_back";
constexpr const char* kCheckBox = "Image_UI_Notice/check_review";
constexpr const char* kCheckMark = "Image_UI_employee/check";
constexpr const char* kButton = "Image_UI/phone/btn_pink.png";
constexpr const char* kBlindKey = "TodayBlindEventNotice";
constexpr const char* kBlindDateKey = "TodayDate";

constexpr engine::Color3B kCheckColour{183, 76, 101};

// Event kinds: 2 and 3 have a page, 3 opens it inside the app.
constexpr int kEventWithPage = 2;
constexpr int kEventWithInnerPage = 3;

// A hit on a sprite that is there and shown.
engine::RefPtr<cPivSprite> addButtonPicture(engine::Node& parent, const char* caption, engine::Point at) {
    auto button = ui::addPicture(parent, kButton, at, ui::Anchor::Centre, ZOrder::Top);
    if (button) {
        const auto size = button->getContentSize();
        ui::addLabel(*button, caption, {size.width / 2, size.height / 2}, 13, ui::kBrown);
    }
    return button;
}

}  // namespace

void CPannelEventNotice::initWithScene() {
    m_frame = m_picture = m_checkBox = m_checkMark = m_closeButton = m_detailButton = nullptr;
    m_checkLabel = nullptr;
    GameScene* scene = PivUtility::getGameScene();
    if (!scene) return;
    scene->returnScreenToEventAlert();
    scene->addChild(this, ZOrder::Popup);
}

void CPannelEventNotice::showEventNotice() {
    m_frame = ui::addPicture(*this, kFrame, {4, 0}, ui::Anchor::BottomLeft);
    if (!m_frame) return;
    auto& frame = *m_frame;
    // Without the downloaded picture there is nothing to keep away, so no tick box either.
    if (PivUtility::isExistFile(kPictureFolder, kPictureFile)) {
        m_picture = PivUtility::initPivSprite(PivUtility::getResourceFilePath(kPictureFolder, kPictureFile));
        if (m_picture) {
            m_picture->setAnchorPoint({0, 0});
            m_picture->setPosition({5, 8});
            frame.addChild(m_picture.get(), ZOrder::Top);
        }
        m_checkBox = ui::addPicture(frame, kCheckBox, {13, 16}, ui::Anchor::BottomLeft, ZOrder::Top);
        m_checkMark = ui::addPicture(frame, kCheckMark, {15, 19}, ui::Anchor::BottomLeft, ZOrder::Top);
        // The mark's visibility is the only record of the tick: it starts hidden, touchEnded flips
        // it and isTicked reads it back.
        if (m_checkMark) m_checkMark->setVisible(false);
        m_checkLabel = ui::addLabel(frame, "Window tidak buka hari ini", {41, 20}, 11, kCheckColour,
                                    ui::Anchor::BottomLeft, {}, ZOrder::Top);
    }
    m_closeButton = addButtonPicture(frame, "Tutup", {415, 36});
    const int kind = PivGameData::sharedData()->getM_eventPromotion();
    // Kinds 2 and 3 get the details button; for any other kind m_detailButton stays null and the
    // close button stands alone.
    if (kind == kEventWithPage || kind == kEventWithInnerPage)
        m_detailButton = addButtonPicture(frame, "Lihat detail", {320, 36});
}

bool CPannelEventNotice::isTicked() const {
    return m_checkMark && m_checkMark->isVisible();
}

bool CPannelEventNotice::touchBegan(engine::Touch* touch, engine::TouchEvent*) {
    GameScene* scene = PivUtility::getGameScene();
    // A touch is refused while a passing notice is the current event alert, and below also while
    // the background-sale message is reported, so neither can close this notice by accident.
    if (scene && scene->getM_isEventAlert() && scene->getM_eventAlertKind() == EventAlertKind::PassingNotice)
        return false;
    if (PopupManager::sharedManager()->getOneButtonType(OneButton::BackgroundSale)) return false;
    if (ui::hits(m_closeButton.get(), touch->getLocation())) ui::press(m_closeButton.get());
    return true;
}

void CPannelEventNotice::touchEnded(engine::Touch* touch, engine::TouchEvent*) {
    // Popping the stack and leaving the parent can each drop a reference; this one keeps the
    // object alive until the method returns.
    engine::RefPtr<CPannelEventNotice> self(this);
    const engine::Point point = touch->getLocation();
    ui::release(m_closeButton.get());
    if (ui::hits(m_closeButton.get(), point)) {
        // The tick is saved before BackToGamePlay, which clears m_checkMark and would make
        // isTicked answer false.
        saveTick();
        BackToGamePlay();
        // The pending tutorial step starts from here only when checkDailyBonus returns false.
        if (!PivGameData::sharedData()->checkDailyBonus()) startPendingTutorial();
    } else if (ui::hits(m_detailButton.get(), point)) {
        saveTick();
        startPendingTutorial();
        PivGameData* state = PivGameData::sharedData();
        // The kind is read before BackToGamePlay resets it to 0. Kind 3 passes true to
        // openEventUrl and kind 2 passes false; a null or empty address opens nothing, but the
        // notice still closes.
        const int kind = state->getM_eventPromotion();
        if (const engine::String* address = state->getM_strEventPromotionUrl(); address && !address->text().empty())
            EventManager::sharedEventManager().openEventUrl(address->c_str(), kind == kEventWithInnerPage);
        BackToGamePlay();
    } else {
        if (ui::hits(m_checkBox.get(), point) && m_checkMark) m_checkMark->setVisible(!m_checkMark->isVisible());
        return;
    }
    // Runs after the popup stack has been popped, so the state set here for an alert with a
    // question is not overwritten by that pop.
    if (const GameScene* scene = PivUtility::getGameScene(); scene && scene->isEventAlertQuestion())
        PivUtility::setGamePopupState(int(PopupState::TwoButtonPopup), true, true);
    removeFromParentAndCleanup(true);
}

void CPannelEventNotice::saveTick() {
    // An unticked notice writes nothing, so values saved earlier stay as they are.
    if (!isTicked()) return;
    auto& defaults = engine::UserDefault::shared();
    defaults.setBoolForKey(kBlindKey, true);
    const engine::String* today = PivGameData::sharedData()->getM_sYYMMDD();
    // The date goes with the flag because the flag alone does not tell which day it was set on.
    defaults.setStringForKey(kBlindDateKey, today ? today->text() : std::string());
    defaults.flush();
}

void CPannelEventNotice::startPendingTutorial() {
    GameScene* scene = PivUtility::getGameScene();
    if (!scene || !scene->getM_isTutorialModeReady()) return;
    PivSendData::callUpdateTutorialSetp(scene->getM_isCurrTutorialStep());
    scene->setM_isTutorialMode(true);
    if (!scene->getM_isPannelTutorial()) scene->onStartTutorial();
    // The panel is fetched again because onStartTutorial may only just have created it.
    if (CPannelTutorial* tutorial = scene->getM_isPannelTutorial()) {
        tutorial->setM_isTutorialStep(int(scene->getM_isCurrTutorialStep()));
        tutorial->TutorialSprites();
    }
    // While a one-button popup is up the ready flag stays set, so a later call still gets past the
    // check at the top.
    if (scene->getGamePopupState() != PopupState::OneButtonPopup) scene->setM_isTutorialModeReady(false);
}

void CPannelEventNotice::removeSpritesUI() {
    // The picture, tick box and buttons are children of the frame and leave the screen with it;
    // the members are cleared so that no later touch tests a detached sprite.
    if (m_frame) m_frame->removeFromParentAndCleanup(true);
    m_frame = m_picture = m_checkBox = m_checkMark = m_closeButton = m_detailButton = nullptr;
    m_checkLabel = nullptr;
}

void CPannelEventNotice::BackToGamePlay() {
    engine::RefPtr<CPannelEventNotice> self(this);
    removeSpritesUI();
    PivGameData::sharedData()->setM_eventPromotion(0);
    if (GameScene* scene = PivUtility::getGameScene())
        if (GameSceneUI* hud = scene->getGameUI()) hud->setM_isEventNoticeShown(true);
    PopupManager::sharedManager()->popPopup();
}
