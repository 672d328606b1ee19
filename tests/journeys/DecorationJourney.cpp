// Furnishing the established shop as a player does: the furniture shop from the HUD, a decoration picked from
// its list, dragged onto the floor, bought with "Beli" and still standing after a new sign-in; and the shop edit
// that closes without a change and sends nothing. The server's copy is checked as well as the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CleanShopJourney.h"
#include "ShopJourneySupport.h"
#include "server/Database.h"
#include "server/LocalServer.h"
#include "server/ProcedureTable.h"
#include "server/RequestRecorder.h"
#include "support/GameServer.h"
#include "support/Picture.h"
#include "support/Player.h"
#include "support/ScreenLayout.h"

namespace {
using journey::kLoadingScreen;
using journey::kPlayersShop;

using journey::GameServer;
using journey::Player;

using journey::kFurnitureList;
constexpr const char* kPlant = shopjourney::kPlantIcon;  // "Pot tanaman rustik", 150 gold
constexpr int kPlantPrice = 150;
constexpr int kFloorTile = 21200;  // the plain floor of a new layout
constexpr int kPlainWall = 20100;  // and its plain wall
// A point on the right wall of the furnished shop, as the shop opens.
constexpr float kWallX = 312, kWallY = 200;
// A free cell along the left wall, up and to the right of the plant.
constexpr float kLeftWallX = 167, kLeftWallY = 200;

class DecorationJourney : public ::testing::Test {
protected:
    void SetUp() override {
        if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
        server.setOption("account start", "established");
        beforeSignIn();
        // Today's daily bonus is taken already: its panel would hold the screen.
        server.takeTodaysAttendance();
        player = std::make_unique<Player>(
            server, journey::PlayerOptions{
                        .shop = journey::Shop::Established, .drawEvery = drawEvery(), .allowMissingResources = true});
        enterShop();
    }
    // What a journey changes on the server before the player first signs in.
    virtual void beforeSignIn() {}
    // A journey that compares screenshots draws every frame.
    virtual unsigned drawEvery() const { return journey::kSparseDrawing; }
    void runOnServer(const std::string& sql) {
        auto transaction = server.database().begin();
        transaction.execute(sql);
        transaction.commit();
    }
    // Until the loading screen has gone and the HUD has slid in.
    void enterShop() {
        player->expect(kLoadingScreen);
        for (int step = 0; step < 600 && player->sees(kLoadingScreen); ++step) player->wait(0.1);
        player->wait(2);
    }
    std::int64_t account(const std::string& field) {
        return server
            .queryInteger("SELECT json_extract(state, '$." + field + "') FROM shops WHERE " + std::string(kPlayersShop))
            .value_or(-1);
    }
    // How many furniture entries of the stored layout carry the catalogue number.
    std::int64_t storedPieces(int objectNum) {
        return server.queryInteger(shopjourney::storedEntriesQuery("count(*)", "furniture", objectNum)).value_or(-1);
    }
    // How many floor cells of the stored layout carry the tile.
    std::int64_t storedTiles(int objectNum) {
        return server.queryInteger(shopjourney::storedEntriesQuery("count(*)", "tiles", objectNum)).value_or(-1);
    }
    // How many pictures of that name are on the screen.
    int shown(std::string_view name) {
        int n = 0;
        for (const auto& item : player->list()) n += item.isNamed(name);
        return n;
    }
    // A furniture entry of the layout as "column,row,direction".
    static constexpr const char* kPlaceOfEntry =
        "json_extract(value, '$[0]') || ',' || json_extract(value, '$[1]') || ',' || json_extract(value, '$[6]')";
    // The layout entry of the first piece with that catalogue number.
    std::string storedPlace(int objectNum) {
        return server.queryText(shopjourney::storedEntriesQuery(kPlaceOfEntry, "furniture", objectNum)).value_or("");
    }
    // The popularity display of decoration mode: "points / maximum" and "Kunjungan per jam N orang".
    struct Popularity {
        int points = 0, guestsPerHour = 0;
    };
    std::optional<Popularity> popularityShown() {
        static const std::regex kPoints{R"((\d+) / (\d+))"}, kGuests{R"(Kunjungan per jam (\d+) orang)"};
        std::optional<int> points, guests;
        for (const auto& item : player->list()) {
            std::smatch m;
            if (item.kind != journey::kLabelKind) continue;
            if (std::regex_match(item.text, m, kPoints)) points = std::stoi(m[1]);
            if (std::regex_match(item.text, m, kGuests)) guests = std::stoi(m[1]);
        }
        if (!points || !guests) return std::nullopt;
        return Popularity{*points, *guests};
    }
    // Every layout entry with that catalogue number.
    std::set<std::string> storedPlaces(int objectNum) {
        const std::string all =
            server
                .queryText(shopjourney::storedEntriesQuery("group_concat(" + std::string(kPlaceOfEntry) + ", ';')",
                                                           "furniture", objectNum))
                .value_or("");
        std::set<std::string> places;
        std::size_t from = 0;
        while (from < all.size()) {
            const std::size_t end = std::min(all.find(';', from), all.size());
            places.insert(all.substr(from, end - from));
            from = end + 1;
        }
        return places;
    }
    // Picks a catalogue cell by its icon and drags the item that follows the finger onto the floor.
    void pickAndDrop(std::string_view icon, float x1 = 240, float y1 = 120, float x2 = 250, float y2 = 150) {
        shopjourney::pickAndDrop(*player, icon, x1, y1, x2, y2);
    }
    // With the furniture list open: the plant is picked, dragged and bought for its gold, and the mode closes.
    void buyPlantAndLeave() {
        const auto goldBefore = account("gold");
        player->tap("furniture_tab_main_01");
        player->tap("btn_menu_2");
        pickAndDrop(kPlant);
        player->tap("btn_furnish");
        player->tap("Beli");
        player->wait(2);
        EXPECT_EQ(account("gold"), goldBefore - kPlantPrice);
        player->closeShopEdit();
        EXPECT_TRUE(player->sees("btn_menu")) << "back in the running shop";
    }

    void setAccount(const std::string& field, std::int64_t value) {
        auto transaction = server.database().begin();
        transaction.execute("UPDATE shops SET state = json_set(state, '$." + field + "', " + std::to_string(value) +
                            ")");
        transaction.commit();
    }
    // Picks the plant in the decoration shop and drops it on the floor, where its ring appears.
    void placePlant() { shopjourney::placeNewPlant(*player); }

