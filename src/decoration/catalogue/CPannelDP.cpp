// The catalogue model: its lists by category and theme, pages, the selected-item record and the catalogue
// questions by object number.
#include "decoration/catalogue/CPannelDP.h"

#include <string>

#include "app/PivUtility.h"
#include "decoration/catalogue/ThemeItemManager.h"
#include "decoration/list/GameSceneDecoList.h"
#include "map/CFurnitureData.h"
#include "shopscene/GameScene.h"

namespace {

// Keeps the catalogue rows in one flat list and sorts references to them into six display lists.
// initWithLevel fills the flat list and calls sortShopItem, which rebuilds the display lists by
// category and theme; sortMyItem later replaces the inventory list with the held items. The tab,
// category and theme members choose one inner list through currentCategory, and the paging, image
// and selection methods all work on that list. Questions by object number pass the display lists
// by and scan the flat list from its start, so sorting and blocking do not affect them.
engine::Dictionary* recordOf(const engine::RefPtr<engine::Object>& item) {
    return dynamic_cast<engine::Dictionary*>(item.get());
}

unsigned uintOf(const engine::Dictionary* row, const char* key) {
    return PivUtility::valueForKeyUInt(key, row);
}

// The object number questions hand in the result of firstRow, which is null for an unknown number,
// so the value lookup used here has to accept a null row.
bool hasNonZero(const engine::Dictionary* row, const char* key) {
    return PivUtility::valueForKeyInt(key, row) != 0;
}

// The keys of the selected-item record that are copied only when the item has them, in order.
constexpr const char* kSelectedOptionalKeys[] = {"Price",       "Cash",   "Level",   "Capacity", "Award",
                                                 "ActionPoint", "Friend", "NewItem", "Hot",      "Sale"};

}  // namespace

CPannelDP::CPannelDP() = default;

// Empties the arrays instead of just releasing them, so whoever still holds one of them finds it
// empty and the rows are let go.
CPannelDP::~CPannelDP() {
    for (auto* list : {&m_arrShopItem, &m_arrMyItem, &m_arrInOut})
        if (*list) (*list)->removeAllObjects();
}

// The order counts: sortShopItem walks m_arrShopItem and reads m_sortType, so the catalogue has to
// be copied in and InitVar run before it. With no catalogue data the lists are built empty and the
// result is still true.
bool CPannelDP::initWithLevel(int, int, const std::string&, int, int, int, unsigned) {
    m_pGameScene = PivUtility::getGameScene();
    m_arrShopItem = engine::Array::create();
    if (engine::Array* catalogue = CFurnitureData::getData()) m_arrShopItem->addObjectsFromArray(*catalogue);
    m_arrMyItem = engine::Array::create();
    m_arrInOut = engine::Array::create();
    m_curTab = m_curCategory = m_curTheme = 0;
    InitVar();
    sortShopItem();
    return true;
}

// kNoSelection is 10000 and not negative, so a test for >= 0 does not catch it. It stands for no
// selection only while a category holds at most 10000 items.
void CPannelDP::InitVar() {
    m_selectedIdx = kNoSelection;
    m_sortType = DecoSort::All;
}

// Null until the first sort has built the lists. The test for a negative index is needed because
// the cast would turn it into a huge position.
engine::Array* CPannelDP::list(int index) const {
    return (m_arrList && index >= 0) ? m_arrList->at<engine::Array>(std::size_t(index)) : nullptr;
}

