// The dressing room's rules: outfit texts, shortened names, the pending prices of pieces tried on, the wardrobe's
// counting, the change list and the clothes batch as the server receives it.
#include <gtest/gtest.h>

#include <json/reader.h>

#include <sstream>

#include "net/PivSendData.h"
#include "shopfloor/dressing/DressingRules.h"

namespace {

using namespace dressing;

// The pairs are written key first, while setString takes the value first.
engine::RefPtr<engine::Dictionary> row(std::initializer_list<std::pair<const char*, const char*>> values) {
    auto record = engine::Dictionary::create();
    for (const auto& [key, value] : values) record->setString(value, key);
    return record;
}

// Parses both what is sent and what is expected, so comparisons ignore spacing and the order of
// keys but still tell the text "1" from the number 1. A parse error fails the test without
// stopping it.
Json::Value json(const std::string& text) {
    Json::Value value;
    std::istringstream in(text);
    Json::CharReaderBuilder builder;
    std::string errors;
    EXPECT_TRUE(Json::parseFromStream(builder, in, &value, &errors)) << errors;
    return value;
}

TEST(DressingRules, TheOutfitTextHasFourteenFieldsAndLeavesEmptySlotsEmpty) {
    int slots[kOutfitSlots] = {};
    // Fourteen fields need thirteen separators, and a slot holding 0 is written as nothing, not as
    // "0".
    EXPECT_EQ(outfitText(slots), "^^^^^^^^^^^^^");
    // The slot's index is the field's index: 12 in slot 6 follows six separators, 40 in slot 9
    // follows nine.
    slots[0] = 3, slots[2] = 5, slots[6] = 12, slots[9] = 40, slots[10] = 22;
    EXPECT_EQ(outfitText(slots), "3^^5^^^^12^^^40^22^^^");
}

TEST(DressingRules, KindsAndSlotsMapBothWays) {
    for (int kind = 0; kind < kKindCount; ++kind) {
        SCOPED_TRACE(kind);
        // The second argument tells a one-piece from other clothes, so the round trip passes true
        // for that kind alone.
        EXPECT_EQ(kindOfSlot(slotOfKind(kind), kind == Kind::OnePiece), kind);
    }
    // The fallbacks differ: kind 7 gives slot 0, but a slot or tab without a kind gives -1, which
    // must be checked before it is used as an index.
    EXPECT_EQ(slotOfKind(7), 0);
    EXPECT_EQ(kindOfSlot(4, false), -1);
    EXPECT_EQ(kindOfTab(1), Kind::Face);
    EXPECT_EQ(kindOfTab(7), -1);
}

TEST(DressingRules, ALongNameIsCutAtACharacterBoundaryAtOrBeforeByteNine) {
    struct Case {
        const char* name;
        const char* shown;
    };
    // Lengths are in bytes, not characters. In the last case "Anis" takes 4 bytes and the first
    // dash 3, so the second dash fills bytes 7 to 9. A cut at 9 would split it, and the name goes
    // back to 7 bytes before ".." is added.
    const Case cases[] = {
        {"Sembilan9", "Sembilan9"},                              // 9 bytes: whole
        {"Sepuluhku0", "Sepuluhku.."},                           // 10 bytes: 9 and ".."
        {"Anisa\xC3\xA9\xC3\xA9zz", "Anisa\xC3\xA9\xC3\xA9.."},  // byte 9 begins a character
        {"Anisa\xE2\x80\x94xyz", "Anisa\xE2\x80\x94x.."},        // a 3-byte character ends at byte 8
        {"Anis\xE2\x80\x94\xE2\x80\x94", "Anis\xE2\x80\x94.."},  // byte 9 is inside the second one
    };
    for (const auto& c : cases) EXPECT_EQ(shortName(c.name), c.shown) << c.name;
}

TEST(DressingRules, PendingPricesFollowTheLastPieceOfEachKindAndAWomansOnePieceReplacesTopAndBottom) {
    struct Case {
        bool female;
        int gold;
    };
    // A top for 100, a bottom for 50, then a one-piece for 80.
    for (const Case c : {Case{true, 80}, Case{false, 230}}) {
        // The arguments after the kind are gold, cash and popularity. Top and bottom make 150; the
        // one-piece then leaves a woman with 80 alone, while a man pays 150 + 80 = 230.
        PendingPrices pending;
        pending.choose(Kind::Top, 100, 0, 2, c.female);
        pending.choose(Kind::Bottom, 50, 0, 1, c.female);
        EXPECT_EQ(pending.totalGold, 150);
        pending.choose(Kind::OnePiece, 80, 0, 4, c.female);
        EXPECT_EQ(pending.totalGold, c.gold) << (c.female ? "woman" : "man");
    }
    PendingPrices pending;
    pending.choose(Kind::Shoes, 0, 14, 3, true);
    // The second pair takes the first one's place, so its 14 cash and 3 popularity are taken off
    // before 200 gold and 5 popularity are added.
    pending.choose(Kind::Shoes, 200, 0, 5, true);
    EXPECT_EQ(pending.totalCash, 0);
    EXPECT_EQ(pending.totalGold, 200);
    EXPECT_EQ(pending.totalPopularity, 5);
    // Sets the total below the 200 recorded for the shoes, so dropping them would give -150
    // without the lower limit.
    pending.totalGold = 50;  // totals never go below 0
    pending.drop(Kind::Shoes);
    EXPECT_EQ(pending.totalGold, 0);
}

TEST(DressingRules, TheWardrobeCountsPiecesByKindAndTypeFromTheCatalogue) {
    auto rows = engine::Array::create();
    // Two rows share one kind and type and differ only in popularity, 5 and 3, so the lookup at
    // the end has to add them up to 8.
    rows->addObject(row({{"Kind", "1"}, {"Type", "7"}, {"Price", "900"}, {"SEX", "0"}, {"Popularity_Point", "5"}}));
    rows->addObject(row({{"Kind", "1"}, {"Type", "7"}, {"Price", "900"}, {"SEX", "0"}, {"Popularity_Point", "3"}}));
    const ClothesCatalogue catalogue(rows.get());
    Wardrobe wardrobe(catalogue);
    // Adding the same piece again raises its count and makes no new entry, so three adds leave one
    // entry of 3.
    for (int i = 0; i < 3; ++i) wardrobe.add(1, 7);
    wardrobe.add(2, 99);  // not in the catalogue
    EXPECT_EQ(wardrobe.entries()->count(), 1u);
    EXPECT_EQ(wardrobe.count(1, 7), 3);
    wardrobe.remove(1, 7);
    EXPECT_EQ(wardrobe.count(1, 7), 2);
    wardrobe.remove(1, 7);
    // The second of these removals takes the count from 1 to 0, and from then on the piece is no
    // longer held.
    wardrobe.remove(1, 7);
    EXPECT_FALSE(wardrobe.has(1, 7));
    EXPECT_EQ(catalogue.popularity(1, 7), 8) << "every row of the item counts";
}

TEST(DressingRules, ChangesOfOnePieceAddUpAndUncountedSlotsAreLeftOut) {
    auto changes = engine::Array::create();
    EXPECT_TRUE(recordChange(changes.get(), 9, 7, +1));
    // This brings the net count of slot 9, type 7 back to 0, but its entry stays in the list,
    // hence the two entries below. Slots that are not counted return false and add none.
    EXPECT_TRUE(recordChange(changes.get(), 9, 7, -1));
    EXPECT_TRUE(recordChange(changes.get(), 10, 22, -1));
    for (int slot : {4, 5, 7, 8}) EXPECT_FALSE(recordChange(changes.get(), slot, 1, 1)) << slot;
    ASSERT_EQ(changes->count(), 2u);

    // A piece whose count came back to 0 is not sent.
    const Json::Value batch = json(PivSendData::getJsonString(clothesBatch(nullptr, changes.get(), "30", "x").get()));
    // The batch has three parts even without purchases: index 0 for purchases, 1 for wardrobe
    // changes and 2 for the outfit.
    ASSERT_EQ(batch.size(), 3u);
    ASSERT_EQ(batch[1]["inven_info"].size(), 1u);
    EXPECT_EQ(batch[1]["inven_info"][0]["act"].asString(), "OUT");
    EXPECT_EQ(batch[1]["inven_info"][0]["item_kind"].asString(), "10");
}

TEST(DressingRules, ABatchSendsPurchasesChangesAndTheOutfitAsTexts) {
    // A gold top of type 12 replaces the worn top of type 7.
    auto purchases = engine::Array::create();
    // The 9 is the outfit slot and is what goes out as item_kind; the catalogue's own Kind for the
    // same top is 1.
    purchases->addObject(purchaseEntry(9, 12, row({{"Kind", "1"}, {"Type", "12"}, {"Price", "600"}}).get()));
    auto changes = engine::Array::create();
    // The worn top goes back to the wardrobe, so +1 is sent as "IN" with a quantity of 1.
    recordChange(changes.get(), 9, 7, +1);
    const Json::Value batch = json(
        PivSendData::getJsonString(clothesBatch(purchases.get(), changes.get(), "7001", "^^^^^^^^^12^22^^^").get()));
    ASSERT_EQ(batch.size(), 3u);
    EXPECT_EQ(batch[0]["mode"].asString(), "purchaseclothes");
    EXPECT_EQ(batch[0]["purchase_list"], json(R"([{"item_kind":"9","item_type":"12","qty":"1","trade_type":"1",)"
                                              R"("money_type":"1"}])"));
    EXPECT_EQ(batch[1]["inven_info"], json(R"([{"item_kind":"9","item_type":"7","act":"IN","qty":"1"}])"));
    EXPECT_EQ(batch[2], json(R"({"mode":"saveappearance","staff_id":"7001","appearance":"^^^^^^^^^12^22^^^"})"));
    // A piece with a cash price gets money type "2", where the gold top above got "1".
    EXPECT_EQ(purchaseEntry(9, 4, row({{"Cash", "14"}}).get())->valueForKey("MoneyType"), "2");
}

}  // namespace
