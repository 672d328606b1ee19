// The catalogue model: grouping by category, sort type and theme, pages, the selected-item record, catalogue
// questions by object number, and the inventory with its change list.
#include <string>
#include <vector>

#include "../support/TableFixture.h"
#include "app/PivUtility.h"
#include "decoration/catalogue/CPannelDP.h"
#include "decoration/catalogue/ThemeItemManager.h"
#include "map/CFurnitureData.h"

namespace {

using tabletest::Row;

// The image number follows from the object number, so a test can tell which item an image belongs
// to: 333 gives 5333.
Row item(int number, const char* name, int kind, int sortNum, Row more = {}) {
    Row row{{"ObjectNum", std::to_string(number)},     {"Name", name}, {"Kind", std::to_string(kind)},
            {"ImgNum", std::to_string(number + 5000)}, {"Tile", "1"},  {"SortNum", std::to_string(sortNum)}};
    // Extra fields are appended after the standard ones and do not replace them, so a row can name
    // a key twice, as Gantungan does with Tile.
    row.insert(row.end(), more.begin(), more.end());
    return row;
}

// Each test writes its own tables to disk and builds a model from them. The furniture and theme
// data are shared objects that outlive a model, so they are dropped on both sides of a test.
class CatalogueModel : public tabletest::TableTest {
protected:
    void TearDown() override {
        m_model.reset();
        ThemeItemManager::sharedData()->removeData();
        CFurnitureData::removeData();
        tabletest::TableTest::TearDown();
    }
    CPannelDP& model(const std::vector<Row>& items, const std::vector<Row>& themes = {}) {
        writeTable("ShopItems.plist", items);
        writeTable("Themebanner.plist", themes);
        loadTables();
        // The shared data has to be dropped after the new tables are loaded and before the model
        // is initialised, or the model could be filled from rows of an earlier table. Another call
        // replaces the model and ends references to the previous one.
        CFurnitureData::removeData();
        ThemeItemManager::sharedData()->removeData();
        m_model = engine::make<CPannelDP>();
        m_model->initWithLevel(1, 0, "", 0, 1, 0, 0);
        return *m_model;
    }
    // A missing list gives an empty vector, so the callers can compare it without a null check of
    // their own.
    static std::vector<int> numbers(engine::Array* items) {
        std::vector<int> out;
        if (items)
            for (const auto& entry : *items)
                out.push_back(PivUtility::valueForKeyInt("ObjectNum", dynamic_cast<engine::Dictionary*>(entry.get())));
        return out;
    }
    static std::vector<int> category(CPannelDP& dp, int list, int index) {
        return numbers(dp.list(list) ? dp.list(list)->at<engine::Array>(std::size_t(index)) : nullptr);
    }
    // The marker keeps a missing key apart from one that holds "0" or an empty text, a difference
    // the tests below check.
    static std::string field(const engine::Dictionary* record, const char* key) {
        const char* value = PivUtility::valueForKey(key, record);
        return value ? value : "<absent>";
    }

