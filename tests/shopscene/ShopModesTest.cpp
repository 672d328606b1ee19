// Switching what the shop does: the event alert, decoration mode and a friend visit that turns out to be home.
#include "ShopSceneTestSupport.h"

namespace {

using shoptest::ShopSceneTest;

TEST_F(ShopSceneTest, AnEventAlertIsShownUntilItsLinkWasFollowedAndOnlyLinksStoreTheDate) {
    GameScene& shop = enterShop();
    auto& defaults = engine::UserDefault::shared();
    shop.setEventSystemAlert("Festival", "Diskon besar", "https://example.invalid/e", "1");
    EXPECT_TRUE(shop.getM_isEventAlert());
    EXPECT_EQ(shop.getM_eventAlertKind(), 1);
    EXPECT_EQ(shop.getM_eventAlertTitle()->text(), "Festival");

    shop.alertView(1);  // "Tutup"
    EXPECT_TRUE(defaults.getStringForKey("EventSystemNoticeDate").empty());

    shop.setEventSystemAlert("Info", "Hanya pemberitahuan", "", "2");
    shop.alertView(0);
    EXPECT_TRUE(defaults.getStringForKey("EventSystemNoticeDate").empty()) << "a notice has no link to follow";
}

TEST_F(ShopSceneTest, DecorationModeOpensOnceAndItsReleaseClearsBothModes) {
    GameScene& shop = enterShop();
    shop.setGameState(GameState::Playing);
    shop.openInteriorMode();
    EXPECT_TRUE(shop.getM_isInteriorMode());
    EXPECT_EQ(shop.getGameState(), GameState::Decoration);
    shop.setGameState(GameState::Playing);
    shop.openInteriorMode();
    EXPECT_EQ(shop.getGameState(), GameState::Playing) << "a second opening does nothing";

    shop.setM_isRelocateMode(true);
    shop.releaseDeco();
    EXPECT_FALSE(shop.getM_isInteriorMode());
    EXPECT_FALSE(shop.getM_isRelocateMode());
}

TEST_F(ShopSceneTest, VisitingTheOwnShopIsGoingHome) {
    GameScene& shop = enterShop();
    WZUserData::sharedWZUserData()->setSocialID("0012345");
    PivGameData::sharedData()->setCurrentFriendSocialID("12345");
    shop.getM_mustDisplay()->addObject(record({{"ID", "3"}}));
    shop.visitFriendShopWithSiteID();
    EXPECT_FALSE(shop.getM_isVisiting());
    EXPECT_TRUE(shop.getM_isVisitRequested());
    EXPECT_EQ(shop.getM_mustDisplay()->count(), 0u);

    PivGameData::sharedData()->setCurrentFriendSocialID("777");
    shop.visitFriendShopWithSiteID();
    EXPECT_TRUE(shop.getM_isVisiting());
}

}  // namespace
