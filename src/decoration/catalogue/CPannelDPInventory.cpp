// The item inventory of the catalogue model: loading it, storing and taking out items, and the net change per
// object number that the layout save sends.
#include <climits>
#include <string>

#include "app/OutsideNumbers.h"
#include "app/PivUtility.h"
#include "decoration/catalogue/CPannelDP.h"
#include "decoration/list/GameSceneDecoList.h"
#include "shopscene/GameScene.h"

namespace {

// Keeps two lists in step: the held items with their counts, and the signed net change for each
// object number. Loading fills only the first list, while storing and taking out an item change
// the count and pass +1 or -1 to countPutInOutWithObjectNum. getInOut then turns the signed
// numbers into the form that is saved. Some items are held and counted but kept out of the change
// list, which isCounted decides.
engine::Dictionary* recordOf(const engine::RefPtr<engine::Object>& item) {
    return dynamic_cast<engine::Dictionary*>(item.get());
}

// Copied from the catalogue row when it has them; "Time" only for records from the server, "SortNum" only for
// records made by storing a placed item.
constexpr const char* kLoadedKeys[] = {"Functional",  "Level",  "Price",   "Cash", "heart", "Award",   "Capacity",
                                       "ActionPoint", "Friend", "NewItem", "Hot",  "Sale",  "DecoPop", "Time"};
constexpr const char* kStoredKeys[] = {"SortNum",  "Functional",  "Level",  "Price",   "Cash", "heart", "Award",
                                       "Capacity", "ActionPoint", "Friend", "NewItem", "Hot",  "Sale",  "DecoPop"};

// Machines and functional mannequins travel in their own save records, reward items not at all.
bool isCounted(const engine::Dictionary* record) {
    if (PivUtility::valueForKeyInt("Kind", record) == CatalogueKind::SewingMachine) return false;
    // Only the value 1 keeps an item out of the change list; a "Functional" of 0 is counted like a
    // missing one.
    if (record->objectForKey("Functional") && PivUtility::valueForKeyInt("Functional", record) == 1) return false;
    // The presence of the key decides, not its value, so a record with "Award" 0 is left out too.
    return record->objectForKey("Award") == nullptr;
}

std::string textOf(const engine::Object* element) {
    if (const auto* text = dynamic_cast<const engine::String*>(element)) return text->text();
    return {};
}

}  // namespace

// The five number keys and the name are written for each record, so isCounted and sortMyItem can
// rely on "Kind". The other keys are left out when the row lacks them. The count "EA" is not set
// here: the caller has to add it before the record is used.
engine::RefPtr<engine::Dictionary> CPannelDP::newItemRecord(const engine::Dictionary& row, bool fromServer) const {
    auto record = engine::Dictionary::create();
    for (const char* key : {"ObjectNum", "ImgNum", "Kind", "Tile", "DecoPop"})
        record->setString(std::to_string(PivUtility::valueForKeyUInt(key, &row)), key);
    record->setString(PivUtility::valueForKey("Name", &row) ? PivUtility::valueForKey("Name", &row) : "", "Name");
    const auto copyIfPresent = [&](const char* key) {
        if (const char* value = PivUtility::valueForKey(key, &row)) record->setString(value, key);
    };
    if (fromServer)
        for (const char* key : kLoadedKeys) copyIfPresent(key);
    else
        for (const char* key : kStoredKeys) copyIfPresent(key);
    return record;
}

// Gives the first record with this number, or null. It belongs to m_arrMyItem and may be gone once
// it is removed there.
engine::Dictionary* CPannelDP::firstItem(unsigned objectNum) const {
    for (const auto& item : *m_arrMyItem)
        if (PivUtility::valueForKeyUInt("ObjectNum", recordOf(item)) == objectNum) return recordOf(item);
    return nullptr;
}

void CPannelDP::addMyItemsWithList(engine::Array* entries) {
    if (entries) {
        for (const auto& entry : *entries) {
            const auto* fields = dynamic_cast<engine::Array*>(entry.get());
            if (!fields) continue;
            const std::string objectNum = textOf(fields->objectAt(0));
            const std::string count = textOf(fields->objectAt(2));
            // An entry with count 0 makes no record, so an item that is not held does not show up
            // in the inventory tab.
            if (PivUtility::numberOfText(count, "inventory count") == 0) continue;
            // A number that names no catalogue item names none, however long it is.
            const auto number = outside::decimalNumber(objectNum, 0, UINT_MAX);
            const engine::Dictionary* row = number ? firstRow(unsigned(*number)) : nullptr;
            if (!row) continue;
            auto record = newItemRecord(*row, true);
            record->setString(count, "EA");
            // Appended without a search for a record of the same number and without touching
            // m_arrInOut, so loaded items are not sent back as changes.
            m_arrMyItem->addObject(record);
        }
    }
    GameScene* scene = PivUtility::getGameScene();
    // In relocate mode the display list is left as it is, and the loaded records appear there only
    // with the next sortMyItem.
    if (!(scene && scene->getM_isRelocateMode())) sortMyItem();
}

