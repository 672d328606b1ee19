// Decoration popularity: the level row, the percent bands, and the decoration bonus with its payout.
#include "decoration/popularity/DecoPop.h"

#include <algorithm>

#include "app/PivGameData.h"
#include "app/PivPlistManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "decoration/popularity/DecoPopPoint.h"
#include "decoration/popularity/DecoPopPointUI.h"
#include "net/PivSendData.h"
#include "quests/QuestManager.h"
#include "shopscene/GameScene.h"
#include "shopscene/effects/EffectManager.h"

namespace {

// Lowest percent first; a percent takes the last band it reaches.
constexpr PopBand kPopBands[] = {
    {.fromPercent = 0, .dropRate = 0, .rewardKey = "Reward_0"},
    {.fromPercent = 25, .dropRate = 50, .rewardKey = "Reward_25"},
    {.fromPercent = 50, .dropRate = 100, .rewardKey = "Reward_50"},
    {.fromPercent = 75, .dropRate = 200, .rewardKey = "Reward_75"},
    {.fromPercent = 100, .dropRate = 300, .rewardKey = "Reward_100"},
};

// The guests-per-hour total that the popularity reports to the quests.
constexpr int kGuestsPerHourId = 3;
constexpr int kNoLicence = 99999;

int rowNumber(const engine::Dictionary* row, const char* key) {
    return PivUtility::valueForKeyInt(key, row);
}

}  // namespace

DecoPop::DecoPop() = default;
// Defined here because the header only forward-declares DecoPopPointUI, and destroying its RefPtr
// member can need the complete type.
DecoPop::~DecoPop() = default;

// Loads the table before making the parts, so a part that queries its owner during init already
// finds the level rows. Each part receives this object as its owner.
bool DecoPop::init() {
    m_popTable = cPivPlistManager::GetInstance().getDecoPopPointTable();
    m_popPoint = engine::make<DecoPopPoint>();
    m_popPoint->init(this);
    m_popBonus = engine::make<DecoPopBonus>();
    m_popBonus->init(this);
    m_popPointUI = engine::make<DecoPopPointUI>();
    m_popPointUI->init(this);
    return true;
}

// Returns a borrowed row that belongs to the table. The first row with the player's level wins,
// and an entry that is not a dictionary ends the search.
engine::Dictionary* DecoPop::getRecordFromDataTable() {
    if (!m_popTable) return nullptr;
    const int level = WZUserData::sharedWZUserData()->getServerLevel();
    for (const auto& item : *m_popTable) {
        auto* row = dynamic_cast<engine::Dictionary*>(item.get());
        if (!row) break;
        if (rowNumber(row, "Level") == level) return row;
    }
    return nullptr;
}

int DecoPop::getPopPointMax() {
    const engine::Dictionary* row = getRecordFromDataTable();
    const int maximum = (row && row->objectForKey("DecoPopMax")) ? rowNumber(row, "DecoPopMax") : 1;
    // The percent divides by it: a row that gives no positive maximum reads as 1.
    return std::max(maximum, 1);
}

// Unlike getPopPointMax this sets no lower limit, as nothing divides by the result.
int DecoPop::getPopBonusMax() {
    return rowNumber(getRecordFromDataTable(), "Bouns_Max");
}

// This getter has a side effect on the quests. getPopPointPercent reads the point directly, so
// percent, drop rate and reward queries do not trigger the report.
int DecoPop::getCurrentPopPoint() {
    const int point = m_popPoint ? m_popPoint->getMaxPopularPoint() : 0;
    const int guests = int(PivGameData::sharedData()->getGuestMaxNumberPerHour());
    if (QuestManager* quests = QuestManager::sharedQuestManager(); quests && quests->IsLiveQuestKind(QUEST_KIND_TOTAL))
        quests->Change_Quest_Value(QUEST_KIND_TOTAL, kGuestsPerHourId, guests);
    return point;
}

