// The player state's rules: currencies with their quest and analytics reports, experience and level-up, action
// points, capacities, customer timing, shop extension and the daily bonus.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "app/AnalyticsBuckets.h"
#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "decoration/catalogue/CPannelDP.h"
#include "decoration/popularity/DecoPop.h"
#include "map/CIsometricMap.h"
#include "net/PMPManagerAndroid.h"
#include "net/PivSendData.h"
#include "quests/QuestManager.h"
#include "shopscene/GameScene.h"
#include "shopscene/effects/EffectManager.h"
#include "shopscene/hud/GameSceneUI.h"

namespace {

// The shop extends by itself once, when the player reaches this level.
constexpr int kShopExtensionLevel = 4;
constexpr std::int64_t kAmountNoticeSeconds = 90;
// The AP label is redrawn at most once in this many milliseconds of the running clock while a
// regeneration period runs, however often addAP is called.
constexpr std::int64_t kAPLabelRefreshMs = 500;
// The value m_APlimit holds until setCapaAndAPlimit has run with a shop scene. Code that cuts
// points to the limit has to test for it first; otherwise the 100 points a new record starts with
// would drop to 1.
constexpr unsigned kLimitNotComputed = 1;

// The AMOUNT kinds are given the size of a change, the TOTAL kinds the balance after it, so a
// currency method reports the total only once the member has its new value.
void reportQuest(QUEST_KIND kind, int id, std::int64_t amount) {
    QuestManager* quests = QuestManager::sharedQuestManager();
    if (quests && quests->IsLiveQuestKind(kind)) quests->Change_Quest_Value(kind, id, int(amount));
}

void reportCohort(int variable, const std::optional<std::string>& bucket) {
    // An empty bucket means that this change has nothing to report.
    if (!bucket) return;
    if (auto* platform = PMPManagerAndroid::getInstance()) platform->cohortVariable(variable, *bucket);
}

int playerLevel() {
    // The level is held by WZUserData, not by this record, so it is read afresh each time; a copy
    // taken before a level-up is out of date after it.
    return WZUserData::sharedWZUserData()->getServerLevel();
}

GameScene* shopScene() {
    return PivUtility::getGameScenePtr();
}

GameSceneUI* hud() {
    GameScene* scene = shopScene();
    // Null whenever no shop scene exists. The rules also run then, so callers test the result
    // before each label update.
    return scene ? scene->getGameUI() : nullptr;
}

bool isPlaying() {
    return PivUtility::getGamePopupState() == int(PopupState::Playing);
}

}  // namespace

// --- currencies ---

void PivGameData::addGold(std::int64_t amount) {
    reportQuest(QUEST_KIND_AMOUNT, QuestAmountId::GoldGained, amount);
    m_gold += amount;
    reportQuest(QUEST_KIND_TOTAL, QuestTotalId::Gold, m_gold);
}

void PivGameData::reduceGold(std::int64_t amount) {
    // The quest is told the amount asked for, not the amount taken: reducing 30 gold by 50 reports
    // 50 lost and leaves 0.
    reportQuest(QUEST_KIND_AMOUNT, QuestAmountId::Lost, amount);
    m_gold -= amount;
    if (m_gold < 0) m_gold = 0;
    reportQuest(QUEST_KIND_TOTAL, QuestTotalId::Gold, m_gold);
}

void PivGameData::setGold(std::int64_t gold) {
    // A change from a balance of 0 reports only the new total, so filling in the first balance
    // does not count as gold earned. Going from 0 to 5000 reports no gain; going from 5000 to 5200
    // reports a gain of 200.
    if (m_gold > 0) {
        if (gold > m_gold) reportQuest(QUEST_KIND_AMOUNT, QuestAmountId::GoldGained, gold - m_gold);
        if (gold < m_gold) reportQuest(QUEST_KIND_AMOUNT, QuestAmountId::Lost, m_gold - gold);
    }
    m_gold = gold;
    reportCohort(CohortVariable::Gold, analytics::goldBucket(gold));
    reportQuest(QUEST_KIND_TOTAL, QuestTotalId::Gold, gold);
}

