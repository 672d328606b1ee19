/*
 * Shows the player's letters as cards in a scroll list and pays one out when its button is tapped.
 * showInbox builds the background, then the list, then one card per letter. Touches go to the list
 * first and after that to the hit test in touchEndedWithLocation. A tap on a card sends the
 * removal and the reward, takes the letter out of the shared list and rebuilds the cards, because
 * their indexes must match that list. Closing stores the page, tears the pictures down and gives
 * the touches back to the HUD.
 */
#include "rewards/inbox/CPannelInbox.h"

#include <cmath>

#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "net/PivSendData.h"
#include "rewards/inbox/CPannelInboxDP.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/lists/cUICustomScroll.h"

namespace {
constexpr engine::Color3B kTitleColour{255, 63, 129};
constexpr engine::Color3B kHintColour{183, 76, 101};
// Equal to CPannelInboxDP::kWidth, so the cards stand edge to edge; the two have to change
// together.
constexpr float kCardPitch = 158;
constexpr float kCardsFrom = 4;    // the first card's room inside the list, clear of the screen's frame
constexpr float kTapDistance = 5;  // points
constexpr int kCardsOnScreen = 3;
constexpr unsigned kNoLicence = 99999;
constexpr int kEffectGold = 0, kEffectExp = 1, kEffectMaterial = 2;
}  // namespace

// The scene makes its inbox the first time it is asked for and keeps it for its life.
CPannelInbox* GameScene::getM_pannelInbox() {
    if (!m_pannelInbox) {
        auto inbox = engine::make<CPannelInbox>();
        inbox->initWithScene(this);
        m_pannelInbox = inbox;
    }
    return dynamic_cast<CPannelInbox*>(m_pannelInbox.get());
}

CPannelInbox::CPannelInbox() = default;
CPannelInbox::~CPannelInbox() = default;

void CPannelInbox::initWithScene(GameScene* scene) {
    PivBaseLayer::init();
    m_winSize = engine::Director::shared().getWinSize();
    m_pScene = scene;
    m_root = nullptr;
    m_nRestoreIndex = 0;
}

void CPannelInbox::showInbox() {
    m_pLetters = PivGameData::sharedData()->getM_inboxList();
    PivUtility::setGamePopupState(int(PopupState::Inbox), true, true);
    generateSpriteUI();
    // generateSpriteUI leaves m_root null when there is no scene or no background picture, and the
    // list below needs it as its parent.
    if (!m_root) return;
    m_pList = engine::make<cUICustomScroll>(480, 252);
    m_pList->initScroll(kCardsOnScreen, m_pLetters ? int(m_pLetters->count()) : 0, 1, {0, 0});
    m_pList->setRowsMargin(kCardsFrom);
    m_pList->setUseSubScroll(true, false);
    m_pList->loadItemFn(this, [this] { setDPList(); });
    m_root->addChild(m_pList.get());
    resetDPList();
    const float width = m_root->getContentSize().width;
    PivUtility::MoveUiAnimation(m_root.get(), tUiMove::FromLeft, {width, 0});
}

void CPannelInbox::generateSpriteUI() {
    if (!m_pScene) return;
    m_root = PivUtility::initPivSprite("Image_UI/phone/main_back");
    if (!m_root) return;
    m_root->setAnchorPoint({0, 0});
    // The panel starts one screen width to the left, and showInbox slides it in from there.
    m_root->setPosition({-m_winSize.width, 0});
    m_pScene->addChild(m_root.get(), ZOrder::PanelBack);
    auto& root = *m_root;
    ui::addPicture(root, "Image_UI_Inbox/main_line", {m_winSize.width / 2, 268});
    ui::addPicture(root, "Image_UI_Inbox/tab_on", {48, 299});
    // A plain picture without a callback; touchEndedWithLocation tests it by hand.
    m_closeButton = ui::addPicture(root, "Image_UI/phone/btn_x", {462, 302});
    ui::addLabel(root, "Kotak surat", {48, 298}, 13, kTitleColour);
    ui::addLabel(root, "Mohon cek surat yang dikirim oleh teman", {m_winSize.width / 2, 268}, 11, kHintColour);
}

engine::RefPtr<engine::Array> CPannelInbox::getCurrentLetterList(int from) const {
    auto letters = engine::Array::create();
    if (!m_pLetters) return letters;
    // A negative start counts as 0. With 40 letters, from = 0 returns the first 30 and from = 20
    // returns letters 20 to 39.
    for (int i = std::max(from, 0); i < int(m_pLetters->count()) && int(letters->count()) < kMaxLetters; ++i)
        letters->addObject(engine::RefPtr<engine::Object>(m_pLetters->objectAt(unsigned(i))));
    return letters;
}

void CPannelInbox::resetDPList() {
    if (!m_pList) return;
    const int count = m_pLetters ? int(m_pLetters->count()) : 0;
    m_pList->resizeScroll(count);
    for (int i = 0; i < count; ++i) {
        auto card = engine::make<CPannelInboxDP>();
        // The third card (i = 2) stands at x = 4 + 316 = 320. The card also keeps i, which the
        // payout uses later to find its letter in m_pLetters.
        card->initBox(m_root.get(), {kCardsFrom + kCardPitch * float(i), 17}, i);
        card->setLetter(dynamic_cast<engine::Dictionary*>(m_pLetters->objectAt(unsigned(i))));
        m_pList->addItem(card.get());
    }
    setDPList();
}

