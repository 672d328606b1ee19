// What the shop journeys share: the furnished shop entered as its player, what the screen shows of it (the people,
// the HUD's numbers, the dirt) and what the server holds of it.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/Database.h"
#include "server/LocalServer.h"
#include "server/ProcedureTable.h"
#include "support/GameServer.h"
#include "support/Player.h"
#include "support/TempFolder.h"

namespace shopjourney {

using journey::GameServer;
using journey::kLoadingScreen;
using journey::kPlayersShop;
using journey::Player;
using journey::ScreenItem;

// A floor decoration of the furnished shop: its icon in the decoration shop and its picture on the floor.
inline constexpr int kPlantNumber = 3304;
inline constexpr const char* kPlantIcon = "FurnitureIcon3304";
inline constexpr const char* kPlantPicture = "Furniture3304";

// A person on the shop floor, as the listing names it: "person <role> <slot> <animation>".
struct Person {
    std::string role;  // customer, clerk, sewer, courier, designer, passer-by
    int slot = 0;
    int animation = 0;
    ScreenItem item;
};

inline std::vector<Person> peopleOn(const std::vector<ScreenItem>& items) {
    static const std::regex kPerson{R"(person (\S+) (\d+) (-?\d+))"};
    std::vector<Person> people;
    for (const auto& item : items) {
        std::smatch m;
        if (!std::regex_match(item.text, m, kPerson)) continue;
        people.push_back({m[1], std::stoi(m[2]), std::stoi(m[3]), item});
    }
    return people;
}

inline int countRole(const std::vector<Person>& people, std::string_view role) {
    int n = 0;
    for (const auto& person : people) n += person.role == role;
    return n;
}

inline bool shows(const std::vector<ScreenItem>& items, std::string_view name) {
    for (const auto& item : items)
        if (item.isNamed(name)) return true;
    return false;
}

inline bool labelShows(const std::vector<ScreenItem>& items, const std::string& text) {
    for (const auto& item : items)
        if (item.kind == journey::kLabelKind && item.text == text) return true;
    return false;
}

// The hanger label's "amount / capacity".
struct HangerGauge {
    int amount = -1, capacity = -1;
};
inline std::optional<HangerGauge> hangerGauge(const std::vector<ScreenItem>& items) {
    static const std::regex kGauge{R"((\d+) / (\d+))"};
    for (const auto& item : items) {
        std::smatch m;
        if (item.kind == journey::kLabelKind && std::regex_match(item.text, m, kGauge))
            return HangerGauge{std::stoi(m[1]), std::stoi(m[2])};
    }
    return std::nullopt;
}

// The value of a pair of a recorded key/value request, if it has one.
inline std::optional<std::string> pairOf(const server::RecordedRequest& request, std::string_view key) {
    for (const auto& pair : request.pairs)
        if (pair.key == key) return pair.value;
    return std::nullopt;
}

// The machine nearest the sewing clerk: the one the clerk sits at.
inline std::optional<journey::ScreenItem> staffedMachine(const std::vector<journey::ScreenItem>& items) {
    std::optional<journey::ScreenItem> clerk;
    for (const auto& person : peopleOn(items))
        if (person.role == "sewer") clerk = person.item;
    if (!clerk) return std::nullopt;
    std::optional<journey::ScreenItem> nearest;
    float best = 1e9f;
    for (const auto& item : items) {
        if (!item.isNamed("Furniture100.png")) continue;
        const float dx = item.centreX() - clerk->centreX(), dy = item.centreY() - clerk->centreY();
        if (dx * dx + dy * dy < best) best = dx * dx + dy * dy, nearest = item;
    }
    return nearest;
}

// A query of the entries of a list of the player's stored layout ("furniture", "tiles") that carry the catalogue
// number; `select` names what it answers of them.
inline std::string storedEntriesQuery(const std::string& select, const char* list, int objectNum) {
    return "SELECT " + select + " FROM shops, json_each(json_extract(state, '$." + list + "')) WHERE " +
           std::string(kPlayersShop) + " AND json_extract(value, '$[2]') = " + std::to_string(objectNum);
}

// In the decoration shop's list: picks a cell by its icon; the list gives way to the map, and the picked item
// follows the finger onto the floor, where it waits for "btn_furnish".
inline void pickAndDrop(Player& player, std::string_view icon, float x1 = 240, float y1 = 120, float x2 = 250,
                        float y2 = 150) {
    player.expect(icon);
    const auto cell = player.find(icon);
    ASSERT_TRUE(cell);
    player.tap(cell->centreX(), cell->centreY());
    player.drag(x1, y1, x2, y2);
    player.expect("btn_furnish");
}

// From the shop: a new plant picked in the decoration shop's floor decorations and put on the floor.
inline void placeNewPlant(Player& player) {
    player.openFurnitureShop();
    player.tap("furniture_tab_main_01");
    player.tap("btn_menu_2");  // floor decorations
    pickAndDrop(player, kPlantIcon);
}

// Opens the sewing panel at the machine the sewing clerk sits at; false when no clerk sits at one.
// Lets the game play a tenth of a second at a time until `done` holds, for at most `seconds` of game time; whether
// it came to hold. For what the servers do meanwhile, in their own time.
template <class Done>
bool playUntil(Player& player, Done done, double seconds = 60) {
    for (double played = 0; played < seconds && !done(); played += 0.1) player.wait(0.1);
    return done();
}

// The first picture of that name, on the screen: where it stands off it (over a piece at the floor's edge), the
// player drags the floor by as much as brings it to the middle, as one scrolls the shop to find it.
inline std::optional<journey::ScreenItem> bringOntoTheScreen(Player& player, const std::string& name) {
    auto item = player.find(name);
    if (!item || journey::onTheScreen(item->centreX(), item->centreY())) return item;
    const float dx = journey::kScreenWidth / 2 - item->centreX(), dy = journey::kScreenHeight / 2 - item->centreY();
    const float x = journey::kScreenWidth / 2, y = journey::kScreenHeight / 2;
    player.drag(x - dx / 2, y - dy / 2, x + dx / 2, y + dy / 2);
    player.wait(1);
    item = player.find(name);
    if (item && !journey::onTheScreen(item->centreX(), item->centreY())) return std::nullopt;
    return item;
}

inline bool openSewing(Player& player) {
    const auto machine = staffedMachine(player.list());
    if (!machine) return false;
    player.tap(*machine);
    player.expect("sewing_title");
    // The panel takes no taps while it slides in.
    player.wait(1);
    return true;
}

// At home, with an order accepted: the sewing panel's tab of accepted orders, and its "Produksi".
inline ::testing::AssertionResult sewTheAcceptedOrders(Player& player) {
    if (!openSewing(player)) return ::testing::AssertionFailure() << "no sewing clerk on the floor";
    player.tap("mannequin_tab07");
    player.expect("Produksi");
    player.wait(0.5);
    player.tap("Produksi");
    return ::testing::AssertionSuccess();
}

// The furnished shop of about level 20, entered from a fresh data folder.
class EstablishedShop : public ::testing::Test {
protected:
    void SetUp() override {
        if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
        server.setOption("account start", "established");
    }

