// The visitors who come into the shop for the player rather than for the clothes: the courier who brings a placed
// order home or picks a made one up, and the popular designer with the mystery boxes. Each walks in, stands at a free
// spot until the player taps it, and walks out once its window is done.
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ShopJourneySupport.h"

namespace shopjourney {
namespace {

bool walking(int animation) {
    const int a = std::abs(animation);
    return a <= 4 || (a >= 30 && a <= 34) || (a >= 35 && a <= 39) || (a >= 60 && a <= 64);
}

class Visitors : public EstablishedShop {
protected:
    // Enters, changes the server's copy, and comes back: the second entry finds the shop clean (dust would take the
    // taps) and reads what was changed.
    void enterAgainAfter(const std::function<void()>& change) {
        enter();
        setAccount("sold_away", "0");
        if (change) change();
        player->restartGame();
        waitForShop();
        server.recorder().clear();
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

    std::optional<Person> visitor(const std::string& role) {
        for (const auto& person : peopleOn(player->list()))
            if (person.role == role) return person;
        return std::nullopt;
    }

    // Follows the visitor of that role from its first sight until it stands still in `waiting`: it has walked
    // on the way. Fails when it never comes or never stops.
    std::optional<Person> walksInAndWaits(const std::string& role, int waiting) {
        bool walked = false;
        for (int step = 0; step < 180; ++step) {
            if (const auto seen = visitor(role)) {
                walked |= walking(seen->animation);
                if (std::abs(seen->animation) == waiting) {
                    EXPECT_TRUE(walked) << "the " << role << " stood at its spot without walking there";
                    return seen;
                }
            }
            player->wait(0.5);
        }
        ADD_FAILURE() << "no " << role << " came to wait in animation " << waiting;
        return std::nullopt;
    }

    // After its window is done the visitor walks out through the door and is gone from the floor.
    void walksOut(const std::string& role) {
        bool walked = false;
        for (int step = 0; step < 120; ++step) {
            const auto seen = visitor(role);
            if (!seen) {
                EXPECT_TRUE(walked) << "the " << role << " vanished without walking out";
                return;
            }
            walked |= walking(seen->animation);
            player->wait(1);
        }
        ADD_FAILURE() << "the " << role << " is still in the shop two minutes later";
    }

    // Waiting at its spot the visitor stays there, whatever the time.
    void staysPut(const Person& waiting, double seconds) {
        player->wait(seconds);
        const auto later = visitor(waiting.role);
        ASSERT_TRUE(later) << "the " << waiting.role << " left untapped";
        EXPECT_EQ(later->animation, waiting.animation);
        EXPECT_NEAR(later->item.x, waiting.item.x, 1);
        EXPECT_NEAR(later->item.y, waiting.item.y, 1);
    }
};

TEST_F(Visitors, TheDesignerComesWhenTheServerSendsHimWaitsForATapAndLeavesAfterTheBoxes) {
    server.setOption("designer visits", "1");
    enterAgainAfter({});
    const auto designer = walksInAndWaits("designer", 65);
    ASSERT_TRUE(designer);
    staysPut(*designer, 20);
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(server.requestsOf("savepopdesigner").empty());

    const auto standing = visitor("designer");
    player->tap(standing->item);
    player->expect("title_mbox");
    player->wait(1);
    // A second look at the designer while the boxes are open does not send him off; the close button does.
    EXPECT_TRUE(visitor("designer"));
    player->tap(462, 302);
    ASSERT_TRUE(server.waitForRequest("savepopdesigner"));
    walksOut("designer");

    // He comes once a stay: asking for the shop again on the way back from the background brings nobody.
    server.recorder().clear();
    player->background();
    player->wait(1);
    player->foreground();
    ASSERT_TRUE(playsUntilItAsksFor("hangerlist"));
    player->wait(20);
    EXPECT_FALSE(visitor("designer"));

    // He has been today: the next sign-in brings nobody.
    player->restartGame();
    waitForShop();
    player->wait(30);
    EXPECT_FALSE(visitor("designer"));
    player->finish();
}

TEST_F(Visitors, WithoutTheServersWordNoDesignerComes) {
    enterAgainAfter({});
    player->wait(60);
    EXPECT_FALSE(visitor("designer"));
    player->finish();
}

TEST_F(Visitors, TheCourierOfAFinishedPlacedOrderWaitsForATapAndLeavesOnceTheClothesAreTaken) {
    enterAgainAfter([this] {
        // The player ordered two sets of licence 0 from a friend, who finished them an hour ago.
        const auto own = server.queryInteger("SELECT min(user_id) FROM accounts");
        const std::time_t finished = std::time_t(server.clock().now() - 3600);
        std::tm parts{};
        gmtime_r(&finished, &parts);
        char date[16];
        std::strftime(date, sizeof date, "%y%m%d%H%M%S", &parts);
        setAccount("orders", R"([{"placed":true,"hours":4,"row":[95001,"3",")" + std::to_string(own.value_or(0)) +
                                 R"(","999999","0","2","","200","20","1","1","1","","",")" + date +
                                 R"(","1","Mira","1004"]}])");
        // Bare hangers, so that nothing is sold meanwhile: what hangs afterwards is what the courier brought.
        setAccount("stock", "[]");
    });
    const auto courier = walksInAndWaits("courier", 110);
    ASSERT_TRUE(courier);
    staysPut(*courier, 20);
    ASSERT_FALSE(HasFailure());

    // Decoration mode clears the floor of people, the courier too; the next reading of the orders brings a new one.
    player->openShopEdit();
    EXPECT_FALSE(visitor("courier"));
    player->closeShopEdit();
    server.recorder().clear();
    player->tap("Image_UI_main/phone/order.png");
    ASSERT_TRUE(server.waitForRequest("orderlist"));
    player->wait(2);
    player->tap(462, 302);  // the close button of the order panel
    ASSERT_TRUE(walksInAndWaits("courier", 110)) << "the courier sent out by decoration mode never came back";

    const auto standing = visitor("courier");
    player->tap(standing->item);
    player->expect("Terima semua");
    player->wait(1);
    player->tap("Terima semua");
    ASSERT_TRUE(server.waitForRequest("confirmcomplete"));
    for (int i = 0; i < 50 && serverStock() != 2; ++i) player->wait(0.2);
    EXPECT_EQ(serverStock(), 2);
    walksOut("courier");
    player->finish();
}

