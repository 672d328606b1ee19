// Sewing from the map: the hanger room a production needs, and what a finished production reports.
#include "ShopSceneTestSupport.h"
#include "shopscene/GameSceneTouch.h"

namespace {

using shoptest::ShopSceneTest;

TEST_F(ShopSceneTest, AProductionNeedsMoreRoomOnTheHangersThanItsPieces) {
    GameScene& shop = enterShop();
    GameSceneTouch* touch = shop.getM_isGameSceneTouch();
    ASSERT_NE(touch, nullptr);
    auto* state = PivGameData::sharedData();
    state->setM_hangerCapacity(14);
    shop.getStackHanger()->addObject(record({{"LicenseNum", "4"}, {"EA", "4"}}));  // 10 places left

    struct Case {
        int pieces;
        bool fits;
    };
    // 6 pieces with 4 more in production make 10: as many as the room, which is refused.
    const Case cases[] = {{9, true}, {10, false}, {6 + 4, false}, {0, true}};
    for (const Case& c : cases) EXPECT_EQ(touch->isHasEnoughAmount(c.pieces), c.fits) << c.pieces << " pieces";

    state->setM_hangerCapacity(4);  // full
    EXPECT_FALSE(touch->isHasEnoughAmount(0));
}

TEST(MadeItems, AFinishedProductionReportsEachMakingRecordAsOrderOrLicence) {
    auto making = engine::Array::create();
    auto forLicence = engine::Dictionary::create();
    forLicence->setString("12", "LicenseNum");
    forLicence->setString("3", "TotalEA");
    making->addObject(forLicence);
    auto forOrder = engine::Dictionary::create();
    forOrder->setString("40", "LicenseNum");
    forOrder->setString("881", "OrderID");
    forOrder->setString("2", "TotalEA");
    making->addObject(forOrder);

    auto report = GameScene::madeItemReport(making.get());
    ASSERT_EQ(report->count(), 2u);
    auto texts = [&](std::size_t row) {
        std::vector<std::string> out;
        for (const auto& entry : *report->at<engine::Array>(row))
            out.push_back(static_cast<engine::String*>(entry.get())->text());
        return out;
    };
    EXPECT_EQ(texts(0), (std::vector<std::string>{"-1", "12", "3"}));
    EXPECT_EQ(texts(1), (std::vector<std::string>{"881", "-1", "2"}));
}

}  // namespace
