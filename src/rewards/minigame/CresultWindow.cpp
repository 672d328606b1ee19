/*
 * Closes a round of the coordination game by turning the outfit's score into a cropped gauge, a
 * reacting customer and a reward. showWindow reads the score from SmainVars into m_nScore, and the
 * drawing, the reward and the farewell work from that copy. CmainProccess::outcomeOf maps the
 * score and the game level to the animation, sound, grade, gold and experience. Positive gold
 * sends the result to the server, and UpdateDPGameExp adds the level steps afterwards. The confirm
 * button runs BackToGamePlay, which plays the map effects, takes the pictures down, saves the
 * reward and ends the game through the controller.
 */
#include "rewards/minigame/CresultWindow.h"

#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "characters/GCharacter.h"
#include "characters/GCharacterManager.h"
#include "characters/avatar/CpivCharacter.h"
#include "map/CIsometricMap.h"
#include "net/PivSendData.h"
#include "production/ClicenseData.h"
#include "quests/QuestManager.h"
#include "rewards/minigame/CmainProccess.h"
#include "rewards/minigame/CoodiGameCharac.h"
#include "rewards/minigame/SmainVars.h"
#include "shopscene/GameScene.h"
#include "shopscene/effects/EffectManager.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"

using coordination::Folder;

namespace {

constexpr engine::Color3B kThemeColour{60, 20, 7};
constexpr float kScoreDigitPitch = 10;
constexpr float kStepXs[] = {102, 172, 238, 304, 370};
constexpr int kGoodScore = 70;
constexpr int kHalfOutcome = 5;  // the outcome value of a score under 70
constexpr unsigned kNoLicence = 99999;

}  // namespace

CresultWindow::CresultWindow() : CoordinationWindow(coordination::kResultState) {}

CresultWindow::~CresultWindow() {
    if (m_character) m_character->removeFromParentAndCleanup(true);
}

// The order matters: the score feeds the later steps, the sprites create m_back and m_gaugeFull,
// and the customer must exist before being dressed. showResult moves the gauge, so it follows the
// digits, which are placed from the gauge's uncut size and position.
void CresultWindow::showWindow() {
    SmainVars* vars = m_pController ? m_pController->_vars() : nullptr;
    m_nScore = vars ? vars->getResult() : 0;
    ResultWindowSprites();
    showCharacter();
    dressCustomer();
    if (m_character && m_back) m_character->updateClothes(*m_back);
    showResult();
}

void CresultWindow::ResultWindowSprites() {
    ResultWindowSpritesUI();
    ResultWindowSpritesGauge();
    themetitle();
}

void CresultWindow::ResultWindowSpritesUI() {
    RemoveSpritesFromScene();
    const float w = m_winSize.width, h = m_winSize.height;
    m_back =
        initSpriteWithFileName(backParent(), "main_back_3", {w / 2, h / 2}, Folder::Coordination, coordination::kBackZ);
    if (!m_back) return;
    initSpriteWithFileName(*m_back, "gage_back", {w / 2, h / 2 + 50}, Folder::Coordination);
    // The full gauge lies on the empty one at the same point, one z higher, so the part that
    // showResult cuts away reveals gage_back.
    m_gaugeFull =
        initSpriteWithFileName(*m_back, "gage_full", {w / 2, h / 2 + 50}, Folder::Coordination, ZOrder::Top + 1);
    initSpriteWithFileName(*m_back, "shadow", {w / 2 - 3, h / 2 - 86}, Folder::Coordination);
    m_pConfirmButton =
        addCaptionedButton(*m_back, "Image_UI/phone/btn_pink_s.png", {w / 2, h / 2 - 135}, "Konfirmasi", 10);
}

// Centres the digits on the gauge at a pitch of 10. For 75 the offsets from the gauge's position
// are -5 and 5, for 100 they are -10, 0 and 10. The digits are siblings of the gauge, not
// children, so they stay put when showResult crops and lowers it.
void CresultWindow::ResultWindowSpritesGauge() {
    if (!m_gaugeFull) return;
    const std::string digits = MakeStr("%d", m_nScore);
    const auto size = m_gaugeFull->getContentSize();
    float x = size.width / 2 - kScoreDigitPitch * float(digits.size() - 1) / 2;
    for (char digit : digits) {
        initSpriteWithFileName(*m_gaugeFull->getParent(), MakeStr("ap_%c", digit),
                               {m_gaugeFull->getPositionX() - size.width / 2 + x, m_gaugeFull->getPositionY()},
                               Folder::Phone, ZOrder::Top + 2);
        x += kScoreDigitPitch;
    }
}

