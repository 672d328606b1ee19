// Answers that do not answer the request: a reply under another procedure's word or under a word no procedure
// has, junk, a MessagePack header that promises billions of elements, a handler that meets a value of the wrong
// type, and a purchase that the server turns down. Each ends, within a minute of game time, in a screen that
// answers (a notice or play); the program trips no sanitizer, and after the new sign-in that the notice leads to,
// the top bar, the stock and the floor are the server's.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "ShopJourneySupport.h"
#include "server/ReplyFaults.h"

namespace {
using journey::kLoadingScreen;

using server::ReplyFault;
using server::Service;
using shopjourney::labelShows;
using shopjourney::shows;

constexpr const char* kServiceUnstable = "Keadaan service saat ini tidak stabil. Mohon coba beberapa saat lagi.";
using shopjourney::kPlantNumber;
constexpr const char* kThreePieces = "3 set";  // the first count of a sewing card
constexpr double kAnswerWithin = 60;           // game seconds

struct AnswerCase {
    const char* name;
    ReplyFault fault;
};

// The reply replaced on its way back; the request itself is carried out by the server.
const AnswerCase kAnswers[] = {
    {"OtherWord", ReplyFault::otherWord("mmylist")},
    {"UnknownWord", ReplyFault::otherWord("nosuchword")},
    {"Junk", ReplyFault::replacedBody(std::string("\xc1junk\x00\xff", 7))},
    {"HugeArray", ReplyFault::replacedBody(std::string("\xdd\xff\xff\xff\xff", 5))},
    {"HugeMap", ReplyFault::replacedBody(std::string("\xdf\xff\xff\xff\xff", 5))},
};

// The same value with every member named `key`, at any depth, replaced.
server::Value withMember(const server::Value& value, const std::string& key, const server::Value& by) {
    if (const auto* map = std::get_if<server::ValueMap>(&value.storage())) {
        server::ValueMap copy;
        for (const auto& [name, member] : *map) copy.emplace_back(name, name == key ? by : withMember(member, key, by));
        return copy;
    }
    if (const auto* list = std::get_if<server::ValueList>(&value.storage())) {
        server::ValueList copy;
        for (const auto& element : *list) copy.push_back(withMember(element, key, by));
        return copy;
    }
    return value;
}

class BrokenAnswers : public shopjourney::EstablishedShop {
protected:
    void SetUp() override {
        EstablishedShop::SetUp();
        if (IsSkipped()) return;
        server.takeTodaysAttendance();
    }

    // Something that answers within the game time: a notice's button, or the shop handed over to play.
    bool answersWithin(double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.5) {
            const auto items = player->list();
            if (labelShows(items, kServiceUnstable)) return true;
            if (!shows(items, kLoadingScreen) && shows(items, "btn_menu")) return true;
            player->wait(0.5);
        }
        return false;
    }

    void expectNoSanitizerReport() {
        const std::string output = player->errorOutput();
        EXPECT_EQ(output.find("runtime error:"), std::string::npos) << output;
        EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
    }

    // The notice of a failed answer, within a minute; its OK goes back to the title and signs in again. Before
    // that, `meanwhile` may change the server's copy, which the new sign-in then shows.
    void expectTheNoticeAndSignInAgain(const std::string& what, const std::function<void()>& meanwhile = {}) {
        bool shown = false;
        for (double waited = 0; waited < kAnswerWithin && !shown; waited += 0.5) {
            shown = player->sees(kServiceUnstable);
            if (!shown) player->wait(0.5);
        }
        ASSERT_TRUE(shown) << "no notice after " << what << "\n" << player->errorOutput();
        if (meanwhile) meanwhile();
        player->wait(1);
        player->tap("Konfirmasi");
        player->expect(kLoadingScreen);
        waitForShop();
    }

    // The top bar shows the server's gold, cash and stock, and the floor its plants.
    void expectTheServersShop(const std::string& what) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(settlesWithServer(20));
        const auto items = player->list();
        EXPECT_TRUE(labelShows(items, std::to_string(account("cash")))) << "cash " << account("cash");
        int plants = 0;
        for (const auto& item : items) plants += item.isNamed(shopjourney::kPlantPicture);
        EXPECT_EQ(plants, storedPieces(kPlantNumber)) << "plants on the floor";
        expectNoSanitizerReport();
    }

    // The panel of the machine whose clerk waits at it; after a sign-in the clerk may still be on the way there.
    void openTheSewingPanel() {
        const auto seated = [&] {
            for (const auto& person : shopjourney::peopleOn(player->list()))
                if (person.role == "sewer") return person.animation == 105 || person.animation == 285;
            return false;
        };
        for (int step = 0; step < 40 && !seated(); ++step) player->wait(0.5);
        ASSERT_TRUE(shopjourney::openSewing(*player)) << "no sewing clerk on the floor";
    }

    void openMenu(const char* button) {
        player->tap("btn_menu");
        player->wait(0.5);
        player->tap(button);
        player->wait(1);
    }