    GameServer server;
    std::unique_ptr<Player> player;
};

TEST_F(DecorationJourney, ABoughtDecorationIsChargedSavedAndStillThereAfterSigningInAgain) {
    const auto goldBefore = account("gold");
    const auto plantsBefore = storedPieces(3304);
    const int plantsDrawn = shown("Furniture3304");
    placePlant();
    const auto popularityBefore = popularityShown();
    ASSERT_TRUE(popularityBefore);
    {
        // The guests' line stands inside its bubble, clear of both its ends, the right one of which is the screen's.
        constexpr float kClear = 4;
        const auto items = player->list();
        const auto bubble = std::ranges::find_if(items, [](const auto& item) { return item.isNamed("decopop_info"); });
        const auto line = std::ranges::find_if(items, [](const auto& item) {
            return item.kind == journey::kLabelKind && item.text.starts_with("Kunjungan per jam") && item.letters;
        });
        ASSERT_NE(bubble, items.end());
        ASSERT_NE(line, items.end());
        EXPECT_GE(line->letters->x, bubble->x + kClear) << line->text;
        EXPECT_LE(line->letters->x + line->letters->width, bubble->x + bubble->width - kClear) << line->text;
    }
    player->tap("btn_furnish");
    player->expect("Beli");
    player->tap("Beli");
    player->wait(2);
    EXPECT_EQ(account("gold"), goldBefore - kPlantPrice) << player->errorOutput();
    EXPECT_EQ(storedPieces(3304), plantsBefore + 1) << "the buying save carries the layout";
    EXPECT_EQ(server.requestsOf("batchshopdpset").size(), 1u) << "one batch for the purchase";
    EXPECT_TRUE(player->sees("relocate_arrow")) << "the bought item stays at hand for another one";
    const auto popularityAfter = popularityShown();
    ASSERT_TRUE(popularityAfter);
    EXPECT_EQ(popularityAfter->points, popularityBefore->points + 8) << "the plant's points";
    EXPECT_GT(popularityAfter->guestsPerHour, popularityBefore->guestsPerHour);

    player->closeShopEdit();
    EXPECT_FALSE(player->sees(kFurnitureList));
    player->restartGame();
    enterShop();
    EXPECT_EQ(storedPieces(3304), plantsBefore + 1);
    EXPECT_EQ(shown("Furniture3304"), plantsDrawn + 1) << "the new sign-in draws the bought plant";
    EXPECT_EQ(account("gold"), goldBefore - kPlantPrice);
    player->finish();
}

// A piece taken from the list stands on the floor in its ring at once: it can be bought or turned without a
// drag first, and no catalogue picture floats over the shop.
TEST_F(DecorationJourney, APieceTakenFromTheListCanBeBoughtWithoutADrag) {
    const auto goldBefore = account("gold");
    player->openFurnitureShop();
    player->tap("furniture_tab_main_01");
    player->tap("btn_menu_2");
    player->expect(kPlant);
    const auto cell = player->find(kPlant);
    ASSERT_TRUE(cell);
    const auto plantsBefore = shown("Furniture3304");
    player->tap(cell->centreX(), cell->centreY());
    player->expect("btn_furnish");
    EXPECT_TRUE(player->sees("btn_rotate"));
    EXPECT_FALSE(player->sees(kPlant)) << "the catalogue picture still floats over the shop";
    EXPECT_EQ(shown("Furniture3304"), plantsBefore + 1) << "the plant stands on the floor";
    // Cancelled, it leaves the floor unpaid; taken again, it stands in its ring again.
    player->tap("Image_UI_ShopDeco/phone/btn_x.png");
    player->wait(1);
    EXPECT_FALSE(player->sees("btn_furnish"));
    EXPECT_EQ(shown("Furniture3304"), plantsBefore);
    EXPECT_EQ(account("gold"), goldBefore);
    player->expect(kPlant);
    const auto again = player->find(kPlant);
    ASSERT_TRUE(again);
    player->tap(again->centreX(), again->centreY());
    player->expect("btn_furnish");
    player->tap("btn_furnish");
    player->tap("Beli");
    player->wait(2);
    EXPECT_EQ(account("gold"), goldBefore - kPlantPrice);
    player->finish();
}

TEST_F(DecorationJourney, TheShopEditClosedWithoutAChangeSendsNoBatch) {
    const auto layout =
        server.queryText("SELECT json_extract(state, '$.furniture') FROM shops").value_or(std::string{});
    player->openShopEdit();
    player->closeShopEdit();
    EXPECT_FALSE(player->sees("tip"));
    EXPECT_TRUE(player->sees("btn_menu")) << "back in the running shop";
    EXPECT_EQ(server.queryText("SELECT json_extract(state, '$.furniture') FROM shops").value_or(std::string{}), layout);
    EXPECT_TRUE(server.requestsOf("batchshopdpset").empty());
    player->finish();
}

TEST_F(DecorationJourney, TooLittleGoldOffersTheGoldShopAndChargesNothing) {
    setAccount("gold", 100);
    player->restartGame();
    enterShop();
    placePlant();
    player->tap("btn_furnish");
    player->tap("Beli");
    player->expect("Isi emas");
    EXPECT_EQ(account("gold"), 100);
    EXPECT_TRUE(server.requestsOf("batchshopdpset").empty()) << "nothing bought, nothing sent";
    // "Isi ulang" leaves decoration mode for the gold shop: the unbought plant goes with it.
    const auto plants = storedPieces(3304);
    player->tap("Isi ulang");
    player->wait(2);
    EXPECT_FALSE(player->sees("btn_furnish"));
    EXPECT_EQ(storedPieces(3304), plants) << "an unbought item is never saved with the layout";
    EXPECT_EQ(account("gold"), 100);
    player->finish();
}

TEST_F(DecorationJourney, AStoredDecorationWaitsInTheInventoryAndGoesBackOnTheFloorFreeOfCharge) {
    const auto plantsBefore = storedPieces(3304);
    const auto goldBefore = account("gold");
    player->openShopEdit();
    const auto plant = player->find("Furniture3304");
    ASSERT_TRUE(plant) << "the furnished shop has its plant";
    player->tap(plant->centreX(), plant->y + plant->height / 3);
    player->expect("btn_keep");
    player->tap("btn_keep");
    player->closeShopEdit();
    EXPECT_EQ(storedPieces(3304), plantsBefore - 1);
    EXPECT_EQ(server.queryInteger("SELECT json_extract(state, '$.inventory[0][1]') FROM decoration").value_or(0), 1)
        << "the server holds the stored plant";

    player->openFurnitureShop();
    player->tap("furniture_tab_main_05");
    player->expect("btn_menu_2");
    player->tap("btn_menu_2");  // floor decorations among the own items
    player->expect("X1");
    const auto icon = player->find(kPlant);
    ASSERT_TRUE(icon);
    player->tap(icon->centreX(), icon->centreY());
    player->drag(240, 120, 250, 150);
    player->tap("btn_furnish");
    // No bought item is at hand for another one: a touch where its hidden picture would lie picks up nothing.
    const int plantsShown = shown("Furniture3304");
    player->tap(3, 60);
    player->drag(240, 120, 250, 150);
    EXPECT_FALSE(player->sees("btn_furnish")) << "no copy was picked up";
    EXPECT_EQ(shown("Furniture3304"), plantsShown);
    player->closeShopEdit();
    EXPECT_EQ(storedPieces(3304), plantsBefore);
    EXPECT_EQ(account("gold"), goldBefore) << "placing from the inventory is free";
    EXPECT_EQ(server.queryInteger("SELECT json_array_length(json_extract(state, '$.inventory')) FROM decoration")
                  .value_or(-1),
              0);
    player->finish();
}

// A floor tile held in the inventory beside a plant: laying the tile takes the tile out, and nothing else.
TEST_F(DecorationJourney, AFloorTileLaidFromTheInventoryLeavesItAndTakesNothingElse) {
    constexpr int kWood = 21204;
    runOnServer(
        "INSERT OR REPLACE INTO decoration (user_id, state) VALUES ((SELECT min(user_id) FROM accounts), "
        "'{\"inventory\":[[21204,1],[3304,1]],\"bought\":{}}')");
    const auto goldBefore = account("gold");
    player->openFurnitureShop();
    player->tap("furniture_tab_main_05");
    player->tap("btn_menu_3");  // floor tiles among the own items
    pickAndDrop("FurnitureIcon21204");
    player->tap("btn_furnish");
    player->closeShopEdit();
    EXPECT_EQ(storedTiles(kWood), 1) << "the tile is laid";
    EXPECT_EQ(server.queryText("SELECT json_extract(state, '$.inventory') FROM decoration").value_or(""), "[[3304,1]]")
        << "the tile left the inventory and the plant stayed";
    EXPECT_EQ(account("gold"), goldBefore);
    player->finish();
}

TEST_F(DecorationJourney, AStoredDecorationSoldBackFromTheInventoryPaysATenthOfItsPrice) {
    const auto plantsBefore = storedPieces(3304);
    const auto goldBefore = account("gold");
    player->openShopEdit();
    const auto plant = player->find("Furniture3304");
    ASSERT_TRUE(plant);
    player->tap(plant->centreX(), plant->y + plant->height / 3);
    player->tap("btn_keep");
    player->closeShopEdit();

    player->openFurnitureShop();
    player->tap("furniture_tab_main_05");
    player->tap("btn_menu_2");
    player->expect("X1");
    player->tap("Jual kembali");
    player->tap("Jual");
    player->wait(2);
    EXPECT_EQ(account("gold"), goldBefore + kPlantPrice / 10) << player->errorOutput();
    EXPECT_EQ(server.queryInteger("SELECT json_array_length(json_extract(state, '$.inventory')) FROM decoration")
                  .value_or(-1),
              0)
        << "sold out of the inventory";
    EXPECT_FALSE(player->sees("X1"));
    player->closeShopEdit();
    EXPECT_EQ(account("gold"), goldBefore + kPlantPrice / 10) << "paid once";
    EXPECT_EQ(storedPieces(3304), plantsBefore - 1);
    player->finish();
}

TEST_F(DecorationJourney, APieceDraggedFromInsideItsRingMovesAndTheLayoutIsSavedOnClosing) {
    const auto cellOfPlant = [&] {
        return server
            .queryText(
                "SELECT json_extract(value, '$[0]') || ',' || json_extract(value, '$[1]') FROM shops, "
                "json_each(json_extract(state, '$.furniture')) WHERE json_extract(value, '$[2]') = 3304")
            .value_or("");
    };
    const std::string before = cellOfPlant();
    player->openShopEdit();
    const auto plant = player->find("Furniture3304");
    ASSERT_TRUE(plant);
    const float x = plant->centreX(), y = plant->y + plant->height / 3;
    player->tap(x, y);
    player->expect("btn_furnish");
    player->drag(x, y, x + 44, y - 22);  // two tiles down and to the right
    player->tap("btn_furnish");
    player->closeShopEdit();
    EXPECT_FALSE(player->sees("tip"));
    ASSERT_EQ(server.requestsOf("batchshopdpset").size(), 1u) << "a move is saved when the mode closes";
    EXPECT_NE(cellOfPlant(), before);
    player->finish();
}

TEST_F(DecorationJourney, ABoughtSewingMachineIsPaidOnceAndTheServerKnowsItByItsTile) {
    const auto goldBefore = account("gold");
    const auto machinesBefore =
        server.queryInteger("SELECT json_array_length(json_extract(state, '$.machines')) FROM shops");
    player->openFurnitureShop();  // the production furniture tab, sewing machines first
    player->expect("FurnitureIcon100");
    const auto icon = player->find("FurnitureIcon100");
    ASSERT_TRUE(icon);
    player->tap(icon->centreX(), icon->centreY());
    player->drag(200, 100, 210, 130);
    player->expect("btn_furnish");
    player->tap("btn_furnish");
    player->tap("Beli");
    player->wait(2);
    EXPECT_EQ(account("gold"), goldBefore - 300) << "\"Mesin jahit kayu\" costs 300";
    EXPECT_EQ(server.queryInteger("SELECT json_array_length(json_extract(state, '$.machines')) FROM shops"),
              *machinesBefore + 1);
    // The next save carries no second purchase of it.
    player->closeShopEdit();
    EXPECT_EQ(account("gold"), goldBefore - 300);
    EXPECT_EQ(server.queryInteger("SELECT json_array_length(json_extract(state, '$.machines')) FROM shops"),
              *machinesBefore + 1);
    player->finish();
}

// The list's hint counts the machines on the floor against the slots: a machine bought in the mode is counted as
// soon as the list is back, and "Kembali" brings the list back even with the bought machine's picture at hand.
TEST_F(DecorationJourney, AMachineBoughtInTheModeIsCountedInTheListsHintOnTheWayBack) {
    const auto hintOf = [&]() -> std::string {
        for (const auto& item : player->list())
            if (item.kind == journey::kLabelKind && item.text.starts_with("Penataan ulang mesin jahit"))
                return item.text;
        return "";
    };
    player->openFurnitureShop();  // the production furniture tab, sewing machines first
    player->expect("FurnitureIcon100");
    const std::string before = hintOf();
    ASSERT_EQ(before, "Penataan ulang mesin jahit saat ini 5 / 6");
    pickAndDrop("FurnitureIcon100", 200, 100, 210, 130);
    player->tap("btn_furnish");
    player->tap("Beli");
    player->wait(2);
    ASSERT_TRUE(player->sees("relocate_arrow")) << "the bought machine's picture stays at hand";
    player->tap("deco_back");
    player->wait(1);
    EXPECT_TRUE(player->sees("furniture_tab_main_00")) << "the list is back";
    EXPECT_FALSE(player->sees("Konfirmasi")) << "and no notice came instead";
    EXPECT_EQ(hintOf(), "Penataan ulang mesin jahit saat ini 6 / 6");
    player->finish();
}

// The money bar over the floor while a piece is placed: a purse of ten figures stays clear of the cash coin.
TEST_F(DecorationJourney, ATenFigurePurseStaysClearOfTheCashCoinOnTheModesMoneyBar) {
    setAccount("gold", 1'999'999'950);
    player->restartGame();
    enterShop();
    placePlant();
    const auto items = player->list();
    const auto gold = std::ranges::find_if(items, [](const auto& item) {
        return item.kind == journey::kLabelKind && item.text == "1999999950" && item.letters;
    });
    const auto coin =
        std::ranges::find_if(items, [](const auto& item) { return item.isNamed("Image_UI/phone/cash.png"); });
    ASSERT_NE(gold, items.end()) << "the bar shows the whole purse";
    ASSERT_NE(coin, items.end());
    EXPECT_LE(gold->letters->x + gold->letters->width, coin->x) << "the purse runs into the cash coin";
    player->finish();
}

// A stored layout without a door (its cell (9, 27) against the left wall is free): decoration mode cannot be left
// until a door stands in the shop, and the list stays open and working meanwhile.
TEST_F(DecorationJourney, AShopWithoutADoorCannotBeLeftUntilADoorIsBought) {
    constexpr float kDoorCellX = 191.6f, kDoorCellY = 215.6f;  // on the screen, as the shop opens
    runOnServer(
        "UPDATE shops SET state = json_set(state, '$.furniture', (SELECT json_group_array(json(value)) FROM "
        "json_each(json_extract(shops.state, '$.furniture')) WHERE json_extract(value, '$[3]') != 5)) WHERE " +
        std::string(kPlayersShop));
    player->restartGame();
    enterShop();
    ASSERT_EQ(storedPieces(300), 0);
    player->openFurnitureShop();
    player->tap(462, 302);  // the list's close button
    player->expect("Pintu, gantungan, mesin jahit masing-masing harus tersedia satu di toko");
    player->tap("Konfirmasi");
    player->wait(1);
    EXPECT_TRUE(player->sees(kFurnitureList)) << "the list stays open";
    EXPECT_TRUE(server.requestsOf("batchshopdpset").empty()) << "nothing was saved";

    player->tap("furniture_tab_main_01");
    player->tap("btn_menu_0");  // doors
    pickAndDrop("FurnitureIcon300", 240, 120, kDoorCellX, kDoorCellY);
    player->tap("btn_furnish");
    player->tap("Beli");
    player->wait(2);
    player->closeShopEdit();
    EXPECT_FALSE(player->sees(kFurnitureList));
    EXPECT_TRUE(player->sees("btn_menu")) << "back in the running shop";
    EXPECT_EQ(storedPieces(300), 1) << "the door is saved";
    player->finish();
}

TEST_F(DecorationJourney, TheOnlyDoorCannotBeStored) {
    player->openShopEdit();
    const auto door = player->find("Furniture300");
    ASSERT_TRUE(door);
    player->tap(door->centreX(), door->y + door->height / 3);
    player->expect("btn_keep");
    player->tap("btn_keep");
    player->expect("Pintu, gantungan, mesin jahit masing-masing harus tersedia satu di toko");
    player->finish();
}

// The floor and the walls are bought as designs: one tile, then a design for every floor cell (X x Y pieces) and
// one for the whole wall (X + Y). They stay through another round of decorating and a new sign-in.
TEST_F(DecorationJourney, FloorAndWallDesignsBoughtForTheWholeShopStayThroughAnotherRoundAndANewSignIn) {
    constexpr int kWood = 21204, kWoodPrice = 46;         // "Lantai kayu"
    constexpr int kCeramic = 21208, kCeramicPrice = 138;  // "Lantai keramik"
    constexpr int kBrick = 20104, kBrickPrice = 112;      // "Dinding bata"
    constexpr int kSide = 13;                             // the furnished shop is 13 x 13
    const auto goldBefore = account("gold");
    const auto cells = storedTiles(kFloorTile);
    ASSERT_EQ(cells, kSide * kSide);
    const auto machinesStored = [&] {
        return server.queryInteger("SELECT json_array_length(json_extract(state, '$.machines')) FROM shops WHERE " +
                                   std::string(kPlayersShop));
    };
    const auto machinesBefore = machinesStored();

    // A machine tapped in the running shop stays the map's last selection; a floor tile bought later is no machine.
    std::optional<journey::ScreenItem> machine;  // the one nearest the middle of the screen, clear of the HUD
    for (const auto& item : player->list())
        if (item.isNamed("Furniture100") &&
            (!machine || std::hypot(item.centreX() - 240, item.centreY() - 160) <
                             std::hypot(machine->centreX() - 240, machine->centreY() - 160)))
            machine = item;
    ASSERT_TRUE(machine);
    player->tap(*machine);
    player->expect("sewing_title");
    player->wait(1);
    player->tap("btn_x");
    player->wait(1);

    player->openFurnitureShop();
    player->tap("furniture_tab_main_01");
    player->tap("btn_menu_3");  // floor tiles
    pickAndDrop("FurnitureIcon21204");
    player->tap("btn_furnish");
    player->tap("Beli");
    player->wait(2);
    EXPECT_EQ(account("gold"), goldBefore - kWoodPrice) << player->errorOutput();
    EXPECT_EQ(storedTiles(kWood), 1) << "one tile of wood";
    EXPECT_EQ(machinesStored(), machinesBefore) << "the tile was not taken for a new machine";

    player->tap("deco_back");  // back to the list for the next design
    pickAndDrop("FurnitureIcon21208");
    player->tap("btn_all");
    player->expect("Ingin beli semua item ini?");
    player->tap("Beli");
    player->wait(2);
    EXPECT_EQ(account("gold"), goldBefore - kWoodPrice - kCeramicPrice * kSide * kSide);
    EXPECT_EQ(storedTiles(kCeramic), cells) << "every floor cell is ceramic";

    player->tap("deco_back");
    player->tap("btn_menu_4");  // walls
    pickAndDrop("FurnitureIcon20104", 240, 120, kWallX, kWallY);
    player->tap("btn_all");
    player->expect("Ingin beli semua item ini?");
    player->tap("Beli");
    player->wait(2);
    EXPECT_EQ(account("gold"), goldBefore - kWoodPrice - kCeramicPrice * kSide * kSide - kBrickPrice * 2 * kSide);
    EXPECT_EQ(storedPieces(kBrick), 2 * kSide) << "both walls are brick";
    EXPECT_EQ(storedPieces(kPlainWall), 0);
    player->closeShopEdit();

    // Another round: the plant moves in the shop edit and the layout is saved again.
    player->openShopEdit();
    const auto plant = player->find("Furniture3304");
    ASSERT_TRUE(plant);
    const float x = plant->centreX(), y = plant->y + plant->height / 3;
    player->tap(x, y);
    player->drag(x, y, x + 22, y - 11);
    player->tap("btn_furnish");
    player->closeShopEdit();
    EXPECT_GE(server.requestsOf("batchshopdpset").size(), 4u);
    EXPECT_EQ(storedTiles(kCeramic), cells);
    EXPECT_EQ(storedPieces(kBrick), 2 * kSide);

    player->restartGame();
    enterShop();
    EXPECT_EQ(storedTiles(kCeramic), cells);
    EXPECT_EQ(storedPieces(kBrick), 2 * kSide);
    EXPECT_GT(shown("Furniture21208"), 0) << "the ceramic floor is drawn";
    EXPECT_EQ(shown("Furniture21200"), 0) << "no plain floor is left";
    EXPECT_GT(shown("Furniture20104"), 0) << "the brick wall is drawn";
    EXPECT_EQ(shown("Furniture20100"), 0) << "no plain wall is left";
    player->finish();
}

// A shop of 6 x 6 at level 20: the extension tab offers the next sizes.
class ShopExtension : public DecorationJourney {
protected:
    void beforeSignIn() override { server.setOption("account size", "6"); }
};

TEST_F(ShopExtension, TheNextSizeIsChargedAndGrowsTheShopWhileASkippedSizeOrTooLittlePopularityIsRefused) {
    const auto cashBefore = account("cash");
    const int floorBefore = shown("Furniture21200");
    player->openFurnitureShop();
    player->tap("furniture_tab_main_03");
    player->expect("7 X 7");
    player->tap("9 X 9");
    player->expect("8 X 8 harus diperluas terlebih dahulu");
    player->tap("Konfirmasi");
    EXPECT_TRUE(server.requestsOf("expandmap").empty()) << "a skipped size is not bought";

    player->tap("7 X 7");
    player->expect("Ingin memperluas toko?");
    player->tap("Beli");
    const auto request = server.waitForRequest("expandmap");
    ASSERT_TRUE(request);
    player->wait(2);
    EXPECT_EQ(account("size"), 7) << "one more cell each way";
    EXPECT_EQ(account("cash"), cashBefore - 20) << "the row's price in cash";
    EXPECT_FALSE(player->sees(kFurnitureList)) << "the list closes on the purchase";
    EXPECT_GT(shown("Furniture21200"), floorBefore) << "the new floor cells are drawn";
    EXPECT_EQ(storedTiles(kFloorTile), 7 * 7) << "the map sent holds the new floor";
    const auto paidIn = std::find_if(request->pairs.begin(), request->pairs.end(),
                                     [](const auto& pair) { return pair.key == "typeflag"; });
    ASSERT_NE(paidIn, request->pairs.end());
    EXPECT_EQ(paidIn->value, "2") << "sent as a cash extension";

    // The next size is paid in hearts and needs more popularity than the shop has.
    player->openFurnitureShop();
    player->tap("furniture_tab_main_03");
    player->expect("8 X 8");
    player->tap("8 X 8");
    player->expect("Tidak bisa melakukan pembelian karena skor dekorasi toko kurang.");
    EXPECT_EQ(server.requestsOf("expandmap").size(), 1u);
    EXPECT_EQ(account("size"), 7);

    // Once the notice is closed the list works on: a decoration is picked, dragged and bought, and the mode closes.
    player->tap("Konfirmasi");
    buyPlantAndLeave();
    player->finish();
}

// A shop of 8 x 8 at level 7: the next size needs level 8, yet its cell still asks the question.
class LockedExtension : public DecorationJourney {
protected:
    void beforeSignIn() override {
        server.setOption("account size", "8");
        server.setOption("account level", "7");
    }
};

TEST_F(LockedExtension, BuyingASizeAboveThePlayersLevelClosesTheQuestionAndTheListWorksOn) {
    const auto cashBefore = account("cash");
    player->openFurnitureShop();
    player->tap("furniture_tab_main_03");
    player->expect("9 X 9");
    player->tap("9 X 9");
    player->expect("Ingin memperluas toko?");
    player->tap("Beli");
    player->wait(2);
    EXPECT_FALSE(player->sees("Ingin memperluas toko?")) << "the question has closed";
    EXPECT_TRUE(player->sees(kFurnitureList)) << "the list stays open";
    EXPECT_TRUE(server.requestsOf("expandmap").empty()) << "nothing is bought below the level";
    EXPECT_EQ(account("size"), 8);
    EXPECT_EQ(account("cash"), cashBefore);

    // The list takes taps again and a decoration is bought as usual.
    buyPlantAndLeave();
    player->finish();
}

// The furnished shop's plant stands against the left wall beside the fitting room; a mirror is put on its third
// side and another two cells down from it. Moving that mirror up one cell walls the plant in.
TEST_F(DecorationJourney, ADecorationWalledInOnAllSidesGetsAWarningSignAndCostsPointsAndGuests) {
    runOnServer(
        "UPDATE shops SET state = json_insert(state, '$.furniture[#]', json('[9,28,3300,1,1,0,0]'), "
        "'$.furniture[#]', json('[9,31,3300,1,1,0,0]')) WHERE " +
        std::string(kPlayersShop));
    player->restartGame();
    enterShop();
    player->openShopEdit();
    player->expect("decopop_info");
    const auto before = popularityShown();
    ASSERT_TRUE(before);
    EXPECT_EQ(shown("decopop_x"), 0) << "every decoration can be reached";

    const auto mirrors = [&] {
        std::vector<journey::ScreenItem> found;
        for (const auto& item : player->list())
            if (item.isNamed("Furniture3300")) found.push_back(item);
        return found;
    }();
    ASSERT_EQ(mirrors.size(), 2u);
    const auto& lower = mirrors[0].y < mirrors[1].y ? mirrors[0] : mirrors[1];
    const float x = lower.centreX(), y = lower.y + lower.height / 3;
    player->tap(x, y);
    player->expect("btn_furnish");
    player->drag(x, y, x - 22, y + 11);  // one cell up and to the left
    player->tap("btn_furnish");
    player->wait(1);
    const auto after = popularityShown();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->points, before->points - 8) << "the plant's 8 points are lost";
    EXPECT_LT(after->guestsPerHour, before->guestsPerHour);
    EXPECT_EQ(shown("decopop_x"), 1) << "a warning sign over the plant";
    player->closeShopEdit();
    EXPECT_EQ(storedPlace(3304), "8,29,0") << "the plant itself did not move";
    player->finish();
}

// The shop's furniture is made again after a visit to a friend: the popularity point and the guests per hour are
// those of the shop on screen, as after a new sign-in, not of the pieces that stood there before the visit.
TEST_F(DecorationJourney, ThePopularityPointAfterAVisitToAFriendIsTheSameAsAfterSigningInAgain) {
    // Orders from other players are not what this journey is about: their notices would cover the HUD.
    runOnServer("UPDATE shops SET state = json_set(state, '$.orders', json('[]'))");
    player->tap("btn_friend");
    player->expect("card_normal");
    player->wait(1);
    const auto card = player->find("Sari");
    ASSERT_TRUE(card) << "Sari has no card";
    player->tap(card->centreX(), card->centreY() + 30);
    player->expect("shop_info");
    player->wait(2);
    player->tap("btn_home");
    player->expect("btn_friend");
    for (int step = 0; step < 50 && player->sees("shop_info"); ++step) player->wait(0.2);
    for (int step = 0; step < 600 && player->sees(kLoadingScreen); ++step) player->wait(0.1);
    player->wait(2);
    const auto popularity = [&] {
        player->openShopEdit();
        player->expect("decopop_info");
        const auto shownNow = popularityShown();
        player->closeShopEdit();
        return shownNow;
    };
    const auto afterTheVisit = popularity();
    ASSERT_TRUE(afterTheVisit);

    player->restartGame();
    enterShop();
    const auto afterSigningIn = popularity();
    ASSERT_TRUE(afterSigningIn);
    EXPECT_GT(afterSigningIn->points, 0);
    EXPECT_EQ(afterTheVisit->points, afterSigningIn->points);
    EXPECT_EQ(afterTheVisit->guestsPerHour, afterSigningIn->guestsPerHour);
    player->finish();
}

// The guests per hour follow the popularity point: 3600 s over ((2 / ln(point + 10)) x 55 - 3.5) x 0.624 x 0.7.
// Without its plant the furnished shop's door, windows, show windows, mannequins and fitting room bring 50 points;
// two gift decorations within reach bring 24 + 26 more, and the clerks' clothes 25. A shop of bare walls keeps only
// the clothes' points.
TEST_F(DecorationJourney, TheGuestsPerHourFollowThePopularityPoint) {
    const auto popularityAfterSigningIn = [&] {
        player->restartGame();
        enterShop();
        player->openShopEdit();
        player->expect("decopop_info");
        const auto shownNow = popularityShown();
        player->closeShopEdit();
        return shownNow;
    };
    const auto keepOnly = [&](const std::string& condition) {
        runOnServer(
            "UPDATE shops SET state = json_set(state, '$.furniture', (SELECT json_group_array(json(value)) FROM "
            "json_each(json_extract(shops.state, '$.furniture')) WHERE " +
            condition + ")) WHERE " + std::string(kPlayersShop));
    };
    keepOnly("json_extract(value, '$[2]') != 3304");
    runOnServer(
        "UPDATE shops SET state = json_insert(state, '$.furniture[#]', json('[8,29,7008,1,1,0,0]'), "
        "'$.furniture[#]', json('[9,28,7012,1,1,0,0]')) WHERE " +
        std::string(kPlayersShop));
    const auto furnished = popularityAfterSigningIn();
    ASSERT_TRUE(furnished);
    EXPECT_EQ(furnished->points, 125);
    EXPECT_EQ(furnished->guestsPerHour, 435);

    keepOnly("json_extract(value, '$[3]') IN (2, 16)");  // the wall panels
    const auto bare = popularityAfterSigningIn();
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->points, 25);
    EXPECT_EQ(bare->guestsPerHour, 300);
    player->finish();
}

