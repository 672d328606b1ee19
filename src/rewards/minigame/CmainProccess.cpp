#include "rewards/CmainProccess.h"

#include "app/PivGameData.h"
#include "characters/GCharacter.h"
#include "characters/GCharacterManager.h"
#include "rewards/minigame/SmainVars.h"
#include "shopscene/GameScene.h"

namespace {

constexpr int kFullScore = 100;
constexpr int kGoodScore = 70;
constexpr double kGoodShare = 0.7;
// The customer's behaviour states at the end of a game: hold, play the reaction, walk on.
constexpr unsigned kHoldState = 3;
constexpr unsigned kReactionState = 117;
constexpr unsigned kWalkOnState = 9;

}  // namespace

CmainProccess::Outcome CmainProccess::outcomeOf(int score, int level) {
    const int gold = PivGameData::getDPGameRewardGold(level);
    const int exp = PivGameData::getDPGameRewardExp(level);
    if (score <= 0) return {"Sound/woo.mp3", 315, 195, 0, 0, 0, 0};
    if (score < kGoodScore) return {"Sound/woo.mp3", 315, 195, gold / 2, exp / 2, 5, 1};
    // The share is taken in double precision and cut toward zero.
    if (score < kFullScore)
        return {"Sound/uhm.mp3", 310, 205, int(double(gold) * kGoodShare), int(double(exp) * kGoodShare), 7, 2};
    return {"Sound/wow.mp3", 320, 200, gold, exp, 10, 3};
}

CmainProccess::CmainProccess() = default;
CmainProccess::~CmainProccess() = default;

void CmainProccess::initWithScene(GameScene* scene) {
    m_winSize = engine::Director::shared().getWinSize();
    m_pScene = scene;
    initVariables();
}

void CmainProccess::initVariables() {
    deleteVariables();
    m_pVars = engine::make<SmainVars>();
    m_pVars->initData();
}

void CmainProccess::deleteVariables() {
    m_pVars = nullptr;
}

void CmainProccess::setCharacterInfo(int charIndex, int sex) {
    if (m_pVars) m_pVars->setUser(engine::make<Suser>(charIndex, sex).get());
}

void CmainProccess::exitCodyGame() {
    Suser* user = m_pVars ? m_pVars->user() : nullptr;
    GCharacterManager* characters = m_pScene ? m_pScene->getM_charManager() : nullptr;
    engine::Array* slots = characters ? characters->getM_character() : nullptr;
    auto* customer = user && slots ? slots->at<GCharacter>(std::size_t(std::max(user->m_charIndex, 0))) : nullptr;
    if (customer) {
        customer->setM_state(kHoldState);
        customer->setM_nextAIState(m_nReactionAni == 0 ? kWalkOnState : kReactionState);
        customer->setM_isCoordiRequest(false);
    }
}

void CmainProccess::UpdateDPGameExp() {
    // The level steps belong to the result window, which shows them when it is open.
}
