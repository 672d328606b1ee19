// The licence table in play: derived values, owned licences and marks, numbers from outside the table, and the
// book's category and sort views.
#include <algorithm>

#include "ProductionTestSupport.h"
#include "app/WZUserData.h"
#include "production/LicenseBookViews.h"

namespace {

using prodtest::licence;
using prodtest::ProductionTest;

// Sorting makes a comparison tell which licences a list holds and nothing about their order;
// duplicates stay in. A null list gives the same empty vector as an empty one.
std::vector<int> numbersOf(const engine::Array* list) {
    std::vector<int> out;
    if (list)
        for (const auto& item : *list)
            out.push_back(PivUtility::valueForKeyInt("LicenseNum", dynamic_cast<engine::Dictionary*>(item.get())));
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(ProductionTest, TakingTheTableIntoPlayResetsMarksAndPricesActionPoints) {
    struct Case {
        int kind;
        const char* ap;
    };
    // Licence i takes kind i + 1. Prices are compared as text, so the six decimals are part of
    // what is expected: kind 6 must read "0.000000", not "0".
    const Case cases[] = {{1, "2.300000"}, {2, "2.100000"}, {3, "2.400000"},
                          {4, "2.000000"}, {5, "1.800000"}, {6, "0.000000"}};
    std::vector<prodtest::Row> rows;
    // Both marks start at values other than the expected ones, 45 against 100 and 1 against 0, so
    // a row left untouched would fail.
    for (int i = 0; i < 6; ++i) rows.push_back(licence(i, cases[i].kind, 1, {{"MakeTime", "45"}, {"Acquired", "1"}}));
    useLicences(rows);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(mark(i, "AP"), cases[i].ap) << "kind " << cases[i].kind;
        EXPECT_EQ(mark(i, "Acquired"), "0");
        EXPECT_EQ(mark(i, "MakeTime"), "100");
    }
}

TEST_F(ProductionTest, LicenceListRebuildsTheOwnedListInServerOrderAndSkipsForeignNumbers) {
    std::vector<prodtest::Row> rows;
    for (int i = 0; i < 8; ++i) rows.push_back(licence(i, 1, 1));
    useLicences(rows);
    // Each pair is a licence number and its level. The table has rows 0 to 7, so 7 is the last
    // number accepted, 8 the first past the end and -1 the one before the start; only 3 and 7 may
    // come through.
    GameSceneLicenses::setOwnLicenseList({{3, 2}, {-1, 4}, {7, 1}, {8, 3}, {1000, 1}});
    engine::Array* owned = GameSceneLicenses::getMyOwnLicense();
    ASSERT_EQ(owned->count(), 2u);
    // The owned list holds the table's own records, so a mark set on a record is seen through the
    // list too.
    EXPECT_EQ(owned->objectAt(0), licenceRecord(3));
    EXPECT_EQ(owned->objectAt(1), licenceRecord(7));
    EXPECT_EQ(mark(3, "Acquired"), "1");
    EXPECT_EQ(mark(3, "LcLevel"), "2");
    EXPECT_EQ(mark(7, "LcLevel"), "1");
    EXPECT_TRUE(GameSceneLicenses::isAcquireLicense(3));
    EXPECT_FALSE(GameSceneLicenses::isAcquireLicense(4));

    // A second answer replaces the list.
    GameSceneLicenses::setOwnLicenseList({{4, 1}});
    // Licences 3 and 7 must be gone from the list: an answer is the whole list, not an addition to
    // it.
    EXPECT_EQ(numbersOf(GameSceneLicenses::getMyOwnLicense()), std::vector<int>{4});
}

TEST_F(ProductionTest, NumbersOutsideTheTableAreNoLicence) {
    useLicences({licence(0, 1, 1, {{"mtrl", "5^1,2,3"}, {"Name", "Kemeja"}, {"lcType", "1"}})});
    // With only row 0 in the table, 1 and -1 are its nearest neighbours on either side, while 5000
    // and -5000 lie far out.
    for (int number : {-1, 1, 5000, -5000}) {
        EXPECT_EQ(ClicenseData::getMtrl(number), nullptr) << number;
        EXPECT_EQ(ClicenseData::getLicenseMaxLevel(number), 0) << number;
        EXPECT_EQ(ClicenseData::getLicenseName(number), nullptr) << number;
        EXPECT_FALSE(ClicenseData::isItLicense(number)) << number;
        EXPECT_FALSE(GameSceneLicenses::isAcquireLicense(number)) << number;
        GameSceneLicenses::acquireLicenseWithNum(number, 3);  // marks nothing, crashes nothing
    }
    // Licence 0 does count as IT through its lcType, so the refusals in the loop come from the
    // numbers and not from the data. The next two checks run after the loop so that they see the
    // effect of all four marking calls on the one real row.
    EXPECT_TRUE(ClicenseData::isItLicense(0));
    EXPECT_EQ(mark(0, "Acquired"), "0");
    EXPECT_EQ(GameSceneLicenses::getMyOwnLicense()->count(), 0u);
}

TEST_F(ProductionTest, MissingOrEmptyLicenceTableCrashesNothing) {
    // The first pass runs with no licence table written, the second with one that has no rows.
    // Writing has to come before loadTables, which is what brings the table in.
    for (bool write : {false, true}) {
        if (write) writeTable("LicenseData.plist", {});
        loadTables();
        GameSceneLicenses::allLicenseRelese();
        GameSceneLicenses::setVariable();
        // Number 0 would be valid in a table with even one row, so an owned count of zero shows
        // that the lookup respects the empty table.
        GameSceneLicenses::setOwnLicenseList({{0, 1}});
        EXPECT_EQ(GameSceneLicenses::getMyOwnLicense()->count(), 0u);
        EXPECT_EQ(GameSceneLicenses::getAllLicense()->count(), 0u);
        EXPECT_EQ(ClicenseData::getLicenseMaxLevel(0), 0);
        EXPECT_EQ(ClicenseData::getSexByLicense(0), 0);
        auto items = engine::Array::create();
        items->addObject(engine::String::create("0"));
        // An item code that finds no record adds nothing to the score.
        EXPECT_EQ(GameSceneLicenses::getManequinDpScoreWithArray(items, false), 0);
    }
}

TEST_F(ProductionTest, MaximumLevelIsTheNumberBeforeTheCaretOfTheRecipe) {
    struct Case {
        const char* recipe;
        int maxLevel;
    };
    // A recipe without a caret is read whole, so "12" gives 12. Text that is no number, and an
    // empty recipe, give 0, the same answer as for a number outside the table.
    const Case cases[] = {{"5^101,102,103", 5}, {"0^1,2,3", 0}, {"", 0}, {"x^1,2,3", 0}, {"12", 12}};
    std::vector<prodtest::Row> rows;
    for (int i = 0; i < int(std::size(cases)); ++i) rows.push_back(licence(i, 1, 1, {{"mtrl", cases[i].recipe}}));
    // A record that is not at its own index has no recipe.
    rows.push_back(licence(42, 1, 1, {{"mtrl", "9^1,2,3"}}));
    useLicences(rows);
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(ClicenseData::getLicenseMaxLevel(i), cases[i].maxLevel) << cases[i].recipe;
    // Index 5 does exist here, but its row carries number 42. The lookup must answer 0 and not the
    // 9 of that row's recipe, because a record counts only when its number matches its place.
    EXPECT_EQ(ClicenseData::getLicenseMaxLevel(int(std::size(cases))), 0);
}

TEST_F(ProductionTest, CopiesAreBuiltOnceAndMarkingAnOwnedCopyBringsItInStep) {
    useLicences({licence(0, 1, 1, {{"Price", "40"}, {"ServiceArray", "1,2"}}), licence(1, 2, 3)});
    // The pointer is kept because the test later checks that a second call hands back this same
    // array.
    engine::Array* copies = GameSceneLicenses::getAllLicense();
    ASSERT_EQ(copies->count(), 2u);
    const auto* copy = copies->at<engine::Dictionary>(0);
    EXPECT_STREQ(PivUtility::valueForKey("SEX", copy), "0");
    EXPECT_STREQ(PivUtility::valueForKey("ServiceArray", copy), "1,2");
    // A key the row never had stays absent in the copy and reads as null, not as empty text. The
    // Acquired mark is not carried over either.
    EXPECT_EQ(PivUtility::valueForKey("SupplyArray", copy), nullptr);
    EXPECT_EQ(PivUtility::valueForKey("Acquired", copy), nullptr);

    // Marking falls between the two getAllLicense calls on purpose: if the second call built the
    // list again and reset the marks, Acquired would be back at "0".
    GameSceneLicenses::acquireLicenseWithNum(1, 2);
    EXPECT_EQ(GameSceneLicenses::getAllLicense(), copies);
    EXPECT_EQ(mark(1, "Acquired"), "1");  // the second call reset nothing

    // A licence won from a box sits in the owned list as its copy; marking updates the copy.
    auto* owned = copies->at<engine::Dictionary>(0);
    GameSceneLicenses::getMyOwnLicense()->addObject(owned);
    // The record changes after the copy was made, so the copy still says 40 at this point. Only
    // the marking that follows brings it to 55, which is why the price has to be set first.
    licenceRecord(0)->setString("55", "Price");
    GameSceneLicenses::acquireLicenseWithNum(0, 4);
    EXPECT_STREQ(PivUtility::valueForKey("Price", owned), "55");
    EXPECT_STREQ(PivUtility::valueForKey("LcLevel", owned), "4");
}

TEST_F(ProductionTest, BookViewsFollowOwnershipBlockLevelAndFreeMode) {
    // Level 12 is the edge the rows are built around: licence 3 needs exactly 12 and licence 4
    // needs 13.
    WZUserData::sharedWZUserData()->setServerLevel(12);
    useLicences({
        licence(0, 1, 3, {{"Block", "1"}}),                        // blocked, owned below
        licence(1, 1, 4, {{"Block", "1"}}),                        // blocked, not owned
        licence(2, 2, 5, {{"lcType", "1"}, {"mtrl", "5^1,2,3"}}),  // IT, owned at level 1
        licence(3, 2, 12, {{"mtrl", "5^1,2,3"}}),                  // learnable at 12
        licence(4, 3, 13),                                         // one level too high
        licence(5, 3, 6, {{"mtrl", "3^1,2,3"}}),                   // owned, can level up
        licence(6, 1, 7, {{"mtrl", "3^1,2,3"}}),                   // owned at its maximum
        licence(7, 1, 12, {{"freeitem", "true"}}),                 // free at 12
        licence(8, 1, 10, {{"freeitem", "true"}}),                 // free, but not at 12
    });
    // Licence 0 is owned although blocked. Licence 5 stands at level 1 of 3 and licence 6 at 3 of
    // 3, so just one of the two has room to rise.
    GameSceneLicenses::setOwnLicenseList({{0, 1}, {2, 1}, {5, 1}, {6, 3}});
    LicenseBookViews views;
    views.sortItem();
    // Category 0 takes in all nine rows, blocked ones included; any other category, like 2 below,
    // keeps the licences of that kind.
    EXPECT_EQ(views.categoryList(0)->count(), 9u);
    EXPECT_EQ(numbersOf(views.categoryList(2)), (std::vector<int>{2, 3}));

    views.changeLicenseSort(LicenseView::LevelUp);
    // The three views besides the current one come in ascending order.
    EXPECT_EQ(views.otherViews(), (std::array<int, 3>{0, 1, 3}));
    // Only licence 1 is missing. Being blocked hides a licence from this view unless the player
    // owns it, which keeps licence 0 in.
    EXPECT_EQ(numbersOf(views.viewList(LicenseView::All)), (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8}));
    // Learnable means not owned, not blocked and needing no more than the player's level: 3 and 7
    // at 12 and 8 at 10 qualify, while 4 at 13 does not.
    EXPECT_EQ(numbersOf(views.viewList(LicenseView::Learnable)), (std::vector<int>{3, 7, 8}));
    // Licence 2 is at level 1 of 5 and still stays out because it is an IT licence; licence 6 is
    // already at its maximum.
    EXPECT_EQ(numbersOf(views.viewList(LicenseView::LevelUp)), std::vector<int>{5});
    EXPECT_EQ(numbersOf(views.viewList(LicenseView::Owned)), (std::vector<int>{0, 2, 5, 6}));

    // Sorted by level: ascending in view 0, descending in view 1.
    const auto levelAt = [&](int view, std::size_t i) {
        return PivUtility::valueForKeyInt("Level", views.viewList(view)->at<engine::Dictionary>(i));
    };
    // The lowest level shown is the 3 of licence 0. In the learnable view 3 and 7 share level 12,
    // so the check looks at the level and leaves open which of them comes first.
    EXPECT_EQ(levelAt(LicenseView::All, 0), 3);
    EXPECT_EQ(levelAt(LicenseView::Learnable, 0), 12);

    // Free mode is set first and filterLicense then rebuilds the views with it. Licence 8 is free
    // too but needs 10 rather than 12, so it drops out, and the learnable view empties although
    // licence 7 was in it before.
    views.setFreeMode(true);
    views.filterLicense();
    EXPECT_EQ(numbersOf(views.viewList(LicenseView::All)), std::vector<int>{7});
    EXPECT_EQ(views.viewList(LicenseView::Learnable)->count(), 0u);
    EXPECT_STREQ(LicenseBookViews::viewName(LicenseView::Owned), "Miliki lisensi");
}

}  // namespace
