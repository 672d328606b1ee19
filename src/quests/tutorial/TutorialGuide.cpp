// What the tutorial draws at each step: the guide's dialog, an instruction over a lit HUD button, an arrow on a
// sewing machine or a mannequin of the map, or the chapter bonus; and how it is taken down again.
#include <string>

#include "app/PivUtility.h"
#include "characters/GCharacter.h"
#include "characters/GCharacterManager.h"
#include "characters/avatar/CpivCharacter.h"
#include "decoration/mode/GameSceneDeco.h"
#include "decoration/popularity/DecoPop.h"
#include "decoration/popularity/DecoPopPoint.h"
#include "engine/Engine.h"
#include "map/CFurnitureMng.h"
#include "map/CIsometricMap.h"
#include "map/Furniture.h"
#include "map/FurnitureKind.h"
#include "net/PivSendData.h"
#include "quests/CPannelTutorial.h"
#include "quests/tutorial/TutorialSteps.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Widgets.h"
#include "ui/buttons/cUIButton.h"

namespace {

constexpr int kOverlayZ = 418;
// The guide's box while the first piece is placed: below the decoration list (6), over the ring of the piece (4),
// whose buttons keep clear of the box.
constexpr int kBelowDecoListZ = 5;
constexpr const char* kTutorialFolder = "Image_UI/phone/Tutorial/";
constexpr const char* kHudFolder = "Image_UI_main/phone/";
constexpr engine::Color3B kGuideText{166, 89, 107};
constexpr engine::Color3B kAmountText{119, 57, 72};
constexpr const char* kConfirm = "Konfirmasi";
constexpr int kConfirmFont = 10;
// Clerk animations of a clerk waiting at an idle machine.
constexpr int kIdleClerkAnimations[] = {25, 105, 125};
// Where the arrow stands on the map object's picture.
constexpr engine::Point kArrowOnMachine{30, 70};
constexpr engine::Point kArrowOnMannequin{25, 90};
constexpr float kArrowJump = 15;
// Inside the guide boxes (their pictures leave room for these).
// The dialog's text starts right of the guide's hair, which ends at x 140 of the box, and its top stays below
// the panel's upper edge (y 140), under the room picture of step 21.
constexpr float kDialogTextLeft = 146;
constexpr float kDialogTextMiddle = 80;
constexpr engine::Point kDialogButton{400, 25};
constexpr engine::Point kRoomPicture{300, 195};
constexpr engine::Point kTopText{250, 30};
constexpr engine::Point kEyes{105.5f, 121};
constexpr engine::Point kMouth{111, 97};
constexpr int kFaceFrames = 5;
constexpr engine::Size kMouthFrame{12, 8};
// The bonus box, in the popup background's space.
constexpr engine::Point kBonusPanel{135, 92};
constexpr engine::Point kBonusTitle{135, 164};
constexpr engine::Point kBonusButton{135, 26};
constexpr engine::Point kGoldIcon{45, 45}, kGoldAmount{68, 45}, kExpIcon{130, 45}, kExpAmount{153, 45};
// The arrow over a lit HUD button.
constexpr float kArrowAboveButton = 52;

void take(engine::RefPtr<engine::Sprite>& sprite) {
    if (sprite && sprite->getParent()) sprite->getParent()->removeChild(sprite.get(), true);
    sprite = nullptr;
}
template <class T>
void take(engine::RefPtr<T>& node) {
    if (node && node->getParent()) node->getParent()->removeChild(node.get(), true);
    node = nullptr;
}

engine::RefPtr<engine::Sprite> picture(const std::string& name, const char* folder) {
    return PivUtility::initPivSprite(name, folder);
}

// Frames of a strip picture, side by side from the left.
std::vector<engine::RefPtr<engine::SpriteFrame>> framesOf(engine::Texture2D* texture, engine::Size frame) {
    std::vector<engine::RefPtr<engine::SpriteFrame>> frames;
    for (int i = 0; i < kFaceFrames; ++i)
        frames.push_back(engine::SpriteFrame::create(texture, {frame.width * float(i), 0, frame.width, frame.height}));
    return frames;
}

// Waits, then plays the strip once; for ever.
void animateForever(engine::Sprite& sprite, engine::Size frame, float wait) {
    engine::Texture2D* texture = sprite.getTexture();
    if (!texture) return;
    sprite.setTextureRect({0, 0, frame.width, frame.height});
    auto animation = engine::Animation::create(framesOf(texture, frame), 0.1f);
    sprite.runAction(engine::RepeatForever::create(engine::Sequence::create({engine::DelayTime::create(wait),
                                                                             engine::Animate::create(animation)}))
                         .get());
}

}  // namespace

