// The people of the running shop: customers who buy what hangs there and pay the server's price, customers who
// find nothing, clerks who slack and apologise when caught, and a long stretch of trade after which the HUD still
// agrees with the server.
#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ShopJourneySupport.h"

namespace shopjourney {
namespace {

// Gags a tap on the clerk pays for: the counter clerk's and the sewing clerk's.
const std::set<int> kCounterGagsPaid = {305, 300, 235};
const std::set<int> kSewingGagsPaid = {280, 270, 265};

class Characters : public EstablishedShop {
protected:
    // Enters, then comes back once more, so that the dirt of the long absence and its takings are gone and a
    // tap on the floor reaches the people.
    void enterTidyShop(const std::string& stock = {}) {
        enter(Drawing::Sparse);
        setAccount("sold_away", "0");
        if (!stock.empty()) setAccount("stock", stock);
        player->restartGame();
        waitForShop();
        server.recorder().clear();
    }

    // Looks for a picture every half second of game time for up to a minute: cheaper than an expect, which looks
    // at every frame.
    bool comesUp(std::string_view name) {
        for (int step = 0; step < 120; ++step) {
            if (shows(player->list(), name)) return true;
            player->wait(0.5);
        }
        return false;
    }

    int paidTaps() {
        int paid = 0;
        for (const auto& request : server.requestsOf("saveactivity"))
            paid += pairOf(request, "gold") == "10" && pairOf(request, "exp") == "0";
        return paid;
    }
};

TEST_F(Characters, ACustomerBuysFromTheHangersAndTheServerPricesTheSale) {
    enterTidyShop();
    const auto goldBefore = account("gold"), stockBefore = serverStock();
    for (int waited = 0; waited < 240 && salesReported().empty(); waited += 2) player->wait(2);
    const auto sales = salesReported();
    ASSERT_FALSE(sales.empty()) << "nobody bought anything in 4 game minutes\n" << player->errorOutput();
    // The client sends the licence and the count; the server prices the sale and lowers its stock.
    const auto first = pairOf(sales.front(), "sales");
    EXPECT_TRUE(std::regex_match(*first, std::regex(R"(\d+\^\d+(_\d+\^\d+)*)"))) << *first;
    EXPECT_EQ(pairOf(sales.front(), "gold"), "0") << "the client leaves the price to the server";
    EXPECT_TRUE(settlesWithServerDuringTrade(30));
    EXPECT_GT(account("gold"), goldBefore);
    EXPECT_LT(serverStock(), stockBefore);
    player->finish();
}

TEST_F(Characters, ACallIsAnsweredThePieceLeavesTheHangerAndTheBuyerLeavesWithABag) {
    enter(Drawing::Sparse);
    server.recorder().clear();
    const auto before = hangerGauge(player->list());
    ASSERT_TRUE(before);
    ASSERT_TRUE(comesUp("b_hey")) << "nobody called";
    ASSERT_TRUE(comesUp("b_yes")) << "no clerk answered";
    // The clerk takes the piece from a hanger on its way: the stock label counts one less.
    std::optional<HangerGauge> taken;
    for (int step = 0; step < 30 && !taken; ++step) {
        player->wait(1);
        const auto now = hangerGauge(player->list());
        if (now && now->amount != before->amount) taken = now;
    }
    ASSERT_TRUE(taken) << "no piece left the hangers";
    EXPECT_EQ(taken->amount, before->amount - 1);
    // Out of the fitting room the buyer's gold and experience float up, and the sale goes to the server at once.
    ASSERT_TRUE(comesUp("Image_UI/phone/puls_xp.png")) << "no experience floated up";
    EXPECT_TRUE(shows(player->list(), "Image_UI/phone/puls_gold.png"));
    const auto sales = salesReported();
    ASSERT_FALSE(sales.empty());
    EXPECT_TRUE(std::regex_match(*pairOf(sales.front(), "sales"), std::regex(R"(\d+\^1)")));
    // Having paid, the buyer walks out with the shop's bag.
    bool bag = false;
    for (int step = 0; step < 20 && !bag; ++step) {
        player->wait(1);
        for (const auto& person : peopleOn(player->list())) {
            const int animation = std::abs(person.animation);
            bag |= person.role == "customer" && animation >= 135 && animation <= 139;
        }
    }
    EXPECT_TRUE(bag) << "nobody walked out with a bag";
    player->finish();
}

TEST_F(Characters, WithWingsTheStaffRunASaleCountsTwiceAndAtTheirEndWingsAndTheExtraRoomGo) {
    enter(Drawing::Sparse);
    const auto plain = hangerGauge(player->list());
    ASSERT_TRUE(plain);
    {
        auto transaction = server.database().begin();
        transaction.execute(
            "INSERT OR REPLACE INTO reward_state (user_id, wing_end) SELECT min(user_id), ?1 FROM accounts",
            std::to_string(server.clock().now() + 240));
        transaction.commit();
    }
    player->restartGame();
    waitForShop();
    server.recorder().clear();

    ASSERT_TRUE(comesUp("wing_ani")) << "no wings on the staff";
    const auto winged = hangerGauge(player->list());
    ASSERT_TRUE(winged);
    EXPECT_GT(winged->capacity, plain->capacity) << "the wings give the hangers more room";
    bool ran = false, doubled = false;
    for (int step = 0; step < 240 && !(ran && doubled); ++step) {
        for (const auto& person : peopleOn(player->list())) {
            const int animation = std::abs(person.animation);
            ran |= person.role == "clerk" &&
                   ((animation >= 35 && animation <= 39) || (animation >= 60 && animation <= 64));
        }
        for (const auto& sale : salesReported())
            doubled |= std::regex_match(*pairOf(sale, "sales"), std::regex(R"(\d+\^2)"));
        if (!(ran && doubled)) player->wait(1);
    }
    EXPECT_TRUE(ran) << "no clerk ran";
    EXPECT_TRUE(doubled) << "no sale counted twice";

    bool gone = false;
    for (int step = 0; step < 300 && !gone; ++step) {
        player->wait(1);
        gone = !shows(player->list(), "wing_ani");
    }
    ASSERT_TRUE(gone) << "the wings stay";
    const auto after = hangerGauge(player->list());
    ASSERT_TRUE(after);
    EXPECT_EQ(after->capacity, plain->capacity);
    player->finish();
}

TEST_F(Characters, WithNothingOnTheHangersACustomerLeavesDisappointedAndNothingIsSold) {
    enterTidyShop("[]");
    const auto gauge = hangerGauge(player->list());
    ASSERT_TRUE(gauge);
    EXPECT_EQ(gauge->amount, 0);
    bool disappointed = false;
    for (int waited = 0; waited < 240 && !disappointed; waited += 1) {
        player->wait(1);
        disappointed = player->sees("b_bad");
    }
    EXPECT_TRUE(disappointed) << "no customer showed b_bad in 4 game minutes";
    EXPECT_TRUE(salesReported().empty());
    player->finish();
}

TEST_F(Characters, ASlackingClerkTappedApologisesForTenGold) {
    enterTidyShop();
    const int paidBefore = paidTaps();
    const auto goldBefore = account("gold");
    std::optional<Person> caught;
    for (int step = 0; step < 600 && !caught; ++step) {
        for (const auto& person : peopleOn(player->list())) {
            const int animation = std::abs(person.animation);
            if ((person.role == "clerk" && kCounterGagsPaid.count(animation)) ||
                (person.role == "sewer" && kSewingGagsPaid.count(animation)))
                caught = person;
        }
        if (!caught) player->wait(1);
    }
    ASSERT_TRUE(caught) << "no clerk slacked in 10 game minutes";
    player->tap(caught->item.centreX(), caught->item.centreY());
    player->wait(3);
    EXPECT_EQ(paidTaps(), paidBefore + 1) << caught->role << " in animation " << caught->animation;
    EXPECT_GE(account("gold"), goldBefore + 10);
    EXPECT_TRUE(settlesWithServerDuringTrade(30));
    player->finish();
}

TEST_F(Characters, TradeKeepsComingAndTheHudAgreesWithTheServer) {
    enter(Drawing::Sparse);
    for (int minute = 1; minute <= 3; ++minute) player->wait(60);
    EXPECT_GE(salesReported().size(), 2u) << "sales stopped coming";
    EXPECT_TRUE(settlesWithServerDuringTrade(30));
    player->finish();
}

TEST_F(Characters, HalfAnHourOfTradeKeepsSellingAndNobodyStaysStuck) {
    // Twenty licences of five pieces fill the hangers, so that they do not run empty within the half hour.
    std::string stock = "[";
    for (int licence = 0; licence < 20; ++licence) stock += (licence ? ",[" : "[") + std::to_string(licence) + ",5]";
    stock += "]";
    enter(Drawing::Sparse);
    setAccount("stock", stock);
    // Back from the background the game asks for the hanger stock again.
    server.recorder().clear();
    player->background();
    player->wait(1);
    player->foreground();
    ASSERT_TRUE(server.waitForRequest("hangerlist"));
    player->wait(3);
    ASSERT_GE(hangerGauge(player->list())->amount, 95);  // 100, less what the clerks took meanwhile
    server.recorder().clear();

    constexpr double kLook = 60, kWindow = 300, kPlay = 1800;  // a listing costs more than a game minute
    // Slots are handed out again at once, so a person is told by where it stands: the longest a customer stands
    // still is a call's 15 s wait, and a counter clerk strolls off after every errand. Standing on one spot for
    // three minutes (a customer) or five (a clerk) is being stuck.
    constexpr double kCustomerStand = 180, kClerkStand = 300;
    struct Seen {
        float x, y;
        double still;  // at this spot since
    };
    std::map<std::pair<std::string, int>, Seen> seen;
    std::vector<std::size_t> salesUntil;  // sales reported by the end of each window
    for (double played = 0; played < kPlay;) {
        player->wait(kLook);
        played += kLook;
        std::map<std::pair<std::string, int>, Seen> now;
        for (const auto& person : peopleOn(player->list())) {
            if (person.role != "customer" && person.role != "clerk") continue;
            const std::pair key{person.role, person.slot};
            Seen here{person.item.x, person.item.y, played};
            if (const auto before = seen.find(key); before != seen.end()) {
                if (std::abs(before->second.x - here.x) <= 1 && std::abs(before->second.y - here.y) <= 1)
                    here.still = before->second.still;
            }
            now[key] = here;
            EXPECT_LT(played - here.still, person.role == "customer" ? kCustomerStand : kClerkStand)
                << person.role << " " << person.slot << " in animation " << person.animation << " since " << here.still
                << " s";
        }
        seen = std::move(now);
        if (std::fmod(played, kWindow) == 0) salesUntil.push_back(salesReported().size());
        if (HasFailure()) break;
    }
    ASSERT_EQ(salesUntil.size(), std::size_t(kPlay / kWindow));
    // A mannequin, a hanger spot or the fitting room that never came back would stop the sales: every customer
    // passes a mannequin on the way to the hangers, and the shop has one fitting room.
    for (std::size_t window = 0; window < salesUntil.size(); ++window) {
        const std::size_t before = window ? salesUntil[window - 1] : 0;
        EXPECT_GE(salesUntil[window] - before, 3u) << "sales in minutes " << window * 5 << " to " << window * 5 + 5;
    }
    EXPECT_TRUE(settlesWithServerDuringTrade(30));
    player->finish();
}

}  // namespace
}  // namespace shopjourney