// Raises the count of a held record, or else makes a new one with count 1 from the catalogue row.
// The display list is not rebuilt here, unlike in delMyItemWithObjectNum, so a new record needs a
// call of sortMyItem to be shown.
void CPannelDP::addMyItemWithObjectNum(unsigned objectNum) {
    if (engine::Dictionary* record = firstItem(objectNum)) {
        record->setString(std::to_string(PivUtility::valueForKeyInt("EA", record) + 1), "EA");
        if (isCounted(record)) countPutInOutWithObjectNum(objectNum, 1);
        return;
    }
    const engine::Dictionary* row = firstRow(objectNum);
    if (!row) {
        // A number without a catalogue row gets no record, but the change is still counted, so the
        // save learns of it.
        countPutInOutWithObjectNum(objectNum, 1);
        return;
    }
    auto record = newItemRecord(*row, false);
    record->setString("1", "EA");
    m_arrMyItem->addObject(record);
    if (isCounted(record)) countPutInOutWithObjectNum(objectNum, 1);
}

void CPannelDP::delMyItemWithObjectNum(unsigned objectNum, bool /*selling: taken out either way*/) {
    if (engine::Dictionary* record = firstItem(objectNum)) {
        // Read before the removal below, which may free the record.
        const bool counted = isCounted(record);
        const int left = PivUtility::valueForKeyInt("EA", record) - 1;
        record->setString(std::to_string(left), "EA");
        // A record does not stay with count 0: taking one from "EA" 1 leaves 0 and drops it, while
        // 3 becomes 2 and stays.
        if (left <= 0) m_arrMyItem->removeObject(record);
        if (counted) countPutInOutWithObjectNum(objectNum, -1);
    } else {
        countPutInOutWithObjectNum(objectNum, -1);
    }
    // The sort comes before the panel reset, so the panel is reset with the display list already
    // rebuilt.
    sortMyItem();
    GameScene* scene = PivUtility::getGameScene();
    if (GameSceneDecoList* panel = scene ? scene->getM_gameDecoList() : nullptr) panel->ResetDPList();
}

// Keeps one record for each object number and adds to it. Storing an item and taking it out again
// gives 1 - 1 = 0; that record stays until getInOut drops it.
void CPannelDP::countPutInOutWithObjectNum(unsigned objectNum, int count) {
    for (const auto& item : *m_arrInOut) {
        engine::Dictionary* record = recordOf(item);
        if (PivUtility::valueForKeyUInt("item_cd", record) == objectNum) {
            record->setString(std::to_string(PivUtility::valueForKeyInt("qty", record) + count), "qty");
            return;
        }
    }
    auto record = engine::Dictionary::create();
    record->setString(std::to_string(objectNum), "item_cd");
    record->setString(std::to_string(count), "qty");
    m_arrInOut->addObject(record);
}

// Changes the list itself: -2 becomes "OUT" with quantity 2, and 3 becomes "IN" with 3. The sign
// is gone afterwards, so call it once for each save and empty the list before new changes are
// counted.
engine::Array* CPannelDP::getInOut() {
    for (std::size_t i = 0; i < m_arrInOut->count();) {
        engine::Dictionary* record = m_arrInOut->at<engine::Dictionary>(i);
        if (!record || !record->objectForKey("qty")) {
            ++i;
            continue;
        }
        const int quantity = PivUtility::valueForKeyInt("qty", record);
        if (quantity == 0) {
            // The index is not moved on here, because the next record slides into the freed place.
            m_arrInOut->removeObjectAtIndex(i);
            continue;
        }
        if (quantity > 0) {
            record->setString("IN", "act");
        } else {
            record->setString("OUT", "act");
            record->setString(std::to_string(-quantity), "qty");
        }
        ++i;
    }
    return m_arrInOut.get();
}

// Empties the arrays but keeps them, so pointers from the getters stay valid. The inventory
// display list holds its own references and keeps the old records until sortMyItem runs.
void CPannelDP::removeItemArrays() {
    if (m_arrMyItem) m_arrMyItem->removeAllObjects();
    if (m_arrInOut) m_arrInOut->removeAllObjects();
}