engine::Rect CPannelTutorial::GetRectWithSprite(engine::Node* sprite) {
    const engine::Size size = sprite->getContentSize();
    const engine::Point anchor = sprite->getAnchorPoint();
    const engine::Point at = sprite->getPosition();
    const float sx = sprite->getScaleX(), sy = sprite->getScaleY();
    return {at.x - size.width * anchor.x * sx, at.y - size.height * anchor.y * sy, size.width * sx, size.height * sy};
}

engine::Rect CPannelTutorial::screenRectOf(engine::Node* sprite) {
    engine::Rect rect = GetRectWithSprite(sprite);
    if (engine::Node* parent = sprite->getParent()) rect.origin = parent->convertToWorldSpace(rect.origin);
    return rect;
}

void CPannelTutorial::takeScreen() {
    PivUtility::setGamePopupState(int(PopupState::Tutorial), true, true);
    // An event alert takes the screen from the overlay.
    if (m_pGameScene) m_pGameScene->returnScreenToEventAlert();
}

void CPannelTutorial::TutorialSpritesWithMain(float) {
    unschedule(&CPannelTutorial::TutorialSpritesWithMain);
    if (!m_pGameScene) return;
    engine::RefPtr<CPannelTutorial> self(this);
    const int step = m_isTutorialStep;
    const tutorial::Step form = tutorial::stepOf(step);
    if (form.ownsScreen) takeScreen();
    switch (form.form) {
        case tutorial::Form::Dialog: buildDialog(); break;
        case tutorial::Form::Instruction: buildInstruction(); break;
        case tutorial::Form::Bonus: buildBonus(); break;
        case tutorial::Form::Pointer: buildPointer(); break;
        case tutorial::Form::Message: buildMessage(); break;
        case tutorial::Form::Face: GenerateSpriteAnimation(); break;
        case tutorial::Form::None: break;
    }
    if (form.report != tutorial::kNoReport) PivSendData::callUpdateTutorialSetp(unsigned(form.report));
    if (step == 20) {
        engine::log(" TutorialStep == TUTORIAL_ORDERCOMPLETE");
        engine::log(" Update TutorialStep");
    }
    // Only a form with a guide box gets the face; the pointer of step 7 has none.
    if (m_pTalkBox && form.form != tutorial::Form::Face) GenerateSpriteAnimation();
    m_isWaitTime = false;
    if (m_pPointArrow)
        m_pPointArrow->runAction(
            engine::RepeatForever::create(engine::JumpBy::create(1.0f, {0, 0}, kArrowJump, 1)).get());
    if (step == 3 || step == 19) m_sewingPermission = true;
    if (step == 7) m_mannequinPermission = true;
    if (step == 20) m_courierPermission = true;
    if (step == 7 || step == 18) m_isTargetReady = true;
}

void CPannelTutorial::addDimmer() {
    if (m_pDimmer) return;
    m_pDimmer = picture("opacity50", "Image_UI/phone/");
    if (!m_pDimmer) return;
    m_pDimmer->setPosition({m_winSize.width / 2, m_winSize.height / 2});
    m_pGameScene->addChild(m_pDimmer.get(), kOverlayZ);
}

void CPannelTutorial::addTalkBox(const char* image, engine::Point at, int z) {
    if (m_pTalkBox) return;
    m_pTalkBox = picture(image, kTutorialFolder);
    if (!m_pTalkBox) return;
    m_pTalkBox->setPosition(at);
    m_pGameScene->addChild(m_pTalkBox.get(), z);
}

void CPannelTutorial::addText() {
    if (!m_pTalkBox) return;
    const int step = m_isTutorialStep;
    const tutorial::TextBox box = tutorial::textBoxOf(step);
    const tutorial::Form form = tutorial::stepOf(step).form;
    const engine::Point at = form == tutorial::Form::Dialog
                                 ? engine::Point{kDialogTextLeft + box.size.width / 2, kDialogTextMiddle}
                                 : kTopText;
    if (m_pTextLabel) {
        m_pTextLabel->setString(tutorial::gTutoDesc[std::size_t(step)]);
        return;
    }
    m_pTextLabel = engine::LabelTTF::create(tutorial::gTutoDesc[std::size_t(step)], ui::kFont, box.fontSize, box.size,
                                            engine::TextHAlignment::Left);
    m_pTextLabel->setColor(kGuideText);
    m_pTextLabel->setPosition(at);
    m_pTalkBox->addChild(m_pTextLabel.get(), kOverlayZ);
}

