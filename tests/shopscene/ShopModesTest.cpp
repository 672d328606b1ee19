// Switching what the shop does: the event alert, decoration mode, a friend visit that turns out to be home, and the
// takings over the hangers that go with the shop they belong to.
#include <functional>

#include "ShopSceneTestSupport.h"
#include "shopscene/effects/CIconCollecting.h"
#include "shopscene/effects/CIconCollectingMng.h"

namespace {

using shoptest::ShopSceneTest;

// Neither answer tried here follows a link: button 1 closes an alert that has one, and button 0
// answers an alert whose link is empty. In both cases EventSystemNoticeDate must stay unset.
TEST_F(ShopSceneTest, AnEventAlertIsShownUntilItsLinkWasFollowedAndOnlyLinksStoreTheDate) {
    GameScene& shop = enterShop();
    auto& defaults = engine::UserDefault::shared();
    // The kind goes in as text and is read back as a number, so "1" must come out as 1.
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

TEST_F(ShopSceneTest, APanelOverAnEventAlertGivesTheScreenBackToItAsAQuestionOnlyForTheQuestionKinds) {
    GameScene& shop = enterShop();
    struct Case {
        const char* kind;
        unsigned popupState;
    };
    // Kinds 0 and 2 come back as a one-button popup, kinds 1 and 3 as a two-button one. The state
    // is set to Playing before each call, so the state checked can only come from
    // returnScreenToEventAlert.
    for (const Case& c : {Case{"0", PopupState::OneButtonPopup}, Case{"1", PopupState::TwoButtonPopup},
                          Case{"2", PopupState::OneButtonPopup}, Case{"3", PopupState::TwoButtonPopup}}) {
        shop.setEventSystemAlert("Festival", "Diskon besar", "", c.kind);
        shop.setGamePopupState(PopupState::Playing, true, true);
        shop.returnScreenToEventAlert();
        EXPECT_EQ(shop.getGamePopupState(), c.popupState) << "kind " << c.kind;
    }
    // The alert of the last case still counts as up, so its flag is lowered by hand. The same call
    // must then leave Playing alone.
    shop.setM_isEventAlert(false);
    shop.setGamePopupState(PopupState::Playing, true, true);
    shop.returnScreenToEventAlert();
    EXPECT_EQ(shop.getGamePopupState(), PopupState::Playing) << "no alert is up";
}

TEST_F(ShopSceneTest, DecorationModeOpensOnceAndItsReleaseClearsBothModes) {
    GameScene& shop = enterShop();
    shop.setGameState(GameState::Playing);
    shop.openInteriorMode();
    EXPECT_TRUE(shop.getM_isInteriorMode());
    EXPECT_EQ(shop.getGameState(), GameState::Decoration);
    // Only the game state is put back; the interior flag stays up. An opening that did not look at
    // that flag would set Decoration again.
    shop.setGameState(GameState::Playing);
    shop.openInteriorMode();
    EXPECT_EQ(shop.getGameState(), GameState::Playing) << "a second opening does nothing";

    // The interior flag is still up from the first opening. Raising the relocate flag as well
    // gives releaseDeco both to clear.
    shop.setM_isRelocateMode(true);
    shop.releaseDeco();
    EXPECT_FALSE(shop.getM_isInteriorMode());
    EXPECT_FALSE(shop.getM_isRelocateMode());
}

TEST_F(ShopSceneTest, VisitingTheOwnShopIsGoingHome) {
    GameScene& shop = enterShop();
    // The two ids differ as text but are the same number, 12345. A plain text comparison would
    // take the player's own shop for a friend's.
    WZUserData::sharedWZUserData()->setSocialID("0012345");
    PivGameData::sharedData()->setCurrentFriendSocialID("12345");
    // With one record in the list, the count of 0 below shows that going home emptied it.
    shop.getM_mustDisplay()->addObject(record({{"ID", "3"}}));
    shop.visitFriendShopWithSiteID();
    EXPECT_FALSE(shop.getM_isVisiting());
    EXPECT_TRUE(shop.getM_isVisitRequested());
    EXPECT_EQ(shop.getM_mustDisplay()->count(), 0u);

    // An id of another number, asked for in the same scene, is a real visit, even after the
    // request to go home.
    PivGameData::sharedData()->setCurrentFriendSocialID("777");
    shop.visitFriendShopWithSiteID();
    EXPECT_TRUE(shop.getM_isVisiting());
}

// The takings waiting over a hanger belong to the shop on screen: a visit, decoration mode and leaving take them
// away, so that nothing of this shop can be tapped over the next.
TEST_F(ShopSceneTest, TheTakingsOverTheHangersGoWithTheShopOnScreen) {
    struct Case {
        const char* flow;
        std::function<void(GameScene&)> run;
    };
    const Case cases[] = {
        {"a friend visit",
         [](GameScene& shop) {
             PivGameData::sharedData()->setCurrentFriendSocialID("777");
             shop.visitFriendShopWithSiteID();
         }},
        {"decoration mode", [](GameScene& shop) { shop.openInteriorMode(); }},
        {"leaving the shop", [](GameScene& shop) { shop.BackToMenuScene(); }},
    };
    // Each flow leaves the scene in a different mode, so each one starts from a newly entered
    // shop.
    for (const Case& c : cases) {
        GameScene& shop = enterShop();
        shop.setGameState(GameState::Playing);
        auto hanger = engine::Node::create();
        hanger->setPosition({300, 200});
        shop.getLayerMap()->addChild(hanger.get());
        CIconCollectingMng::createIconCollecting(CIconCollectingMng::kMoney, hanger.get(), 250, 42);
        auto* icons = CIconCollectingMng::sharedMng();
        ASSERT_EQ(icons->count(), 1u) << c.flow;
        // This reference keeps the icon alive once the manager lets go of it, so its parent can
        // still be read after the flow has run.
        const engine::RefPtr<CIconCollecting> icon(icons->iconAt(0));
        ASSERT_NE(icon->getParent(), nullptr) << c.flow;
        c.run(shop);
        // The manager's list and the node tree are checked apart: an icon gone from the list but
        // still attached to the hanger would stay visible.
        EXPECT_EQ(icons->count(), 0u) << c.flow;
        EXPECT_EQ(icon->getParent(), nullptr) << c.flow << " leaves the takings on the map";
        // The manager is shared, not owned by one shop. Releasing it keeps a leftover icon from
        // upsetting the next pass, which expects a count of exactly 1.
        CIconCollectingMng::releaseSharedMng();
    }
}

}  // namespace
