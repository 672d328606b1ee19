/*
 * Looks up shop items by their ObjectNum in one shared list, which getData builds from the plist
 * manager's table, sorted by SortNum, and keeps until removeData. Searches run from the front, so
 * the first matching row wins: rowOf takes it as it is, while rowWithKey passes over rows that
 * lack the wanted key. Without a row the getters fall back to a default, such as 1 for the size or
 * 0 for the points. Rows and strings are handed out as plain pointers, not to be kept across
 * removeData.
 */
#include "map/CFurnitureData.h"

#include <algorithm>

#include "app/PivPlistManager.h"
#include "app/PivUtility.h"

namespace {

engine::RefPtr<engine::Array> gShopItems;

// Rugs are known by this list alone, not by the table: a new rug missing here would block its tile
// for DecoPopPoint.
constexpr int kRugs[] = {804, 805, 806, 807, 858, 870, 902, 917, 918, 919, 3214};

engine::Dictionary* recordOf(const engine::RefPtr<engine::Object>& item) {
    return dynamic_cast<engine::Dictionary*>(item.get());
}

}  // namespace

engine::Array* CFurnitureData::getData() {
    engine::log("CFurnitureData::getData() start");
    if (!gShopItems) {
        engine::Array* table = cPivPlistManager::GetInstance().getShopItems();
        // Nothing is kept in this case, so the next call tries again.
        if (!table) return nullptr;
        std::vector<engine::RefPtr<engine::Object>> rows;
        for (const auto& item : *table)
            if (recordOf(item)) rows.push_back(item);
        // Stable, so rows with equal SortNum keep their table order, which also settles which of
        // two rows with the same number is found first.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return PivUtility::valueForKeyInt("SortNum", recordOf(a)) <
                   PivUtility::valueForKeyInt("SortNum", recordOf(b));
        });
        gShopItems = engine::Array::createWithCapacity(rows.size());
        for (auto& row : rows) gShopItems->addObject(std::move(row));
    }
    engine::log("CFurnitureData::getData() end");
    return gShopItems.get();
}

void CFurnitureData::removeData() {
    gShopItems.reset();
}

engine::Dictionary* CFurnitureData::rowOf(int objectNum) {
    engine::Array* rows = getData();
    if (!rows) return nullptr;
    for (const auto& item : *rows)
        if (PivUtility::valueForKeyInt("ObjectNum", recordOf(item)) == objectNum) return recordOf(item);
    return nullptr;
}

int CFurnitureData::getListKind(int objectNum) {
    const engine::Dictionary* row = rowOf(objectNum);
    return row ? PivUtility::valueForKeyInt("Kind", row) : 1;
}

// An item without its own ImgNum uses its object number: 804 gives 804.
int CFurnitureData::getImgNum(int objectNum) {
    const engine::Dictionary* row = rowOf(objectNum);
    return (row && row->objectForKey("ImgNum")) ? PivUtility::valueForKeyInt("ImgNum", row) : objectNum;
}

int CFurnitureData::getItemSize(int objectNum) {
    const engine::Dictionary* row = rowOf(objectNum);
    return row ? PivUtility::valueForKeyInt("Tile", row) : 1;
}

namespace {

// The first row of that number that has the key, or null.
const engine::Dictionary* rowWithKey(int objectNum, const char* key) {
    engine::Array* rows = CFurnitureData::getData();
    if (!rows) return nullptr;
    for (const auto& item : *rows) {
        const engine::Dictionary* row = recordOf(item);
        // A row of the right number without the key does not end the search; a later one may have
        // it.
        if (row && PivUtility::valueForKeyInt("ObjectNum", row) == objectNum && row->objectForKey(key)) return row;
    }
    return nullptr;
}

}  // namespace

// An unknown item gives 0 and so adds nothing to the popularity sum.
int CFurnitureData::getDecoPopPoint(int objectNum) {
    const engine::Dictionary* row = rowWithKey(objectNum, "DecoPop");
    return row ? PivUtility::valueForKeyInt("DecoPop", row) : 0;
}

int CFurnitureData::getAward(int objectNum) {
    const engine::Dictionary* row = rowWithKey(objectNum, "Award");
    return row ? PivUtility::valueForKeyInt("Award", row) : 0;
}

engine::String* CFurnitureData::getAccessoryTableFullTime(int objectNum) {
    const engine::Dictionary* row = rowWithKey(objectNum, "Time");
    return row ? row->get<engine::String>("Time") : nullptr;
}

int CFurnitureData::getCapa(int objectNum) {
    const engine::Dictionary* row = rowWithKey(objectNum, "Capacity");
    return row ? PivUtility::valueForKeyInt("Capacity", row) : 0;
}

bool CFurnitureData::isRug(int objectNum) {
    return std::find(std::begin(kRugs), std::end(kRugs), objectNum) != std::end(kRugs);
}