void CPannelTutorial::addConfirmButton(engine::Node& parent, engine::Point at) {
    const tutorial::ConfirmButton kind = tutorial::stepOf(m_isTutorialStep).button;
    const char* image = kind == tutorial::ConfirmButton::Orange     ? "Image_UI/phone/btn_orange_s.png"
                        : kind == tutorial::ConfirmButton::PinkWide ? "Image_UI/phone/btn_pink.png"
                                                                    : "Image_UI/phone/btn_pink_s.png";
    m_pBtnConfirm = cUIButtonAction::createButton(image, kConfirm, kConfirmFont, ui::kBrown);
    if (!m_pBtnConfirm) return;
    // The overlay tests the taps itself: the button only shows.
    m_pBtnConfirm->setPosition(at);
    parent.addChild(m_pBtnConfirm.get(), kOverlayZ);
    engine::Director::shared().getTouchDispatcher().removeDelegate(
        static_cast<engine::TargetedTouchDelegate*>(m_pBtnConfirm.get()));
}

void CPannelTutorial::buildDialog() {
    addDimmer();
    const bool room = m_isTutorialStep == 21;
    addTalkBox(room ? "talk_b" : "talk1", {m_winSize.width / 2, m_winSize.height / 2 - (room ? 9.f : 49.f)}, kOverlayZ);
    if (!m_pTalkBox) return;
    if (room && (m_pRoomPicture = picture("room", kTutorialFolder))) {
        m_pRoomPicture->setPosition(kRoomPicture);
        m_pTalkBox->addChild(m_pRoomPicture.get(), kOverlayZ);
    }
    addText();
    addConfirmButton(*m_pTalkBox, kDialogButton);
}

void CPannelTutorial::addHighlight(const char* copyImage, engine::Point at) {
    take(m_pMenuCopy);
    m_pMenuCopy = picture(copyImage, kHudFolder);
    if (m_pMenuCopy) {
        m_pMenuCopy->setPosition(at);
        m_pGameScene->addChild(m_pMenuCopy.get(), kOverlayZ);
    }
    if (!m_pHighlightFrame && (m_pHighlightFrame = picture("box1", kTutorialFolder)))
        m_pGameScene->addChild(m_pHighlightFrame.get(), kOverlayZ);
    if (m_pHighlightFrame) m_pHighlightFrame->setPosition(at);
    if (!m_pPointArrow && (m_pPointArrow = picture("arrow_down", kTutorialFolder)))
        m_pGameScene->addChild(m_pPointArrow.get(), kOverlayZ);
    if (m_pPointArrow) {
        m_pPointArrow->stopAllActions();
        m_pPointArrow->setPosition({at.x, at.y + kArrowAboveButton});
    }
}

void CPannelTutorial::clearMakingAndRelocation() {
    if (engine::Array* making = m_pGameScene->getMakingItem(); making && making->count() > 0)
        making->removeAllObjects();
    if (!m_pGameScene->getM_isRelocateMode()) return;
    if (CIsometricMap* map = m_pGameScene->getM_isometricManager()) map->setSelectedFurnitureOpacity(255);
    if (DecoPop* popularity = m_pGameScene->getM_decoPop())
        if (DecoPopPoint* points = popularity->getM_decoPopPoint()) points->hideUI();
    if (GameSceneDeco* deco = m_pGameScene->getM_gameDeco()) deco->touchEndedButtonCompleteDP();
}

void CPannelTutorial::buildInstruction() {
    GameSceneUI* hud = m_pGameScene->getGameUI();
    const int step = m_isTutorialStep;
    addDimmer();
    switch (step) {
        case 2:
            if (hud) hud->showSubUI();
            addTalkBox("talk2", {m_winSize.width / 2, m_winSize.height / 2 + 107}, kOverlayZ);
            addText();
            addHighlight("menu_3", tutorial::kLicenceButton);
            break;
        case 11:
        case 12:
            clearMakingAndRelocation();
            addTalkBox("talk2", {m_winSize.width / 2, m_winSize.height / 2 + 107}, kOverlayZ);
            addText();
            if (step == 11)
                addHighlight("menu_8", tutorial::kDecorationButton);
            else
                addHighlight("menu_2", tutorial::kShopDecoFurnitureButton);
            break;
        case 18:
            if (hud) {
                hud->hideSubUI();
                hud->showOrderNotice();
            }
            addTalkBox("talk2", {m_winSize.width / 2, m_winSize.height / 2 - 93}, kOverlayZ);
            addText();
            addHighlight("order", tutorial::kOrderButton);
            break;
        default: break;
    }
}