// Rebuilds everything from m_arrShopItem and the current sort type, so a changed m_sortType shows
// only after this call. Raw pointers got earlier from list or currentCategory must not be kept
// across it, because the arrays are replaced.
void CPannelDP::sortShopItem() {
    if (m_arrList) {
        for (const auto& item : *m_arrList)
            if (auto* list = dynamic_cast<engine::Array*>(item.get())) list->removeAllObjects();
        m_arrList->removeAllObjects();
    }
    m_arrList = engine::Array::create();
    for (int i = 0; i < DecoList::kCount; ++i) m_arrList->addObject(engine::Array::create());

    // The working list: the catalogue in order, the tutorial's mirror (the last row of that name) in front.
    std::vector<engine::RefPtr<engine::Object>> work;
    engine::RefPtr<engine::Object> mirror;
    // If several rows carry the mirror's name, the later one overwrites the earlier, which then
    // appears in no category list. The theme pass below starts again from m_arrShopItem and still
    // sees it.
    for (const auto& item : *m_arrShopItem) {
        const char* name = PivUtility::valueForKey("Name", recordOf(item));
        if (name && std::string(name) == kTutorialMirror)
            mirror = item;
        else
            work.push_back(item);
    }
    if (mirror) work.insert(work.begin(), mirror);

    for (int category = 0; category < kCategoryCount; ++category) {
        // Each pass adds one inner array to each of these lists, so the position of an inner array
        // equals its category number. They are added even when no row matches; otherwise later
        // categories would shift.
        for (int index : {DecoList::Shop, DecoList::ShopCopy, DecoList::Hearts, DecoList::Inventory})
            list(index)->addObject(engine::Array::create());
        // Rows that have been dealt with are erased, so later passes have less to scan. With kinds
        // 1, 0, 1 the pass for category 0 takes the middle row and the pass for category 1 finds
        // the other two. Blocked rows, and kinds outside 0 to 9, stay in the working list and are
        // shown in no category.
        for (auto it = work.begin(); it != work.end();) {
            const engine::Dictionary* row = recordOf(*it);
            if (!row || int(uintOf(row, "Kind")) != category || hasNonZero(row, "Block")) {
                ++it;
                continue;
            }
            // Reads the iterator at the moment of the call, so it must run before the erase below.
            const auto add = [&](int index) { list(index)->at<engine::Array>(std::size_t(category))->addObject(*it); };
            switch (m_sortType) {
                case DecoSort::All:
                    // The inventory list gets catalogue rows here too. They stay until sortMyItem
                    // clears that list and fills it with the held items.
                    for (int index : {DecoList::Shop, DecoList::ShopCopy, DecoList::Hearts, DecoList::Inventory})
                        add(index);
                    break;
                case DecoSort::New:
                case DecoSort::Cash:
                case DecoSort::Gold: {
                    // A row with both a "Price" and a "Cash" value appears under either of these
                    // sorts, as each looks at its own key only. The heart and inventory lists keep
                    // empty categories.
                    const char* key = m_sortType == DecoSort::New    ? "new"
                                      : m_sortType == DecoSort::Cash ? "Cash"
                                                                     : "Price";
                    if (hasNonZero(row, key)) {
                        add(DecoList::Shop);
                        add(DecoList::ShopCopy);
                    }
                    break;
                }
                case DecoSort::Hearts:
                    if (hasNonZero(row, "heart")) add(DecoList::Hearts);
                    break;
                default: break;
            }
            // A row that the sort type left out is erased as well: its kind has matched, so no
            // later category could take it.
            it = work.erase(it);
        }
    }

    // Themes: every row in catalogue order joins the first theme whose name it carries, blocked rows too.
    std::vector<engine::RefPtr<engine::Object>> rows(m_arrShopItem->begin(), m_arrShopItem->end());
    if (engine::Array* themes = ThemeItemManager::sharedData()->getThemes()) {
        for (const auto& theme : *themes) {
            auto members = engine::Array::create();
            // Added before the name is checked, so a theme without a name still takes its place
            // and m_curTheme keeps pointing at the same theme as in the manager's list.
            list(DecoList::Themes)->addObject(members);
            const char* themeName = PivUtility::valueForKey("ThemeName", recordOf(theme));
            if (!themeName) continue;
            for (auto it = rows.begin(); it != rows.end();) {
                const char* rowTheme = PivUtility::valueForKey("Theme", recordOf(*it));
                if (rowTheme && std::string(rowTheme) == themeName) {
                    members->addObject(*it);
                    it = rows.erase(it);
                } else {
                    ++it;
                }
            }
        }
    }
}

