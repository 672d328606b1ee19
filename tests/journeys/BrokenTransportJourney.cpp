// A transport that fails: each request of the shop's load, a purchase and a layout save in turn meet a connection
// that drops, a server that stalls, an empty or half reply, an HTML error page or an error word. The player gets a
// popup or play goes on, never a dead screen; after signing in again the top bar, the stock and the layout are
// the server's, and nothing was paid twice.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "ShopJourneySupport.h"
#include "server/LocalServer.h"
#include "server/ProcedureTable.h"
#include "server/ReplyFaults.h"

namespace {
using journey::kLoadingScreen;

using server::ReplyFault;
using server::Service;
using shopjourney::shows;

using shopjourney::kPlantNumber;
// Long enough for many frames to pass waiting, shorter than the transport's own limit for one attempt.
constexpr std::chrono::milliseconds kStall{10'000};

struct FaultCase {
    const char* name;
    ReplyFault fault;
};

const FaultCase kFaults[] = {
    {"Dropped", ReplyFault::droppedConnection()}, {"Stalled", ReplyFault::delayed(kStall)},
    {"Empty", ReplyFault::emptyBody()},           {"Half", ReplyFault::truncatedBody()},
    {"HtmlPage", ReplyFault::httpStatus(502)},    {"ErrorWord", ReplyFault::errorWord()},
};

class BrokenTransport : public shopjourney::EstablishedShop, public ::testing::WithParamInterface<FaultCase> {
protected:
    void SetUp() override {
        EstablishedShop::SetUp();
        if (IsSkipped()) return;
        server.takeTodaysAttendance();
    }

    // The game either shows something that can be answered (a popup's button) or has handed the shop over; a
    // loading screen alone, or nothing that answers, is a dead screen.
    bool aliveAfterTheFault(double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.5) {
            const auto items = player->list();
            const bool loading = shows(items, kLoadingScreen);
            if (!loading && shows(items, "btn_menu")) return true;
            for (const char* button : {"Konfirmasi", "OK", "Ya", "Tutup"})
                if (shopjourney::labelShows(items, button)) return true;
            player->wait(0.5);
        }
        return false;
    }

    // Signs in again with a sound transport: the top bar shows the server's gold and cash, the hanger gauge its
    // stock, and the floor the server's pieces.
    void expectTheServersShopAfterSigningInAgain() {
        server.faults().clear();
        player->restartGame();
        waitForShop();
        EXPECT_TRUE(settlesWithServer(20));
        EXPECT_TRUE(shopjourney::labelShows(player->list(), std::to_string(account("cash"))))
            << "cash " << account("cash");
    }

    // Layout batches that the server carried out (a repeat answered from the stored reply is not carried out).
    std::int64_t appliedBatches() {
        std::int64_t applied = 0;
        for (const auto& request : server.requestsOf("batchshopdpset"))
            applied += request.outcome == "OK" && !request.repeated;
        return applied;
    }

    // Enters the shop soundly, then signs in again once for each request of the load whose place in the load has
    // this parity, with that request's reply broken.
    void breakEachRequestOfTheLoad(std::size_t parity) {
        const ReplyFault fault = GetParam().fault;
        enter();
        // The game requests of a sound load, in the order they first went out.
        std::vector<std::string> load;
        std::set<std::string> seen;
        for (const auto& request : server.recorder().requests(Service::Game))
            if (seen.insert(request.mode).second) load.push_back(request.mode);
        ASSERT_GE(load.size(), 5u);

        for (std::size_t i = parity; i < load.size(); i += 2) {
            const std::string& mode = load[i];
            SCOPED_TRACE(mode);
            server.faults().breakReply(Service::Game, mode, fault, 1);
            player->restartGame();
            EXPECT_TRUE(aliveAfterTheFault(90)) << "a dead screen after a broken \"" << mode << "\"\n"
                                                << player->errorOutput();
            server.faults().clear();
        }
        expectTheServersShopAfterSigningInAgain();
        player->finish();
    }
};

// The load's requests are taken in two halves (every other one), so that each test stays within its time.
TEST_P(BrokenTransport, EachEvenRequestOfTheLoad) {
    breakEachRequestOfTheLoad(0);
}
TEST_P(BrokenTransport, EachOddRequestOfTheLoad) {
    breakEachRequestOfTheLoad(1);
}

TEST_P(BrokenTransport, APurchase) {
    enter();
    const auto plants = storedPieces(kPlantNumber);
    placeNewPlant();
    server.faults().breakReply(Service::Game, "batchshopdpset", GetParam().fault, 1);
    player->tap("btn_furnish");
    player->tap("Beli");
    EXPECT_TRUE(player->isRunning());
    player->wait(std::chrono::duration<double>(kStall).count() + 5);
    player->list();  // still answering

    expectTheServersShopAfterSigningInAgain();
    // The shop trades meanwhile, so gold alone does not tell; the batches that the server applied do.
    const auto bought = storedPieces(kPlantNumber) - plants;
    EXPECT_TRUE(bought == 0 || bought == 1) << bought << " plants for one purchase";
    EXPECT_EQ(appliedBatches(), bought) << "paid for what was bought, once";
    player->finish();
}

TEST_P(BrokenTransport, ALayoutSave) {
    enter();
    const auto plants = storedPieces(kPlantNumber);
    ASSERT_GT(plants, 0);
    moveAPlant();
    server.faults().breakReply(Service::Game, "batchshopdpset", GetParam().fault, 1);
    player->closeShopEdit(std::chrono::duration<double>(kStall).count() + 5);
    player->list();

    expectTheServersShopAfterSigningInAgain();
    EXPECT_EQ(storedPieces(kPlantNumber), plants) << "a move neither loses nor copies a piece";
    EXPECT_LE(appliedBatches(), 1) << "one save, applied at most once";
    EXPECT_TRUE(player->sees("Furniture3304")) << "the floor shows the server's layout";
    player->finish();
}

INSTANTIATE_TEST_SUITE_P(EachFault, BrokenTransport, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