void CPannelTutorial::buildBonus() {
    const auto bonus = tutorial::bonusOf(m_isTutorialStep);
    if (!bonus) return;
    addDimmer();
    m_pBonusBack = picture("popup_main", "Image_UI_popup/phone/pop_s/");
    if (!m_pBonusBack) return;
    m_pBonusBack->setPosition({m_winSize.width / 2, m_winSize.height / 2});
    m_pGameScene->addChild(m_pBonusBack.get(), kOverlayZ);
    if ((m_pHighlightFrame = picture("tuto_box", "Image_UI_popup/phone/pop_s/"))) {
        m_pHighlightFrame->setPosition(kBonusPanel);
        m_pBonusBack->addChild(m_pHighlightFrame.get(), kOverlayZ);
    }
    m_pBonusTitle = ui::addLabel(*m_pBonusBack, tutorial::gTutoDesc[std::size_t(m_isTutorialStep)], kBonusTitle, 12,
                                 ui::kWhite, ui::Anchor::Centre, {}, kOverlayZ);
    engine::Node& panel = m_pHighlightFrame ? static_cast<engine::Node&>(*m_pHighlightFrame) : *m_pBonusBack;
    if ((m_pGoldIcon = picture("gold_b", "Image_UI/phone/"))) {
        m_pGoldIcon->setPosition(kGoldIcon);
        panel.addChild(m_pGoldIcon.get(), kOverlayZ);
    }
    if ((m_pExpIcon = picture("xp_b", "Image_UI/phone/"))) {
        m_pExpIcon->setPosition(kExpIcon);
        panel.addChild(m_pExpIcon.get(), kOverlayZ);
    }
    m_pGoldLabel =
        ui::addLabel(panel, std::to_string(bonus->gold), kGoldAmount, 13, kAmountText, ui::Anchor::Left, {}, kOverlayZ);
    m_pExpLabel =
        ui::addLabel(panel, std::to_string(bonus->exp), kExpAmount, 13, kAmountText, ui::Anchor::Left, {}, kOverlayZ);
    addConfirmButton(*m_pBonusBack, kBonusButton);
    Particle();
}

void CPannelTutorial::Particle() {
    if (!m_pBonusBack) return;
    auto particles = PivUtility::particleWithFile("Particles/LevelUp.plist");
    if (!particles) return;
    particles->setPosition({m_winSize.width / 2 - 108, m_winSize.height / 2});
    particles->setAutoRemoveOnFinish(true);
    m_pBonusBack->addChild(particles.get(), -1);
    m_pParticle = particles;
}

void CPannelTutorial::buildPointer() {
    const int step = m_isTutorialStep;
    GameSceneUI* hud = m_pGameScene->getGameUI();
    if (step == 7) {
        if (hud) {
            hud->hideXPGaugeUI();
            hud->hideSubUI();
        }
        pointAtMannequin();
        return;
    }
    if (step == 19) {
        if (hud) hud->hideSubUI();
        PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
    }
    addTalkBox("talk2", {m_winSize.width / 2, m_winSize.height / 2 + 107}, kOverlayZ);
    addText();
    pointAtSewingMachine();
}

void CPannelTutorial::buildMessage() {
    const int z = m_isTutorialStep == 13 ? kBelowDecoListZ : kOverlayZ;
    addTalkBox("talk2", {m_winSize.width / 2, m_winSize.height / 2 + 107}, z);
    addText();
}