// Splits the held records by category in the order they are held. The records themselves are
// shared with m_arrMyItem, so a new "EA" count shows at once, while an added or removed record
// shows only after another call.
void CPannelDP::sortMyItem() {
    engine::Array* inventory = list(DecoList::Inventory);
    if (!inventory) return;
    inventory->removeAllObjects();
    std::vector<engine::RefPtr<engine::Object>> records(m_arrMyItem->begin(), m_arrMyItem->end());
    for (int category = 0; category < kCategoryCount; ++category) {
        auto members = engine::Array::create();
        inventory->addObject(members);
        for (auto it = records.begin(); it != records.end();) {
            if (int(uintOf(recordOf(*it), "Kind")) == category) {
                members->addObject(*it);
                it = records.erase(it);
            } else {
                ++it;
            }
        }
    }
}

// Null stands for no such tab, category or theme, and the callers below treat it as an empty
// category.
engine::Array* CPannelDP::currentCategory() const {
    engine::Array* tab = list(m_curTab);
    if (!tab) return nullptr;
    const int index = m_curTab == DecoList::Themes ? m_curTheme : m_curCategory;
    return index >= 0 ? tab->at<engine::Array>(std::size_t(index)) : nullptr;
}

// A negative start counts as 0 and a start past the end gives an empty array, so the result is not
// null in either case.
engine::RefPtr<engine::Array> CPannelDP::getCurrentFurnitureList(int start) {
    auto result = engine::Array::create();
    if (engine::Array* items = currentCategory())
        for (std::size_t i = start < 0 ? 0 : std::size_t(start); i < items->count(); ++i)
            result->addObject(items->objectAt(i));
    return result;
}

unsigned CPannelDP::getItemCountOfCategory() {
    engine::Array* items = currentCategory();
    return items ? unsigned(items->count()) : 0;
}

// Gives the index of the last page, counted from 0, not the number of pages. Seven items give (7 +
// 2) / 3 - 1 = 2, six give 1. An empty category is handled apart because the formula would give
// -1; it answers 0, the same as one to three items.
int CPannelDP::getMaxPageOfCategory() {
    const int count = int(getItemCountOfCategory());
    return count == 0 ? 0 : (count + kPageSize - 1) / kPageSize - 1;
}

// With seven items, page 2 starts at index 6, so slot 0 exists and slot 1 does not. Only the upper
// end is tested, so the page has to be 0 or more.
bool CPannelDP::isCurrentPageItemWithIdx(unsigned slot, int page) {
    engine::Array* items = currentCategory();
    return items && long(slot) + long(kPageSize) * page < long(items->count());
}

bool CPannelDP::isCurrentPageItemWithIdx(unsigned slot, GameSceneDecoList* panel) {
    return panel && isCurrentPageItemWithIdx(slot, panel->getM_curPage());
}

engine::RefPtr<engine::Array> CPannelDP::getCurrentImgNum(int page) {
    auto result = engine::Array::create();
    engine::Array* items = currentCategory();
    // Stops at the first slot without an item, so the last page may give fewer than three texts.
    // The same test keeps a null category from being read.
    for (unsigned slot = 0; slot < unsigned(kPageSize) && isCurrentPageItemWithIdx(slot, page); ++slot)
        result->addObject(
            PivUtility::valueForKeyString("ImgNum", items->at<engine::Dictionary>(slot + kPageSize * page)));
    return result;
}

engine::RefPtr<engine::Array> CPannelDP::getCurrentImgNum(GameSceneDecoList* panel) {
    return panel ? getCurrentImgNum(panel->getM_curPage()) : engine::Array::create();
}