    // Starts the game and plays on until the shop is open: the loading screen gone and play handed over.
    void enter() {
        player = std::make_unique<Player>(
            server, journey::PlayerOptions{.shop = journey::Shop::Established, .allowMissingResources = true});
        waitForShop();
    }

    void waitForShop() {
        player->expect("btn_menu");
        for (int step = 0; step < 600 && shows(player->list(), kLoadingScreen); ++step) player->wait(0.1);
        ASSERT_FALSE(shows(player->list(), kLoadingScreen)) << "the loading screen stays\n" << player->errorOutput();
        player->wait(2);
        player->takeTheGreetings();
    }

    // A field of the player's account on the server.
    std::int64_t account(const std::string& field) {
        return server.queryInteger("SELECT json_extract(state, '$." + field + "') FROM shops WHERE " + kPlayersShop)
            .value_or(-1);
    }
    void setAccount(const std::string& field, const std::string& json) {
        auto transaction = server.database().begin();
        transaction.execute(
            "UPDATE shops SET state = json_set(state, '$." + field + "', json(?1)) WHERE " + kPlayersShop, json);
        transaction.commit();
    }
    // The pieces on the player's hangers, as the server counts them.
    std::int64_t serverStock() {
        return server
            .queryInteger(
                "SELECT coalesce(sum(json_extract(value, '$[1]')), 0) FROM shops, "
                "json_each(shops.state, '$.stock') WHERE " +
                std::string(kPlayersShop))
            .value_or(-1);
    }

    // How many furniture entries of the stored layout carry the catalogue number.
    std::int64_t storedPieces(int objectNum) {
        return server.queryInteger(storedEntriesQuery("count(*)", "furniture", objectNum)).value_or(-1);
    }

    void placeNewPlant() { shopjourney::placeNewPlant(*player); }

    // In the relocation mode: moves a plant of the floor two tiles and sets it down; closing the mode saves it.
    void moveAPlant() {
        player->openShopEdit();
        const auto plant = player->find(kPlantPicture);
        ASSERT_TRUE(plant);
        const float x = plant->centreX(), y = plant->y + plant->height / 3;
        player->tap(x, y);
        player->expect("btn_furnish");
        player->drag(x, y, x + 44, y - 22);
        player->tap("btn_furnish");
    }

    // Sales the game reported: "saveactivity" requests that carry "sales".
    std::vector<server::RecordedRequest> salesReported() {
        std::vector<server::RecordedRequest> sales;
        for (auto& request : server.requestsOf("saveactivity"))
            if (const auto value = pairOf(request, "sales"); value && !value->empty()) sales.push_back(request);
        return sales;
    }