void PivGameData::addCash(unsigned amount) {
    const unsigned before = m_cash;
    // Cash is read back as a signed 32-bit count (reduceCash): a sum past that stops there instead of wrapping.
    m_cash = unsigned(std::min<std::uint64_t>(std::uint64_t(m_cash) + amount, INT_MAX));
    reportCohort(CohortVariable::Cash, analytics::cashBucket(before, m_cash));
}

void PivGameData::reduceCash(unsigned amount) {
    // The unsigned difference wraps when more is taken than there is, and reading it as signed
    // shows that: 100 - 150 becomes -50 and is stored as 0. This depends on balances staying
    // within INT_MAX, which addCash ensures for its sums.
    const auto result = static_cast<std::int32_t>(m_cash - amount);
    m_cash = result < 0 ? 0 : unsigned(result);
}

void PivGameData::setSocialHeart(int hearts) {
    // The old count is kept because the bucket is chosen from the values before and after the
    // change.
    const int before = m_socialHeart;
    m_socialHeart = hearts;
    reportQuest(QUEST_KIND_TOTAL, QuestTotalId::Hearts, hearts);
    reportCohort(CohortVariable::Hearts, analytics::heartBucketSet(before, hearts));
}

void PivGameData::addSocialHeart(int amount) {
    const int before = m_socialHeart;
    // Summed wide, so that a large gain stops at the most the hearts hold.
    m_socialHeart = static_cast<int>(std::clamp<long long>(static_cast<long long>(m_socialHeart) + amount, 0, INT_MAX));
    reportQuest(QUEST_KIND_TOTAL, QuestTotalId::Hearts, m_socialHeart);
    reportCohort(CohortVariable::Hearts, analytics::heartBucketAdd(before, m_socialHeart));
}

void PivGameData::addSocialPoint(int amount, engine::Node* sprite) {
    addSocialHeart(amount);
    // Only the animation depends on the sprite. The hearts are already added, and the activity is
    // sent below with or without it.
    if (EffectManager* effects = EffectManager::sharedMng(); effects && sprite) {
        effects->addEffectActionSocialPoint(shopScene(), float(amount), sprite->getPosition());
    }
    PivSendData::callSaveActivityHeart(0, 0, amount, 0, nullptr, 0);
}

void PivGameData::addGoldKey(std::int64_t amount) {
    m_goldKey += amount;
    if (m_goldKey <= 0) m_goldKey = 0;
}

// --- experience and level ---

void PivGameData::setEXP(int exp) {
    // The same rule as in setGold: starting from 0 or less, only the total is reported.
    if (m_Exp > 0) {
        if (exp > m_Exp) reportQuest(QUEST_KIND_AMOUNT, QuestAmountId::ExpGained, exp - m_Exp);
        if (exp < m_Exp) reportQuest(QUEST_KIND_AMOUNT, QuestAmountId::Lost, m_Exp - exp);
    }
    m_Exp = exp;
    reportQuest(QUEST_KIND_TOTAL, QuestTotalId::Exp, exp);
}

void PivGameData::addEXP(int amount) {
    if (m_Exp > 0) reportQuest(QUEST_KIND_AMOUNT, QuestAmountId::ExpGained, amount);
    m_Exp += amount;
    reportQuest(QUEST_KIND_TOTAL, QuestTotalId::Exp, m_Exp);

    // One level at most per call, however large the surplus. The comparison is signed: an experience that an
    // earlier loss left below zero never counts as passing the need.
    const int need = getExpList(playerLevel());
    // Reaching the need exactly is not enough. With a need of 100, 90 + 10 stays at the level,
    // while 90 + 30 raises it and carries 20 over. The need was read before the level changes, so
    // the amount subtracted is that of the level being left.
    if (m_Exp > need) {
        m_Exp -= need;
        if (GameSceneUI* ui = hud()) ui->LabelTTFWithExp();
        WZUserData::sharedWZUserData()->setServerLevel(playerLevel() + 1);
        // Has to follow setServerLevel, because it looks up the limit by the player's level, and
        // has to precede the refill below, which copies that limit.
        setCapaAndAPlimit();
        if (GameSceneUI* ui = hud(); ui && isPlaying()) ui->LabelTTFWithLevel();
        PivSendData::callConfirmLevelUp();
        if (GameSceneUI* ui = hud(); ui && isPlaying()) ui->LabelTTFWithCash();
        // The regeneration clock is not touched here; the next addAP finds the points full and
        // clears it.
        m_AP = m_APlimit;
        reportAP();
        if (GameSceneUI* ui = hud(); ui && isPlaying()) ui->LabelTTFWithAP();
        // The extended level is 0 only until an extension succeeds or a level is set at load,
        // which keeps a shop that has already grown from being extended again.
        if (playerLevel() == kShopExtensionLevel && m_shopExtendedLevel == 0) extendShopAtLevelFour();
    }
    if (GameSceneUI* ui = hud(); ui && isPlaying()) ui->LabelTTFWithExp();
}