void CPannelInbox::setDPList() {
    if (!m_pList) return;
    // A stored page goes before the list's current one, and only the cards from there on are
    // drawn. loadSprite returns at once for a card already drawn, so this method can be called
    // repeatedly.
    const int first = m_nRestoreIndex > 0 ? m_nRestoreIndex : m_pList->getCurPage();
    for (int i = std::max(first, 0); i < m_pList->getItemCount(); ++i)
        if (auto* card = m_pList->getItemIdx(i)) card->loadSprite();
    // The stored page is used once; cleared afterwards, it lets later calls follow the list again.
    if (m_nRestoreIndex > 0) m_pList->setMoveCurrentIndex(m_nRestoreIndex);
    m_nRestoreIndex = 0;
}

bool CPannelInbox::touchBegan(engine::Touch* touch, engine::TouchEvent* event) {
    if (PivUtility::getGamePopupState() != int(PopupState::Inbox)) return false;
    m_touchBegan = touch->getLocation();
    if (m_pList) m_pList->touchBegan(touch, event);
    return true;
}

void CPannelInbox::touchMoved(engine::Touch* touch, engine::TouchEvent* event) {
    if (m_pList) m_pList->touchMoved(touch, event);
}

void CPannelInbox::touchEnded(engine::Touch* touch, engine::TouchEvent* event) {
    // A tap on the close button takes the panel off its parent in the middle of this method, and
    // m_touchBegan is still written after that.
    engine::RefPtr<CPannelInbox> self(this);
    if (m_pList) m_pList->touchEnded(touch, event);
    touchEndedWithLocation(touch->getLocation());
    m_touchBegan = touch->getLocation();
}

void CPannelInbox::touchEndedWithLocation(engine::Point point) {
    // Tested before the distance check, so a finger released on the button closes the panel even
    // after a long drag.
    if (m_closeButton && PivUtility::PtInRectToSpace(m_closeButton.get(), point)) {
        ui::click();
        BackToGamePlay();
        return;
    }
    if (!m_pList || m_pList->getItemCount() == 0 || !m_pLetters) return;
    // A move of (3, 4) is exactly 5 points and still a tap; (4, 4) is about 5.7 points and counts
    // as scrolling.
    if (std::hypot(point.x - m_touchBegan.x, point.y - m_touchBegan.y) > kTapDistance) return;
    const int current = m_pList->getCurPage();
    // Page 2 tests cards 1 to 5 and page 0 tests cards 0 to 3: the three on screen and a neighbour
    // on either side.
    for (int i = std::max(current - 1, 0); i <= current + 3 && i < m_pList->getItemCount(); ++i) {
        auto* card = dynamic_cast<CPannelInboxDP*>(m_pList->getItemIdx(i));
        if (!card || !card->touchEndedWithLocation(point)) continue;
        PivSendData::callLetterRemove(card->getLetterIdx());
        // For gold and experience this is an amount, for a material its number: "exp,5" reports 5
        // experience, while "mtrl,12" asks for one piece of material 12.
        const int value = card->getRewardValue();
        switch (card->getRewardType()) {
            case CPannelInboxDP::kGold:
                if (m_pScene) m_pScene->addEffectRandomPosition(kEffectGold, value);
                PivSendData::saveActivity(value, 0, kNoLicence, true, 0, 0, 1);
                break;
            case CPannelInboxDP::kExp:
                if (m_pScene) m_pScene->addEffectRandomPosition(kEffectExp, value);
                PivSendData::saveActivity(0, unsigned(value), kNoLicence, true, 0, 0, 1);
                break;
            case CPannelInboxDP::kMaterial: {
                if (m_pScene) m_pScene->addEffectRandomPosition(kEffectMaterial, value);
                // The request takes a list that holds one pair of texts, the material's number and
                // the count, for example [["12", "1"]].
                auto pair = engine::Array::create();
                pair->addObject(engine::String::create(MakeStr("%d", value)).get());
                pair->addObject(engine::String::create("1").get());
                auto materials = engine::Array::create();
                materials->addObject(pair.get());
                PivSendData::callMaterialFree(materials.get(), 0);
                break;
            }
        }
        // The letter goes from the player state's list, so the HUD and the next opening see the shorter list.
        const int index = card->getIndex();
        if (index >= 0 && index < int(m_pLetters->count())) m_pLetters->removeObjectAtIndex(unsigned(index));
        resetDPList();
        // The cards have just been rebuilt, so neither the card pointer nor the loop's bounds may
        // be used any more. One tap pays one letter.
        return;
    }
}

void CPannelInbox::removeSpriteUI() {
    if (m_pList) m_pList->resizeScroll(0);
    m_pList = nullptr;
    if (m_root) m_root->removeFromParentAndCleanup(true);
    m_root = m_closeButton = nullptr;
}

void CPannelInbox::BackToGamePlay() {
    engine::RefPtr<CPannelInbox> self(this);
    PivBaseLayer::BackToGamePlay();
    // Read before removeSpriteUI, which drops the list; setDPList returns to this page at the next
    // opening.
    m_nRestoreIndex = m_pList ? m_pList->getCurPage() : 0;
    removeSpriteUI();
    PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
    GameSceneUI* hud = m_pScene ? m_pScene->getGameUI() : nullptr;
    if (hud) hud->HideInbox();
    // No cleanup is asked for, because the scene keeps this panel and shows it again.
    removeFromParentAndCleanup(false);
    if (hud) hud->addMainMenuTouchDelegate();
}
