// The player state's life, texts, data-table links and event switches.
#include "app/PivGameData.h"

#include <cinttypes>

#include "app/PivPlistManager.h"
#include "app/PivUtility.h"
#include "net/PMPManagerAndroid.h"

namespace {

// Holds the one record. It is empty until sharedData() fills it and again after
// removesharedData(), so the next request then makes a new record with starting values.
engine::RefPtr<PivGameData>& instance() {
    static engine::RefPtr<PivGameData> record;
    return record;
}

// Stores the text in the field's own string, made on first use.
void storeText(engine::RefPtr<engine::String>& field, std::string text) {
    if (field) {
        // Changes the string object in place, so anyone who holds the same object sees the new
        // text.
        field->assign(std::move(text));
    } else {
        field = engine::String::create(std::move(text));
    }
}

void clearList(engine::RefPtr<engine::Array>& list) {
    // Empties the array before letting go of it, so that another holder of the same array does not
    // keep the entries alive.
    if (list) list->removeAllObjects();
    list.reset();
}

}  // namespace

// The pointer returned does not own the record; do not keep it across removesharedData().
PivGameData* PivGameData::sharedData() {
    auto& record = instance();
    if (!record) {
        // The record is stored only once its constructor has returned. Nothing the constructor
        // calls may ask for sharedData(), since it would find no record and start making another.
        record = engine::make<PivGameData>();
        record->m_isBackToMenu = false;
    }
    return record.get();
}

void PivGameData::removesharedData() {
    auto& record = instance();
    if (!record) return;
    PivGameData& r = *record;
    r.m_currentFriendSocialID = "0";
    r.m_catalogueText.reset();
    r.m_sYYMMDD.reset();
    clearList(r.m_orderListR);
    clearList(r.m_orderListO);
    clearList(r.m_isSaveActivityStack);
    if (r.m_myFriends) r.m_myFriends->removeAllObjects();
    r.m_myFriends.reset();
    clearList(r.m_inboxList);
    clearList(r.m_arrProbabilityA);
    clearList(r.m_arrProbabilityB);
    clearList(r.m_mtrlPurchaseList);
    // Has to come last: `r` refers to the object that this line lets go of.
    record.reset();
}

PivGameData::PivGameData()
    : m_arrMachineForAP(engine::Array::create()),
      m_todayDate(engine::String::create("0")),
      m_myFriends(engine::Dictionary::create()),
      m_catalogueText(engine::String::create("")),
      m_sYYMMDD(engine::String::create("")),
      m_orderListR(engine::Array::create()),
      m_orderListO(engine::Array::create()),
      m_isSaveActivityStack(engine::Array::create()),
      m_inboxList(engine::Array::create()),
      m_arrProbabilityA(engine::Array::create()),
      m_arrProbabilityB(engine::Array::create()),
      m_mtrlPurchaseList(engine::Array::create()),
      m_collectionPreview(engine::Array::create()),
      m_collectionRewarded(engine::Array::create()) {
    // Each line gets a string object of its own, so changing one in place leaves the others as
    // they are.
    for (auto& line : m_clientInfo) line = engine::String::create("0");
    // Chances of the five outcomes, as the "%f" texts of single-precision values.
    for (float chance : {0.1f, 0.1f, 0.8f, 0.1f, 0.1f}) m_arrProbabilityA->addObject(MakeCCString("%f", chance));
    // Differs from the first list only in the third outcome, 0.2 instead of 0.8. "%f" writes six
    // decimals, so that one is stored as "0.200000".
    for (float chance : {0.1f, 0.1f, 0.2f, 0.1f, 0.1f}) m_arrProbabilityB->addObject(MakeCCString("%f", chance));
    setMapExtendTable();
    setShopExtendTable();
    reportAP();
}

PivGameData::~PivGameData() = default;

void PivGameData::SetCurrentFriendSocialLongLongID(std::int64_t id) {
    // PRId64 supplies the right format for a 64-bit integer on both 32-bit and 64-bit platforms,
    // where the underlying type differs.
    setCurrentFriendSocialID(MakeStr("%" PRId64, id));
}

void PivGameData::setTodayDate(engine::String* date) {
    // Keeps the very object passed in, unlike the setters that go through storeText(); a later
    // change to that string shows here as well.
    m_todayDate = date;
}

void PivGameData::setLoginKey(engine::String* key) {
    // A null key leaves the stored one unchanged.
    if (key) storeText(m_loginKey, key->text());
}

// Stores the text and returns nothing, in spite of its name.
void PivGameData::getM_strConfigData(std::string text) {
    storeText(m_strConfigData, std::move(text));
}

void PivGameData::setM_getFreeItemString(engine::String* text) {
    if (text) storeText(m_getFreeItemString, text->text());
}

void PivGameData::setM_strEventPromotionUrl(engine::String* url) {
    if (url) storeText(m_strEventPromotionUrl, url->text());
}

engine::RefPtr<engine::String> PivGameData::getM_strLastVisitDate() {
    // Hands out a new string each time, empty when no date is set, so callers need no null check
    // and cannot alter the stored date through it.
    return engine::String::create(m_strLastVisitDate ? m_strLastVisitDate->text() : "");
}

void PivGameData::setM_strLastVisitDate(engine::String* date) {
    m_strLastVisitDate = date;
}

void PivGameData::setSlots(int sewing, int hanger, int dressRoom, int mannequin) {
    m_slotSewing = sewing;
    m_slotHanger = hanger;
    m_slotDressRoom = dressRoom;
    m_slotMannequin = mannequin;
}

