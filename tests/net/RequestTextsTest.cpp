// The outfit text that the mannequin save makes out of a mannequin's outfit records.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "net/builders/RequestValues.h"

namespace {

// Both numbers are stored as strings, and the records keep the order of the list. The cases rest
// on that order: for kind 1 the licences 7 and then 8 leave 8, and for kind 5 the licences 11 and
// 12 are joined as 11^12.
engine::RefPtr<engine::Array> outfit(std::initializer_list<std::pair<int, int>> kindsAndLicences) {
    auto items = engine::Array::create();
    for (const auto& [kind, licence] : kindsAndLicences) {
        auto item = engine::Dictionary::create();
        item->setString(std::to_string(kind), "Kind");
        item->setString(std::to_string(licence), "LicenseNum");
        items->addObject(item);
    }
    return items;
}

TEST(RequestTexts, OutfitListsEveryKindWithTheLayeredKindKeepingAllItsLicences) {
    struct Case {
        const char* what;
        engine::RefPtr<engine::Array> items;
        const char* text;
    };
    const Case cases[] = {
        {"nothing worn", outfit({}), "1:|2:|3:|4:|5:|6:"},
        {"two layers and a top", outfit({{5, 11}, {5, 12}, {2, 4}}), "1:|2:4|3:|4:|5:11^12|6:"},
        {"the last licence of a kind wins", outfit({{1, 7}, {1, 8}, {6, 9}}), "1:8|2:|3:|4:|5:|6:9"},
        {"no such clothing kind", outfit({{0, 3}, {7, 3}, {3, 5}}), "1:|2:|3:5|4:|5:|6:"},
        {"no list", nullptr, "1:|2:|3:|4:|5:|6:"},
    };
    for (const Case& c : cases) EXPECT_EQ(request::outfitText(c.items.get()), c.text) << c.what;

    // The callback gets the licences in the order of the records, not of the kinds in the text: 11
    // of kind 5 comes before 4 of kind 2. Licence 1 is not passed on, since kind 9 has no place in
    // the text.
    std::vector<int> taken;
    request::outfitText(outfit({{5, 11}, {9, 1}, {2, 4}}).get(), [&](int licence) { taken.push_back(licence); });
    EXPECT_EQ(taken, (std::vector<int>{11, 4}));
}

}  // namespace
