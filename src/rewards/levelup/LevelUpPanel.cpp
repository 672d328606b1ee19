// The level-up window: the new level's number and what it unlocks.
#include <string>

#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "decoration/mode/GameSceneDeco.h"
#include "engine/Engine.h"
#include "net/PivSendData.h"
#include "quests/QuestManager.h"
#include "rewards/CPannelLevelUp.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/buttons/cUIButton.h"

namespace {

constexpr const char* kFolder = "Image_UI_popup/phone/levelup/";
constexpr const char* kFanfare = "Sound/Mobile_allclean.mp3";
constexpr int kBoxLevel = 5;
constexpr unsigned kReceivedOrdersOnly = 0;
constexpr engine::Point kConfirmAt{128, 35};
// Measured in the window picture's own space, since the digits are children of m_pBack. Level 7
// puts its one digit at x 128; level 12 puts the 1 at 100 and the 2 at 155.
constexpr float kOneDigitX = 128, kTwoDigitsX[2] = {100, 155};
constexpr float kNormalDigitsY = 145, kUnlockDigitsY = 226;
constexpr float kIconPitch = 64;
constexpr float kIconRowFromCentre = 188, kIconRowY = 116;
constexpr float kCaptionFromCentre = 108, kCaptionY = 75;

// The tutorial chapter that each of the first level-ups opens.
int tutorialStepOfLevel(int level) {
    // Zero means that there is no chapter, and showLevelUp then sends no step: level 3 sends 10,
    // while level 5 sends nothing.
    switch (level) {
        case 2: return 6;
        case 3: return 10;
        case 4: return 17;
        default: return 0;
    }
}

// Read afresh on each call, so the user data must already hold the new level when showLevelUp
// runs: the digits, the tutorial step and the box check in onBtnOK all come from here.
int playerLevel() {
    return WZUserData::sharedWZUserData()->getServerLevel();
}

}  // namespace

CPannelLevelUp::CPannelLevelUp() = default;

CPannelLevelUp::~CPannelLevelUp() {
    unschedule(&CPannelLevelUp::loopCheckTouched);
}

// The order of these tests is the order of the icons in the row. Flags without a feature bit give
// an empty list, and the row is then left blank.
std::vector<const char*> CPannelLevelUp::featureIcons(int flags) {
    std::vector<const char*> icons;
    using namespace LevelUpFlag;
    if (flags & Staff) icons.push_back("icon_employee");
    if (flags & Mannequin) icons.push_back("icon_mannequin");
    if (flags & DressRoom) icons.push_back("icon_dressroom");
    if (flags & SewingMachine) icons.push_back("icon_sewing");
    if (flags & Hanger) icons.push_back("icon_hanger");
    return icons;
}

CLevelUpNewItem* CPannelLevelUp::getNewItem() const {
    return m_pNewItem.get();
}

// Has to run before showLevelUp, which uses the scene, the window size and the sound manager
// stored here. A null scene is accepted: the charge and the requests still go out, but no window
// is built.
void CPannelLevelUp::init(GameScene* scene) {
    m_pScene = scene;
    m_winSize = engine::Director::shared().getWinSize();
    schedule(&CPannelLevelUp::loopCheckTouched);
    m_nFlags = 0;
    m_pSoundManager = PivSoundManager::sharedData();
    if (!scene) return;
    // Kept for the new-item window that onBtnOK opens, and read before the alert branch below sets
    // another popup state.
    m_nOldPopupState = scene->getGameOldPopupState();
    engine::log("GameOldPopupState -> %d", int(m_nOldPopupState));
    engine::log("GamePopupState -> %d", int(scene->getGamePopupState()));
    if (scene->getM_isEventAlert())
        PivUtility::setGamePopupState(scene->getM_eventAlertKind() == EventAlertKind::QuestionOutside
                                          ? int(PopupState::TwoButtonPopup)
                                          : int(PopupState::OneButtonPopup),
                                      true, true);
}

// The choice of layout here and the one in removeSprites test the same two bits, so they must
// change together: Normal wins over Unlock, and neither of them also means the plain window.
// m_nFlags has to keep its value until the window is taken down.
void CPannelLevelUp::showLevelUp(int flags) {
    m_nFlags = flags;
    if (m_pSoundManager) m_pSoundManager->PlaySoundEffec(kFanfare);
    // Levels whose flags name no layout get the plain one, so that there is always a window to confirm.
    if ((flags & LevelUpFlag::Normal) || !(flags & LevelUpFlag::Unlock))
        levelUpSpriteNormal();
    else
        levelUpSpriteAdd();
    PivGameData::sharedData()->APCharge(APChargeKind::ToLimit);
    if (const int step = tutorialStepOfLevel(playerLevel())) PivSendData::callUpdateTutorialSetp(unsigned(step));
    if (m_pScene && m_pScene->getGameState() == GameState::Decoration && m_pScene->getM_isInteriorMode())
        if (GameSceneDeco* deco = m_pScene->getM_gameDeco()) deco->exitDecoMode();
    PivSendData::callOrderListR(kReceivedOrdersOnly);
}

void CPannelLevelUp::addDigits(float y) {
    const std::string level = std::to_string(playerLevel());
    for (std::size_t i = 0; i < level.size() && i < 2; ++i) {
        auto digit = PivUtility::initSprite(std::string(1, level[i]), kFolder);
        if (!digit || !m_pBack) continue;
        digit->setPosition({level.size() == 1 ? kOneDigitX : kTwoDigitsX[i], y});
        m_pBack->addChild(digit.get(), 1);
        m_digits.push_back(digit);
    }
}