void PivGameData::LevelUp() {
    // Unlike addEXP, this leaves experience and level alone: WZUserData must already hold the new
    // level, or the limit and the refill would be those of the old one.
    setCapaAndAPlimit();
    PivSendData::callConfirmLevelUp();
    m_AP = m_APlimit;
    if (auto* platform = PMPManagerAndroid::getInstance()) platform->fiveRocksLevel(playerLevel());
    if (playerLevel() == kShopExtensionLevel && m_shopExtendedLevel == 0) extendShopAtLevelFour();
}

void PivGameData::extendShopAtLevelFour() {
    // Extending comes first so that the tiles and furniture collected below describe the enlarged
    // shop.
    shopLevelExtend(1);
    GameScene* scene = shopScene();
    CIsometricMap* map = scene ? scene->getM_isometricManager() : nullptr;
    auto tiles = engine::Array::create();
    auto furniture = engine::Array::create();
    if (map) {
        map->SerchAllShopTile(tiles);
        map->SearchAllShopFurniture(furniture);
    }
    PivSendData::callShopExtendMap(0, furniture, tiles);
}

bool PivGameData::shopLevelExtend(int level) {
    GameScene* scene = shopScene();
    CIsometricMap* map = scene ? scene->getM_isometricManager() : nullptr;
    if (!map) return false;
    // The edge on the map belongs to the level below the new one and is taken off before the map
    // grows. The level must be at least 1, since level - 1 is passed as unsigned.
    map->ShopEdgeRemove(unsigned(level - 1));
    if (!map->ShopExtendWithLevel(unsigned(level))) return false;
    // The sizes are asked of the map only after it has accepted the extension, so a refusal leaves
    // the stored size and extended level as they were.
    setShopSize(int(map->ExtendMapSizeX(unsigned(level))), int(map->ExtendMapSizeY(unsigned(level))));
    map->RemoveSpriteAllTileFurniture(false);
    // A city number without a case of its own gets the Multiplex building.
    switch (m_cityNo) {
        case CityType::NewYork: map->NewYorkBuildingSetting(); break;
        case CityType::Milano: map->MilanoBuildingSetting(); break;
        case CityType::Luxurymall: map->LuxurymallBuildingSetting(); break;
        default: map->MultiplexBuildingSetting(); break;
    }
    map->setCheckTile(unsigned(level));
    map->ShopEdgeWithLevle(unsigned(level));
    map->DrawAllTile();
    map->drawAllFurniture();
    map->SetIsometricMapVisiblility();
    // Stored only at the end, so a value above 0 stands for an extension that went through.
    m_shopExtendedLevel = level;
    return true;
}

// --- action points ---

void PivGameData::setM_AP(int ap) {
    m_AP = unsigned(ap);
    reportAP();
}

void PivGameData::addUnreportedRunAP(int ap) {
    // A negative cost counts as 0, so this call can never lower the sum.
    m_unreportedRunAP += std::max(ap, 0);
}

void PivGameData::removeUnreportedRunAP(int ap) {
    // Removing more than was added leaves 0, so a run reported twice cannot turn the sum negative
    // and take points away in getAPToSave.
    m_unreportedRunAP = std::max(m_unreportedRunAP - std::max(ap, 0), 0);
}