TEST_F(DecorationJourney, TheThemeTabDownloadsItsBannersAndABannerOpensItsThemesItems) {
    const auto banner = player->dataFolder() / "files/data/Themebanner/1_b-hd.png";
    EXPECT_FALSE(std::filesystem::exists(banner));
    player->openFurnitureShop();
    player->tap("furniture_tab_main_02");
    player->expect("1_b-hd");
    EXPECT_TRUE(std::filesystem::exists(banner)) << "downloaded from the content server";
    int asked = 0;
    for (const auto& request : server.recorder().requests(server::Service::Content))
        asked += request.page.find("Themebanner/") != std::string::npos;
    EXPECT_GE(asked, 8) << "one banner a theme";

    player->tap("1_b-hd");  // "Tema Rustik"
    player->expect("btn_theme");
    player->expect("Coba hiasi toko sesuai dengan tema");
    EXPECT_TRUE(player->sees("FurnitureIcon3304")) << "the rustic plant";
    EXPECT_FALSE(player->sees("FurnitureIcon3308")) << "a modern lamp is not among them";
    player->tap("btn_theme");
    player->expect("2_b-hd");
    player->finish();
}

// The HUD's action points "now/limit".
std::optional<int> apLimitShown(const std::vector<journey::ScreenItem>& items) {
    static const std::regex kAp{R"((\d+)/(\d+))"};
    for (const auto& item : items) {
        std::smatch m;
        if (item.kind == journey::kLabelKind && std::regex_match(item.text, m, kAp)) return std::stoi(m[2]);
    }
    return std::nullopt;
}