void CPannelTutorial::pointAtSewingMachine() {
    engine::Array* machines = m_pGameScene->getM_allSewingMachine();
    if (!machines || machines->count() == 0) return;
    auto* first = machines->at<engine::Dictionary>(0);
    int chosen = first ? PivUtility::valueForKeyInt("SewingID", first) : 0;
    GCharacterManager* people = m_pGameScene->getM_charManager();
    for (const auto& entry : *machines) {
        auto* record = dynamic_cast<engine::Dictionary*>(entry.get());
        if (!record || PivUtility::valueForKeyInt("SewingID", record) == 0 ||
            !PivUtility::valueForKey("ClerkID", record))
            continue;
        GCharacter* clerk = people ? people->characterAt(PivUtility::valueForKeyUInt("ClerkID", record)) : nullptr;
        CpivCharacter* avatar = clerk ? clerk->getM_pivCharacter() : nullptr;
        if (!avatar) continue;
        const int animation = avatar->getAnimationID();
        for (int idle : kIdleClerkAnimations)
            if (animation == idle) chosen = PivUtility::valueForKeyInt("SewingID", record);
    }
    engine::Sprite* sprite = CFurnitureMng::sharedMng()->getFurnitureBitmap(chosen);
    if (sprite) pointArrowOn(*sprite, kArrowOnMachine);
}

void CPannelTutorial::pointAtMannequin() {
    engine::Array* mannequins = m_pGameScene->getM_dpInfoList();
    auto* first = mannequins ? mannequins->at<engine::Dictionary>(0) : nullptr;
    if (!first) return;
    Furniture* mannequin = CFurnitureMng::sharedMng()->getFurniture(PivUtility::valueForKeyInt("MQID", first));
    CIsometricMap* map = m_pGameScene->getM_isometricManager();
    if (!mannequin || !map) return;
    const int x = int(mannequin->getM_tileX()), y = int(mannequin->getM_tileY());
    engine::Sprite* sprite = nullptr;
    for (int slot = 0; slot < map->getLengthFurnitureArray(x, y) && !sprite; ++slot) {
        Furniture* piece = CFurnitureMng::sharedMng()->getFurniture(map->getFurnitureObjectID(x, y, slot));
        if (piece && piece->getKind() == FurnitureKind::ShowWindowRoof)
            sprite = CFurnitureMng::sharedMng()->getFurnitureBitmap(piece->getM_objectID());
    }
    if (sprite) pointArrowOn(*sprite, kArrowOnMannequin);
}

void CPannelTutorial::pointArrowOn(engine::Sprite& sprite, engine::Point at) {
    m_pPointArrow = picture("arrow_down", kTutorialFolder);
    if (!m_pPointArrow) return;
    m_pPointArrow->setPosition(at);
    sprite.addChild(m_pPointArrow.get(), kOverlayZ);
    m_pTargetSprite = &sprite;
}

void CPannelTutorial::GenerateSpriteAnimation() {
    if (!m_pGameScene) return;
    // The box comes first, so that the face has somewhere to go.
    if (!m_pTalkBox) addTalkBox("talk1", {m_winSize.width / 2, m_winSize.height / 2 - 49}, kOverlayZ);
    if (!m_pTalkBox) return;
    take(m_pEye);
    take(m_pMouth);
    if ((m_pEye = picture("eye", kTutorialFolder))) {
        const engine::Size sheet = m_pEye->getContentSize();
        m_pEye->setPosition(kEyes);
        m_pTalkBox->addChild(m_pEye.get(), kOverlayZ);
        animateForever(*m_pEye, {sheet.width / kFaceFrames, sheet.height}, 5.0f);
    }
    if ((m_pMouth = picture("mouth", kTutorialFolder))) {
        m_pMouth->setPosition(kMouth);
        m_pTalkBox->addChild(m_pMouth.get(), kOverlayZ);
        animateForever(*m_pMouth, kMouthFrame, 1.0f);
    }
}

void CPannelTutorial::RemoveSpritesFromSpritePoint() {
    if (m_pPointArrow && m_pTargetSprite.get() && m_pPointArrow->getParent() == m_pTargetSprite.get())
        m_pTargetSprite.get()->removeChild(m_pPointArrow.get(), true);
    m_pTargetSprite = nullptr;
}

void CPannelTutorial::RemoveSpritesFromMain() {
    // Whatever a step drew goes; a member that is null was not drawn.
    RemoveSpritesFromSpritePoint();
    take(m_pPointArrow);
    take(m_pEye);
    take(m_pMouth);
    take(m_pTextLabel);
    take(m_pBtnConfirm);
    take(m_pRoomPicture);
    take(m_pGoldLabel);
    take(m_pExpLabel);
    take(m_pGoldIcon);
    take(m_pExpIcon);
    take(m_pBonusTitle);
    take(m_pHighlightFrame);
    take(m_pMenuCopy);
    take(m_pTalkBox);
    take(m_pParticle);
    take(m_pBonusBack);
    take(m_pDimmer);
}