unsigned PivGameData::getAPToSave() const {
    if (m_unreportedRunAP == 0) return m_AP;
    // The points may have been driven below zero at level 1: they are read back through int.
    const std::int64_t ap = int(m_AP);
    std::int64_t saved = ap + m_unreportedRunAP;
    // With a limit of 50 and a run of 15 unreported, 30 points are saved as 45. After a refill to
    // 50 they are saved as 50, not 65, and 60 points, already above the limit, stay 60. Until the
    // limit is computed nothing is cut.
    if (m_APlimit > kLimitNotComputed) saved = std::min(saved, std::max(ap, std::int64_t(m_APlimit)));
    return unsigned(saved);
}

std::int64_t PivGameData::secondsSinceAPGain() const {
    // With no period running the report has always carried the date in seconds; a start is on the running clock.
    if (m_lastAddAPtime == 0) return PivUtility::getCurrentTimeSecond();
    const std::int64_t since = PivUtility::getRunningTimeSecond() - m_lastAddAPtime;
    return since > 0 ? since : 0;
}

void PivGameData::addAP() {
    if (m_AP >= m_APlimit) {
        // Points above the limit are cut to it here and the period ends. While the limit is not
        // computed, both are left alone.
        if (m_APlimit > kLimitNotComputed) {
            m_AP = m_APlimit;
            if (m_lastAddAPtime != 0) m_lastAddAPtime = 0;
            if (GameSceneUI* ui = hud()) ui->LabelTTFWithAPCharge();
        }
    } else if (m_lastAddAPtime != 0) {
        // This branch needs a running period. Below the limit with a start of 0 nothing
        // regenerates, as addAP never starts a period from 0 itself; the start has to come through
        // setM_lastAddAPtime.
        const int level = playerLevel();
        const std::int64_t now = PivUtility::getRunningTimeSecond();
        // A period shorter than a second becomes 0 here; the wait > 0 test below then keeps it out
        // of the divisions.
        const std::int64_t wait = getAddAPWaitTime(level) / 1000;  // whole seconds
        const std::int64_t elapsed = now - m_lastAddAPtime;
        // A period that would start in the future would never end: it starts again now.
        if (elapsed < 0) m_lastAddAPtime = now;
        // A regeneration period only counts once strictly more than its length has passed.
        if (wait > 0 && elapsed > wait) {
            const unsigned interval = getAddAPinterval(level);
            const std::int64_t gainPerPeriod = interval ? getAddAPWaitTime(level) / interval : 0;
            // For example, with a period of 300 s, a gain of 1 and 750 s passed, two whole periods
            // count: 10 points become 12, and the new start is now - 150, so the half-finished
            // third period is not lost.
            const std::int64_t ap = std::int64_t(m_AP) + (elapsed / wait) * gainPerPeriod;
            if (ap > std::int64_t(m_APlimit)) {
                m_AP = m_APlimit;
                m_lastAddAPtime = 0;
            } else if (ap == std::int64_t(m_APlimit)) {
                m_AP = unsigned(ap);
                m_lastAddAPtime = 0;
            } else {
                m_AP = unsigned(ap);
                m_lastAddAPtime = now - elapsed % wait;  // keeps the unfinished part of the period
            }
            // Sent only when at least one period has counted, not on every periodic call.
            PivSendData::saveAP(false);
        }
        const std::int64_t nowMs = PivUtility::getRunningTime();
        // The second test covers a running clock that has gone back; without it the label would
        // stand still until the clock caught up with the old time.
        if (nowMs - m_lastAPLabelTime > kAPLabelRefreshMs || nowMs < m_lastAPLabelTime) {
            if (GameSceneUI* ui = hud()) ui->LabelTTFWithAPCharge();
            m_lastAPLabelTime = nowMs;
        }
    }
    reportAP();
}