    // Plays on until the HUD shows the server's gold and stock (a request may still be on its way); fails with what
    // each side holds when that does not come within the given game time.
    ::testing::AssertionResult settlesWithServer(double seconds) {
        std::string shown;
        for (double waited = 0;; waited += 0.5) {
            const auto items = player->list();
            const auto gauge = hangerGauge(items);
            const std::string gold = std::to_string(account("gold"));
            const auto stock = serverStock();
            if (labelShows(items, gold) && gauge && gauge->amount == stock) return ::testing::AssertionSuccess();
            if (waited >= seconds) {
                for (const auto& item : items)
                    if (item.kind == journey::kLabelKind && item.y > 260) shown += " \"" + item.text + "\"";
                return ::testing::AssertionFailure()
                       << "the server holds gold " << gold << " and stock " << stock << "; the top bar shows" << shown;
            }
            player->wait(0.5);
        }
    }

    // While customers keep buying, a piece leaves the client's stock when a clerk takes it from the hanger and the
    // server's only when the sale is reported: the stocks agree up to the pieces on their way, those in a clerk's or
    // a customer's hands (a carrying animation) and the one in the fitting room. The gold agrees exactly.
    ::testing::AssertionResult settlesWithServerDuringTrade(double seconds) {
        auto carried = [](const std::vector<Person>& people) {
            int n = 0;
            for (const auto& person : people) {
                const int a = std::abs(person.animation);
                n += (a >= 30 && a <= 34) || (a >= 60 && a <= 64) || a == 110;
            }
            return n;
        };
        constexpr int kFittingRooms = 1;
        std::string shown;
        for (double waited = 0;; waited += 1) {
            const auto items = player->list();
            const auto gauge = hangerGauge(items);
            const std::string gold = std::to_string(account("gold"));
            const auto stock = serverStock();
            const int onTheirWay = carried(peopleOn(items)) + kFittingRooms;
            if (labelShows(items, gold) && gauge && gauge->amount <= stock && stock - gauge->amount <= onTheirWay)
                return ::testing::AssertionSuccess();
            if (waited >= seconds) {
                for (const auto& item : items)
                    if (item.kind == journey::kLabelKind && item.y > 260) shown += " \"" + item.text + "\"";
                return ::testing::AssertionFailure()
                       << "the server holds gold " << gold << " and stock " << stock << "; the top bar shows" << shown
                       << "; pieces on their way " << onTheirWay;
            }
            player->wait(1);
        }
    }

    GameServer server;
    std::unique_ptr<Player> player;
};

// The courier of a role that waits in the shop for the player's tap ("person courier <slot> <animation>"): 65
// picks made orders up, 110 brings a friend's delivery.
inline std::optional<ScreenItem> courierIn(const std::vector<ScreenItem>& items, int animation) {
    for (const auto& person : peopleOn(items))
        if (person.role == "courier" && person.animation == animation) return person.item;
    return std::nullopt;
}

// Waits up to `seconds` for the courier with that animation, game second by game second.
inline std::optional<ScreenItem> waitForCourier(Player& player, int animation, int seconds) {
    std::optional<ScreenItem> courier;
    for (int i = 0; i < seconds && !courier; ++i) {
        player.wait(1);
        courier = courierIn(player.list(), animation);
    }
    return courier;
}

// Once an order is made the pick-up courier (65) comes to the shop: opening and closing the received orders brings
// him in. Waits for him a few rounds.
inline std::optional<ScreenItem> callThePickUpCourier(Player& player) {
    std::optional<ScreenItem> courier;
    for (int round = 0; round < 4 && !courier; ++round) {
        player.tap(journey::kOrderButton);
        player.wait(2);
        player.closeOrderPanel();
        courier = waitForCourier(player, 65, 15);
    }
    return courier;
}

// Taps the waiting courier, then the button of its window; the new "confirmcomplete" that the button sends.
inline std::optional<server::RecordedRequest> answerCourier(Player& player, GameServer& server,
                                                            const ScreenItem& courier, const char* button) {
    const std::size_t before = server.requestsOf("confirmcomplete").size();
    // A shop left for long is dusty, and dust before the courier takes a tap first: tap until the window opens.
    for (int attempt = 0; attempt < 6 && !player.sees(button); ++attempt) {
        player.tap(courier.centreX(), courier.centreY());
        player.wait(1.5);
    }
    player.expect(button);
    player.wait(1);
    player.tap(button);
    for (int i = 0; i < 100 && server.requestsOf("confirmcomplete").size() == before; ++i) player.wait(0.1);
    auto sent = server.requestsOf("confirmcomplete");
    if (sent.size() == before) return std::nullopt;
    return std::move(sent.back());
}

}  // namespace shopjourney