TEST_F(Visitors, ThePickUpCourierOfAMadeOrderWaitsForATapAndLeavesCarryingTheParcel) {
    enterAgainAfter([this] {
        // A customer of the town (orderer 2) ordered two sets of licence 0, which the player has sewn.
        const auto own = server.queryInteger("SELECT min(user_id) FROM accounts");
        setAccount("orders", R"([{"placed":false,"hours":4,"row":[95002,"3","2",")" + std::to_string(own.value_or(0)) +
                                 R"(","0","2","","200","20","0","1","1","","","","1","Nina","999999"]}])");
    });
    const auto courier = walksInAndWaits("courier", 65);
    ASSERT_TRUE(courier);
    staysPut(*courier, 20);
    ASSERT_FALSE(HasFailure());

    const auto standing = visitor("courier");
    player->tap(standing->item);
    player->expect("Kirim semua");
    player->wait(1);
    player->tap("Kirim semua");
    const auto sent = server.waitForRequest("confirmcomplete");
    ASSERT_TRUE(sent);
    EXPECT_EQ(pairOf(*sent, "type").value_or(""), "receive");
    // It goes with the parcel in its arms.
    bool carrying = false;
    for (int step = 0; step < 20 && !carrying; ++step) {
        player->wait(0.5);
        const auto seen = visitor("courier");
        const int a = seen ? std::abs(seen->animation) : -1;
        carrying = a >= 30 && a <= 34;
    }
    EXPECT_TRUE(carrying) << "the courier does not carry the parcel away";
    walksOut("courier");
    player->finish();
}

}  // namespace
}  // namespace shopjourney
