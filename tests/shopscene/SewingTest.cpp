// Sewing from the map: the hanger room a production needs, what a finished production reports, when the sewing
// clerk lets the sewing-started flag down, and which HUD buttons wait for the machines.
#include "ShopSceneTestSupport.h"
#include "app/PivUtility.h"
#include "characters/GCharacter.h"
#include "characters/GCharacterManager.h"
#include "characters/ai/AIState.h"
#include "characters/ai/GameSceneAI.h"
#include "map/CFurnitureMng.h"
#include "map/Furniture.h"
#include "map/FurnitureKind.h"
#include "production/sewing/CPannelSewing.h"
#include "shopscene/GameSceneTouch.h"
#include "shopscene/hud/GameSceneUI.h"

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

// The flag stays up through the clerk's idle step only while the sewing panel shows the orders' tab; what the scene
// kept of the last production started does not count.
TEST_F(ShopSceneTest, TheSewingClerkReadsTheTabTheSewingPanelShows) {
    GameScene& shop = enterShop();
    const int index = shop.addPlayer(PeopleType::Staff, 9, 31, 0, 0, JobType::SewingClerk);
    ASSERT_GE(index, 0);
    GCharacter* clerk = shop.getM_charManager()->characterAt(unsigned(index));
    ASSERT_NE(clerk, nullptr);
    struct Case {
        unsigned state;
        int panelTab, keptTab;
        bool flagAfter;
    };
    const Case cases[] = {
        {AIState::ProductionMade, CPannelSewing::kOrderTab, 0, true},
        {AIState::ProductionMade, 0, CPannelSewing::kOrderTab, false},
        {AIState::MachineIdle, CPannelSewing::kOrderTab, 0, false},
        {AIState::MachineIdle, 0, CPannelSewing::kOrderTab, true},
    };
    for (const Case& c : cases) {
        CPannelSewing::m_currentKind = c.panelTab;
        shop.setCurrSewingKind(c.keptTab);
        shop.setM_isSewingStarted(true);
        clerk->setM_AIState(c.state);
        GameSceneAI::processAI(clerk);
        EXPECT_EQ(shop.getM_isSewingStarted(), c.flagAfter)
            << "state " << c.state << ", panel tab " << c.panelTab << ", kept tab " << c.keptTab;
    }
    CPannelSewing::m_currentKind = 0;
}

// The shop in play, its HUD built, with one sewing machine (catalogue number 100) at (5, 30); `id` is its object id.
CSewingMachine* playWithAMachine(GameScene& shop, int& id) {
    shop.update(1.0f / 30);  // the first frame builds the HUD
    shop.setGameState(GameState::Playing);
    CFurnitureMng* pieces = CFurnitureMng::sharedMng();
    pieces->loadFurniture(FurnitureKind::SewingMachine, 100, 100, 1);
    id = pieces->furnitureCreateByFurnitureType(100, 100, 5, 30, 0, 1, FurnitureKind::SewingMachine);
    return dynamic_cast<CSewingMachine*>(pieces->getFurniture(id));
}

// The friends wait while any machine makes clothes, an order's too (it keeps no making record); shop edit waits
// only for the machines, not for a clerk still carrying finished clothes to a hanger.
TEST_F(ShopSceneTest, TheFriendsAndShopEditWaitForTheMachinesThatMakeClothes) {
    GameScene& shop = enterShop();
    int id = 0;
    auto* machine = playWithAMachine(shop, id);
    GameSceneUI* hud = shop.getGameUI();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(machine, nullptr);
    shop.getM_allSewingMachine()->addObject(record({{"SewingID", std::to_string(id).c_str()}, {"ClerkID", "0"}}));
    auto* popups = PopupManager::sharedManager();
    constexpr unsigned kWhileSewing = 57;

    // An order is being sewn, and the flag went down with a refused second production.
    machine->setM_isMaking(true);
    shop.setM_isSewingStarted(false);
    hud->onBtnFriend();
    EXPECT_NE(popups->getOneButtonType(kWhileSewing), nullptr) << "the friends open while an order is sewn";
    EXPECT_FALSE(hud->getM_isFriendListOpened());
    popups->removeAllPopupWindow();
    shop.setGamePopupState(PopupState::Playing, false, false);

    // Made: the clerk carries the clothes away, their making record still kept.
    machine->setM_isMaking(false);
    shop.getMakingItem()->addObject(record({{"LicenseNum", "4"}, {"EA", "3"}, {"ClerkID", "2"}}));
    hud->onBtnShopEdit();
    EXPECT_EQ(popups->getOneButtonType(kWhileSewing), nullptr) << "shop edit waits for the carried clothes";
    EXPECT_TRUE(shop.getM_isRelocateMode());
}

// The pieces are timed on the game's running clock: a wall clock set back an hour in the middle of a run neither
// holds the run up nor keeps the friends shut behind it.
TEST_F(ShopSceneTest, ARunFinishesInItsTimeWhenTheWallClockIsSetBack) {
    GameScene& shop = enterShop();
    int id = 0;
    auto* machine = playWithAMachine(shop, id);
    GameSceneUI* hud = shop.getGameUI();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(machine, nullptr);
    const int clerk = shop.addPlayer(PeopleType::Staff, 9, 31, 0, 0, JobType::SewingClerk);
    ASSERT_GE(clerk, 0);
    const std::string machineId = std::to_string(id), clerkId = std::to_string(clerk);
    shop.getM_allSewingMachine()->addObject(record({{"SewingID", machineId.c_str()}, {"ClerkID", clerkId.c_str()}}));
    auto making =
        record({{"LicenseNum", "4"}, {"Kind", "1"}, {"EA", "2"}, {"TotalEA", "2"}, {"MakeTime", "5000"}, {"EXP", "5"}});
    machine->getM_makingList()->addObject(making);
    machine->setM_isMaking(true);
    shop.get_WorkingSewing()->addObject(record({{"ID", machineId.c_str()}}));

    shop.addMadeItem();  // the first piece was due long ago; the second one's time starts with it
    ASSERT_EQ(making->valueForKey("EA"), "1");
    engine::setSimulatedWallTime(engine::Clock::get().wallTime() - 3600);
    engine::advanceSimulatedTime(4.9);
    shop.addMadeItem();
    EXPECT_EQ(making->valueForKey("EA"), "1") << "a piece was made before its time";
    engine::advanceSimulatedTime(0.2);
    shop.addMadeItem();
    EXPECT_FALSE(machine->getM_isMaking()) << "the run waits for the wall clock to come back";

    hud->onBtnFriend();
    EXPECT_EQ(PopupManager::sharedManager()->getOneButtonType(57), nullptr) << "the friends stay shut";
}

}  // namespace
