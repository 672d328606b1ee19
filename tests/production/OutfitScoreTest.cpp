// The mannequin display score and the IT style set, over a table of style sets of known sizes.
#include "ProductionTestSupport.h"

namespace {

using prodtest::licence;
using prodtest::Row;

// The row table is rebuilt for each test. A licence's number is its place in that table, so the
// order of the add calls fixes the numbers the tests pass as pieces. A row put in the middle would
// shift every later number; new rows belong at the end.
class OutfitScore : public prodtest::ProductionTest {
protected:
    void SetUp() override {
        ProductionTest::SetUp();
        std::vector<Row> rows;
        // A null theme or type leaves the key out of the row altogether, which differs from an
        // empty value. Keys in more follow the style keys.
        const auto add = [&](const char* theme, const char* type, Row more = {}) {
            Row style;
            if (theme) style.push_back({"_THEME", theme});
            if (type) style.push_back({"_TYPE", type});
            style.insert(style.end(), more.begin(), more.end());
            // The size is read before the row is pushed, so the first licence is number 0. Kinds
            // run 1 to 5 in turn: licence 16 gets 16 % 5 + 1 = 2 and licence 17 gets 3, which lets
            // the IT set test tell the two apart.
            rows.push_back(licence(int(rows.size()), int(rows.size() % 5) + 1, 1, style));
        };
        for (int i = 0; i < 3; ++i) add("Kasual", "1");                   // 0-2: a set of 3
        for (int i = 0; i < 4; ++i) add("Pesta", "2");                    // 3-6: a set of 4
        add("Pesta", "3");                                                // 7: same theme, other type
        for (int i = 0; i < 6; ++i) add("Besar", "1");                    // 8-13: a set of 6 scores nothing
        for (int i = 0; i < 2; ++i) add("Kecil", "1");                    // 14-15: a set of 2 scores nothing
        for (int i = 0; i < 3; ++i) add("Ikon", "5", {{"lcType", "1"}});  // 16-18: an IT set of 3
        add("Lain,Kasual", "7");                                          // 19: two themes, one type
        add("Kasual", nullptr);                                           // 20: a theme without type
        add(nullptr, nullptr);                                            // 21: no style at all
        useLicences(rows);
    }
    // Pieces are passed as text, so a case can also hold a negative number or no number at all.
    static engine::RefPtr<engine::Array> outfit(std::initializer_list<const char*> pieces) {
        auto items = engine::Array::create();
        for (const char* piece : pieces) items->addObject(engine::String::create(piece));
        return items;
    }
};

// A piece of a set of 3 brings 34 and a piece of a set of 4 brings 25, so either set reaches 100
// when whole. One stray piece beside three of a set of 4 lifts 75 to 85. With licence 19 the
// result is 80, which is 12 above 2 x 34 = 68, so the extra is not a flat amount.
TEST_F(OutfitScore, ScoreTable) {
    struct Case {
        std::initializer_list<const char*> pieces;
        bool itOnly;
        int score;
        const char* why;
    };
    const Case cases[] = {
        {{"0", "1", "2"}, false, 100, "3 x 34 is capped"},
        {{"3", "4", "5", "6"}, false, 100, "a whole set of 4"},
        {{"3", "4", "5", "0"}, false, 85, "3 x 25 and a piece of another theme"},
        {{"3", "4", "5", "7"}, false, 85, "3 x 25 and the theme's other type"},
        {{"8", "9", "10"}, false, 0, "a set of 6 in the table"},
        {{"14", "15"}, false, 0, "a set of 2 in the table"},
        {{"0"}, false, 34, "one piece of a set of 3"},
        {{"0", "1", "19"}, false, 80, "the second theme takes the only type"},
        {{"0", "1", "2"}, true, 0, "IT only, ordinary pieces"},
        {{"16", "17", "18"}, true, 100, "IT only, a whole IT set"},
        {{"20"}, false, 0, "a theme without a type gives no pair"},
        {{"21", "999", "-3"}, false, 0, "no style, numbers outside the table"},
        {{"abc"}, false, 34, "a text that is no number reads as licence 0"},
        {{}, false, 0, "no pieces"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameSceneLicenses::getManequinDpScoreWithArray(outfit(c.pieces), c.itOnly), c.score) << c.why;
    EXPECT_EQ(GameSceneLicenses::getManequinDpScoreWithArray(nullptr, false), 0);
}

// Licence 0 is an ordinary piece and adds no entry. The two IT pieces answer with their Kind
// values, 2 and 3, in the order in which they were given.
TEST_F(OutfitScore, ItSetNamesTheKindsOfTheDominantItPieces) {
    auto set = GameSceneLicenses::getManequinITSetWithArray(outfit({"0", "16", "17"}));
    ASSERT_TRUE(set);
    ASSERT_EQ(set->count(), 2u);
    EXPECT_EQ(set->at<engine::String>(0)->text(), prodtest::ProductionTest::mark(16, "Kind"));
    EXPECT_EQ(set->at<engine::String>(1)->text(), prodtest::ProductionTest::mark(17, "Kind"));

    // Two empty outcomes must stay distinct: pieces without an IT set give an empty array, while
    // no pieces at all give null.
    auto none = GameSceneLicenses::getManequinITSetWithArray(outfit({"0", "1"}));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->count(), 0u);
    EXPECT_FALSE(GameSceneLicenses::getManequinITSetWithArray(outfit({})));
}

}  // namespace