public:
    // The purchase flows: each opens its screen, arms the fault on its request's word and makes the purchase.
    void learnALicence(const ReplyFault& fault) {
        openMenu("menu_3");
        player->expect("license_title");
        player->wait(1);
        // A licence still to learn: the first cards are those learnt already once a round has learnt one.
        for (int drag = 0; drag < 18 && !player->sees("Belajar"); ++drag) {
            drag < 6 ? player->drag(400, 120, 100, 120) : player->drag(100, 120, 400, 120);
            player->wait(1);
        }
        player->tap("Belajar");
        player->expect("Tidak");
        server.faults().breakReply(Service::Game, "addlicense", fault, 1);
        player->tap("Ya");
    }
    void buyTodaysMaterial(const ReplyFault& fault) {
        openMenu("menu_1");
        player->expect("title_mtrl");
        player->tap("npc_box");
        player->expect("Beli");
        server.faults().breakReply(Service::Game, "mpurchase", fault, 1);
        player->tap("Beli");
    }
    void buyAPlant(const ReplyFault& fault) {
        placeNewPlant();
        player->tap("btn_furnish");
        server.faults().breakReply(Service::Game, "batchshopdpset", fault, 1);
        player->tap("Beli");
    }
    void saveAMovedPlant(const ReplyFault& fault) {
        moveAPlant();
        server.faults().breakReply(Service::Game, "batchshopdpset", fault, 1);
        player->closeShopEdit(0);
    }
    // Three pieces at the machine whose clerk waits at it: the pieces are made about ten seconds later, and only
    // then is the production reported, with the action points it spent.
    void sewThreePieces(const ReplyFault& fault) {
        openTheSewingPanel();
        player->tap("box_mishin");
        player->expect(kThreePieces);
        player->wait(1);
        server.faults().breakReply(Service::Game, "product", fault, 1);
        player->tap(kThreePieces);
    }
    // An order accepted and sewn from the tab of accepted orders: that production is reported as it starts.
    void sewAnOrder(const ReplyFault& fault) {
        player->acceptTheFirstOrder();
        player->tap(462, 302);  // the order panel's close button
        player->wait(1.5);
        // The next orders ask over the floor, which takes no taps meanwhile: they are turned down.
        for (int order = 0; order < 4 && player->sees("Tolak"); ++order) {
            player->wait(1);
            player->tap("Tolak");
            player->wait(1);
        }
        openTheSewingPanel();
        player->tap("mannequin_tab07");
        player->expect("Produksi");
        player->wait(0.5);
        server.faults().breakReply(Service::Game, "product", fault, 1);
        player->tap("Produksi");
    }
    // The flows that pay nothing: an accepted order and the load of a friend's shop.
    void acceptAnOrder(const ReplyFault& fault) {
        player->openOrderPanel("Terima");
        server.faults().breakReply(Service::Game, "receiveorder", fault, 1);
        player->tap("Terima");
    }
    void visitAFriend(const ReplyFault& fault) {
        player->tap("btn_friend");
        player->expect("Sari");
        player->wait(2);
        // The friend's shop is loaded as the player's own is, by its sign-in reply.
        server.faults().breakReply(Service::Game, "uinfo", fault, 1);
        player->tap("Sari");
    }
};

// --- the load ---

class BrokenLoadAnswers : public BrokenAnswers, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(BrokenLoadAnswers, EachRequestOfTheLoadEndsInANoticeOrPlay) {
    enter();
    for (const char* word : {"makeloginkey", "init", "uinfo", "stafflist", "hangerlist"}) {
        SCOPED_TRACE(word);
        server.faults().breakReply(Service::Game, word, GetParam().fault, 1);
        player->restartGame();
        EXPECT_TRUE(answersWithin(kAnswerWithin)) << "a dead screen after a broken \"" << word << "\"\n"
                                                  << player->errorOutput();
        expectNoSanitizerReport();
        server.faults().clear();
    }
    player->restartGame();
    waitForShop();
    expectTheServersShop("after a sound sign-in");
    player->finish();
}