TEST_F(DecorationJourney, ABoughtMachineBringsItsDeskAndChairRaisesTheActionPointsOnLeavingAndSews) {
    const auto limitBefore = apLimitShown(player->list());
    ASSERT_TRUE(limitBefore) << "the HUD shows the action points";
    const int desks = shown("Furniture102"), chairs = shown("Furniture103");
    const auto machinesAt = [&] {
        std::set<std::pair<int, int>> found;
        for (const auto& item : player->list())
            if (item.isNamed("Furniture100")) found.emplace(int(item.centreX()), int(item.centreY()));
        return found;
    };
    const auto machinesBefore = machinesAt();
    player->openFurnitureShop();  // the production furniture tab, sewing machines first
    pickAndDrop("FurnitureIcon100", 200, 100, 210, 130);
    player->tap("btn_furnish");
    player->tap("Beli");
    player->wait(2);
    EXPECT_EQ(shown("Furniture102"), desks + 1) << "a desk beside the new machine";
    EXPECT_EQ(shown("Furniture103"), chairs + 1) << "and a chair";
    player->closeShopEdit();
    ASSERT_TRUE(player->sees("btn_menu"));
    EXPECT_EQ(apLimitShown(player->list()), *limitBefore + 10) << "\"Mesin jahit kayu\" adds 10 action points";
    // The server knows the machine by an id, which is what sewing on it sends.
    EXPECT_EQ(server.queryInteger("SELECT count(*) FROM shops, json_each(json_extract(state, '$.machines')) WHERE " +
                                  std::string(kPlayersShop) + " AND json_extract(value, '$.id') IS NOT NULL"),
              server.queryInteger("SELECT json_array_length(json_extract(state, '$.machines')) FROM shops WHERE " +
                                  std::string(kPlayersShop)));
    // The new machine sews: a set chosen in its panel is made and reported.
    std::optional<std::pair<int, int>> added;
    for (const auto& place : machinesAt())
        if (!machinesBefore.count(place)) added = place;
    ASSERT_TRUE(added) << "the new machine is drawn";
    player->tap(float(added->first), float(added->second));
    player->expect("sewing_title");
    player->wait(1);  // the panel takes no taps while it slides in
    server.recorder().clear();
    player->tap("box_mishin");
    player->expect("1 set");
    player->wait(1);
    player->tap("1 set");
    for (int i = 0; i < 60 && server.requestsOf("product").empty(); ++i) player->wait(0.5);
    EXPECT_FALSE(server.requestsOf("product").empty()) << "the set was never reported";
    player->finish();
}

