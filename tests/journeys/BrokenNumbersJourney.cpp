// Numbers from the server that the game cannot use: a count at a 32-bit or 64-bit limit, a negative stock, a
// catalogue number that names no item, a member that holds a number left out. Each is aimed at one reply of the
// load or of a purchase; the game ends in play or in a popup within a minute, no sanitizer stops it, and after a
// new sign-in with sound replies the top bar shows what the server holds.
#include <gtest/gtest.h>

#include <string>

#include "ShopJourneySupport.h"
#include "server/LocalServer.h"
#include "server/ProcedureTable.h"
#include "server/ReplyFaults.h"

namespace {
using journey::kLoadingScreen;

using server::ReplyFault;
using server::Service;
using shopjourney::labelShows;
using shopjourney::shows;
using Mangling = ReplyFault::Mangling;

enum class Flow {
    Load,      // the shop's load
    Purchase,  // a decoration bought in the furniture shop
};

struct NumberCase {
    const char* name;
    Flow flow;
    // Either a change of what the server holds before the load (an SQL statement over the player's shop)...
    const char* stored = nullptr;
    // ...or one member of the replies of a procedure changed on the wire.
    const char* procedure = nullptr;
    const char* key = nullptr;
    Mangling mangling = Mangling::OutOfRange;
};

const NumberCase kCases[] = {
    {"SewingMachineNumberedAtTheLimit", Flow::Load,
     "json_insert(state, '$.furniture[#]', json('[12,40,2147483647,11,1,0,0]'))"},
    {"HangerStockAtBothLimits", Flow::Load,
     "json_set(state, '$.stock', json('[[0,2147483647],[1,2147483647],[2,-2147483648]]'))"},
    {"SignInWithoutCash", Flow::Load, nullptr, "uinfo", "cash", Mangling::MissingNumber},
    {"SignInMoneyOutOfRange", Flow::Load, nullptr, "uinfo", "user", Mangling::OutOfRange},
    {"LayoutNumberOutOfRange", Flow::Load, nullptr, "uinfo", "furniture_map", Mangling::OutOfRange},
    {"MachineRecordOutOfRange", Flow::Load, nullptr, "uinfo", "machine", Mangling::OutOfRange},
    {"HangerStockOutOfRange", Flow::Load, nullptr, "hangerlist", "data", Mangling::OutOfRange},
    {"PurchaseWithoutCash", Flow::Purchase, nullptr, "batchshopdpset", "cash", Mangling::MissingNumber},
    {"PurchaseGoldOutOfRange", Flow::Purchase, nullptr, "batchshopdpset", "gold", Mangling::OutOfRange},
    {"PurchaseRecordOutOfRange", Flow::Purchase, nullptr, "batchshopdpset", "info", Mangling::OutOfRange},
};

class BrokenNumbers : public shopjourney::EstablishedShop, public ::testing::WithParamInterface<NumberCase> {
protected:
    void SetUp() override {
        EstablishedShop::SetUp();
        if (IsSkipped()) return;
        server.takeTodaysAttendance();
    }

    void breakReplies() {
        const NumberCase& c = GetParam();
        if (!c.procedure) return;
        // Every reply of the procedure, each changed its own way, until the faults are cleared.
        server.faults().breakReply(Service::Game, c.procedure, ReplyFault::mangled(c.mangling, 7).at(c.key));
    }

    // Play, or something that can be answered (a popup's button); a loading screen alone is a dead screen.
    bool aliveWithin(double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.5) {
            if (!player->isRunning()) return false;
            const auto items = player->list();
            if (!shows(items, kLoadingScreen) && shows(items, "btn_menu")) return true;
            for (const char* button : {"Konfirmasi", "OK", "Ya", "Tutup"})
                if (labelShows(items, button)) return true;
            player->wait(0.5);
        }
        return false;
    }

    // With sound replies the top bar shows the server's gold and cash.
    void expectTheServersMoneyAfterSigningInAgain() {
        server.faults().clear();
        player->restartGame();
        waitForShop();
        for (int i = 0; i < 40 && !showsTheServersMoney(); ++i) player->wait(0.5);
        EXPECT_TRUE(showsTheServersMoney()) << "gold " << account("gold") << ", cash " << account("cash");
    }
    bool showsTheServersMoney() {
        const auto items = player->list();
        return labelShows(items, std::to_string(account("gold"))) && labelShows(items, std::to_string(account("cash")));
    }

    // A total the top bar could only show from a number taken as it came: -1, or a limit of 32 bits.
    bool showsAnImpossibleTotal() {
        for (const char* text : {"-1", "4294967295", "2147483647", "-2147483648", "4294967296"})
            if (labelShows(player->list(), text)) {
                ADD_FAILURE() << "the top bar shows " << text;
                return true;
            }
        return false;
    }

    void buyAPlant() {
        placeNewPlant();
        breakReplies();
        player->tap("btn_furnish");
        player->tap("Beli");
    }
};

TEST_P(BrokenNumbers, EndInAWorkingScreenAndTheServersMoneyAfterANewSignIn) {
    const NumberCase& c = GetParam();
    enter();
    if (c.flow == Flow::Load) {
        if (c.stored) {
            auto transaction = server.database().begin();
            transaction.execute(std::string("UPDATE shops SET state = ") + c.stored + " WHERE " +
                                journey::kPlayersShop);
            transaction.commit();
        }
        breakReplies();
        player->restartGame();
        player->expect(kLoadingScreen);
    } else {
        buyAPlant();
        player->wait(2);
        player->closeShopEdit(0);
    }
    EXPECT_TRUE(aliveWithin(60)) << "no play and no popup\n" << player->errorOutput();
    ASSERT_TRUE(player->isRunning()) << player->errorOutput();
    EXPECT_FALSE(showsAnImpossibleTotal());

    expectTheServersMoneyAfterSigningInAgain();
    player->finish();
}

INSTANTIATE_TEST_SUITE_P(EachNumber, BrokenNumbers, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
