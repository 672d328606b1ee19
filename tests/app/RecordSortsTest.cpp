// The fixed orders in which the order list, the sewing panel, the licence book, the mini-game, the mannequins,
// the drop tables and the friend ranking show their records.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/PivUtility.h"
#include "engine/Engine.h"
#include "social/tFriendInfo.h"

namespace {

using Fields = std::vector<std::pair<const char*, const char*>>;

// One record per entry; each record also carries its "name".
engine::RefPtr<engine::Array> records(const std::vector<std::pair<const char*, Fields>>& rows) {
    auto list = engine::Array::create();
    for (const auto& [name, fields] : rows) {
        auto record = engine::Dictionary::create();
        // setString takes the value first and the key second, here and in the loop below. Swapping
        // them would store the record's name as a key.
        record->setString(name, "name");
        for (const auto& [key, value] : fields) record->setString(value, key);
        list->addObject(record);
    }
    return list;
}

// Joins the names in list order. As the names in this test are single letters, the result spells
// the order, such as "bca". Each record needs a name, which records() provides.
std::string namesOf(const engine::Array& list) {
    std::string names;
    for (const auto& object : list) {
        names += PivUtility::valueForKey("name", dynamic_cast<const engine::Dictionary*>(object.get()));
    }
    return names;
}

// The key argument is deliberately a field other than the one that decides the order: the
// mini-game case passes Level but is ordered by Kind, and the drop tables pass score but are
// ordered by Level.
TEST(RecordSorts, EachSortHasItsOwnFixedOrderWhateverTheKey) {
    struct Case {
        const char* sort;
        // Lambdas without captures convert to this plain function pointer, which lets sorts with
        // different parameter lists share one table.
        void (*run)(engine::Array*);
        std::vector<std::pair<const char*, Fields>> rows;
        const char* expected;
    };
    // In the order list, b leads with type 2. Then a and c tie on type 1 and level 9, so licence 5
    // puts c ahead of a, and d comes last with level 3 despite its licence 9. The licence book
    // cases use 3, 10 and 1 to show that levels compare as numbers: as text, "10" would come
    // before "3" in the ascending order.
    const Case cases[] = {
        {"order list: type, level, licence number, all higher first",
         [](engine::Array* a) { PivUtility::orderSorting(a, "ignored"); },
         {{"a", {{"lcType", "1"}, {"Level", "9"}, {"LicenseNum", "1"}}},
          {"b", {{"lcType", "2"}, {"Level", "1"}, {"LicenseNum", "1"}}},
          {"c", {{"lcType", "1"}, {"Level", "9"}, {"LicenseNum", "5"}}},
          {"d", {{"lcType", "1"}, {"Level", "3"}, {"LicenseNum", "9"}}}},
         "bcad"},
        {"sewing: level, then licence number, higher first",
         [](engine::Array* a) { PivUtility::sewingSorting(a, "Kind"); },
         {{"a", {{"Level", "2"}, {"LicenseNum", "1"}}},
          {"b", {{"Level", "5"}, {"LicenseNum", "1"}}},
          {"c", {{"Level", "2"}, {"LicenseNum", "7"}}}},
         "bca"},
        {"licence book, descending",
         [](engine::Array* a) { PivUtility::FilterLicense(a, "Kind", true); },
         {{"a", {{"Level", "3"}}}, {"b", {{"Level", "10"}}}, {"c", {{"Level", "1"}}}},
         "bac"},
        {"licence book, ascending",
         [](engine::Array* a) { PivUtility::FilterLicense(a, "Kind", false); },
         {{"a", {{"Level", "3"}}}, {"b", {{"Level", "10"}}}, {"c", {{"Level", "1"}}}},
         "cab"},
        {"mini-game: kind, lower first",
         [](engine::Array* a) { PivUtility::coodigame(a, "Level"); },
         {{"a", {{"Kind", "4"}}}, {"b", {{"Kind", "-1"}}}, {"c", {{"Kind", "2"}}}},
         "bca"},
        {"mannequins: score, lower first",
         [](engine::Array* a) { PivUtility::mannequinSorting(a, "Level"); },
         {{"a", {{"score", "30"}}}, {"b", {{"score", "12"}}}, {"c", {}}},  // no score reads 0
         "cba"},
        {"drop tables: level, higher first",
         [](engine::Array* a) { PivUtility::drop7LeveSorting(a, "score"); },
         {{"a", {{"Level", "7"}}}, {"b", {{"Level", "20"}}}, {"c", {{"Level", "07x"}}}},
         "bac"},
    };
    for (const Case& c : cases) {
        // The sort rearranges the array in place, so each case builds its own. The list variable
        // keeps ownership while the sort borrows the raw pointer.
        auto list = records(c.rows);
        c.run(list.get());
        EXPECT_EQ(namesOf(*list), c.expected) << c.sort;
    }
    PivUtility::orderSorting(nullptr, "Level");  // nothing to sort
}

TEST(RecordSorts, TheLicenceComparisonNamedAscendingPutsHigherLevelsFirst) {
    auto list = records({{"low", {{"Level", "1"}}}, {"high", {{"Level", "9"}}}});
    // A comparison returns true when its first argument belongs before the second. Row 1 holds
    // level 9 and is passed first, so true here places 9 ahead of 1, while the other comparison
    // does not.
    EXPECT_TRUE(FilterLicenseCompareIsascending(list->objectAt(1), list->objectAt(0)));
    EXPECT_FALSE(FilterLicenseCompare(list->objectAt(1), list->objectAt(0)));
}

TEST(FriendRanking, HigherLevelsFirstThenMoreExperience) {
    struct Entry {
        const char* member;
        int level, exp;
    };
    const Entry entries[] = {{"a", 12, 500}, {"b", 30, 10}, {"c", 12, 900}, {"d", 1, 99999}, {"e", 30, 20}};
    std::vector<tFriendInfo> friends;
    for (const Entry& e : entries) {
        tFriendInfo info;
        info.m_memberNo = e.member;
        info.m_level = e.level;
        info.m_exp = e.exp;
        friends.push_back(info);
    }
    std::vector<tFriendInfo*> ranking;
    // The pointers are taken only after the vector is full, because a push_back that reallocates
    // would leave earlier ones dangling. Sorting moves the pointers alone, so friends keeps its
    // own order and friends[0] is still member a below.
    for (auto& info : friends) ranking.push_back(&info);
    PivUtility::friendRankingSorting(&ranking);
    std::string order;
    for (const tFriendInfo* info : ranking) order += info->m_memberNo;
    // Level 30 comes first, with e's 20 experience ahead of b's 10. At level 12, c's 900 beats a's
    // 500. The 99999 experience of d does not make up for its level 1.
    EXPECT_EQ(order, "ebcad");

    // Standard sorting requires that an element never comes before itself. A comparison that
    // returned true for equal entries would break that rule.
    EXPECT_FALSE(friendRankingCompareIsascending(&friends[0], &friends[0]));  // a strict order
    PivUtility::friendRankingSorting(nullptr);
}

}  // namespace
