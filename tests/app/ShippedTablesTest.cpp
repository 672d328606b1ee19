// The tables as the game ships them: the content server's table archive, unpacked as a patch run unpacks it, is
// read by the data-table manager and taken up by the models that live on it.
#include <filesystem>

#include "AppTestSupport.h"
#include "ResourcePaths.h"
#include "app/PivPlistManager.h"
#include "app/PivUtility.h"
#include "decoration/catalogue/CPannelDP.h"
#include "decoration/catalogue/ThemeItemManager.h"
#include "map/CFurnitureData.h"
#include "production/ClicenseData.h"
#include "production/CmtrlItem.h"
#include "quests/QuestTables.h"

namespace {

// The fixture is built anew for each test, so every test unpacks and loads the archive itself, and
// what the models keep in shared storage has to be emptied between tests.
class ShippedTables : public apptest::FrameTest {
protected:
    void SetUp() override {
        apptest::FrameTest::SetUp();
        std::string archive;
        // The search covers every depth and goes on after a match, so the content folder is
        // expected to hold one archive of this name.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(resource_paths::kContentFolder))
            if (entry.path().filename() == "plist.zip") archive = entry.path();
        // A failed assertion here ends the set-up and skips the test body, but TearDown still
        // runs, possibly with no table loaded.
        ASSERT_FALSE(archive.empty()) << "the content folder has no table archive";
        engine::ZipReader zip;
        ASSERT_TRUE(zip.open(archive));
        for (bool more = zip.goToFirstEntry(); more; more = zip.goToNextEntry()) {
            const auto entry = zip.currentEntry();
            const auto bytes = zip.readCurrentEntry();
            ASSERT_TRUE(entry && bytes);
            // The folders inside the archive are dropped: an entry "a/b.plist" is written as
            // "Plist/b.plist".
            const std::string name = std::filesystem::path(entry->name).filename();
            apptest::writeFile(resourceRoot() + "Plist/" + name, std::string(bytes->begin(), bytes->end()));
        }
        // Loading has to follow the last write, as a table unpacked later would not be seen by
        // this call.
        cPivPlistManager::GetInstance().loadAllPlistFiles();
    }
    void TearDown() override {
        // These tables are reached through static calls and shared instances and outlive the
        // fixture. Left filled, they would hand this test's rows to the next one in the same
        // process.
        ClicenseData::releaseTables();
        ThemeItemManager::sharedData()->removeData();
        CFurnitureData::removeData();
        cPivPlistManager::GetInstance().init();
        apptest::FrameTest::TearDown();
    }
};

// The pointers are taken after SetUp has loaded the tables. The names serve the failure messages
// alone and are not used to look anything up.
TEST_F(ShippedTables, EveryTableOfTheArchiveIsReadWithRecords) {
    auto& tables = cPivPlistManager::GetInstance();
    const struct {
        const char* name;
        engine::Array* table;
    } cases[] = {
        {"LicenseData", tables.getAllLicense()},
        {"LicenseDesc", tables.getLicenseDesc()},
        {"CharacItems", tables.getCharacItems()},
        {"ClothInfo", tables.getClothInfo()},
        {"ShopItems", tables.getShopItems()},
        {"Themebanner", tables.getThemebanner()},
        {"MapExtendTable", tables.getMapExtendTable()},
        {"ShopExtendTable", tables.getShopExtendTable()},
        {"DecoPopPointTable", tables.getDecoPopPointTable()},
        {"MTRLData", tables.getMTRLData()},
        {"MtrlItemSprice", tables.getMtrlItemSprice()},
        {"DPGAME", tables.getDPGAME()},
        {"Collection_License", tables.getCollectionLicense()},
        {"BoxList", tables.getBoxList()},
        {"BoxItems", tables.getBoxItems()},
        {"notice", tables.getNotice()},
        {"gameData", tables.getGameData()},
        {"exquest", tables.getExquest()},
        {"level_cap", tables.getLevelCap()},
    };
    for (const auto& [name, table] : cases) {
        // A missing table ends the test, because the next lines dereference it. An empty one is
        // merely recorded, so that a single run names all the empty tables before it.
        ASSERT_TRUE(table) << name;
        EXPECT_GT(table->count(), 0u) << name;
        EXPECT_TRUE(table->at<engine::Dictionary>(0)) << name << " starts with a record";
    }
}

TEST_F(ShippedTables, TheModelsTakeUpWhatWasRead) {
    // Licences: licence 0, the tutorial's first lesson, can be levelled up.
    ASSERT_TRUE(ClicenseData::getAllLicense());
    // The model's count is held against the manager's, so a row dropped or doubled on the way
    // shows up.
    EXPECT_EQ(ClicenseData::getAllLicense()->count(), cPivPlistManager::GetInstance().getAllLicense()->count());
    EXPECT_GT(ClicenseData::getLicenseMaxLevel(0), 0);

    // Materials: every material is found by its code, with its name.
    engine::Array* materials = CmtrlItem::getData();
    ASSERT_TRUE(materials);
    ASSERT_GT(materials->count(), 0u);
    for (const auto& item : *materials) {
        const auto* row = dynamic_cast<engine::Dictionary*>(item.get());
        ASSERT_TRUE(row);
        const int code = PivUtility::valueForKeyInt("m_cd", row);
        // This must stop the test on an unknown code, since the next line dereferences the name.
        ASSERT_TRUE(CmtrlItem::getName(code)) << "material " << code;
        // If two rows shared a code under different names, one of them would fail here, as a code
        // leads to one name.
        EXPECT_STREQ(CmtrlItem::getName(code)->c_str(), PivUtility::valueForKey("m_nm", row));
    }

    // Furniture: the catalogue is in display order and every piece is found by its number.
    engine::Array* furniture = CFurnitureData::getData();
    ASSERT_TRUE(furniture);
    // Starting at -1 lets a first SortNum of 0 pass. Equal neighbours pass too: 3, 3, 5 is in
    // order, 5, 3 is not.
    int lastSort = -1;
    for (const auto& item : *furniture) {
        const auto* row = dynamic_cast<engine::Dictionary*>(item.get());
        ASSERT_TRUE(row);
        EXPECT_GE(PivUtility::valueForKeyInt("SortNum", row), lastSort);
        lastSort = PivUtility::valueForKeyInt("SortNum", row);
        // The pointers are compared, so the lookup must return this very row and not an equal one.
        // Two pieces sharing an ObjectNum would therefore fail.
        EXPECT_EQ(CFurnitureData::rowOf(PivUtility::valueForKeyInt("ObjectNum", row)), row);
    }

    // Decoration shop: every category button of the shop tabs and every theme banner opens onto something, the
    // heart tab has pieces, and the tutorial's mirror is the first floor decoration.
    auto catalogue = engine::make<CPannelDP>();
    catalogue->initWithLevel(1, 0, "", 0, 1, 0, 0);
    // A missing list or slot counts as 0 items, which turns it into a failed expectation with a
    // message instead of a null dereference.
    const auto itemsOf = [&](int list, int index) {
        engine::Array* lists = catalogue->list(list);
        engine::Array* items = lists ? lists->at<engine::Array>(std::size_t(index)) : nullptr;
        return items ? items->count() : 0u;
    };
    // The kinds are indexes into the two lists, and each kind is looked for in one list: 0, 6, 7
    // and 9 in the first, 1 to 5 in the second.
    const struct {
        int list;
        std::initializer_list<int> kinds;
    } tabs[] = {{DecoList::Shop, {0, 6, 7, 9}}, {DecoList::ShopCopy, {1, 2, 3, 4, 5}}};
    for (const auto& tab : tabs)
        for (int kind : tab.kinds) EXPECT_GT(itemsOf(tab.list, kind), 0u) << "tab " << tab.list << ", kind " << kind;
    const auto* mirror = catalogue->list(DecoList::ShopCopy)->at<engine::Array>(3)->at<engine::Dictionary>(0);
    ASSERT_TRUE(mirror);
    EXPECT_STREQ(PivUtility::valueForKey("Name", mirror), CPannelDP::kTutorialMirror);
    engine::Array* banners = ThemeItemManager::sharedData()->getThemes();
    ASSERT_TRUE(banners);
    // The loop below uses one index for both lists, pairing banner 0 with theme list 0 and so on,
    // so unequal counts end the test first.
    ASSERT_EQ(catalogue->list(DecoList::Themes)->count(), banners->count());
    for (std::size_t theme = 0; theme < banners->count(); ++theme)
        EXPECT_GT(itemsOf(DecoList::Themes, int(theme)), 0u)
            << PivUtility::valueForKey("ThemeName", banners->at<engine::Dictionary>(theme));
    // The sort takes no argument and goes by this member, so it is set before the call and the
    // heart list is read after it.
    catalogue->m_sortType = DecoSort::Hearts;
    catalogue->sortShopItem();
    // Either kind may be empty on its own: 0 and 5 pass, 0 and 0 fail.
    EXPECT_GT(itemsOf(DecoList::Hearts, 2) + itemsOf(DecoList::Hearts, 3), 0u);

    // Quests: the extra quest lines and the level caps.
    ExtQuestInfoManger::getInstance().initList();
    // The rows are asked for after initList, which builds them from the loaded tables; the level
    // caps below follow the same order.
    EXPECT_FALSE(ExtQuestInfoManger::getInstance().rows().empty());
    LevelCapDataManager::getInstance().initList();
    EXPECT_TRUE(LevelCapDataManager::getInstance().getItemByLv(1));
}

}  // namespace