TEST_F(DecorationJourney, AMannequinBoughtAfterAShowWindowGoesStraightIntoIt) {
    constexpr int kShowWindow = 4000, kShowWindowPrice = 4000;  // "Etalase kaca"
    constexpr int kMannequin = 2000, kMannequinPrice = 500;     // "Manekin wanita"
    const auto goldBefore = account("gold");
    const auto displaysBefore = server.queryInteger(
        "SELECT json_array_length(json_extract(state, '$.displays')) FROM shops WHERE " + std::string(kPlayersShop));
    const auto windowsBefore = storedPlaces(kShowWindow);
    const auto mannequinsBefore = storedPlaces(kMannequin);
    player->openFurnitureShop();
    player->tap("btn_menu_6");                                          // mannequins and show windows
    pickAndDrop("FurnitureIcon4000", 160, 60, kLeftWallX, kLeftWallY);  // a show window backs onto a wall
    player->tap("btn_furnish");
    player->tap("Beli");
    player->wait(2);
    EXPECT_EQ(account("gold"), goldBefore - kShowWindowPrice);
    const auto windows = storedPlaces(kShowWindow);
    ASSERT_EQ(windows.size(), windowsBefore.size() + 1);
    std::string window;
    for (const auto& place : windows)
        if (!windowsBefore.count(place)) window = place;

    player->tap("deco_back");
    player->expect("MannequinIcon2000");
    const auto cell = player->find("MannequinIcon2000");
    ASSERT_TRUE(cell);
    player->tap(cell->centreX(), cell->centreY());
    player->expect("btn_furnish");  // no drag: it stands in the free window already
    player->tap("btn_furnish");
    player->tap("Beli");
    player->wait(2);
    EXPECT_EQ(account("gold"), goldBefore - kShowWindowPrice - kMannequinPrice);
    const auto mannequins = storedPlaces(kMannequin);
    EXPECT_EQ(mannequins.size(), mannequinsBefore.size() + 1);
    EXPECT_TRUE(mannequins.count(window)) << "the mannequin stands on the new show window's cell, facing as it does";
    EXPECT_EQ(server.queryInteger("SELECT json_array_length(json_extract(state, '$.displays')) FROM shops WHERE " +
                                  std::string(kPlayersShop)),
              *displaysBefore + 1);
    player->finish();
}