void CresultWindow::themetitle() {
    SmainVars* vars = m_pController ? m_pController->_vars() : nullptr;
    if (!m_back || !vars || !vars->seedTheme) return;
    ui::addLabel(*m_back, vars->seedTheme->text(), {m_winSize.width / 2 - 10, m_winSize.height / 2 + 100}, 15,
                 kThemeColour, ui::Anchor::Left, {}, ZOrder::Top);
}

void CresultWindow::showCharacter() {
    SmainVars* vars = m_pController ? m_pController->_vars() : nullptr;
    if (!m_back || !vars || !vars->user()) return;
    // showResult asks for the outcome again with the same two inputs. The score and the level must
    // not change in between, or the reaction would no longer match the reward.
    const auto outcome = CmainProccess::outcomeOf(m_nScore, PivGameData::sharedData()->getm_nDPGameLevel());
    if (m_character) m_character->removeFromParentAndCleanup(true);
    m_character = engine::make<CoodiGameCharac>();
    m_character->initWithScene(m_pScene);
    m_character->showCharacter(vars->user()->m_charIndex, {m_winSize.width / 2 - 52, m_winSize.height / 2 - 101},
                               outcome.bigAnimation);
    PivSoundManager::sharedData()->PlaySoundEffec(outcome.sound);
    m_pController->setReaction(outcome.reaction);
}

// The customer leaves in the outfit: the picture and the customer's own avatar put on each picked garment.
void CresultWindow::dressCustomer() {
    SmainVars* vars = m_pController ? m_pController->_vars() : nullptr;
    if (!vars || !m_character) return;
    for (engine::Dictionary* item : vars->customerOutfit()) {
        const int licence = PivUtility::valueForKeyInt("LicenseNum", item);
        engine::Dictionary* row = ClicenseData::recordAt(licence);
        if (!row) continue;
        // Kind comes from the licence row, not from the item: SmainVars::initData stored its own
        // category number under the item's Kind, and that numbering need not agree with the
        // licence kinds 1 to 5.
        const int kind = PivUtility::valueForKeyInt("Kind", row);
        const int type = PivUtility::valueForKeyInt("Type", row);
        m_character->changeClothesWithClothKind(kind, type, licence);
        m_character->changeOriginalClothesWithClothKind(kind, type, licence);
    }
}

void CresultWindow::showResult() {
    if (m_gaugeFull) {
        // The full gauge shows its lower part by the score; its lower edge stays where it is.
        engine::Rect rect = m_gaugeFull->getTextureRect();
        const float height = rect.size.height;
        // Cuts the picture from the top to a whole number of points. With height 90 and score 75,
        // 67.5 becomes 67, the rectangle starts 23 lower and the centre drops by 11.5. The
        // rectangle is read back from the sprite, so a second call without rebuilding the gauge
        // would cut what is already cut.
        const float fill = float(int(height * float(m_nScore) / 100));
        rect.origin.y += height - fill;
        rect.size.height = fill;
        m_gaugeFull->setTextureRect(rect);
        m_gaugeFull->setPositionY(m_gaugeFull->getPositionY() - (height - fill) / 2);
    }
    const auto outcome = CmainProccess::outcomeOf(m_nScore, PivGameData::sharedData()->getm_nDPGameLevel());
    m_nGold = outcome.gold;
    m_nExp = outcome.exp;
    m_nOutcome = outcome.value;
    if (m_nGold <= 0) return;
    PivSendData::callUpdateDpGame(outcome.grade);
    m_isSent = true;
    if (EffectManager* effects = EffectManager::sharedMng()) {
        const engine::Point centre{m_winSize.width / 2, m_winSize.height / 2};
        effects->addEffectGold(m_pScene, m_nGold, centre);
        effects->addEffectExp(m_pScene, m_nExp, {centre.x, centre.y - 20});
    }
}