void CPannelLevelUp::addConfirm() {
    if (!m_pBack) return;
    m_pBtnOK = cUIButtonAction::createButton("Image_UI/phone/btn_pink.png", "Konfirmasi", 13, ui::kBrown);
    if (!m_pBtnOK) return;
    m_pBtnOK->setPosition(kConfirmAt);
    // The callback captures a bare this, which holds no reference; onBtnOK therefore takes one of
    // its own before it removes the panel.
    m_pBtnOK->setCallback(this, [this](engine::Object* sender) { onBtnOK(sender); });
    m_pBack->addChild(m_pBtnOK.get(), 2);
}

void CPannelLevelUp::levelUpSpriteNormal() {
    if (!m_pScene) return;
    m_pBack = PivUtility::initSprite("back_mini", kFolder);
    if (!m_pBack) return;
    m_pBack->setPosition({m_winSize.width / 2, m_winSize.height / 2});
    // The picture hangs on the scene and not on this panel, so removing the panel does not take it
    // down; removeSprites has to do that.
    m_pScene->addChild(m_pBack.get(), ZOrder::Popup);
    addDigits(kNormalDigitsY);
    addConfirm();
    showParticle();
}

void CPannelLevelUp::levelUpSpriteAdd() {
    if (!m_pScene) return;
    m_pBack = PivUtility::initSprite("back", kFolder);
    if (!m_pBack) return;
    m_pBack->setPosition({m_winSize.width / 2, m_winSize.height / 2});
    m_pScene->addChild(m_pBack.get(), ZOrder::Popup);
    addDigits(kUnlockDigitsY);
    // The row starts at (w/2 - 188, 116) and the caption stands at (w/2 - 108, 75), both in the window, like the
    // digits and the button: read on the screen they would stand left of the centred window, over the map.
    float x = m_winSize.width / 2 - kIconRowFromCentre;
    for (const char* name : featureIcons(m_nFlags)) {
        if (auto icon = PivUtility::initSprite(name, kFolder)) {
            icon->setPosition({x, kIconRowY});
            m_pBack->addChild(icon.get(), 1);
            m_icons.push_back(icon);
        }
        // Advances even when an icon fails to load, which leaves a gap in the row. In a window 480
        // wide the icons stand at x 52, 116, 180 and so on.
        x += kIconPitch;
    }
    m_pListLabel =
        ui::addLabel(*m_pBack, "Daftar item tambahan tata ulang", {m_winSize.width / 2 - kCaptionFromCentre, kCaptionY},
                     10, ui::kWhite, ui::Anchor::Centre, {}, 1);
    addConfirm();
    showParticle();
}

void CPannelLevelUp::showParticle() {
    if (!m_pBack) return;
    // ScaleBy multiplies the current scale: 0.4 times 3 is 1.2, and that times 0.84 is about 1.01.
    // The window overshoots and settles near its full size within 0.4 seconds, and a different
    // start value would change the final size too.
    m_pBack->setScale(0.4f);
    m_pBack->runAction(
        engine::Sequence::create({engine::ScaleBy::create(0.2f, 3), engine::ScaleBy::create(0.2f, 0.84f)}).get());
}

void CPannelLevelUp::loopCheckTouched(float) {
    // The button and the window stay alive through the button's callback, which takes the window down.
    if (m_pBtnOK) m_pBtnOK->isSelected();
}

void CPannelLevelUp::onBtnOK(engine::Object*) {
    // backToGamePlay can drop the last outside reference to the panel, and the steps after it
    // still use its members; this reference keeps it alive to the end.
    engine::RefPtr<CPannelLevelUp> self(this);
    ui::click();
    auto newItem = engine::make<CLevelUpNewItem>(m_nOldPopupState);
    m_pNewItem = newItem.get();
    newItem->SpriteNewItem();
    if (m_pScene) m_pScene->addChild(newItem.get(), ZOrder::Popup);
    backToGamePlay();
    removeSprites();
    GameSceneUI* hud = m_pScene ? m_pScene->getGameUI() : nullptr;
    if (playerLevel() == kBoxLevel && hud) hud->MBoxVisible(true);
    QuestManager::sharedQuestManager()->m_bFindNewQuest = true;
}

void CPannelLevelUp::backToGamePlay() {
    unschedule(&CPannelLevelUp::loopCheckTouched);
    if (getParent()) removeFromParentAndCleanup(true);
}

void CPannelLevelUp::removeSprites() {
    if (m_nFlags & LevelUpFlag::Unlock && !(m_nFlags & LevelUpFlag::Normal))
        removeSpritesFromAdd();
    else
        removeSpritesFromNormal();
}

// The digits, the icons, the caption and the button are children of m_pBack and leave the screen
// with it, so the other lines here and in removeSpritesFromAdd just drop references.
void CPannelLevelUp::removeSpritesFromNormal() {
    if (m_pBack && m_pBack->getParent()) m_pBack->removeFromParentAndCleanup(true);
    m_pBack = nullptr;
    m_digits.clear();
    m_pBtnOK = nullptr;
}

void CPannelLevelUp::removeSpritesFromAdd() {
    removeSpritesFromNormal();
    m_icons.clear();
    m_pListLabel = nullptr;
}
