// Decoration mode's own rules: what the buy or sell question offers, how many pieces a whole-shop purchase is,
// the pending purchase list the buying save carries, and the door check of the layout save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/TableFixture.h"
#include "app/PivNumber.h"
#include "app/PivUtility.h"
#include "decoration/actions/GameSceneDecoPopup.h"
#include "decoration/actions/GameSceneDecoProcess.h"
#include "decoration/mode/GameSceneDeco.h"

namespace {

engine::RefPtr<engine::Dictionary> row(std::vector<std::pair<const char*, const char*>> values) {
    auto record = engine::Dictionary::create();
    // The pair holds the key first, while setString takes the value first.
    for (const auto& [key, value] : values) record->setString(value, key);
    return record;
}

// The question is priced from the catalogue row alone, so each case is a bare row. moneyKind is 0
// for gold, 1 for cash and 2 for hearts.
TEST(DecorationOffer, AmountAndCurrencyOfTheQuestion) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> row;
        unsigned action;
        int amount, moneyKind;
    };
    // A floor covers 10 x 12 = 120 cells, so 2 cash each gives 240; a wall takes 10 + 12 = 22
    // pieces, so 30 gold each gives 660. Sales drop the fraction: 95 / 10 gives 9, and 15 cash at
    // 2819 is 42285, a tenth of which gives 4228. The sold cash item still reports money kind 1.
    const Case cases[] = {
        {"one piece in gold", {{"Price", "150"}}, DecoAction::Buy, 150, 0},
        {"gold wins over cash", {{"Price", "150"}, {"Cash", "3"}}, DecoAction::Buy, 150, 0},
        {"hearts", {{"heart", "40"}}, DecoAction::Buy, 40, 2},
        {"no price at all is gold 0", {}, DecoAction::Buy, 0, 0},
        {"a floor for the whole 10 x 12 shop", {{"Cash", "2"}, {"Kind", "4"}}, DecoAction::BuyWholeShop, 240, 1},
        {"a wall for the whole 10 x 12 shop", {{"Price", "30"}, {"Kind", "5"}}, DecoAction::BuyWholeShop, 660, 0},
        {"whole shop of an ordinary piece is one", {{"Price", "30"}, {"Kind", "3"}}, DecoAction::BuyWholeShop, 30, 0},
        {"sale of a gold item is a tenth", {{"Price", "95"}}, DecoAction::Sell, 9, 0},
        {"sale of a cash item at the exchange rate", {{"Cash", "15"}}, DecoAction::Sell, 4228, 1},
    };
    for (const Case& c : cases) {
        const auto offer = GameSceneDecoPopup::offerOf(row(c.row).get(), c.action, 10, 12, 2819);
        EXPECT_EQ(offer.amount, c.amount) << c.what;
        EXPECT_EQ(offer.moneyKind, c.moneyKind) << c.what;
    }
}

// Only a whole-shop purchase multiplies, and only for kind 4 (10 x 12 cells) and kind 5 (10 + 12
// wall pieces). Another kind, such as 0, counts as one piece.
TEST(DecorationOffer, QuantityOfAPurchase) {
    EXPECT_EQ(GameSceneDecoProcess::quantityOf(DecoAction::Buy, 5, 10, 12), 1u);
    EXPECT_EQ(GameSceneDecoProcess::quantityOf(DecoAction::BuyWholeShop, 5, 10, 12), 22u);
    EXPECT_EQ(GameSceneDecoProcess::quantityOf(DecoAction::BuyWholeShop, 4, 10, 12), 120u);
    EXPECT_EQ(GameSceneDecoProcess::quantityOf(DecoAction::BuyWholeShop, 0, 10, 12), 1u);
}

class PurchaseList : public apptest::FrameTest {
protected:
    void SetUp() override {
        apptest::FrameTest::SetUp();
        deco = engine::make<GameSceneDeco>();
        // The pending list needs no map, so initVariable alone prepares the mode here.
        deco->initVariable();
    }
    void TearDown() override {
        deco.reset();
        apptest::FrameTest::TearDown();
    }
    // Reading is destructive: getPurchaseItemList fills the array and empties the pending list. A
    // test must keep the result of one call and check that, since a second call starts from
    // nothing.
    engine::RefPtr<engine::Array> copied() {
        auto out = engine::Array::create();
        deco->getPurchaseItemList(out.get());
        return out;
    }
    engine::RefPtr<GameSceneDeco> deco;
};

// Entries merge on item and trade type together, and merging adds the quantities: 1 + 1 gives 2.
// The arguments after the trade type are the money type and the quantity. Records keep the order
// in which their entries were first made, which the indices below rely on.
TEST_F(PurchaseList, APieceBoughtTwiceIsOneEntryAndASaleStaysApart) {
    deco->setPurchaseItem(3304, TradeType::Buy, 1, 1);
    deco->setPurchaseItem(3304, TradeType::Buy, 2, 1);  // the first entry keeps its money type
    deco->setPurchaseItem(3304, TradeType::Sell, 1, 1);
    deco->setPurchaseItem(1200, TradeType::Buy, 1, 22);
    const auto records = copied();
    ASSERT_EQ(records->count(), 3u);
    auto field = [&](std::size_t i, const char* key) {
        return PivUtility::valueForKeyInt(key, records->at<engine::Dictionary>(i));
    };
    EXPECT_EQ(field(0, "item_cd"), 3304);
    EXPECT_EQ(field(0, "qty"), 2);
    EXPECT_EQ(field(0, "money_type"), 1);
    EXPECT_EQ(field(1, "trade_type"), int(TradeType::Sell)) << "a sale never merges into a pending purchase";
    EXPECT_EQ(field(1, "qty"), 1);
    EXPECT_EQ(field(2, "qty"), 22);
    // The request writes these as JSON integers.
    EXPECT_NE(dynamic_cast<PivNumber*>(records->at<engine::Dictionary>(0)->objectForKey("qty")), nullptr);
    EXPECT_EQ(copied()->count(), 0u) << "the copy empties the pending list";
}

// The fourth field of an entry is its kind, and 5 there marks a door. Don't confuse it with the
// catalogue rows priced above, where Kind 5 is a wall. An empty list has no door either.
TEST(LayoutSave, ADoorMustBeAmongTheFurnitureEntries) {
    auto entry = [](const char* kind) {
        auto fields = engine::Array::create();
        for (const char* value : {"9", "30", "100", kind, "1", "0", "0"})
            fields->addObject(engine::String::create(value));
        return fields;
    };
    auto records = engine::Array::create();
    EXPECT_FALSE(GameSceneDeco::isDoorExist(records.get()));
    records->addObject(entry("15"));
    records->addObject(entry("11"));
    EXPECT_FALSE(GameSceneDeco::isDoorExist(records.get())) << "hangers and machines are no door";
    records->addObject(entry("5"));
    EXPECT_TRUE(GameSceneDeco::isDoorExist(records.get()));
}

}  // namespace