void PivGameData::APCharge(int kind) {
    // Held as a double so that the shares round up: with a limit of 25, 30 % adds 8 points and
    // half adds 13.
    const double limit = m_APlimit;
    switch (kind) {
        case APChargeKind::ThirtyPercent: m_AP = unsigned(m_AP + std::ceil(limit * 0.3)); break;
        case APChargeKind::Half: m_AP = unsigned(m_AP + std::ceil(limit * 0.5)); break;
        case APChargeKind::Full: m_AP = unsigned(m_AP + limit); break;
        case APChargeKind::ToLimit:
            m_AP = m_APlimit;
            m_lastAddAPtime = 0;
            if (GameSceneUI* ui = hud()) ui->LabelTTFWithAPCharge();
            PivSendData::saveAP(false);
            return;
        // An unknown kind adds nothing but still goes through the cut, the label and the save
        // below.
        default: break;
    }
    // Whatever exceeds the limit is lost: 20 of 25 points plus half gives 33 and ends at 25.
    // Landing exactly on the limit leaves the clock running until the next addAP clears it.
    if (m_AP > m_APlimit) {
        m_AP = m_APlimit;
        m_lastAddAPtime = 0;
    }
    if (GameSceneUI* ui = hud()) ui->LabelTTFWithAPCharge();
    PivSendData::saveAP(false);
}

// --- capacities ---

namespace {

// Wings double capacities and the AP limit, in the own shop only.
bool wingsDouble(const PivGameData& state, const GameScene* scene) {
    // The end time is not compared with the clock here: the doubling lasts until m_remainWing is
    // set back to 0 or below.
    return state.getM_remainWing() > 0 && !(scene && scene->getM_isVisiting());
}

int hangerCapacityOf(CPannelDP* catalogue, CIsometricMap* map) {
    auto hangerTypes = engine::Array::create();
    // Without a map the list stays empty, and the catalogue is asked for the capacity of no
    // hangers.
    if (map) map->getAllHangerType(hangerTypes);
    return catalogue ? catalogue->getCapacityWithHangers(hangerTypes) : 0;
}

}  // namespace

void PivGameData::setCapaAndAPlimit() {
    GameScene* scene = shopScene();
    // Without a shop scene the capacity and the limit keep their previous values, and addAP is not
    // called.
    if (!scene) return;
    const int level = playerLevel();
    // The hanger capacity and the machine bonus both come from the catalogue, so it is created
    // here if the scene has none yet; later calls find it there.
    if (!scene->getM_pannelDP()) {
        auto catalogue = engine::make<CPannelDP>();
        catalogue->initWithLevel(level, int(m_myFriends->count()), m_catalogueText->text(), 0, level,
                                 int(std::uint32_t(m_gold)), m_cash);
        scene->setM_pannelDP(catalogue);
    }
    CPannelDP* catalogue = scene->getM_pannelDP();
    const bool doubled = wingsDouble(*this, scene);

    m_hangerCapacity = hangerCapacityOf(catalogue, scene->getM_isometricManager());
    if (doubled) m_hangerCapacity *= 2;
    if (GameSceneUI* ui = hud()) ui->LabelTTFWithHanger();

    // The machine records always come from the player state's list: the map may not be loaded yet, and a
    // second source would count machines twice.
    auto machineCodes = engine::Array::create();
    // Each record adds its code, so two machines of the same type count twice. Entries without a
    // code are skipped.
    for (const auto& object : *m_arrMachineForAP) {
        const auto* record = dynamic_cast<const engine::Dictionary*>(object.get());
        if (const engine::String* code = PivUtility::valueForKeyString("item_cd", record)) {
            machineCodes->addObject(engine::String::create(code->text()));
        }
    }
    const int bonus = catalogue ? catalogue->getAddedAPWithSMs(machineCodes) : 0;
    // The machine bonus is added before the doubling, so wings double it too: a base of 50 and a
    // bonus of 6 give 112.
    m_APlimit = unsigned(getAPLimit(level) + bonus);
    if (doubled) m_APlimit *= 2;
    // Applies the new limit at once: if it falls from 112 to 56 when the wings end, 80 points are
    // cut to 56.
    addAP();
}

