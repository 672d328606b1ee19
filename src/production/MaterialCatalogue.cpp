// The material catalogue and price table, the random material draws, and today's-materials holder.
#include <cmath>

#include "app/PivPlistManager.h"
#include "app/PivUtility.h"
#include "production/CmtrlItem.h"
#include "production/materials/GameSceneMTRL.h"

namespace {

// Null until createToDayItem has run.
engine::RefPtr<engine::Array> gToDayItem;

constexpr int kUndrawableType = 4;
constexpr int kCashOnly = 2;
constexpr int kDrawSteps = 82;  // targets 0.00 to 0.81

// The manager's tables are the ones in force; the held ones answer only when the manager has none.
engine::Array* materials() {
    if (engine::Array* current = cPivPlistManager::GetInstance().getMTRLData()) return current;
    return CmtrlItem::m_MTRITEMS.get();
}

engine::Array* prices() {
    if (engine::Array* current = cPivPlistManager::GetInstance().getMtrlItemSprice()) return current;
    return CmtrlItem::m_MTRITEMSPRICE.get();
}

// The first matching row wins if several carry the same value. Null means no table or no match.
engine::Dictionary* firstRowWith(engine::Array* table, const char* key, int value) {
    if (!table) return nullptr;
    for (const auto& item : *table) {
        auto* row = dynamic_cast<engine::Dictionary*>(item.get());
        if (row && PivUtility::valueForKeyInt(key, row) == value) return row;
    }
    return nullptr;
}

// A row takes part in the random draws only with a "pb" other than 0 and a type other than
// kUndrawableType.
bool drawable(const engine::Dictionary* row) {
    return PivUtility::valueForKeyFloat("pb", row) != 0 && PivUtility::valueForKeyInt("m_type", row) != kUndrawableType;
}

}  // namespace

engine::RefPtr<engine::Array> CmtrlItem::m_MTRITEMS;
engine::RefPtr<engine::Array> CmtrlItem::m_MTRITEMSPRICE;
engine::RefPtr<engine::Array> GameSceneMTRL::m_buyBucketList;

// Besides returning the materials, this renews both held tables from the manager, so they are no
// newer than the last call.
engine::Array* CmtrlItem::getData() {
    engine::log(">> CmtrlItem::getData() start");
    auto& tables = cPivPlistManager::GetInstance();
    CmtrlItem::m_MTRITEMS = tables.getMTRLData();
    CmtrlItem::m_MTRITEMSPRICE = tables.getMtrlItemSprice();
    engine::log(">> CmtrlItem::getData() end");
    return CmtrlItem::m_MTRITEMS.get();
}

engine::Array* CmtrlItem::getM_MTRITEMS() {
    return materials();
}

engine::Array* CmtrlItem::getM_MTRITEMSPRICE() {
    return prices();
}

engine::String* CmtrlItem::getName(int code) {
    return PivUtility::valueForKeyString("m_nm", firstRowWith(materials(), "m_cd", code));
}

engine::String* CmtrlItem::getImageName(int code) {
    // The name is joined below the material pictures' folder by every caller: one that would leave it names none.
    engine::String* name = PivUtility::valueForKeyString("ImageName", firstRowWith(materials(), "m_cd", code));
    // A name that fails the check is reported as null, just like a missing one, so callers need
    // only one test.
    return name && PivUtility::isSafeFileName("Mtrl/", name->text()) ? name : nullptr;
}

engine::String* CmtrlItem::getUrl(int code) {
    return getImageName(code);
}

// The price depends on a level, not on a material code: the row is looked up by "level".
engine::String* CmtrlItem::getGold(int level) {
    return PivUtility::valueForKeyString("buyGold", firstRowWith(prices(), "level", level));
}

engine::String* CmtrlItem::getCash(int level) {
    return PivUtility::valueForKeyString("buyCash", firstRowWith(prices(), "level", level));
}

// Returns a row index, not an "m_cd". The "pb" values are added up until they reach the target:
// with 0.3 and 0.5 in rows 0 and 1, a target of 0.45 passes 0.3 and stops at row 1.
int CmtrlItem::getRandomVaildMtrl() {
    engine::Array* table = materials();
    // Drawn before the table is checked, so each call uses up one random number even when the
    // table is empty.
    const float target = float(engine::Random::shared().nextRaw() % kDrawSteps) / 100.0f;
    if (!table || table->empty()) return 0;
    float sum = 0;
    for (std::size_t i = 0; i < table->count(); ++i) {
        const auto* row = table->at<engine::Dictionary>(i);
        if (!row || !drawable(row)) continue;
        sum += PivUtility::valueForKeyFloat("pb", row);
        if (target <= sum) return int(i);
    }
    // Reached when the sum of all "pb" stays below the target.
    return int(table->count() - 1);
}

int CmtrlItem::getRandomInVaildMtrl() {
    return 0;
}

int CmtrlItem::getRandomVaildMtrlByGold() {
    engine::Array* table = materials();
    // Scales the raw number by 2 to the power -31, so a raw value of 2^30 becomes 0.5. The target
    // can thus exceed the 0.81 at which getRandomVaildMtrl ends.
    const float target = float(std::ldexp(double(engine::Random::shared().nextRaw()), -31));
    if (!table) return 0;
    float sum = 0;
    // Remembers the last row that took part, the answer when the sum stays below the target; it is
    // 0 if no row qualified.
    int last = 0;
    for (std::size_t i = 0; i < table->count(); ++i) {
        const auto* row = table->at<engine::Dictionary>(i);
        if (!row || !drawable(row) || PivUtility::valueForKeyInt("money_type", row) == kCashOnly) continue;
        sum += PivUtility::valueForKeyFloat("pb", row);
        last = int(i);
        if (target <= sum) return int(i);
    }
    return last;
}

engine::Array* CmtrlManager::g_toDayItem() {
    return gToDayItem.get();
}

// Calling it again keeps the existing list and its contents.
void CmtrlManager::createToDayItem() {
    if (!gToDayItem) gToDayItem = engine::Array::createWithCapacity(3);
}

// Null until ensureBuyBucketList has run, which GameSceneLicenses::setVariable does first of all.
engine::Array* GameSceneMTRL::getBuyBucketList() {
    return m_buyBucketList.get();
}

void GameSceneMTRL::ensureBuyBucketList() {
    if (!m_buyBucketList) m_buyBucketList = engine::Array::create();
}