// The answer can arrive after the confirm button has cleared m_back, hence the second check.
void CresultWindow::UpdateDPGameExp() {
    // Without a request (score 0) the window shows no level.
    if (!m_isSent || !m_back) return;
    ResultWindowSpritesLevel();
}

void CresultWindow::ResultWindowSpritesLevel() {
    RemoveSpritesLevel();
    if (!m_back) return;
    m_levelSteps = engine::make<engine::Node>();
    m_back->addChild(m_levelSteps.get(), ZOrder::Top);
    buildLevelSteps(*m_levelSteps, "step%d", Folder::Coordination, kStepXs, 292, 12, m_steps.data());
}

void CresultWindow::RemoveSpritesLevel() {
    if (m_levelSteps) m_levelSteps->removeFromParentAndCleanup(true);
    m_levelSteps = nullptr;
    m_steps = {};
}

void CresultWindow::RemoveSpritesFromScene() {
    // The level steps are children of m_back and go first, so that m_levelSteps and m_steps do not
    // keep pointing at detached nodes. The gauge and the button leave with the background.
    RemoveSpritesLevel();
    if (m_back) m_back->removeFromParentAndCleanup(true);
    m_back = m_gaugeFull = m_pConfirmButton = nullptr;
}

bool CresultWindow::touchEndedWithLocation(engine::Point point) {
    return touchEndedButtonWithLocation(point);
}

bool CresultWindow::touchEndedButtonWithLocation(engine::Point point) {
    if (!ui::hits(m_pConfirmButton.get(), point)) return false;
    BackToGamePlay();
    return true;
}

void CresultWindow::BackToGamePlay() {
    // Keeps the window alive to the end of this function, because leaving the scene and ending the
    // game can drop the other references to it.
    engine::RefPtr<CresultWindow> self(this);
    CmainProccess* controller = m_pController;
    GameScene* scene = m_pScene;
    // Read before the controller lets the window go.
    const int score = m_nScore, gold = m_nGold, exp = m_nExp, outcome = m_nOutcome;
    auto* sound = PivSoundManager::sharedData();
    if (score >= kGoodScore) sound->PlaySoundEffec("Sound/thank_you.mp3");
    SmainVars* vars = controller ? controller->_vars() : nullptr;
    GCharacterManager* characters = scene ? scene->getM_charManager() : nullptr;
    GCharacter* customer =
        characters && vars && vars->user() ? characters->characterAt(unsigned(vars->user()->m_charIndex)) : nullptr;
    CIsometricMap* map = scene ? scene->getM_isometricManager() : nullptr;
    // The effects start at the shop tile under the customer. If the scene, the customer, the map
    // or the tile is absent they are left out, while the reward and the quest step below still
    // run.
    PivSpriteMap* tile =
        customer && map ? map->getShopTilePivSpriteMap(int(customer->getM_currTileX()), int(customer->getM_currTileY()))
                        : nullptr;
    if (tile && score != 0)
        if (EffectManager* effects = EffectManager::sharedMng()) {
            effects->addEffectActionGoldPocket(scene, float(gold), tile->getPosition());
            effects->addEffectExp(scene, exp, tile->getPosition());
        }
    RemoveSpritesFromScene();
    if (m_character) m_character->removeFromParentAndCleanup(true);
    m_character = nullptr;
    PivBaseLayer::BackToGamePlay();
    PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
    if (scene) scene->setM_isMiniGameResult(true);
    // The server credits the reward; the effects only show it.
    if (gold != 0) PivSendData::saveActivity(gold, unsigned(exp), kNoLicence, true, 0, 0, 1);
    auto* quests = QuestManager::sharedQuestManager();
    if (quests && quests->IsLiveQuestKind(QUEST_KIND_MINI_GAME))
        quests->Change_Quest_Value(QUEST_KIND_MINI_GAME, outcome == kHalfOutcome ? 2 : 1, 1);
    sound->PlaySoundEffec(PivSoundManager::kClick);
    // Ending the game comes last, after the steps that still use vars, the customer and the scene.
    if (controller) controller->exitCodyGame();
}
