// The people of the running shop: customers who buy what hangs there and pay the server's price, customers who
// find nothing, rate a dressed mannequin or wait in vain for the fitting room, clerks who slack and answer when
// caught, and a long stretch of trade after which the HUD still agrees with the server.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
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
// And those it does not.
const std::set<int> kCounterGagsUnpaid = {230, 250};
const std::set<int> kSewingGagsUnpaid = {255, 275};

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

    // Looks for a picture every half second of game time for up to a minute: cheaper than an expect, which looks
    // at every frame.
    bool comesUp(std::string_view name) {
        for (int step = 0; step < 120; ++step) {
            if (shows(player->list(), name)) return true;
            player->wait(0.5);
        }
        return false;
    }

    // Plays on, half a game second at a time, until the game has sent that request: the replies before it come one
    // a frame, so the wait is in game time.
    bool playsUntilItAsksFor(std::string_view mode, double seconds = 60) {
        for (double played = 0; played < seconds; played += 0.5) {
            if (!server.requestsOf(mode).empty()) return true;
            player->wait(0.5);
        }
        return !server.requestsOf(mode).empty();
    }

    int paidTaps() {
        int paid = 0;
        for (const auto& request : server.requestsOf("saveactivity"))
            paid += pairOf(request, "gold") == "10" && pairOf(request, "exp") == "0";
        return paid;
    }

    // The mannequin in the show window by the right wall: of the mannequin bodies shown, the rightmost.
    static std::optional<ScreenItem> firstMannequin(const std::vector<ScreenItem>& items) {
        std::optional<ScreenItem> found;
        for (const ScreenItem& item : items)
            if (item.isNamed("M_chest_0_a") && (!found || item.centreX() > found->centreX())) found = item;
        return found;
    }
    // The cloth pictures that mannequin wears on the shop floor.
    static std::set<std::string> clothesOnTheMannequin(const std::vector<ScreenItem>& items) {
        std::set<std::string> clothes;
        const auto body = firstMannequin(items);
        if (!body) return clothes;
        for (const ScreenItem& item : items) {
            const auto at = item.text.find("Manequin/Cloth/");
            if (at != std::string::npos && item.centreX() > body->x && item.centreX() < body->x + body->width &&
                item.centreY() > body->y && item.centreY() < body->y + body->height)
                clothes.insert(item.text.substr(at));
        }
        return clothes;
    }
    // Five pieces of each of the first twenty licences: the hangers do not run empty for a while.
    static std::string plentyOfStock() {
        std::string stock = "[";
        for (int licence = 0; licence < 20; ++licence)
            stock += (licence ? ",[" : "[") + std::to_string(licence) + ",5]";
        return stock + "]";
    }
    static bool carries(const Person& person) {
        const int a = std::abs(person.animation);
        return (a >= 30 && a <= 34) || (a >= 60 && a <= 64) || a == 110;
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
    enter();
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
    enter();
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

TEST_F(Characters, WithNothingOnTheHangersACallGetsTheLicenceBubbleAndAfterFifteenSecondsTheCustomerLeaves) {
    enterTidyShop("[]");
    const auto gauge = hangerGauge(player->list());
    ASSERT_TRUE(gauge);
    EXPECT_EQ(gauge->amount, 0);
    // A customer calls: it was not calling at the last look, and now stands in animation 65 under "b_hey".
    std::optional<Person> caller;
    std::set<int> callingBefore;
    double waited = 0;
    for (bool first = true; waited < 240 && !caller; waited += 0.5, first = false) {
        player->wait(0.5);
        const auto items = player->list();
        std::set<int> calling;
        for (const auto& person : peopleOn(items)) {
            if (person.role != "customer" || person.animation != 65) continue;
            calling.insert(person.slot);
            if (!first && !callingBefore.count(person.slot) && shows(items, "b_hey")) caller = person;
        }
        callingBefore = std::move(calling);
    }
    ASSERT_TRUE(caller) << "no customer called in 4 game minutes";
    const double called = waited;
    // One clerk answers with the licence bubble: nothing hangs that it could bring.
    int licenceBubbles = 0;
    std::optional<double> gaveUp;
    for (; waited < called + 30 && !gaveUp; waited += 0.5) {
        player->wait(0.5);
        const auto items = player->list();
        int shown = 0;
        for (const auto& item : items) shown += item.isNamed("b_license");
        if (shown && !licenceBubbles) {
            EXPECT_EQ(shown, 1) << "more than one clerk answered";
        }
        licenceBubbles = std::max(licenceBubbles, shown);
        for (const auto& person : peopleOn(items))
            if (person.slot == caller->slot && person.role == "customer" && person.animation == 40) {
                gaveUp = waited;
                EXPECT_TRUE(shows(items, "b_bad"));
            }
    }
    EXPECT_GE(licenceBubbles, 1) << "no clerk showed the licence bubble";
    ASSERT_TRUE(gaveUp) << "the caller did not give up";
    EXPECT_NEAR(*gaveUp - called, 15, 1.5);
    // It walks out, and nothing was sold.
    bool gone = false;
    for (int step = 0; step < 90 && !gone; ++step) {
        player->wait(1);
        gone = true;
        for (const auto& person : peopleOn(player->list()))
            gone &= !(person.slot == caller->slot && person.role == "customer");
    }
    EXPECT_TRUE(gone) << "the caller stays in the shop";
    EXPECT_TRUE(salesReported().empty());
    player->finish();
}

TEST_F(Characters, ADressedMannequinIsRatedForGoldAndAPieceTakenOffIsBroughtAgainFromTheHangers) {
    // Five pieces of each of the first twenty licences, so that what the mannequin wears is not all sold meanwhile.
    enterTidyShop(plentyOfStock());
    const auto body = firstMannequin(player->list());
    ASSERT_TRUE(body) << "no mannequin on the floor";
    ASSERT_TRUE(clothesOnTheMannequin(player->list()).empty());
    player->tap(*body);
    player->expect("mannequin_title");
    player->wait(1);
    // A top, shoes and a bag of the everyday set (licences 0, 2 and 3).
    for (int tab : {1, 4, 5}) {
        player->tap("mannequin_tab0" + std::to_string(tab));
        player->wait(0.5);
        player->tap(80, 150);  // the first cell of the list
        player->wait(0.5);
    }
    player->tap("Koordinasi selesai");
    ASSERT_TRUE(server.waitForRequest("savedp"));
    player->expect("btn_menu");
    const std::size_t reportsBefore = server.requestsOf("saveactivity").size();

    // A clerk brings the pieces one at a time from the hangers (a customer may take one off meanwhile).
    std::set<std::string> worn, everWorn;
    bool carried = false;
    for (int step = 0; step < 360 && everWorn.size() < 3; ++step) {
        player->wait(0.5);
        const auto items = player->list();
        for (const auto& person : peopleOn(items)) carried |= person.role == "clerk" && carries(person);
        const auto now = clothesOnTheMannequin(items);
        if (now.size() > worn.size()) {
            EXPECT_EQ(now.size(), worn.size() + 1) << "pieces came on together";
            EXPECT_TRUE(carried) << "a piece came on without a clerk carrying it";
            carried = false;
        }
        worn = now;
        everWorn.insert(now.begin(), now.end());
    }
    if (everWorn.size() != 3) {
        std::string names;
        for (const auto& name : everWorn) names += " " + name;
        std::string carrying;
        for (const auto& person : peopleOn(player->list()))
            carrying += " " + person.role + ":" + std::to_string(person.animation);
        FAIL() << "the mannequin wore only" << names << "; people:" << carrying;
    }

    // Customers stop to look; one who rates it earns the shop gold and experience by the outfit's score, and takes
    // a piece off to try on; a clerk brings that piece again.
    const std::set<std::pair<std::string, std::string>> kRatings = {{"2", "4"}, {"4", "7"}, {"7", "10"}, {"10", "15"}};
    bool rated = false, replaced = false;
    std::optional<std::size_t> takenTo;  // what was left after a piece was taken
    for (int step = 0; step < 1200 && !replaced; ++step) {
        player->wait(0.5);
        const auto reports = server.requestsOf("saveactivity");
        for (std::size_t i = reportsBefore; i < reports.size() && !rated; ++i) {
            const auto exp = pairOf(reports[i], "exp");
            if (!exp || *exp == "0") continue;
            rated = true;
            EXPECT_TRUE(kRatings.count({pairOf(reports[i], "gold").value_or(""), *exp}))
                << "gold " << pairOf(reports[i], "gold").value_or("") << " and experience " << *exp;
        }
        const auto now = clothesOnTheMannequin(player->list());
        if (rated && !takenTo && now.size() < worn.size()) takenTo = now.size();
        if (takenTo && now.size() > *takenTo) replaced = true;
        worn = now;
    }
    EXPECT_TRUE(rated) << "nobody rated the outfit in 10 game minutes";
    EXPECT_TRUE(takenTo) << "nobody took a piece off";
    EXPECT_TRUE(replaced) << "the piece taken was not brought again";
    player->finish();
}

TEST_F(Characters, ACustomerWhoFindsTheOnlyFittingRoomTakenEightTimesGivesUpAndThePieceGoesBack) {
    enterTidyShop(plentyOfStock());
    // The shop's one fitting room is busy for 11 s with each buyer. A customer handed a piece meanwhile stands
    // holding it (animation 110) and tries again every half second; after the eighth try it gives up, mirrored
    // in animation 40, and the piece goes back onto the hangers.
    std::map<int, double> holdingSince;  // by slot
    std::optional<HangerGauge> gaugeBefore;
    bool gaveUp = false, stockedBack = false;
    for (double played = 0; played < 600 && !stockedBack; played += 0.5) {
        player->wait(0.5);
        const auto items = player->list();
        const auto gauge = hangerGauge(items);
        for (const auto& person : peopleOn(items)) {
            if (person.role != "customer") continue;
            if (person.animation == 110) {
                holdingSince.try_emplace(person.slot, played);
                continue;
            }
            const auto since = holdingSince.find(person.slot);
            if (person.animation == -40 && since != holdingSince.end()) {
                gaveUp = true;
                // Eight tries half a second apart, seen every half second.
                EXPECT_GE(played - since->second, 3.5);
                EXPECT_LE(played - since->second, 5.5);
                EXPECT_TRUE(shows(items, "b_bad"));
                stockedBack |= gauge && gaugeBefore && gauge->amount == gaugeBefore->amount + 1;
            }
            if (since != holdingSince.end()) holdingSince.erase(since);
        }
        gaugeBefore = gauge;
    }
    ASSERT_TRUE(gaveUp) << "no customer gave up waiting for the fitting room in 10 game minutes";
    EXPECT_TRUE(stockedBack) << "the piece given up did not go back onto the hangers";
    player->finish();
}

TEST_F(Characters, ASlackingClerkTappedApologisesForTenGoldAndOneCaughtAtAnotherGagAsksWhyForNothing) {
    enterTidyShop();
    const auto goldBefore = account("gold");
    bool sorry = false, why = false;
    for (int step = 0; step < 900 && !(sorry && why); ++step) {
        std::optional<Person> caught;
        bool paid = false;
        for (const auto& person : peopleOn(player->list())) {
            const int animation = std::abs(person.animation);
            const bool counter = person.role == "clerk", sewer = person.role == "sewer";
            const bool pays =
                (counter && kCounterGagsPaid.count(animation)) || (sewer && kSewingGagsPaid.count(animation));
            const bool asks =
                (counter && kCounterGagsUnpaid.count(animation)) || (sewer && kSewingGagsUnpaid.count(animation));
            if ((pays && !sorry) || (asks && !why)) caught = person, paid = pays;
        }
        if (!caught) {
            player->wait(1);
            continue;
        }
        const int paidBefore = paidTaps();
        player->tap(caught->item);
        // The clerk answers, cutting its gag short: a bow for the paid gags, "why" for the others. (The paid tap's
        // report holds the screen until the server answers.)
        bool answered = false, asked = false;
        std::string seen;  // the clerk's animations meanwhile
        for (int look = 0; look < 12 && !answered; ++look) {
            player->wait(0.25);
            const auto items = player->list();
            for (const auto& person : peopleOn(items)) {
                if (person.slot != caught->slot) continue;
                seen += " " + std::to_string(person.animation);
                answered |= std::abs(person.animation) == (caught->role == "clerk" ? 290 : 285);
            }
            asked = shows(items, "b_why");
        }
        if (!answered) {
            std::string people;
            for (const auto& person : peopleOn(player->list()))
                people +=
                    " " + person.role + "/" + std::to_string(person.slot) + ":" + std::to_string(person.animation);
            ADD_FAILURE() << caught->role << " " << caught->slot << " in animation " << caught->animation << ", then"
                          << seen << "; people:" << people;
        }
        EXPECT_EQ(asked, !paid) << caught->role << " in animation " << caught->animation;
        player->wait(2);
        EXPECT_EQ(paidTaps(), paidBefore + (paid ? 1 : 0)) << caught->role << " in animation " << caught->animation;
        (paid ? sorry : why) = true;
    }
    EXPECT_TRUE(sorry) << "no clerk was caught at a paid gag in 15 game minutes";
    EXPECT_TRUE(why) << "no clerk was caught at an unpaid gag in 15 game minutes";
    EXPECT_GE(account("gold"), goldBefore + 10);
    EXPECT_TRUE(settlesWithServerDuringTrade(30));
    player->finish();
}

TEST_F(Characters, TradeKeepsComingAndTheHudAgreesWithTheServer) {
    enter();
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
    enter();
    setAccount("stock", stock);
    // Back from the background the game asks for the hanger stock again.
    server.recorder().clear();
    player->background();
    player->wait(1);
    player->foreground();
    ASSERT_TRUE(playsUntilItAsksFor("hangerlist"));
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
