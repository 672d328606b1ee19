// The running shop scene: how it is entered, its frame and popup states, the lost connection, the touch gate and
// the hanger stock.
#include "ShopSceneTestSupport.h"
#include "app/PivIcon.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "characters/bubbles/CStateBalloon.h"
#include "characters/bubbles/CStateGauges.h"
#include "decoration/catalogue/ThemeItemManager.h"
#include "shopfloor/mannequin/CPannelMannequin.h"
#include "shopscene/CPannelPopupReward.h"
#include "shopscene/hud/GameSceneUI.h"
#include "support/OffscreenDirector.h"

namespace {

using shoptest::ShopSceneTest;

TEST_F(ShopSceneTest, EnteringTheShopStartsInTheFirstFrameWithTheMapAtItsOpeningZoom) {
    GameScene& shop = enterShop();
    // The static pointer and the lookup through PivUtility must both lead to the scene just
    // entered.
    EXPECT_EQ(GameScene::sInstance, &shop);
    EXPECT_EQ(PivUtility::getGameScenePtr(), &shop);
    // No update has run yet, so the scene still waits for its first frame, with nothing open over
    // it.
    EXPECT_EQ(shop.getGameState(), GameState::FirstFrame);
    EXPECT_EQ(shop.getGamePopupState(), PopupState::Playing);
    EXPECT_FLOAT_EQ(m_map->getScale(), 1.1f);
    ASSERT_NE(shop.getM_characterLayer(), nullptr);
    EXPECT_EQ(shop.getM_characterLayer()->getParent(), m_map.get());
    EXPECT_FLOAT_EQ(shop.getM_ScreenStartPosX(), 200);
    EXPECT_FLOAT_EQ(shop.getM_ScreenStartPosY(), 121);
    EXPECT_NE(shop.getM_isGameSceneTouch(), nullptr);
}

TEST_F(ShopSceneTest, MusicIsSwitchedOnAtTheFirstStartAndAStoredChoiceIsKept) {
    enterShop();
    auto& defaults = engine::UserDefault::shared();
    // The text read shows that a value was stored at all, and the bool read that this value is on.
    EXPECT_FALSE(defaults.getStringForKey(PivSoundManager::kMusicOption).empty());
    EXPECT_TRUE(defaults.getBoolForKey(PivSoundManager::kMusicOption));

    // A stored "off" is not the same as no choice. If entering the shop tested the value and not
    // its presence, it would switch the music on again for a player who had turned it off.
    defaults.setBoolForKey(PivSoundManager::kMusicOption, false);
    enterShop();
    EXPECT_FALSE(defaults.getBoolForKey(PivSoundManager::kMusicOption));
}

TEST_F(ShopSceneTest, TheFirstFrameAsksForTheLoginKeyOnceAndOnlyInPlay) {
    GameScene& shop = enterShop();
    // Only the popup state differs from the later call that succeeds, so the open panel alone is
    // what holds the first frame back.
    shop.setGamePopupState(PopupState::Hanger, false, false);
    shop.update(1.0f / 30);
    EXPECT_EQ(shop.getGameState(), GameState::FirstFrame) << "a panel over the shop freezes the loop";

    // Back in Playing, one update both builds the HUD and moves the game state on to
    // WaitingForUserInfo.
    shop.setGamePopupState(PopupState::Playing, false, false);
    shop.update(1.0f / 30);
    EXPECT_EQ(shop.getGameState(), GameState::WaitingForUserInfo);
    EXPECT_NE(shop.getGameUI(), nullptr);
    EXPECT_EQ(shop.getChildByTag(ShopChild::Hud), static_cast<engine::Node*>(shop.getGameUI()));

    // Setting the state back by hand does not repeat the work. The scene must remember that its
    // first frame has run apart from the game state, or this update would move on to
    // WaitingForUserInfo again.
    shop.setGameState(GameState::FirstFrame);
    shop.update(1.0f / 30);
    EXPECT_EQ(shop.getGameState(), GameState::FirstFrame) << "the first frame runs once";
}

TEST_F(ShopSceneTest, EverySetRemembersTheStateBefore) {
    GameScene& shop = enterShop();
    // The states run Playing, Hanger, OneButtonPopup. Only one step is remembered, so the old
    // state ends as Hanger and Playing is forgotten.
    shop.setGamePopupState(PopupState::Hanger, true, false);
    shop.setGamePopupState(PopupState::OneButtonPopup, true, true);
    EXPECT_EQ(shop.getGamePopupState(), PopupState::OneButtonPopup);
    EXPECT_EQ(shop.getGameOldPopupState(), PopupState::Hanger);
    // This replaces the remembered state alone; the popup on screen keeps the current one.
    shop.SetGameOldPopupState(PopupState::Playing);
    EXPECT_EQ(shop.getGamePopupState(), PopupState::OneButtonPopup);
    EXPECT_EQ(shop.getGameOldPopupState(), PopupState::Playing);
}

TEST_F(ShopSceneTest, PanelsOpenOnlyFromThePlayStateTheyBelongTo) {
    GameScene& shop = enterShop();
    shop.onStartNPCPromotion();  // only over the staff panel
    EXPECT_EQ(shop.getGamePopupState(), PopupState::Playing);
    // A refused opening must leave no panel among the children, besides leaving the state as it
    // was.
    EXPECT_EQ(shop.getChildByTag(PopupState::NpcPromotion), nullptr);

    shop.onStartHanger();
    EXPECT_EQ(shop.getGamePopupState(), PopupState::Hanger);
    // The pointer is kept to compare addresses later: the scene must hold on to the panel while it
    // is off the screen and add that one again.
    engine::Node* hanger = shop.getChildByTag(PopupState::Hanger);
    ASSERT_NE(hanger, nullptr);
    shop.onstartMannequin();  // not from popup state 21
    EXPECT_EQ(shop.getChildByTag(PopupState::Mannequin), nullptr);

    // Closed and opened again, the hanger panel is the same one.
    shop.removeChild(hanger, false);
    shop.setGamePopupState(PopupState::Playing, true, true);
    shop.onStartHanger();
    EXPECT_EQ(shop.getChildByTag(PopupState::Hanger), hanger);

    // The wings shop has no state test: it opens over anything.
    shop.onStartAddAngel();
    EXPECT_EQ(shop.getGamePopupState(), PopupState::AddAngel);
    EXPECT_NE(shop.getChildByTag(PopupState::AddAngel), nullptr);
}

TEST_F(ShopSceneTest, TheRewardPanelOpensOverWhateverHasTheScreenAndLeavesItsState) {
    GameScene& shop = enterShop();
    shop.onStartHanger();
    // The reward panel is found by its own child tag, not by a popup state. The state stays Hanger
    // while it opens, so closing it has nothing to restore.
    shop.onStartPopupReward();
    EXPECT_EQ(shop.getGamePopupState(), PopupState::Hanger);
    CPannelPopupReward* reward = shop.getM_isPopupReward();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(shop.getChildByTag(ShopChild::PopupReward), reward);

    // Closing has to do two things: take the panel out of the children and clear the scene's
    // pointer to it.
    reward->BackToGamePlay();
    EXPECT_EQ(shop.getChildByTag(ShopChild::PopupReward), nullptr);
    EXPECT_EQ(shop.getM_isPopupReward(), nullptr) << "a closed panel is still the scene's";
    EXPECT_EQ(shop.getGamePopupState(), PopupState::Hanger);
}

TEST_F(ShopSceneTest, OnlyASavedEmptyMannequinOutfitCountsAsEmpty) {
    GameScene& shop = enterShop();
    // Three cases are told apart: no list at all (false), a list with no records (true) and a list
    // with one record (false). Code that treated a null list as empty would fail the first.
    CPannelMannequin::m_userSetting = nullptr;
    EXPECT_FALSE(shop.isMannequinSettingEmpty()) << "no outfit saved yet";
    CPannelMannequin::m_userSetting = engine::Array::create();
    EXPECT_TRUE(shop.isMannequinSettingEmpty());
    CPannelMannequin::m_userSetting->addObject(record({{"LicenseNum", "3"}}));
    EXPECT_FALSE(shop.isMannequinSettingEmpty());
    // The outfit is static and outlives this shop, so it is cleared for the tests that follow.
    CPannelMannequin::m_userSetting = nullptr;
}

TEST_F(ShopSceneTest, ALostConnectionShowsItsPopupOnceAndUnlocksTheTouches) {
    GameScene& shop = enterShop();
    // The lock is raised first, so that finding it down after the update shows that the lost
    // connection released it.
    shop.setNetworkLock(true);
    shop.setM_isNetworkOK(false);
    shop.update(1.0f / 30);
    EXPECT_TRUE(shop.getM_isNetworkPopupShown());
    EXPECT_FALSE(shop.getNetworkLock());
    auto* popups = PopupManager::sharedManager();
    EXPECT_NE(popups->getOneButtonType(55), nullptr);
    // The stack size after the first report is the reference. The connection stays down for two
    // more frames, and neither may add a popup.
    const std::size_t shown = popups->stackSize();

    shop.update(1.0f / 30);
    shop.update(1.0f / 30);
    EXPECT_EQ(popups->stackSize(), shown) << "the popup is shown once";
}

TEST_F(ShopSceneTest, UnlockingWhileResumingStillTakesTheWaitingMarkAway) {
    GameScene& shop = enterShop();
    shop.update(1.0f / 30);  // the first frame builds the HUD
    GameSceneUI* hud = shop.getGameUI();
    ASSERT_NE(hud, nullptr);
    // The marks are counted among the scene's own children and not through the HUD's pointer. A
    // mark that the HUD has forgotten but the scene still shows is counted too.
    const auto marksOnScene = [&shop] {
        int marks = 0;
        for (const auto& child : shop.getChildren())
            if (dynamic_cast<cPivIcon*>(child.get())) ++marks;
        return marks;
    };
    shop.setNetworkLock(true);
    ASSERT_NE(hud->getM_loadingIcon(), nullptr);
    EXPECT_EQ(marksOnScene(), 1);

    // The resuming flag is up only during the unlock, which must still clear the HUD's pointer and
    // take the mark off the scene.
    PivGameData::sharedData()->setM_isResuming(true);
    shop.setNetworkLock(false);
    EXPECT_EQ(hud->getM_loadingIcon(), nullptr);
    EXPECT_EQ(marksOnScene(), 0);
    PivGameData::sharedData()->setM_isResuming(false);

    // A mark left behind by the unlock above would make this count 2.
    shop.setNetworkLock(true);
    EXPECT_EQ(marksOnScene(), 1) << "the next lock shows one mark";
    shop.setNetworkLock(false);
    EXPECT_EQ(marksOnScene(), 0);
}

TEST_F(ShopSceneTest, TouchesAreIgnoredWhileARequestIsOutOrAPanelIsOpen) {
    GameScene& shop = enterShop();
    shop.update(1.0f / 30);  // the first frame builds the HUD
    auto* state = PivGameData::sharedData();
    const engine::Point none{-100, -100};
    // A point off the screen marks "no touch taken". The touch itself is at x = 120, so the stored
    // x changes only if touchesBegan lets it through.
    state->setM_lastTouchPoint(none);
    auto touch = engine::make<engine::Touch>(0, engine::Point{120, 80});

    // FriendShopPlaying is a state that takes touches, as the last step shows, so here the loading
    // cover alone keeps the touch out.
    shop.setGamePopupState(PopupState::FriendShopPlaying, false, false);
    ASSERT_TRUE(shop.getGameUI() && shop.getGameUI()->getM_isLoadingShown())
        << "the HUD covers the shop until it is loaded";
    shop.touchesBegan({touch.get()}, nullptr);
    EXPECT_EQ(state->getM_lastTouchPoint().x, none.x);
    shop.getGameUI()->hideLoadingUI(false);  // as the shop's load reply does

    // The cover is gone and the state is unchanged, so now the network lock is the only obstacle.
    shop.setNetworkLock(true);
    shop.touchesBegan({touch.get()}, nullptr);
    EXPECT_EQ(state->getM_lastTouchPoint().x, none.x);

    shop.setNetworkLock(false);
    // The lock comes off before the panel state is set, which leaves the sewing panel as the only
    // reason to refuse.
    shop.setGamePopupState(PopupState::Sewing, false, false);
    shop.touchesBegan({touch.get()}, nullptr);
    EXPECT_EQ(state->getM_lastTouchPoint().x, none.x);

    shop.setGamePopupState(PopupState::FriendShopPlaying, false, false);
    // With no cover, lock or panel the touch is stored, and its end sets the point back to x =
    // -100.
    shop.touchesBegan({touch.get()}, nullptr);
    EXPECT_EQ(state->getM_lastTouchPoint().x, 120);
    shop.touchesEnded({touch.get()}, nullptr);
    EXPECT_EQ(state->getM_lastTouchPoint().x, none.x);
}

TEST_F(ShopSceneTest, PiecesAddToTheirStockRecordAndEveryCountedRecordIsOfferedForAMannequin) {
    GameScene& shop = enterShop();
    engine::Array* stock = shop.getStackHanger();
    stock->addObject(record({{"LicenseNum", "4"}, {"Kind", "1"}, {"Type", "2"}, {"EA", "3"}, {"Name", "Kaos"}}));
    stock->addObject(record({{"LicenseNum", "9"}, {"Kind", "2"}, {"Type", "1"}, {"EA", "0"}}));
    stock->addObject(record({{"LicenseNum", "11"}, {"Kind", "3"}, {"Type", "1"}}));  // no count: none hang

    // The pieces go into the existing record, 3 + 2 = 5, and no second record for licence 4
    // appears.
    shop.addItemToHangerWithLicenseNum(4, 2);
    EXPECT_EQ(stock->at<engine::Dictionary>(0)->valueForKey("EA"), "5");
    EXPECT_EQ(stock->count(), 3u);
    // A licence the list does not have adds nothing, whatever the number.
    for (int unknown : {-1, 99999}) shop.addItemToHangerWithLicenseNum(unknown, 1);
    EXPECT_EQ(stock->count(), 3u);

    // The flag is raised by hand. Licence 9 then goes from 0 to 1 piece, and that addition must
    // lower the flag.
    shop.setM_isSewingStarted(true);
    shop.addItemToHangerWithLicenseNum(9, 1);
    EXPECT_EQ(stock->at<engine::Dictionary>(1)->valueForKey("EA"), "1");
    EXPECT_FALSE(shop.getM_isSewingStarted()) << "clothes reaching the stock end the sewing";

    // Three stock records give two offers: licence 4 with 5 pieces and licence 9 with the one just
    // added. Licence 11 has no EA field and is left out.
    auto offers = shop.getCanDPwithMannequin(nullptr);
    ASSERT_EQ(offers->count(), 2u);
    auto* first = offers->at<engine::Dictionary>(0);
    EXPECT_EQ(first->valueForKey("LicenseNum"), "4");
    EXPECT_EQ(first->valueForKey("Name"), "Kaos");
    EXPECT_EQ(first->objectForKey("ImageName"), nullptr);
    EXPECT_NE(first, stock->at<engine::Dictionary>(0)) << "offers are new records";
}

TEST_F(ShopSceneTest, AFittingRoomGaugeThatHasRunOutLeavesTheSceneWhenTheNextOneStarts) {
    ASSERT_TRUE(testsupport::openOffscreenGL());
    const std::string folder = m_folder + "data/" + CStateBalloon::kFolder;
    std::filesystem::create_directories(folder);
    // The pictures are written before the shop is entered, so they are on disk when the gauges are
    // built.
    for (const char* name : {"gage_back", "g_dressroom", "gage_dress"})
        ASSERT_TRUE(engine::Image::create(40, 8, {200, 120, 120, 255})->saveToFile(folder + name + ".png", false));
    GameScene& shop = enterShop();
    // The gauges are counted by type among the scene's children, since one dropped from the
    // scene's list could still be attached there.
    auto countOnScene = [&shop] {
        std::size_t count = 0;
        for (const auto& child : shop.getChildren()) count += dynamic_cast<CStateDressRoom*>(child.get()) != nullptr;
        return count;
    };
    auto room = engine::make<engine::Sprite>();
    auto otherRoom = engine::make<engine::Sprite>();
    shop.AddDressRoomGuage(room.get(), false);
    // Holding a reference lets the test ask the first gauge for its parent after the scene has
    // dropped it.
    engine::RefPtr<CStateDressRoom> first(shop.getM_dressRoomGauges()->at<CStateDressRoom>(0));
    ASSERT_TRUE(first && first->isShown());
    // Each call takes the gauge a step further. The limit of 100 ends the loop if it never runs
    // out, and the assertion after it then fails.
    for (int tick = 0; tick < 100 && first->isShown(); ++tick) first->DeleteDressRoom();
    ASSERT_FALSE(first->isShown());

    // Customer after customer: only the gauges still at work stay.
    shop.AddDressRoomGuage(otherRoom.get(), false);
    // This gauge stands on the same room as the one that ran out. Three have been started by now
    // and one has finished, so both the list and the scene must hold 2.
    shop.AddDressRoomGuage(room.get(), false);
    EXPECT_EQ(shop.getM_dressRoomGauges()->count(), 2u);
    EXPECT_EQ(countOnScene(), 2u);
    EXPECT_EQ(first->getParent(), nullptr);
    // The finished gauge used this room as well, so clearing it away must not take the new gauge's
    // three sprites along.
    EXPECT_EQ(room->getChildren().size(), 3u) << "the running gauge keeps its sprites";
    // Unlike starting a new gauge, this call also removes those still running.
    shop.DeleteDressRoomGuage();
    EXPECT_EQ(countOnScene(), 0u);
}

TEST_F(ShopSceneTest, LeavingClearsTheSceneAndGoesBackToTheTitle) {
    GameScene& shop = enterShop();
    // Both lists get a record first, so that the counts of 0 below show they were emptied by
    // leaving.
    shop.getStackHanger()->addObject(record({{"LicenseNum", "4"}, {"EA", "3"}}));
    shop.getM_mustServe()->addObject(record({{"ID", "1"}}));
    // The old manager is kept alive on purpose. Were it freed, a new one could be placed at the
    // same address, and the comparison at the end could not tell them apart.
    const engine::RefPtr<ThemeItemManager> themes(ThemeItemManager::sharedData());
    shop.BackToMenuScene();
    EXPECT_EQ(shop.getGameState(), GameState::Leaving);
    EXPECT_EQ(shop.getM_mustServe()->count(), 0u);
    EXPECT_EQ(shop.getStackHanger()->count(), 0u) << "the stock is dropped with the shop";
    EXPECT_NE(ThemeItemManager::sharedData(), themes.get()) << "the next shop would keep this one's theme list";
}

}  // namespace