// A server that grants five sewing slots: the furnished shop has used them all.
class UsedUpSlots : public DecorationJourney {
protected:
    void beforeSignIn() override {
        server.local().gameProcedures().replace(
            "getfslot", {.handler = [](const server::GameRequest&, server::ProcedureContext&) {
                return server::GameReply::ok(
                    server::ValueMap{{"sewing", "5"}, {"hanger", "7"}, {"mannequin", "7"}, {"dressroom", "5"}});
            }});
    }
};

TEST_F(UsedUpSlots, ALockedCellIsNotPickedAndAfterTheSlotNoticeAnotherItemIsPlacedAndTheModeCloses) {
    const auto goldBefore = account("gold");
    const auto plantsBefore = storedPieces(3304);
    player->openFurnitureShop();  // sewing machines first
    player->expect("FurnitureIcon100");
    // "Mesin jahit emas" needs level 22: its cell shows a lock and keeps the list. It lies a few cells on.
    std::optional<journey::ScreenItem> locked;
    for (int page = 0; page < 4 && !(locked = player->find("FurnitureIcon120")); ++page) {
        player->drag(400, 100, 150, 100);
        player->wait(1);
    }
    ASSERT_TRUE(locked);
    player->tap(locked->centreX(), locked->centreY());
    player->wait(1);
    EXPECT_TRUE(player->sees(kFurnitureList)) << "a locked item is not picked";
    EXPECT_FALSE(player->sees("btn_furnish"));
    for (int page = 0; page < 4 && !player->find("FurnitureIcon100"); ++page) {
        player->drag(100, 100, 350, 100);
        player->wait(1);
    }

    const auto machine = player->find("FurnitureIcon100");
    ASSERT_TRUE(machine);
    player->tap(*machine);
    player->expect("Konfirmasi");  // the sewing slots are used up
    player->tap("Konfirmasi");
    player->wait(1);
    EXPECT_TRUE(player->sees(kFurnitureList)) << "nothing was picked";
    EXPECT_FALSE(player->sees("btn_furnish"));

    buyPlantAndLeave();
    EXPECT_EQ(account("gold"), goldBefore - kPlantPrice) << "only the plant was paid for";
    EXPECT_FALSE(player->sees(kFurnitureList));
    EXPECT_EQ(storedPieces(3304), plantsBefore + 1);
    player->finish();
}

// Every button of the cursor ring lies wholly on the screen.
void expectRingOnScreen(const std::vector<journey::ScreenItem>& items, const std::string& where) {
    int buttons = 0;
    for (const auto& item : items) {
        if (item.kind != "Button" || item.text.find("Image_UI_ShopDeco/phone/btn_") == std::string::npos) continue;
        ++buttons;
        EXPECT_TRUE(item.x >= 0 && item.y >= 0 && item.x + item.width <= 480 && item.y + item.height <= 320)
            << item.text << " sticks out of the screen " << where << " at " << item.x << ", " << item.y;
    }
    EXPECT_EQ(buttons, 4) << "cancel, select, rotate and keep " << where;
}

// The screenshot's pixels inside a rectangle in points, row by row from the top.
std::vector<journey::Colour> pixelsIn(const std::filesystem::path& file, const journey::ScreenItem& box) {
    const auto picture = journey::Picture::read(file);
    const float scale = float(picture.width()) / 480;
    const int left = int(box.x * scale), top = int((320 - box.y - box.height) * scale);
    const int width = int(box.width * scale), height = int(box.height * scale);
    std::vector<journey::Colour> pixels;
    for (int y = std::max(top, 0); y < std::min(top + height, picture.height()); ++y)
        for (int x = std::max(left, 0); x < std::min(left + width, picture.width()); ++x)
            pixels.push_back(picture.pixel(x, y));
    return pixels;
}