    engine::RefPtr<CPannelDP> m_model;
};

// The rows vary in one or two properties each: currency, blocking, kind, reward, function. Number
// 200 appears twice with different kinds and fields to show how questions by number deal with
// duplicates. Row order differs from SortNum order, so the two cannot be confused.
const std::vector<Row> kShop = {
    item(100, "Meja", 3, 2, {{"Price", "50"}, {"Theme", "Klasik"}, {"new", "1"}}),
    item(101, CPannelDP::kTutorialMirror, 3, 5, {{"Price", "30"}, {"Theme", "Klasik"}}),
    item(102, "Sofa", 3, 1, {{"Cash", "4"}, {"Block", "1"}, {"Theme", "Klasik"}}),
    item(103, "Lampu", 3, 3, {{"heart", "2"}}),
    item(104, "Gantungan", 7, 4, {{"Capacity", "30"}, {"Tile", "2"}, {"Price", "100"}}),
    item(105, "Patung", 10, 6, {{"Theme", "Modern"}, {"Price", "5"}}),
    item(106, "Mesin", 0, 0, {{"Ability", "3"}, {"ActionPoint", "5"}, {"Price", "200"}}),
    item(200, "Kursi", 3, 7, {{"Cash", "3"}}),
    item(200, "Kursi lipat", 9, 8, {{"Price", "10"}, {"Ability", "7"}, {"Capacity", "12"}, {"ActionPoint", "2"}}),
    item(108, "Manekin", 6, 9, {{"Functional", "1"}}),
    item(109, "Jendela", 2, 10, {{"Price", "8"}, {"Cash", "2"}}),
    item(110, "Piala", 3, 11, {{"Award", "0"}, {"Price", "1"}}),
};
const std::vector<Row> kThemes = {{{"ThemeNum", "1"}, {"ThemeName", "Klasik"}},
                                  {{"ThemeNum", "2"}, {"ThemeName", "Modern"}}};

// Catalogue order is by SortNum. In category 3 that would be 100 (2), 103 (3), 101 (5), 200 (7),
// 110 (11), and the tutorial mirror 101 is then moved to the front.
TEST_F(CatalogueModel, ListsGroupRowsByCategorySortTypeAndTheme) {
    CPannelDP& dp = model(kShop, kThemes);
    // The mirror first; the blocked sofa and the row of kind 10 in no shop list.
    EXPECT_EQ(category(dp, DecoList::Shop, 3), (std::vector<int>{101, 100, 103, 200, 110}));
    EXPECT_EQ(category(dp, DecoList::ShopCopy, 3), category(dp, DecoList::Shop, 3));
    // Before a sort is chosen the Hearts list is not limited to heart prices: Gantungan costs gold
    // and is still in it.
    EXPECT_EQ(category(dp, DecoList::Hearts, 7), std::vector<int>{104});
    // Themes keep catalogue order and take blocked rows and foreign kinds.
    EXPECT_EQ(category(dp, DecoList::Themes, 0), (std::vector<int>{102, 100, 101}));
    EXPECT_EQ(category(dp, DecoList::Themes, 1), std::vector<int>{105});

    struct Case {
        int sortType;
        std::vector<int> shop, hearts;
    };
    // The expected lists are for category 3. The sofa has a cash price but is blocked, so Cash
    // leaves just Kursi. Heart-priced items show up in the Hearts list and not in the shop. The
    // unknown sort type 7 matches nothing.
    const Case cases[] = {
        {DecoSort::New, {100}, {}},
        {DecoSort::Cash, {200}, {}},
        {DecoSort::Gold, {101, 100, 110}, {}},
        {DecoSort::Hearts, {}, {103}},
        {7, {}, {}},
    };
    for (const Case& c : cases) {
        dp.m_sortType = c.sortType;
        // Each sort starts from the whole catalogue, not from the previous result: New leaves 100
        // alone, and Cash still finds 200 after it.
        dp.sortShopItem();
        EXPECT_EQ(category(dp, DecoList::Shop, 3), c.shop) << c.sortType;
        EXPECT_EQ(category(dp, DecoList::Hearts, 3), c.hearts) << c.sortType;
        // All ten categories stay in place even when sorting empties them, so a category index
        // remains valid. The theme lists are not affected.
        EXPECT_EQ(dp.list(DecoList::Shop)->count(), 10u);
        EXPECT_EQ(category(dp, DecoList::Themes, 0).size(), 3u);
    }
}

// The last page is a zero-based index: 3 items fit on page 0, 4 need page 1 and 7 need page 2. An
// empty category answers 0 as well, so this number alone does not say whether there is anything to
// show.
TEST_F(CatalogueModel, PagesOfThreeItems) {
    std::vector<Row> rows;
    const int counts[] = {0, 1, 3, 4, 7};
    // SortNum grows with the row count, so each category keeps its items in the order they are
    // added here.
    for (int kind = 0; kind < 5; ++kind)
        for (int i = 0; i < counts[kind]; ++i) rows.push_back(item(300 + kind * 10 + i, "Vas", kind, int(rows.size())));
    CPannelDP& dp = model(rows);
    const int maxPages[] = {0, 0, 0, 1, 2};
    for (int kind = 0; kind < 5; ++kind) {
        dp.m_curCategory = kind;
        EXPECT_EQ(dp.getItemCountOfCategory(), unsigned(counts[kind]));
        EXPECT_EQ(dp.getMaxPageOfCategory(), maxPages[kind]) << counts[kind] << " items";
        // Starting right after the last item gives an empty list, not null, so the result can be
        // counted without a check.
        EXPECT_EQ(dp.getCurrentFurnitureList(counts[kind])->count(), 0u);
    }
    dp.m_curCategory = 3;  // 4 items: the last page holds one
    // Kind 3 has items 330 to 333. Page 1 starts at the fourth of them, 333, whose image is 5333.
    auto images = dp.getCurrentImgNum(1);
    ASSERT_EQ(images->count(), 1u);
    EXPECT_EQ(images->at<engine::String>(0)->text(), "5333");
    EXPECT_FALSE(dp.isCurrentPageItemWithIdx(1, 1));
    // The argument is a start index, not a page: from index 2 of 4 items, two remain. Read as a
    // page number, 2 would lie past the end.
    EXPECT_EQ(dp.getCurrentFurnitureList(2)->count(), 2u);

    dp.m_curTab = DecoList::Extension;  // a list without categories answers nothing
    EXPECT_EQ(dp.getItemCountOfCategory(), 0u);
    EXPECT_EQ(dp.getCurrentImgNum(0)->count(), 0u);
}

TEST_F(CatalogueModel, SelectedItemRecordAndQuestionsByObjectNumber) {
    CPannelDP& dp = model(kShop, kThemes);
    dp.m_curCategory = 3;
    // Position 0 belongs to the mirror, which the list puts first, so Meja is at 1 although its
    // SortNum is lower.
    dp.m_selectedIdx = 1;  // Meja
    auto selected = dp.IsButtonState_item();
    ASSERT_EQ(selected->count(), 1u);
    const auto* info = selected->at<engine::Dictionary>(0);
    EXPECT_EQ(field(info, "ObjectNum"), "100");
    // The row has no Functional field, yet the record holds "0" for it. A missing Cash, by
    // contrast, stays missing.
    EXPECT_EQ(field(info, "Functional"), "0");
    EXPECT_EQ(field(info, "Price"), "50");
    EXPECT_EQ(field(info, "Cash"), "<absent>");
    dp.m_curCategory = 6;
    dp.m_selectedIdx = 0;
    EXPECT_EQ(field(dp.IsButtonState_item()->at<engine::Dictionary>(0), "Functional"), "1");

    struct Case {
        unsigned objectNum;
        int moneyType;
        unsigned ability;
        bool hanger, dressRoom;
    };
    // Number 200 draws on both of its rows: the money type is that of the first, and ability 7
    // comes from the second because the first has none. Jendela has both a gold and a cash price
    // and counts as gold. The unknown number 999 gets the defaults: gold, no ability, and neither
    // a hanger nor a dressing room.
    const Case cases[] = {
        {100, MoneyType::Gold, 0, false, false},   {102, MoneyType::Cash, 0, false, false},
        {103, MoneyType::Hearts, 0, false, false}, {104, MoneyType::Gold, 0, true, false},
        {106, MoneyType::Gold, 3, false, false},   {200, MoneyType::Cash, 7, false, false},  // the first row decides
        {108, MoneyType::Gold, 0, false, false},   {109, MoneyType::Gold, 0, false, false},
        {999, MoneyType::Gold, 0, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dp.getMoneyTypeByObjectNum(c.objectNum), c.moneyType) << c.objectNum;
        EXPECT_EQ(dp.getAbilityWithNum(c.objectNum), c.ability) << c.objectNum;
        EXPECT_EQ(dp.isHangerWithObjectType(c.objectNum), c.hanger) << c.objectNum;
        EXPECT_EQ(dp.isDressRoomWithObjectType(c.objectNum), c.dressRoom) << c.objectNum;
    }
    auto placed = engine::Array::create();
    for (const char* number : {"104", "104", "200", "999", "106"}) placed->addObject(engine::String::create(number));
    // Hanger 104 is placed twice and counts twice. Number 200 adds the 12 of its second row, and
    // 999 and 106 add nothing.
    EXPECT_EQ(dp.getCapacityWithHangers(placed), 30 + 30 + 12);
    // The same list gives 2 from the second row of 200 and 5 from the machine 106. Items without
    // action points add nothing.
    EXPECT_EQ(dp.getAddedAPWithSMs(placed), 2 + 5);
    EXPECT_EQ(dp.getCapacityWithHangers(nullptr), 0);
}

// Traces two results side by side: the stored records, and the net change per item that is to be
// saved. Items loaded from a reply are what is already owned and do not count as changes.
TEST_F(CatalogueModel, InventoryChangesAndTheirSaveForm) {
    CPannelDP& dp = model(kShop, kThemes);
    auto reply = engine::Array::create();
    // An entry is a list of three texts. The expected results rest on the first, the object
    // number, and the third, the count.
    const auto entry = [&](const char* number, const char* count) {
        auto fields = engine::Array::create();
        for (const char* text : {number, "x", count}) fields->addObject(engine::String::create(text));
        reply->addObject(fields);
    };
    entry("100", "2");
    entry("100", "3");
    entry("103", "0");   // none held: no record
    entry("4040", "1");  // not in the catalogue
    // Beyond 32 bits a number names no item, though the low bits of these would name 100.
    entry("4294967396", "1");
    entry("-4294967196", "1");
    // This is 2^64 + 100, too large even for a 64-bit integer, whereas the two before it are 100
    // plus or minus 2^32.
    entry("18446744073709551716", "1");
    dp.addMyItemsWithList(reply);
    // Two entries for 100 stay two records with counts 2 and 3; they are not merged.
    ASSERT_EQ(dp.getM_arrMyItem()->count(), 2u);
    EXPECT_EQ(field(dp.getM_arrMyItem()->at<engine::Dictionary>(1), "EA"), "3");
    EXPECT_EQ(category(dp, DecoList::Inventory, 3), (std::vector<int>{100, 100}));
    dp.addMyItemWithObjectNum(100);
    // Storing one more 100 raises the first matching record from 2 to 3 and leaves the second
    // alone.
    EXPECT_EQ(field(dp.getM_arrMyItem()->at<engine::Dictionary>(0), "EA"), "3");

    dp.addMyItemWithObjectNum(104);  // a hanger stored twice, taken out once
    dp.addMyItemWithObjectNum(104);
    dp.delMyItemWithObjectNum(104, false);
    // The two records for 100 come first, so the new hanger is at index 2. Its count is 2 - 1 = 1,
    // and its SortNum is filled in from the catalogue.
    const auto* hanger = dp.getM_arrMyItem()->at<engine::Dictionary>(2);
    EXPECT_EQ(field(hanger, "EA"), "1");
    EXPECT_EQ(field(hanger, "SortNum"), "4");
    dp.delMyItemWithObjectNum(103, true);  // decoration taken out twice, never stored
    dp.delMyItemWithObjectNum(103, true);
    dp.addMyItemWithObjectNum(109);  // in and out again: nets to nothing
    dp.delMyItemWithObjectNum(109, false);
    // These items are stored and taken out like the others, so one of each remains in the
    // inventory, but they must not appear among the changes.
    for (unsigned uncounted : {106u, 108u, 110u}) {  // machine, functional mannequin, reward item
        dp.addMyItemWithObjectNum(uncounted);
        dp.addMyItemWithObjectNum(uncounted);
        dp.delMyItemWithObjectNum(uncounted, false);
    }
    // So far 104 stands at two in and one out, a net +1. Two more taken out make it -1, although
    // the inventory has just one left to remove. The change list therefore counts movements, not
    // records.
    dp.delMyItemWithObjectNum(104, false);  // the last one goes, and one more counts without a record
    dp.delMyItemWithObjectNum(104, false);
    EXPECT_EQ(numbers(dp.getM_arrMyItem()), (std::vector<int>{100, 100, 106, 108, 110}));

    struct Change {
        std::string item, act, quantity;
    };
    std::vector<Change> changes;
    for (const auto& record : *dp.getInOut()) {
        const auto* change = dynamic_cast<engine::Dictionary*>(record.get());
        changes.push_back({field(change, "item_cd"), field(change, "act"), field(change, "qty")});
    }
    // Changes come out in the order in which the items were first touched: 100, 104, 103. Item 109
    // is back at zero and yields no entry.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].item + changes[0].act + changes[0].quantity, "100IN1");
    EXPECT_EQ(changes[1].item + changes[1].act + changes[1].quantity, "104OUT1");
    EXPECT_EQ(changes[2].item + changes[2].act + changes[2].quantity, "103OUT2");
    dp.removeItemArrays();
    EXPECT_EQ(dp.getM_arrMyItem()->count(), 0u);
    EXPECT_EQ(dp.getInOut()->count(), 0u);
}

// In relocate mode the owned items are still recorded, but the Inventory category lists are not
// rebuilt from them. They keep the shop rows they were filled with at initialisation.
TEST_F(CatalogueModel, InventoryArrivingInRelocateModeLeavesTheListAlone) {
    GameScene* shop = addShopScene();
    shop->setM_isRelocateMode(true);
    CPannelDP& dp = model(kShop, kThemes);
    auto reply = engine::Array::create();
    auto fields = engine::Array::create();
    for (const char* text : {"100", "x", "2"}) fields->addObject(engine::String::create(text));
    reply->addObject(fields);
    dp.addMyItemsWithList(reply);
    EXPECT_EQ(dp.getM_arrMyItem()->count(), 1u);
    EXPECT_EQ(category(dp, DecoList::Inventory, 3), category(dp, DecoList::Shop, 3));  // still the shop's rows
}

TEST_F(CatalogueModel, MissingOrEmptyTablesGiveEmptyLists) {
    // The first pass runs with no tables written and the second with empty ones. The order
    // matters, because files written by the second would still be there for the first.
    for (bool write : {false, true}) {
        if (write) {
            writeTable("ShopItems.plist", {});
            writeTable("Themebanner.plist", {});
        }
        loadTables();
        CFurnitureData::removeData();
        ThemeItemManager::sharedData()->removeData();
        auto dp = engine::make<CPannelDP>();
        dp->initWithLevel(1, 0, "", 0, 1, 0, 0);
        EXPECT_EQ(dp->list(DecoList::Themes)->count(), 0u);
        EXPECT_EQ(dp->getItemCountOfCategory(), 0u);
        EXPECT_EQ(dp->getMoneyTypeByObjectNum(1), MoneyType::Gold);
        dp->addMyItemWithObjectNum(5);
        // Number 5 is in no catalogue, and storing it still counts as a change.
        EXPECT_EQ(dp->getInOut()->count(), 1u);
        dp->m_selectedIdx = 0;
        // With an empty category, index 0 is already out of range, and the answer is an empty
        // list, not null.
        EXPECT_EQ(dp->IsButtonState_item()->count(), 0u);
    }
    // A model asked before it was initialised answers from empty lists.
    auto bare = engine::make<CPannelDP>();
    EXPECT_EQ(bare->getItemCountOfCategory(), 0u);
    EXPECT_EQ(bare->getCapacityWithHangers(engine::Array::create()), 0);
    bare->delMyItemWithObjectNum(4, true);
    // Taking out an item is counted even with no inventory record and no catalogue row behind it.
    EXPECT_EQ(bare->getInOut()->count(), 1u);
    bare->sortShopItem();
    // Sorting creates the ten categories by itself, so it does not depend on an earlier
    // initialisation.
    EXPECT_EQ(bare->list(DecoList::Shop)->count(), 10u);

    ThemeItemManager::sharedData()->removeData();
    ThemeItemManager::sharedData()->removeData();  // twice is harmless
}

}  // namespace