void PivGameData::setBackgroundSale(int gold, int exp, int bonusGold, int bonusExp) {
    m_BGoundGold = gold;
    m_BGoundExp = exp;
    m_BGoundBonusGold = bonusGold;
    m_BGoundBonusExp = bonusExp;
}

void PivGameData::setBoxReward(int kind, int value, int sub) {
    m_boxRewardKind = kind;
    m_boxRewardValue = value;
    m_boxRewardSub = sub;
}

void PivGameData::setMapExtendTable() {
    m_mapExtendTable = cPivPlistManager::GetInstance().getMapExtendTable();
}

void PivGameData::setShopExtendTable() {
    m_shopExtendTable = cPivPlistManager::GetInstance().getShopExtendTable();
}

void PivGameData::setMBoxListTable() {
    // The constructor does not fetch this table, so code that needs it has to call this first, as
    // setPopDesigner() does.
    m_boxListTable = cPivPlistManager::GetInstance().getBoxList();
}

void PivGameData::reportAP() {
    if (auto* platform = PMPManagerAndroid::getInstance()) {
        // The cast matches the "%d", which reads an int.
        platform->cohortVariable(CohortVariable::AP, MakeStr("%d", int(m_AP)));
    }
}

// --- bonus windows and switches of the game-data table ---

PivGameData::BonusWindow PivGameData::readBonusWindow(const char* startKey, const char* endKey,
                                                      const char* percentKey) const {
    BonusWindow window;
    const engine::Array* rows = cPivPlistManager::GetInstance().getGameData();
    if (!rows) return window;
    // The three values may stand in different rows, so all rows are read. When a key occurs more
    // than once, the last row wins.
    for (const auto& object : *rows) {
        const auto* row = dynamic_cast<const engine::Dictionary*>(object.get());
        if (!row) continue;
        // Testing for the key first keeps a row without it from overwriting a value found earlier.
        if (row->objectForKey(startKey)) window.start = PivUtility::valueForKeyInt(startKey, row);
        if (row->objectForKey(endKey)) window.end = PivUtility::valueForKeyInt(endKey, row);
        if (row->objectForKey(percentKey)) window.percent = PivUtility::valueForKeyInt(percentKey, row);
    }
    return window;
}

bool PivGameData::isBonusWindowOpen(const BonusWindow& window) {
    // A bound that is zero or negative counts as not set, and the window is closed.
    if (window.start <= 0 || window.end <= 0) return false;
    // Each bound is a full date-time only when the day was six digits (YYMMDD).
    constexpr std::size_t kDateTimeLength = 12;
    const auto opens = MakeCCString("%d000000", window.start);
    const auto closes = MakeCCString("%d235959", window.end);
    // Six digits of day and six of time make the twelve characters; a five-digit day gives eleven,
    // and its bound becomes 0. An end of 0 keeps the window closed, while a start of 0 leaves only
    // the end to limit it.
    const std::int64_t open = opens->length() >= kDateTimeLength ? PivUtility::calcTotalSec(opens) : 0;
    const std::int64_t close = closes->length() >= kDateTimeLength ? PivUtility::calcTotalSec(closes) : 0;
    const std::int64_t now = PivUtility::getCurrentTimeSecond();
    // Both bounds are excluded: at the exact second of the start or of the end the window is
    // closed.
    return open < now && now < close;
}

void PivGameData::updateIsShowCashBack() {
    // The whole window is kept, percentage included, and not just the switch. The switch holds the
    // state at this call and does not follow the clock, so it has to be updated again as time
    // passes.
    m_cashBonus = readBonusWindow("start_cash", "end_cash", "cash_per");
    setIsShowCashback(isBonusWindowOpen(m_cashBonus));
}

void PivGameData::updateIsShowCashBackGold() {
    m_goldBonus = readBonusWindow("start_gold", "end_gold", "gold_per");
    setIsShowCashbackGold(isBonusWindowOpen(m_goldBonus));
}

void PivGameData::CheckApplipromoBtnShow() {
    const engine::Array* rows = cPivPlistManager::GetInstance().getGameData();
    if (!rows) return;
    for (const auto& object : *rows) {
        const auto* row = dynamic_cast<const engine::Dictionary*>(object.get());
        // Only ever turns the button on: one row with 1 is enough, and neither a row with another
        // value nor a later call without such a row turns it off.
        if (row && row->objectForKey("onoff_web") && PivUtility::valueForKeyInt("onoff_web", row) == 1) {
            m_isPromotionButton = true;
        }
    }
}

void PivGameData::setPopDesigner() {
    setMBoxListTable();
    if (!m_boxListTable) return;
    for (const auto& object : *m_boxListTable) {
        const auto* row = dynamic_cast<const engine::Dictionary*>(object.get());
        // Only box rows marked with 1 under "ShortCut" name designers.
        if (!row || PivUtility::valueForKeyInt("ShortCut", row) != 1) continue;
        const engine::String* npc = PivUtility::valueForKeyString("NPC", row);
        // "%s" must not be given a null pointer, so a row without the text logs an empty one.
        engine::log("%s", npc ? npc->c_str() : "");
        const auto parts = PivUtility::ArrayByString(npc ? npc->text() : "", "^");
        // The record has room for five designers; further ids are ignored.
        for (std::size_t j = 0; j < parts->count() && j < m_popDesigner.size(); ++j) {
            // Ids are stored by position: "3^7^9" fills the first three places. A later marked row
            // starts at the first place again, so "5" would then replace the 3 and leave 7 and 9
            // standing.
            m_popDesigner[j] = parts->at<engine::String>(j)->intValue();
        }
    }
}