std::size_t differences(const std::vector<journey::Colour>& a, const std::vector<journey::Colour>& b) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) n += !(a[i] == b[i]);
    return n + std::max(a.size(), b.size()) - std::min(a.size(), b.size());
}

// The plant of the furnished shop stands at (8, 29) facing 0, between the left wall and the fitting room; the
// door stands two cells up and to the right of it. The finger stays down while the screen is looked at: under the
// plant lies the marker of a free cell or, over the door's cell, that of a taken one, and the plant's picture
// follows the finger either way.
class DecorationOnScreen : public DecorationJourney {
protected:
    unsigned drawEvery() const override { return journey::kEveryFrame; }
};

TEST_F(DecorationOnScreen, APieceStandsOnlyOnFreeCellsAndCancelPutsItBackAsItWas) {
    player->openShopEdit();
    const auto plant = player->find("Furniture3304");
    ASSERT_TRUE(plant);
    const float x = plant->centreX(), y = plant->y + plant->height / 3;
    const auto at = [&](const std::vector<journey::ScreenItem>& items, std::string_view name) {
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (it->isNamed(name)) return std::pair(it->x, it->y);
        return std::pair(-1.0f, -1.0f);
    };
    constexpr float kCellX = 24.2f, kCellY = 12.1f;  // one cell up and to the right, on the screen
    const std::pair home(plant->x, plant->y), next(plant->x + kCellX, plant->y + kCellY);
    const std::pair door(plant->x + 2 * kCellX, plant->y + 2 * kCellY);
    const auto near = [](std::pair<float, float> a, std::pair<float, float> b) {
        return std::abs(a.first - b.first) < 0.5f && std::abs(a.second - b.second) < 0.5f;
    };
    player->tap(x, y);
    player->expect("btn_furnish");
    expectRingOnScreen(player->list(), "as the plant is selected");

    player->press(x, y);
    player->move(x + 22, y + 11);  // up and to the right: a free cell
    auto items = player->list();
    EXPECT_TRUE(near(at(items, "Furniture3304"), next)) << "it follows onto the free cell";
    EXPECT_TRUE(near(at(items, "Tile21"), next)) << "the free cell's marker lies under it";
    EXPECT_EQ(at(items, "Tile20"), std::pair(-1.0f, -1.0f));
    expectRingOnScreen(items, "on the free cell");

    player->move(x + 44, y + 22);  // one more: the door's cell
    items = player->list();
    EXPECT_TRUE(near(at(items, "Tile20"), door)) << "the taken cell's marker";
    EXPECT_EQ(at(items, "Tile21"), std::pair(-1.0f, -1.0f));
    EXPECT_TRUE(near(at(items, "Furniture3304"), door)) << "the picture hangs over the taken cell";
    expectRingOnScreen(items, "over the taken cell");

    player->release();
    items = player->list();
    EXPECT_TRUE(near(at(items, "Furniture3304"), next)) << "let go over the door, it goes back to the free cell";
    EXPECT_EQ(at(items, "Tile20"), std::pair(-1.0f, -1.0f));

    // The plant's picture is mirrored: a turn changes far more of it than a moment of waiting does.
    const auto before = player->dataFolder() / "unturned.png", still = player->dataFolder() / "still.png",
               after = player->dataFolder() / "turned.png";
    player->screenshot(before);
    const auto unturned = player->find("Furniture3304");
    ASSERT_TRUE(unturned);
    player->wait(0.5);
    player->screenshot(still);
    player->tap("btn_rotate");
    player->screenshot(after);
    const auto pixelsBefore = pixelsIn(before, *unturned);
    EXPECT_GT(differences(pixelsBefore, pixelsIn(after, *unturned)),
              10 * differences(pixelsBefore, pixelsIn(still, *unturned)) + 100)
        << "the rotate button turned it";

    player->tap("Image_UI_ShopDeco/phone/btn_x.png");  // cancel
    player->wait(1);
    EXPECT_TRUE(near(at(player->list(), "Furniture3304"), home)) << "back on its own cell";
    EXPECT_FALSE(player->sees("btn_furnish")) << "the ring has gone";
    player->closeShopEdit();
    EXPECT_EQ(storedPlace(3304), "8,29,0") << "cell and direction as before";

    // Turned and confirmed, the plant keeps its cell and faces another way.
    player->openShopEdit();
    player->tap(x, y);
    player->expect("btn_rotate");
    player->tap("btn_rotate");
    player->tap("btn_furnish");
    player->closeShopEdit();
    const std::string turned = storedPlace(3304);
    EXPECT_EQ(turned.substr(0, 5), "8,29,");
    EXPECT_NE(turned, "8,29,0") << "the rotate button turned it";
    player->finish();
}

// A mannequin stored in the shop edit and set up again from the inventory is known to the server by a new record,
// which the layout save names: dressing it at once saves the outfit under that record.
class RestoredMannequin : public journey::CleanShopJourney {
protected:
    std::int64_t displays() {
        return server
            .queryInteger("SELECT json_array_length(json_extract(state, '$.displays')) FROM shops WHERE " +
                          std::string(kPlayersShop))
            .value_or(-1);
    }
    // The body of the mannequin in the show window by the right wall: of the mannequins shown, the rightmost.
    std::optional<journey::ScreenItem> rightmostMannequin() {
        std::optional<journey::ScreenItem> found;
        for (const auto& item : player->list())
            if (item.isNamed("M_chest_0_a") && (!found || item.centreX() > found->centreX())) found = item;
        return found;
    }
};

TEST_F(RestoredMannequin, IsDressedUnderTheRecordTheLayoutSaveGaveIt) {
    enterCleanShop();
    const auto before = displays();
    player->openShopEdit();
    auto body = rightmostMannequin();
    ASSERT_TRUE(body);
    player->tap(*body);
    player->expect("btn_keep");
    player->tap("btn_keep");
    player->closeShopEdit();
    ASSERT_EQ(displays(), before - 1) << "stored";

    player->openFurnitureShop();
    player->tap("furniture_tab_main_05");
    player->tap("btn_menu_6");  // mannequins and show windows among the own items
    player->expect("MannequinIcon2000");
    const auto icon = player->find("MannequinIcon2000");
    ASSERT_TRUE(icon);
    player->tap(icon->centreX(), icon->centreY());
    player->expect("btn_furnish");  // straight into the free show window
    player->tap("btn_furnish");
    player->closeShopEdit();
    ASSERT_EQ(displays(), before) << "set up again";
    // The server gives a new record the next id.
    const std::string record = server
                                   .queryText(
                                       "SELECT max(CAST(json_extract(value, '$.id') AS INTEGER)) FROM shops, "
                                       "json_each(json_extract(state, '$.displays')) WHERE " +
                                       std::string(kPlayersShop))
                                   .value_or("");
    ASSERT_FALSE(record.empty());

    body = rightmostMannequin();
    ASSERT_TRUE(body);
    player->tap(*body);
    player->expect("mannequin_title");
    player->wait(1);
    player->tap("mannequin_tab01");
    player->wait(0.5);
    player->tap(80, 150);  // the first top
    player->wait(0.5);
    server.recorder().clear();
    player->tap("Koordinasi selesai");
    const auto saved = server.waitForRequest("savedp");
    ASSERT_TRUE(saved);
    std::string named;
    for (const auto& pair : saved->pairs)
        if (pair.key == "id") named = pair.value;
    EXPECT_EQ(named, record) << "the outfit names the mannequin's new record";
    player->expect("btn_menu");
    EXPECT_EQ(server
                  .queryInteger("SELECT count(*) FROM shops, json_each(json_extract(state, '$.displays')) WHERE " +
                                std::string(kPlayersShop) + " AND json_extract(value, '$.id') = '" + record +
                                "' AND json_extract(value, '$.user_dp') != ''")
                  .value_or(0),
              1)
        << "the server keeps the outfit";
    player->finish();
}
}  // namespace

