// The mannequin panel as a player meets it in an established shop: a full style set from the hangers rates
// "excellent" (an IT set "perfect"), completing it saves the outfit and a clerk carries the pieces over, and the
// close button leaves the mannequin as it was.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CleanShopJourney.h"
#include "server/Database.h"
#include "support/GameServer.h"
#include "support/Player.h"

namespace {
using journey::kPlayersShop;

using journey::GameServer;
using journey::Player;
using journey::ScreenItem;

constexpr const char* kMannequin = "M_chest_0_a";  // the body of the female mannequin in the show window
constexpr const char* kPanelTitle = "mannequin_title";
constexpr const char* kComplete = "Koordinasi selesai";
// The first cell of the panel's list, on its box and clear of its sell button.
constexpr float kFirstCellX = 80, kFirstCellY = 150;

std::string pairOf(const server::RecordedRequest& request, const std::string& key) {
    for (const auto& [k, v] : request.pairs)
        if (k == key) return v;
    return {};
}

class MannequinJourney : public journey::CleanShopJourney {
protected:
    void setStock(const std::string& json) {
        auto transaction = server.database().begin();
        transaction.execute(
            "UPDATE shops SET state = json_set(state, '$.stock', json(?1)) WHERE " + std::string(kPlayersShop), json);
        transaction.commit();
    }
    // The mannequin in the show window by the right wall, the shop's first: of the mannequins shown, the rightmost.
    std::optional<ScreenItem> firstMannequin(const std::vector<ScreenItem>& items) {
        std::optional<ScreenItem> found;
        for (const ScreenItem& item : items)
            if (item.isNamed(kMannequin) && (!found || item.centreX() > found->centreX())) found = item;
        return found;
    }
    void openMannequin() {
        const auto body = firstMannequin(player->list());
        ASSERT_TRUE(body) << "no mannequin on the floor";
        player->tap(*body);
        player->expect(kPanelTitle);
        player->wait(1);  // the panel slides in
    }
    // Puts on the first piece listed under category tab `tab` (1 tops, 2 bottoms, 3 one-pieces, 4 shoes, 5 extras).
    void putOnFirstOf(int tab) {
        player->tap("mannequin_tab0" + std::to_string(tab));
        player->wait(0.5);
        player->tap(kFirstCellX, kFirstCellY);
        player->wait(0.5);
    }
    // The outfit the server keeps for the mannequin in the show window.
    std::string savedOutfit() {
        return server
            .queryText("SELECT json_extract(state, '$.displays[0].user_dp') FROM shops WHERE " +
                       std::string(kPlayersShop))
            .value_or("-");
    }
    // The cloth pictures the mannequin on the shop floor wears.
    int clothesOnTheFloor() {
        const auto items = player->list();
        const auto body = firstMannequin(items);
        if (!body) return -1;
        int clothes = 0;
        for (const ScreenItem& item : items)
            if (item.text.find("Manequin/Cloth/") != std::string::npos && item.centreX() > body->x &&
                item.centreX() < body->x + body->width && item.centreY() > body->y &&
                item.centreY() < body->y + body->height)
                ++clothes;
        return clothes;
    }
};

TEST_F(MannequinJourney, AFullSetRatesExcellentAndCompletingItSavesItWhileAClerkBringsThePieces) {
    enterCleanShop();
    ASSERT_EQ(clothesOnTheFloor(), 0);
    openMannequin();
    // Licences 0 to 3 are one everyday set: a top, a bottom, shoes and a bag.
    for (int tab : {1, 2, 4, 5}) putOnFirstOf(tab);
    player->expect("mannequin_excellent");
    EXPECT_FALSE(player->sees("mannequin_perfect"));

    player->tap(kComplete);
    const auto saved = server.waitForRequest("savedp");
    ASSERT_TRUE(saved);
    EXPECT_EQ(pairOf(*saved, "uset"), "1:0|2:1|3:|4:2|5:3|6:");
    // The clerk dresses the mannequin later, so what it wears yet is still nothing.
    EXPECT_EQ(pairOf(*saved, "cset"), "1:|2:|3:|4:|5:|6:");
    player->expect("btn_menu");
    EXPECT_EQ(savedOutfit(), "1:0|2:1|3:|4:2|5:3|6:");

    // A clerk takes the pieces off the hangers and puts them on, one at a time between the customers who stop to
    // look (and may take one off to try it on).
    int clothes = 0;
    for (int i = 0; i < 90 && clothes < 1; ++i) {
        player->wait(1);
        clothes = clothesOnTheFloor();
    }
    EXPECT_GE(clothes, 1);
}

TEST_F(MannequinJourney, AnItSetRatesPerfect) {
    // Only the three IT pieces of one set hang in the shop: a dress, shoes and a bag.
    enterCleanShop([this] { setStock("[[146,2],[147,2],[148,2]]"); });
    openMannequin();
    for (int tab : {3, 4, 5}) putOnFirstOf(tab);
    player->expect("mannequin_perfect");
    EXPECT_FALSE(player->sees("mannequin_excellent"));
    player->tap(kComplete);
    const auto saved = server.waitForRequest("savedp");
    ASSERT_TRUE(saved);
    EXPECT_EQ(pairOf(*saved, "uset"), "1:|2:|3:146|4:147|5:148|6:");
}

TEST_F(MannequinJourney, TheCloseButtonSavesNothingAndLeavesTheMannequinBare) {
    enterCleanShop();
    openMannequin();
    putOnFirstOf(1);
    player->expect("mannequin_good");
    player->tap("btn_x");
    player->expect("btn_menu");
    player->wait(10);
    EXPECT_TRUE(server.requestsOf("savedp").empty());
    EXPECT_EQ(clothesOnTheFloor(), 0);
    EXPECT_EQ(savedOutfit(), "");
}

}  // namespace