int PivGameData::getM_amountLimitRefresh() {
    GameScene* scene = shopScene();
    // The stored capacity already includes any doubling, so it is returned as it is.
    if (!scene || !scene->getM_pannelDP()) return m_hangerCapacity;
    const int capacity = hangerCapacityOf(scene->getM_pannelDP(), scene->getM_isometricManager());
    return wingsDouble(*this, scene) ? capacity * 2 : capacity;
}

// --- shop and customers ---

int PivGameData::getM_amount() {
    GameScene* scene = shopScene();
    // The stock is summed on each call; the m_amount member plays no part in the result.
    engine::Array* stock = scene ? scene->getStackHanger() : nullptr;
    if (!stock) return 0;
    int amount = 0;
    for (const auto& object : *stock) {
        amount += PivUtility::valueForKeyInt("EA", dynamic_cast<const engine::Dictionary*>(object.get()));
    }
    return amount;
}

int PivGameData::getTimeForClothSoldOut() {
    // Counts two customer intervals per piece and turns the seconds into whole minutes: 30 pieces
    // at 10 s give 600 s, so 10. The fraction is dropped, so 2 pieces (40 s) give 0.
    return int((2 * m_createClientTime * getM_amount()) / 60.0);
}

int PivGameData::getMaxPopularity() {
    GameScene* scene = shopScene();
    DecoPop* popularity = scene ? scene->getM_decoPop() : nullptr;
    return popularity ? popularity->getCurrentPopPoint() : 0;
}

double PivGameData::getTimeForNewGuestMax() {
    GameScene* scene = shopScene();
    DecoPop* popularity = scene ? scene->getM_decoPop() : nullptr;
    DecoPopPoint* points = popularity ? popularity->getM_decoPopPoint() : nullptr;
    // The added 10 keeps the logarithm well above zero for a shop with no points or no popularity
    // object yet.
    const double p = (points ? points->getMaxPopularPoint() : 0) + 10.0;
    // The result is in seconds and shrinks as popularity grows: 0 points give about 19.3 s, 990
    // points about 5.4 s.
    return ((2.0 / std::log(p)) * 55.0 - 3.5) * 0.624 * 0.7;
}

unsigned PivGameData::getGuestMaxNumberPerHour() {
    const double seconds = getTimeForNewGuestMax();
    // Written as a negation so that a result that is not a number is turned away too, which a test
    // for <= 0 would let through. At 0 points the 19.3 s give 186 guests an hour.
    if (!(seconds > 0)) return 0;
    const double perHour = 3600.0 / seconds;
    return perHour > 0 ? unsigned(perHour) : 0;
}

void PivGameData::controlAmountNotice() {
    const std::int64_t now = PivUtility::getRunningTimeSecond();
    if (now < m_nextAmountNoticeTime) return;
    // Counted from now, not from the time that was due, so a long pause is followed by one refresh
    // and not by a series of them.
    m_nextAmountNoticeTime = now + kAmountNoticeSeconds;
    if (GameSceneUI* ui = hud()) ui->LabelTTFWithHangerTime(getTimeForClothSoldOut());
}

// --- daily bonus ---

bool PivGameData::checkDailyBonus() {
    GameScene* scene = shopScene();
    // Leaving here keeps the new-day flag set, so a later call can still ask for the bonus.
    if (!isPlaying() || !scene || scene->getM_isTutorialMode() || scene->getM_isTutorialModeReady()) {
        PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
        return false;
    }
    // Stands before the new-day test, so the placement is requested once per record even when no
    // bonus is due.
    if (!m_isPlacementShown) {
        if (auto* platform = PMPManagerAndroid::getInstance()) platform->fivePlacementContent();
        m_isPlacementShown = true;
    }
    if (!m_isJoinDaysCheck) return false;
    // Asked once a day: the windows that close later (event notice, review, level-up, licence book) ask again,
    // and the card would come back after "Terima lain waktu".
    m_isJoinDaysCheck = false;
    // The flag is already cleared when the request goes out, so a second call before the reply
    // sends nothing; setM_isJoinDaysCheck(true) makes the bonus due again.
    PivSendData::callGameJoinDays();
    return true;
}