// Gives an array with one record, or an empty one if nothing is selected. The record is built anew
// for each call, so adding keys to it leaves the catalogue row as it was.
engine::RefPtr<engine::Array> CPannelDP::IsButtonState_item() {
    auto result = engine::Array::create();
    engine::Array* items = currentCategory();
    const auto* item =
        (items && m_selectedIdx >= 0) ? items->at<engine::Dictionary>(std::size_t(m_selectedIdx)) : nullptr;
    if (!item) return result;
    auto info = engine::Dictionary::create();
    for (const char* key : {"ObjectNum", "ImgNum", "Kind", "Tile"})
        if (engine::Object* value = item->objectForKey(key)) info->setObject(value, key);
    // The default goes in first and is replaced only by a value other than zero, so readers find
    // "Functional" in each record.
    info->setString("0", "Functional");
    if (hasNonZero(item, "Functional")) info->setObject(item->objectForKey("Functional"), "Functional");
    for (const char* key : kSelectedOptionalKeys)
        if (engine::Object* value = item->objectForKey(key)) info->setObject(value, key);
    result->addObject(info);
    return result;
}

// The first row wins if a number occurs twice. The pointer belongs to m_arrShopItem and is null
// for an unknown number.
engine::Dictionary* CPannelDP::firstRow(unsigned objectNum) const {
    if (!m_arrShopItem) return nullptr;
    for (const auto& item : *m_arrShopItem)
        if (uintOf(recordOf(item), "ObjectNum") == objectNum) return recordOf(item);
    return nullptr;
}

// The first price that is not zero decides: a row with "Price" 0 and "Cash" 5 gives 2. An unknown
// number and a row without a price both give gold, so the answer does not show that a number
// exists.
int CPannelDP::getMoneyTypeByObjectNum(unsigned objectNum) {
    const engine::Dictionary* row = firstRow(objectNum);
    if (hasNonZero(row, "Price")) return MoneyType::Gold;
    if (hasNonZero(row, "Cash")) return MoneyType::Cash;
    if (hasNonZero(row, "heart")) return MoneyType::Hearts;
    return MoneyType::Gold;
}

// Does not use firstRow, because it goes on past a row of this number without an ability to a
// later one that has it. 0 means that none was found.
unsigned CPannelDP::getAbilityWithNum(unsigned objectNum) {
    if (m_arrShopItem)
        for (const auto& item : *m_arrShopItem) {
            const engine::Dictionary* row = recordOf(item);
            if (uintOf(row, "ObjectNum") == objectNum && hasNonZero(row, "Ability")) return uintOf(row, "Ability");
        }
    return 0;
}

// Each number adds the value of the first row that has the key, and the break keeps further rows
// of that number from being added. If item 12 has the value 4 and item 30 the value 6, the texts
// 12, 12, 30 give 14. Unknown numbers and entries that are not texts add nothing.
int CPannelDP::sumOverRows(engine::Array* objectNums, const char* key) const {
    int sum = 0;
    if (!objectNums || !m_arrShopItem) return 0;
    for (const auto& entry : *objectNums) {
        const auto* text = dynamic_cast<engine::String*>(entry.get());
        if (!text) continue;
        const unsigned objectNum = text->uintValue();
        for (const auto& item : *m_arrShopItem) {
            const engine::Dictionary* row = recordOf(item);
            if (uintOf(row, "ObjectNum") == objectNum && row->objectForKey(key)) {
                sum += PivUtility::valueForKeyInt(key, row);
                break;
            }
        }
    }
    return sum;
}

int CPannelDP::getCapacityWithHangers(engine::Array* hangerTypes) {
    return sumOverRows(hangerTypes, "Capacity");
}

int CPannelDP::getAddedAPWithSMs(engine::Array* machineCodes) {
    engine::log(">> CPannelDP::getAddedAPWithSMs -> SewingMachine->count() = %d",
                machineCodes ? int(machineCodes->count()) : 0);
    return sumOverRows(machineCodes, "ActionPoint");
}

bool CPannelDP::isHangerWithObjectType(unsigned objectNum) {
    return hasNonZero(firstRow(objectNum), "Capacity");
}

bool CPannelDP::isDressRoomWithObjectType(unsigned objectNum) {
    const engine::Dictionary* row = firstRow(objectNum);
    return row && PivUtility::valueForKeyInt("Kind", row) == CatalogueKind::DressingRoom;
}