INSTANTIATE_TEST_SUITE_P(EachKind, BrokenLoadAnswers, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

// A handler that stops on a value of the wrong type is a failed answer too: the popularity as an integer, where
// the sign-in reads only a real.
TEST_F(BrokenAnswers, ASignInWhoseHandlerStopsOnAWrongTypeEndsInANotice) {
    auto& procedures = server.local().gameProcedures();
    const server::GameProcedure sound = *procedures.find("uinfo");
    // Only the first sign-in's answer; the server is not changed while the game talks to it.
    auto broken = std::make_shared<std::atomic<int>>(1);
    procedures.replace(
        "uinfo", {.handler = [sound, broken](const server::GameRequest& request, server::ProcedureContext& context) {
            server::GameReply reply = sound.handler(request, context);
            if (broken->fetch_sub(1) > 0)
                for (auto& [name, member] : reply.members) member = withMember(member, "pop_point", server::Value(7));
            return reply;
        }});
    journey::PlayerOptions options{.shop = journey::Shop::Established, .allowMissingResources = true};
    player = std::make_unique<journey::Player>(server, options);
    bool shown = false;
    for (double waited = 0; waited < 2 * kAnswerWithin && !shown; waited += 0.5) {
        shown = player->sees(kServiceUnstable);
        if (!shown) player->wait(0.5);
    }
    EXPECT_TRUE(shown) << "the loading screen stays\n" << player->errorOutput();
    expectNoSanitizerReport();
    player->restartGame();
    waitForShop();
    expectTheServersShop("after a sound sign-in");
    player->finish();
}

// An "OK" that its handler cannot read is a failed answer: a learnt licence whose reply lost its level totals
// leaves the book for the notice, and the new sign-in shows what the server charged.
TEST_F(BrokenAnswers, ALicenceAnsweredWithoutItsTotalsEndsInTheNotice) {
    enter();
    learnALicence(ReplyFault::mangled(ReplyFault::Mangling::MissingKey, 0).at("checklevel"));
    expectTheNoticeAndSignInAgain("a licence answered without \"checklevel\"");
    server.faults().clear();
    expectTheServersShop("after the new sign-in");
    player->finish();
}

// --- the purchases ---

struct FlowCase {
    const char* name;
    void (BrokenAnswers::*buy)(const ReplyFault&);
    bool pays;  // a purchase, which the server may also turn down
};

class BrokenPurchaseAnswers : public BrokenAnswers, public ::testing::WithParamInterface<FlowCase> {};

// The kinds of answer that each purchase meets, one after the other in one session: the answers replaced on the
// way back, and the server's own refusal (nothing paid, nothing stored).
std::vector<AnswerCase> answersTo(const FlowCase& flow) {
    std::vector<AnswerCase> all(std::begin(kAnswers), std::end(kAnswers));
    if (flow.pays) all.push_back({"Refused", ReplyFault::refused("DB_ERROR")});
    return all;
}

TEST_P(BrokenPurchaseAnswers, EndInANoticeAndTheNextSignInShowsTheServersShop) {
    enter();
    for (const AnswerCase& answer : answersTo(GetParam())) {
        SCOPED_TRACE(answer.name);
        const auto plants = storedPieces(kPlantNumber);
        const auto stored = [&](const char* field) {
            return server
                .queryText("SELECT json_extract(state, '$." + std::string(field) + "') FROM shops WHERE " +
                           std::string(journey::kPlayersShop))
                .value_or("[]");
        };
        const std::string layout = stored("furniture"), orders = stored("orders");
        (this->*GetParam().buy)(answer.fault);
        // The next round finds the floor and the orders of the first: a plant bought now would stand where the
        // next one is put down, and an order accepted now could not be accepted again.
        const bool refused = answer.fault.kind == ReplyFault::Kind::Refused;
        std::int64_t plantsStored = -1;
        expectTheNoticeAndSignInAgain(std::string(GetParam().name) + " answered " + answer.name, [&] {
            plantsStored = storedPieces(kPlantNumber);  // the request has been answered
            setAccount("furniture", layout);
            setAccount("orders", orders);
        });
        server.faults().clear();
        expectTheServersShop(answer.name);
        if (refused) {
            EXPECT_EQ(plantsStored, plants) << "a refused purchase stores nothing";
        }
    }
    player->finish();
}

INSTANTIATE_TEST_SUITE_P(EachFlow, BrokenPurchaseAnswers,
                         ::testing::Values(FlowCase{"Licence", &BrokenAnswers::learnALicence, true},
                                           FlowCase{"Material", &BrokenAnswers::buyTodaysMaterial, true},
                                           FlowCase{"DecorationBuy", &BrokenAnswers::buyAPlant, true},
                                           FlowCase{"DecorationSave", &BrokenAnswers::saveAMovedPlant, false},
                                           FlowCase{"Order", &BrokenAnswers::acceptAnOrder, false},
                                           FlowCase{"Sewing", &BrokenAnswers::sewThreePieces, true},
                                           FlowCase{"SewingAnOrder", &BrokenAnswers::sewAnOrder, true},
                                           FlowCase{"FriendVisit", &BrokenAnswers::visitAFriend, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
