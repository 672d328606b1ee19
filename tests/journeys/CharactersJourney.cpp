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
        enter();
        setAccount("sold_away", "0");
        if (!stock.empty()) setAccount("stock", stock);
        player->restartGame();
        waitForShop();
        server.recorder().clear();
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
    EXPECT_TRUE(settlesWithServer(30)) << "the HUD's gold and stock differ from the server's";
    EXPECT_GT(account("gold"), goldBefore);
    EXPECT_LT(serverStock(), stockBefore);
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
    for (int step = 0; step < 1200 && !caught; ++step) {
        for (const auto& person : peopleOn(player->list())) {
            const int animation = std::abs(person.animation);
            if ((person.role == "clerk" && kCounterGagsPaid.count(animation)) ||
                (person.role == "sewer" && kSewingGagsPaid.count(animation)))
                caught = person;
        }
        if (!caught) player->wait(0.5);
    }
    ASSERT_TRUE(caught) << "no clerk slacked in 10 game minutes";
    player->tap(caught->item.centreX(), caught->item.centreY());
    player->wait(3);
    EXPECT_EQ(paidTaps(), paidBefore + 1) << caught->role << " in animation " << caught->animation;
    EXPECT_GE(account("gold"), goldBefore + 10);
    EXPECT_TRUE(settlesWithServer(30));
    player->finish();
}

TEST_F(Characters, TradeKeepsComingAndTheHudAgreesWithTheServer) {
    enter(Drawing::Sparse);
    for (int minute = 1; minute <= 3; ++minute) player->wait(60);
    EXPECT_GE(salesReported().size(), 2u) << "sales stopped coming";
    EXPECT_TRUE(settlesWithServer(30)) << "the HUD's gold and stock differ from the server's";
    player->finish();
}

TEST_F(Characters, HalfAnHourOfTradeKeepsSellingAndNobodyStaysStuck) {
    // Twenty licences of five pieces fill the hangers, so that they do not run empty within the half hour.
    std::string stock = "[";
    for (int licence = 0; licence < 20; ++licence) stock += (licence ? ",[" : "[") + std::to_string(licence) + ",5]";
    stock += "]";
    enter(Drawing::Sparse);
    setAccount("sold_away", "0");
    setAccount("stock", stock);
    player->restartGame();
    waitForShop();
    server.recorder().clear();

    constexpr double kLook = 10, kWindow = 300, kPlay = 1800;
    // A visit takes under two minutes: a customer seen in its slot for five is stuck. A counter clerk strolls off
    // after every errand, so one standing on one spot for five minutes has stopped working.
    constexpr double kLongestVisit = 300, kLongestStand = 300;
    struct Seen {
        double since;  // first seen in this slot without a break
        float x, y;
        double still;  // at this spot since
    };
    std::map<int, Seen> customers, clerks;
    std::vector<std::size_t> salesUntil;  // sales reported by the end of each window
    for (double played = 0; played < kPlay;) {
        player->wait(kLook);
        played += kLook;
        std::map<int, Seen> customersNow, clerksNow;
        for (const auto& person : peopleOn(player->list())) {
            if (person.role != "customer" && person.role != "clerk") continue;
            const bool customer = person.role == "customer";
            auto& before = customer ? customers : clerks;
            auto& now = customer ? customersNow : clerksNow;
            const auto it = before.find(person.slot);
            Seen seen{played, person.item.x, person.item.y, played};
            if (it != before.end()) {
                seen.since = it->second.since;
                const bool moved = std::abs(it->second.x - seen.x) > 1 || std::abs(it->second.y - seen.y) > 1;
                if (!moved) seen.still = it->second.still;
            }
            now[person.slot] = seen;
            if (customer) {
                EXPECT_LT(played - seen.since, kLongestVisit) << "customer " << person.slot << " in animation "
                                                              << person.animation << " since " << seen.since << " s";
            } else {
                EXPECT_LT(played - seen.still, kLongestStand) << "clerk " << person.slot << " in animation "
                                                              << person.animation << " since " << seen.still << " s";
            }
        }
        customers = std::move(customersNow);
        clerks = std::move(clerksNow);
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
    EXPECT_TRUE(settlesWithServer(30)) << "the HUD's gold and stock differ from the server's";
    player->finish();
}

}  // namespace
}  // namespace shopjourney