int DecoPop::getPopPointPercent() {
    const int point = m_popPoint ? m_popPoint->getMaxPopularPoint() : 0;
    // Multiplies before dividing to keep the integer percent: 130 of 400 gives 13000 / 400 = 32,
    // while dividing first would give 0. The result can exceed 100.
    return point * 100 / getPopPointMax();
}

const PopBand& DecoPop::bandOfPercent(int percent) {
    const PopBand* band = &kPopBands[0];
    // Relies on the ascending order of the table. 60 reaches the bands at 0, 25 and 50 and ends
    // with a drop rate of 100; a negative percent keeps the first band, and one above 100 gets the
    // last.
    for (const PopBand& candidate : kPopBands)
        if (percent >= candidate.fromPercent) band = &candidate;
    return *band;
}

int DecoPop::getPopPointDropRate() {
    return bandOfPercent(getPopPointPercent()).dropRate;
}

// The band picks the column and the level picks the row: at 80 percent the gold is read from
// "Reward_75" of the player's level.
int DecoPop::getRewardByPopPoint() {
    return rowNumber(getRecordFromDataTable(), bandOfPercent(getPopPointPercent()).rewardKey);
}

// Leaves m_bonusPoint alone and resets only the full flag and the frame counter.
bool DecoPopBonus::init(DecoPop* owner) {
    m_pDecoPop = owner;
    m_isBonusFull = false;
    m_payoutFrames = 0;
    return true;
}

void DecoPopBonus::addBonus(int points) {
    const int maximum = m_pDecoPop ? m_pDecoPop->getPopBonusMax() : 0;
    m_bonusPoint += points;
    // Clamping first makes the equality test below enough: with a maximum of 100, 95 + 10 becomes
    // 100 and sets the full flag.
    if (m_bonusPoint >= maximum) m_bonusPoint = maximum;
    if (m_bonusPoint == maximum) m_isBonusFull = true;
    PivSendData::callAddPopDeco(0);
}

void DecoPopBonus::resetBonus() {
    m_bonusPoint = 0;
    m_isBonusFull = false;
    // Sends 1 for a reset, where addBonus sends 0.
    PivSendData::callAddPopDeco(1);
}

// Stores the points as given and sends no request. A value above the maximum is kept until the
// next addBonus clamps it.
void DecoPopBonus::setSignInPoints(int points) {
    m_bonusPoint = points;
    if (m_pDecoPop && m_bonusPoint >= m_pDecoPop->getPopBonusMax()) m_isBonusFull = true;
}

// Counts calls and ignores the elapsed time. While no bonus is pending the counter neither
// advances nor resets.
void DecoPopBonus::updateFrame(float) {
    GameScene* scene = PivUtility::getGameScene();
    if (!scene || !scene->getM_isDecoBonus()) return;
    // With 60 payout frames, the first 60 pending calls only count and the 61st pays.
    if (m_payoutFrames != kPayoutFrames) {
        ++m_payoutFrames;
        return;
    }
    // Read at payout time, so the level and percent of this moment decide the amount, not those
    // from when the bonus became pending.
    const int reward = m_pDecoPop ? m_pDecoPop->getRewardByPopPoint() : 0;
    PivSendData::saveActivity(reward, 0, kNoLicence, false, 0, 0, 1);
    resetBonus();
    // Clearing the pending flag keeps the next frame from starting another payout, and the zeroed
    // counter gives the next bonus its full wait.
    scene->setM_isDecoBonus(false);
    m_payoutFrames = 0;
    // The gold pocket is only the visible part: without an effect manager the reward has still
    // been sent and the bonus reset.
    if (EffectManager* effects = EffectManager::sharedMng())
        effects->addEffectActionGoldPocket(
            scene, float(reward), {PivUtility::getWindowSizeWidth() * 0.5f, PivUtility::getWindowSizeHeight() * 0.5f});
}