namespace {

// A furnished shop at level 3 whose tutorial stopped where the shop decoration's furniture button is shown.
class DecorationTutorial : public DecorationJourney {
protected:
    void beforeSignIn() override {
        server.setOption("account level", "3");
        server.setOption("account tutorial step", "12");
    }
};

TEST_F(DecorationTutorial, StepsTwelveToFifteenBuyTheFirstMirrorAndLeaveTheModeByThemselves) {
    constexpr int kMirror = 3300, kMirrorPrice = 100;  // "Kaca rajutan coklat kayu"
    const auto goldBefore = account("gold");
    const auto mirrorsBefore = storedPieces(kMirror);
    player->expect(
        "Perabotan dapat dibeli di menu bawah perabotan toko. Coba beli satu kaca di antara dekorasi lantai.");
    player->wait(1);
    player->tap(176, 128);  // the lit furniture button
    player->expect("Image_UI_ShopDeco/phone/furniture_list.png");
    player->wait(1);
    EXPECT_EQ(shown("Image_UI/phone/Tutorial/box6.png"), 1) << "one mark on the first cell";
    EXPECT_EQ(shown("Image_UI/phone/Tutorial/arrow_down.png"), 1);
    player->tap(68, 100);  // the first cell: the mirror
    constexpr const char* kGuide = "Kaca dapat dibeli dengan menekan ikon V dan menaruhnya di posisi yang diinginkan.";
    player->expect(kGuide);
    player->drag(240, 120, 225, 135);
    player->expect("btn_furnish");
    // The guide's words at the top stay readable: its box is drawn over the mirror's ring, and no button of the ring
    // lies under it; the purchase question is drawn over the ring as well.
    const auto placing = player->list();
    auto faults =
        journey::layoutFaults(placing, {.frame = "Image_UI/phone/Tutorial/talk2.png",
                                        .exceptions = {{"eye", "the guide's face"}, {"mouth", "the guide's face"}}});
    const auto guide = std::ranges::find_if(placing, [](const auto& item) { return item.isNamed("talk2"); });
    ASSERT_NE(guide, placing.end());
    for (const auto& item : placing)
        if (item.kind == "Button" && item.text.find("Image_UI_ShopDeco/phone/btn_") != std::string::npos &&
            item.y + item.height > guide->y)
            faults.push_back(item.text + " lies under the guide's box");
    player->tap("btn_furnish");
    player->expect("Beli");
    const auto question = journey::layoutFaults(
        player->list(), {.frame = "popup_main",
                         .exceptions = {{"FurnitureIcon3300", "the item's picture touches the question's letters"}}});
    faults.insert(faults.end(), question.begin(), question.end());
    EXPECT_TRUE(faults.empty()) << journey::describeFaults(faults);
    player->tap("Beli");
    // No tap on the close button: the answer to the purchase ends decoration mode and shows the next step.
    player->expect("Saat mode penataan ulang, selain penataan, perabotan bisa diputar dan dimasukkan ke daftar item.");
    EXPECT_FALSE(player->sees(kFurnitureList));
    EXPECT_FALSE(player->sees("btn_furnish"));
    EXPECT_FALSE(player->sees("deco_back"));
    EXPECT_EQ(account("gold"), goldBefore - kMirrorPrice) << player->errorOutput();
    EXPECT_EQ(storedPieces(kMirror), mirrorsBefore + 1);
    EXPECT_EQ(server.requestsOf("batchshopdpset").size(), 2u) << "the purchase's batch and the leaving one";
    player->tap("Konfirmasi");
    player->expect("Tutorial bonus dekorasi toko");
    player->finish();
}

}  // namespace

// A floor design's picture that arrives damaged (its checksum fails): the player is told, the design goes back to
// the list instead of being laid without a picture, and picked again it is downloaded again and laid.
TEST_F(DecorationJourney, APictureThatArrivesDamagedIsToldAndDownloadedAgainOnTheNextPick) {
    constexpr const char* kDesign = "FurnitureIcon21204";
    constexpr const char* kTryAgain = "Keadaan service saat ini tidak stabil. Mohon coba beberapa saat lagi.";
    const std::string served = "patch_new/Tile/Furniture21204.png";
    const auto picture = player->dataFolder() / "files/data/Tile/Furniture21204.png";
    const auto asked = [&] {
        int times = 0;
        for (const auto& request : server.recorder().requests(server::Service::Content))
            times += request.page == served;
        return times;
    };
    const auto pick = [&] {
        player->expect(kDesign);
        const auto cell = player->find(kDesign);
        ASSERT_TRUE(cell);
        player->tap(cell->centreX(), cell->centreY());
    };
    server.faults().breakReply(server::Service::Content, served, server::ReplyFault::flippedBytes(7), 1);
    player->openFurnitureShop();
    player->tap("furniture_tab_main_01");
    player->tap("btn_menu_3");  // floor designs
    ASSERT_NO_FATAL_FAILURE(pick());
    ASSERT_TRUE(shopjourney::playUntil(
        *player, [&] { return player->sees(kTryAgain); }, 30))
        << "the damaged picture is not told";
    EXPECT_EQ(asked(), 1);
    EXPECT_FALSE(std::filesystem::exists(picture)) << "the damaged bytes are kept";
    player->tap("Konfirmasi");

    ASSERT_NO_FATAL_FAILURE(pick());
    ASSERT_TRUE(shopjourney::playUntil(
        *player, [&] { return std::filesystem::exists(picture); }, 30))
        << "not downloaded again";
    EXPECT_EQ(asked(), 2);
    player->drag(240, 120, 250, 150);
    player->expect("btn_furnish");
    EXPECT_FALSE(player->sees("Mohon tunggu. Sedang proses unduh perabotan."));
    player->finish();
}

// A list icon whose picture arrives damaged: the player is told once the other icons have arrived, and once the
// message is closed the icon, which asked again as it was called back, is fetched again and shown instead of
// loading until the list is opened again.
TEST_F(DecorationJourney, AnIconThatArrivesDamagedIsFetchedAgainOnceTheMessageIsClosed) {
    constexpr const char* kDesign = "FurnitureIcon21204";
    constexpr const char* kTryAgain = "Keadaan service saat ini tidak stabil. Mohon coba beberapa saat lagi.";
    const std::string served = "patch_new/Icon/FurnitureIcon21204.png";
    const auto asked = [&] {
        int times = 0;
        for (const auto& request : server.recorder().requests(server::Service::Content))
            times += request.page == served;
        return times;
    };
    server.faults().breakReply(server::Service::Content, served, server::ReplyFault::flippedBytes(7), 1);
    player->openFurnitureShop();
    player->tap("furniture_tab_main_01");
    player->tap("btn_menu_3");  // floor designs
    ASSERT_TRUE(shopjourney::playUntil(
        *player, [&] { return player->sees(kTryAgain); }, 30))
        << "the damaged icon is not told";
    EXPECT_EQ(asked(), 1);
    EXPECT_FALSE(player->sees(kDesign));
    player->tap("Konfirmasi");
    EXPECT_TRUE(shopjourney::playUntil(
        *player, [&] { return player->sees(kDesign); }, 30))
        << "the icon keeps loading";
    EXPECT_EQ(asked(), 2);
    EXPECT_FALSE(player->sees(kTryAgain));
    // The icons that arrived while the player was to be told are drawn too: the message waited for them.
    EXPECT_TRUE(shopjourney::playUntil(
        *player, [&] { return !player->sees("resource_load_mark"); }, 10))
        << "an icon keeps loading";
    player->finish();
}
