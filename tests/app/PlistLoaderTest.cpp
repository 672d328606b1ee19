// The data-table loader: the property-list reading rules and the loading of the tables under the resource root.
#include <ctime>

#include "AppTestSupport.h"
#include "app/PivPlistManager.h"
#include "app/PivUtility.h"

namespace {

using apptest::FrameTest;

// Puts record text inside a plist whose root is one array. The tests pass only the dictionaries,
// so a record's position in the text decides its row in the loaded table.
std::string plist(const std::string& records) {
    return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><array>)" + records + "</array></plist>";
}

// Reads one field as text. A row that is no dictionary and a key the record lacks both come back
// as "<absent>", which keeps a missing key apart from one that is present and reads "0". The check
// also keeps a null pointer from becoming a std::string.
std::string valueOf(const engine::Array& records, std::size_t row, const char* key) {
    const auto* record = records.at<engine::Dictionary>(row);
    const char* value = record ? PivUtility::valueForKey(key, record) : nullptr;
    return value ? value : "<absent>";
}

// One record carries each value form once. Strings and numbers keep their spelling, so 0012 keeps
// its zeros. Booleans become 1 or 0, and empty strings, containers and a key without a value all
// read "0".
TEST(PlistReading, ValueRules) {
    const auto records = cPivPlistManager::loadFromXMLText(plist(R"(
        <dict>
            <key>on</key><true/>
            <key>off</key><false/>
            <key>empty</key><string/>
            <key>emptyPair</key><string></string>
            <key>code</key><string>0012</string>
            <key>price</key><integer>150</integer>
            <key>rate</key><real>0.25</real>
            <key>list</key><array><string>a</string><string>b</string></array>
            <key>nested</key><dict><key>x</key><string>1</string></dict>
            <key>name</key><string>Gaun merah</string>
            <key>Level</key><integer>3</integer>
            <key>Level</key><integer>9</integer>
            <key>last</key>
        </dict>)"));
    ASSERT_TRUE(records);
    ASSERT_EQ(records->count(), 1u);
    struct Case {
        const char* key;
        const char* expected;
    };
    // The key x stands only inside the nested dictionary. Its absence here shows that inner keys
    // do not spill into the outer record.
    const Case cases[] =
        {
            {"on", "1"},       {"off", "0"},           {"empty", "0"},   {"emptyPair", "0"},
            {"code", "0012"},  {"price", "150"},       {"rate", "0.25"}, {"list", "0"},
            {"nested", "0"},   {"name", "Gaun merah"}, {"Level", "3"},  // the first of two wins
            {"last", "0"},                                              // a key without its value
            {"x", "<absent>"},
        };
    // The key is added to the message because all cases share this line, and a failing one does
    // not stop the rest.
    for (const Case& c : cases) EXPECT_EQ(valueOf(*records, 0, c.key), c.expected) << c.key;
}

TEST(PlistReading, RecordsStartAtTheFirstDictionary) {
    const auto records = cPivPlistManager::loadFromXMLText(plist(R"(
        <string>heading</string>
        <dict><key>id</key><string>1</string></dict>
        <dict/>
        <dict><key>id</key><string>3</string></dict>)"));
    ASSERT_TRUE(records);
    // The string before the first dictionary takes no row, but the empty dictionary does. That is
    // why id 3 sits in row 2 and the count is 3.
    ASSERT_EQ(records->count(), 3u);
    EXPECT_EQ(valueOf(*records, 0, "id"), "1");
    EXPECT_EQ(records->at<engine::Dictionary>(1)->count(), 0u);
    EXPECT_EQ(valueOf(*records, 2, "id"), "3");
}

// Two outcomes must stay apart. Broken text, empty text, a missing file and a null path give no
// table at all, while a well-formed document with an empty array gives a table with no rows.
TEST(PlistReading, UnreadableTextGivesNoTable) {
    EXPECT_FALSE(cPivPlistManager::loadFromXMLText("<plist><array><dict>"));
    EXPECT_FALSE(cPivPlistManager::loadFromXMLText(""));
    EXPECT_FALSE(cPivPlistManager::loadFromXML("/nonexistent/LicenseData.plist"));
    EXPECT_FALSE(cPivPlistManager::loadFromXML(nullptr));
    const auto empty = cPivPlistManager::loadFromXMLText("<plist><array/></plist>");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->count(), 0u);
}

using PlistTables = FrameTest;

TEST_F(PlistTables, ReloadingReadsEveryTableAgain) {
    const std::string root = resourceRoot() + "Plist/";
    apptest::writeFile(root + "LicenseData.plist", plist("<dict><key>Level</key><integer>1</integer></dict>"));
    apptest::writeFile(root + "gameData.plist", plist("<dict><key>onoff_web</key><string>1</string></dict>"));
    apptest::writeFile(root + "exquest.plist", plist("<dict/><dict/>"));
    // The manager is reached through GetInstance and outlives the test, so each test here that
    // loads tables ends by calling init() on it.
    auto& tables = cPivPlistManager::GetInstance();
    tables.loadAllPlistFiles();
    ASSERT_TRUE(tables.getAllLicense());
    EXPECT_EQ(valueOf(*tables.getAllLicense(), 0, "Level"), "1");
    ASSERT_TRUE(tables.getGameData());
    ASSERT_TRUE(tables.getExquest());
    EXPECT_EQ(tables.getExquest()->count(), 2u);
    EXPECT_FALSE(tables.getBoxList());  // no file

    // This extra reference keeps the first array alive through the reload, so its count can still
    // be read afterwards. A raw pointer could dangle by then.
    engine::RefPtr<engine::Array> firstLicences = tables.getAllLicense();
    apptest::writeFile(root + "LicenseData.plist", plist("<dict><key>Level</key><integer>2</integer></dict>"));
    // With the file gone, the second load must leave a null table instead of keeping the one read
    // before.
    std::filesystem::remove(root + "gameData.plist");
    tables.loadAllPlistFiles();
    EXPECT_EQ(firstLicences->count(), 0u);  // the old table was emptied and released
    EXPECT_EQ(valueOf(*tables.getAllLicense(), 0, "Level"), "2");
    EXPECT_FALSE(tables.getGameData());
    tables.init();
}

TEST_F(PlistTables, ThePlayerStateReadsTheWebButtonSwitch) {
    apptest::writeFile(resourceRoot() + "Plist/gameData.plist",
                       plist("<dict><key>onoff_web</key><string>0</string></dict>"
                             "<dict><key>onoff_web</key><string>1</string></dict>"
                             "<dict><key>onoff_web</key><string>0</string></dict>"));
    cPivPlistManager::GetInstance().loadAllPlistFiles();
    // Loading the tables does not set the switch by itself; only the call below reads it from
    // them. The rows hold 0, 1 and 0, so a single 1 is enough.
    EXPECT_FALSE(state().getM_isPromotionButton());
    state().CheckApplipromoBtnShow();
    EXPECT_TRUE(state().getM_isPromotionButton());  // a later 0 never clears it
    cPivPlistManager::GetInstance().init();
}

// Both ends of the window count as open days. A start of 0 keeps it closed although 0 is
// numerically below today, so 0 cannot be treated as an ordinary early date.
TEST_F(PlistTables, CashBonusWindowIsOpenOnlyBetweenItsDays) {
    // Today as the YYMMDD integer of the local date.
    const std::time_t t = std::time_t(now());
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0. For 5 March 2025 this gives 25 * 10000 + 3 * 100
    // + 5 = 250305.
    const int today = (local.tm_year - 100) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
    struct Case {
        int start, end;
        bool open;
    };
    // The last case works on the first of a month too: 250301 - 1 is 250300, which is no calendar
    // day but is still below today as an integer.
    const Case cases[] = {{today, today, true}, {0, today, false}, {today, 0, false}, {today - 1, today - 1, false}};
    for (const Case& c : cases) {
        // The dates and the percentage stand in different records, so the state has to look beyond
        // the first row to find both.
        apptest::writeFile(resourceRoot() + "Plist/gameData.plist",
                           plist(MakeStr("<dict><key>start_cash</key><string>%d</string>"
                                         "<key>end_cash</key><string>%d</string></dict>"
                                         "<dict><key>cash_per</key><string>30</string></dict>",
                                         c.start, c.end)));
        cPivPlistManager::GetInstance().loadAllPlistFiles();
        state().updateIsShowCashBack();
        EXPECT_EQ(state().getIsShowCashback(), c.open) << c.start << " to " << c.end;
        // The percentage is expected in every case, so it is read even when the window is closed.
        EXPECT_EQ(state().getM_cashPercent(), 30);
    }
    cPivPlistManager::GetInstance().init();
}

// The first box has ShortCut 0, so its designers 9 and 9 must not show up. The second splits into
// 31, an empty field, 35, 2, 7, 40 and 8; the empty field takes no place, and 8 is dropped as the
// sixth designer.
TEST_F(PlistTables, PopularDesignersComeFromTheShortcutBoxes) {
    apptest::writeFile(resourceRoot() + "Plist/BoxList.plist",
                       plist("<dict><key>ShortCut</key><string>0</string><key>NPC</key><string>9^9</string></dict>"
                             "<dict><key>ShortCut</key><string>1</string><key>NPC</key>"
                             "<string>31^^35^2^7^40^8</string></dict>"));
    cPivPlistManager::GetInstance().loadAllPlistFiles();
    state().setPopDesigner();
    // Empty fields are skipped, and the record has room for five designers.
    const int expected[] = {31, 35, 2, 7, 40};
    for (int i = 0; i < PivGameData::kPopDesigners; ++i) EXPECT_EQ(state().getPopDesigner(i), expected[i]) << i;
    // The state refers to the same table that the manager holds, not to a copy of its own.
    EXPECT_EQ(state().getM_boxListTable(), cPivPlistManager::GetInstance().getBoxList());
    cPivPlistManager::GetInstance().init();
}

}  // namespace
