// The staff panel and the dressing room after each refusal that the server can give: the panel shows what it
// shows of it, goes on working, closes, and nothing is charged. Each journey meets the refusals of one request in
// a row, the way a player who tries again meets them.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CleanShopJourney.h"
#include "server/Database.h"
#include "server/ReplyFaults.h"
#include "support/GameServer.h"
#include "support/Player.h"

namespace {
using journey::kPlayersShop;

using server::ReplyFault;
using server::Service;

constexpr const char* kStaffTab = "title_employee_01";  // the staff tab's title; the hiring tabs have another
constexpr const char* kGeneralError = ReplyFault::kDefaultErrorWord;
// The third card is Andrew's, a sales clerk: its clerk, tailor and dismiss icons.
constexpr float kAndrewClerkX = 354, kAndrewTailorX = 399, kAndrewDismissX = 444, kIconY = 54;
// The owner's card is the first of the staff panel; its dress icon stands near its top right.
constexpr float kOwnerDressX = 134, kOwnerDressY = 198;
// The cells of the dressing room's list: two rows, 106 points a column.
constexpr float kFirstCellX = 63, kTopRowY = 177, kBottomRowY = 59, kColumn = 106;

// One refusal: the word the server answers with and what makes it answer so, done just before the last tap.
struct Refusal {
    const char* word;
    std::function<void()> arrange;
};

class FloorRefusals : public journey::CleanShopJourney {
protected:
    void execute(const std::string& sql, const std::string& value = {}) {
        auto transaction = server.database().begin();
        if (value.empty())
            transaction.execute(sql);
        else
            transaction.execute(sql, value);
        transaction.commit();
    }
    void setShop(const std::string& path, const std::string& json) {
        execute("UPDATE shops SET state = json_set(state, '$." + path + "', json(?1)) WHERE " + kPlayersShop, json);
    }
    void addStaff(const std::string& member) {
        execute(
            "UPDATE shops SET state = json_insert(state, '$.staff[#]', json(?1)) WHERE " + std::string(kPlayersShop),
            member);
    }
    // The server turns the next request of this mode down with the word, storing nothing of it.
    std::function<void()> refuse(const char* mode, const char* word) {
        return [this, mode, word] { server.faults().breakReply(Service::Game, mode, ReplyFault::refused(word), 1); };
    }

    std::int64_t account(const std::string& field) {
        return server.queryInteger("SELECT json_extract(state, '$." + field + "') FROM shops WHERE " + kPlayersShop)
            .value_or(-1);
    }
    std::string shopText(const std::string& path) {
        return server.queryText("SELECT json_extract(state, '$." + path + "') FROM shops WHERE " + kPlayersShop)
            .value_or("");
    }
    std::string staffIds() {
        return server
            .queryText(
                "SELECT group_concat(json_extract(m.value, '$[0]'), ',') FROM shops, "
                "json_each(shops.state, '$.staff') AS m WHERE " +
                std::string(kPlayersShop))
            .value_or("");
    }

    // The request of this mode that follows the `before` already recorded, with the server's answer to it.
    server::RecordedRequest nextRequest(const char* mode, std::size_t before) {
        for (int i = 0; i < 600 && server.requestsOf(mode).size() <= before; ++i) player->wait(0.1);
        const auto sent = server.requestsOf(mode);
        if (sent.size() <= before) {
            ADD_FAILURE() << "no " << mode << " was sent";
            return {};
        }
        return sent.back();
    }

    void openStaffPanel() {
        player->tap("btn_menu");
        player->tap("menu_4");
        player->expect(kStaffTab);
        player->wait(1);  // the panel slides in
    }
    // The list is dragged to the first open slot, which leads to hiring.
    void tapOpenSlot() {
        player->drag(400, 140, 100, 140);
        player->tap("label_hire");
    }
    void closeStaffPanel() {
        player->tap("btn_x");
        player->expect("btn_menu");
        EXPECT_FALSE(player->sees(kStaffTab));
    }
};

TEST_F(FloorRefusals, AnNpcHireThatIsRefusedChargesNothingAndTheStaffTabComesBack) {
    enterCleanShop();
    const std::string staff = staffIds();
    const Refusal refusals[] = {
        {"NOT_ENOUGH_CASH", [this] { setShop("cash", "5"); }},
        {kGeneralError, refuse("hirestaff", kGeneralError)},
        // Vincent was hired meanwhile from another device of the player.
        {"ALREADY_HIRED", [this] { addStaff(R"(["33","Vincent",0,"50^50^^^^^^^^50^51^^^",1])"); }},
    };
    openStaffPanel();
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.word);
        tapOpenSlot();
        player->expect("Teman");
        player->tap("Orang");
        player->expect("pic_npc_7");
        player->tap("pic_npc_7");
        player->expect("Ingin mempekerjakan Vincent sebagai karyawan?");
        const std::size_t sent = server.requestsOf("hirestaff").size();
        refusal.arrange();
        const std::int64_t cash = account("cash");
        const std::string before = staffIds();
        player->tap("Mempekerjakan");
        EXPECT_EQ(nextRequest("hirestaff", sent).outcome, refusal.word);
        // The staff lists that follow the answer build the staff tab again.
        player->expect(kStaffTab);
        player->wait(1);
        EXPECT_EQ(account("cash"), cash);
        EXPECT_EQ(staffIds(), before);
        setShop("cash", "200");
    }
    EXPECT_EQ(staffIds(), staff + ",33");
    closeStaffPanel();
}

TEST_F(FloorRefusals, AnEventNpcHireThatIsRefusedReturnsToTheStaffTabOrClosesWhenTheEventIsOver) {
    enterCleanShop([this] { server.setOption("staff event", "1"); });
    const std::string staff = staffIds();
    const std::int64_t cash = account("cash");
    const Refusal refusals[] = {
        {"NOT_ENOUGH_CASH", [this] { setShop("cash", "5"); }},
        {kGeneralError, refuse("hirestaff", kGeneralError)},
        {"INVALID_DATE", [this] { execute("DELETE FROM server_options WHERE name = 'staff event'"); }},
    };
    openStaffPanel();
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.word);
        tapOpenSlot();
        player->expect("Silakan pilih orang yang akan dipekerjakan.");
        player->tap("npc_39");
        player->expect("Ingin mempekerjakan Rosh sebagai karyawan?");
        const std::size_t sent = server.requestsOf("hirestaff").size();
        refusal.arrange();
        player->tap("Mempekerjakan");
        EXPECT_EQ(nextRequest("hirestaff", sent).outcome, refusal.word);
        if (std::string_view(refusal.word) == "INVALID_DATE") {
            // The event is over: the staff panel closes and says so.
            player->expect("Periode event sudah berakhir.");
            player->tap("Konfirmasi");
            player->expect("btn_menu");
            EXPECT_FALSE(player->sees(kStaffTab));
        } else {
            player->expect(kStaffTab);
            player->wait(1);
            EXPECT_FALSE(player->sees("Silakan pilih orang yang akan dipekerjakan."));
        }
        EXPECT_EQ(staffIds(), staff);
        setShop("cash", std::to_string(cash));
    }
    EXPECT_EQ(account("cash"), cash);
    // The HUD works again: the staff panel opens, and closes.
    openStaffPanel();
    closeStaffPanel();
}

TEST_F(FloorRefusals, AFriendHireThatIsRefusedLeavesTheStaffAsTheServerHasIt) {
    enterCleanShop();
    const std::string staff = staffIds();
    const std::int64_t cash = account("cash");
    struct FriendRefusal {
        const char* friendName;
        Refusal refusal;
    };
    const FriendRefusal refusals[] = {
        {"Sari", {kGeneralError, refuse("hirestaff", kGeneralError)}},
        // Dewi was hired meanwhile from another device.
        {"Dewi", {"ALREADY_HIRED", [this] { addStaff(R"(["310002","Dewi",0,"1^1^^^^^^^^1^22^^^",0])"); }}},
    };
    openStaffPanel();
    for (const auto& [friendName, refusal] : refusals) {
        SCOPED_TRACE(refusal.word);
        tapOpenSlot();
        player->expect(friendName);
        const std::size_t sent = server.requestsOf("hirestaff").size();
        refusal.arrange();
        const std::string before = staffIds();
        player->tap(friendName);
        EXPECT_EQ(nextRequest("hirestaff", sent).outcome, refusal.word);
        player->expect(kStaffTab);
        player->wait(1);
        EXPECT_EQ(staffIds(), before);
    }
    EXPECT_EQ(staffIds(), staff + ",310002");
    EXPECT_EQ(account("cash"), cash);
    // The hired friend is on the panel now, and no longer among those offered.
    tapOpenSlot();
    player->expect("Sari");
    EXPECT_FALSE(player->sees("Dewi"));
    player->tap("btn_x");
    player->expect(kStaffTab);
    closeStaffPanel();
}

TEST_F(FloorRefusals, AJobChangeOrADismissalThatIsRefusedKeepsTheMemberAndThePanelGoesOn) {
    enterCleanShop();
    openStaffPanel();

    // A new job that the server does not take: the card keeps it until the panel closes, the server does not.
    const std::size_t saved = server.requestsOf("savestaff").size();
    refuse("savestaff", kGeneralError)();
    player->tap(kAndrewTailorX, kIconY);
    if (player->sees("Keadaan asisten tidak bisa dirubah sewaktu produksi baju."))
        GTEST_SKIP() << "a machine sews in this shop";
    EXPECT_EQ(nextRequest("savestaff", saved).outcome, kGeneralError);
    player->wait(1);
    EXPECT_EQ(shopText("staff[2][2]"), "0");
    // The card still answers: back to a sales clerk, which the server takes.
    player->tap(kAndrewClerkX, kIconY);
    EXPECT_EQ(nextRequest("savestaff", saved + 1).outcome, "OK");
    EXPECT_EQ(shopText("staff[2][2]"), "0");

    const std::string staff = staffIds();
    const Refusal refusals[] = {
        {kGeneralError, refuse("kickstaff", kGeneralError)},
        // Andrew left meanwhile, dismissed from another device.
        {"NOT_EXIST_STAFF",
         [this] {
             execute("UPDATE shops SET state = json_remove(state, '$.staff[2]') WHERE " + std::string(kPlayersShop));
         }},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.word);
        player->tap(kAndrewDismissX, kIconY);
        player->expect("Yakin ingin memecat karyawan?");
        const std::size_t sent = server.requestsOf("kickstaff").size();
        refusal.arrange();
        const std::string before = staffIds();
        player->tap("Ya");
        EXPECT_EQ(nextRequest("kickstaff", sent).outcome, refusal.word);
        player->expect(kStaffTab);
        player->wait(1);
        EXPECT_EQ(staffIds(), before);
    }
    EXPECT_EQ(staffIds(), staff.substr(0, staff.rfind(',')));
    closeStaffPanel();
}

TEST_F(FloorRefusals, APurchaseThatIsRefusedChargesNothingAndTheDressingRoomGoesOn) {
    enterCleanShop();
    const std::int64_t gold = account("gold"), cash = account("cash");
    const std::string outfit = shopText("staff[0][3]");
    struct Purchase {
        float x, y;  // the cell of the piece bought
        Refusal refusal;
    };
    // The tops of the shop list: 600 gold, 1500 gold, 14 cash.
    const Purchase purchases[] = {
        {kFirstCellX, kBottomRowY, {"NOT_ENOUGH_GOLD", [this] { setShop("gold", "100"); }}},
        {kFirstCellX + kColumn, kTopRowY, {"INVALID_ITEM", refuse("batchclothesset", "INVALID_ITEM")}},
        {kFirstCellX, kBottomRowY, {kGeneralError, refuse("batchclothesset", kGeneralError)}},
        {kFirstCellX + kColumn, kBottomRowY, {"NOT_ENOUGH_CASH", [this] { setShop("cash", "5"); }}},
    };
    openStaffPanel();
    player->tap(kOwnerDressX, kOwnerDressY);
    player->expect("character_tab_01");
    player->wait(1);  // the room slides in from the left
    player->tap("menu_2");
    for (const auto& [x, y, refusal] : purchases) {
        SCOPED_TRACE(refusal.word);
        player->tap(x, y);
        player->tap("Beli");
        player->expect("Beli item");
        const std::size_t sent = server.requestsOf("batchclothesset").size();
        refusal.arrange();
        const std::int64_t goldBefore = account("gold"), cashBefore = account("cash");
        player->tap("Beli");
        EXPECT_EQ(nextRequest("batchclothesset", sent).outcome, refusal.word);
        player->wait(1);
        EXPECT_EQ(account("gold"), goldBefore);
        EXPECT_EQ(account("cash"), cashBefore);
        EXPECT_EQ(shopText("staff[0][3]"), outfit);
        EXPECT_FALSE(player->sees("Beli item"));
        setShop("gold", std::to_string(gold));
        setShop("cash", std::to_string(cash));
    }
    // The room still answers: its tabs switch, and it closes.
    player->tap("character_tab_02");
    player->wait(0.5);
    player->tap("character_tab_01");
    player->wait(0.5);
    player->tap("btn_x");
    player->expect("btn_menu");
    EXPECT_FALSE(player->sees("character_tab_01"));
    EXPECT_EQ(shopText("staff[0][3]"), outfit);
    EXPECT_EQ(server.queryText("SELECT items FROM staff_wardrobes").value_or("[]"), "[]");
}

TEST_F(FloorRefusals, AWardrobeThatIsRefusedComesOnTheNextVisitAndAPieceRefusedStaysInIt) {
    enterCleanShop([this] {
        // The pink top waits in the wardrobe.
        execute("INSERT INTO staff_wardrobes (user_id, items) SELECT min(user_id), ?1 FROM accounts", "[[9,2,1]]");
    });
    const std::string outfit = shopText("staff[0][3]");
    const auto openWardrobe = [this] {
        openStaffPanel();
        player->tap(kOwnerDressX, kOwnerDressY);
        player->expect("character_tab_01");
        player->wait(1);
        player->tap("character_tab_02");
        player->tap("menu_2");
        player->wait(0.5);
    };

    // The wardrobe's list is refused: the room opens with an empty wardrobe, and closes.
    refuse("myclotheslist", kGeneralError)();
    openWardrobe();
    EXPECT_EQ(server.requestsOf("myclotheslist").back().outcome, kGeneralError);
    EXPECT_FALSE(player->sees("x1"));
    player->tap("btn_x");
    player->expect("btn_menu");

    // The next visit gets it; the piece taken out is refused, and stays in the wardrobe on the server.
    openWardrobe();
    player->expect("x1");
    const std::size_t sent = server.requestsOf("batchclothesset").size();
    refuse("batchclothesset", kGeneralError)();
    player->tap(kFirstCellX, kTopRowY);
    EXPECT_EQ(nextRequest("batchclothesset", sent).outcome, kGeneralError);
    player->wait(1);
    EXPECT_EQ(server.queryText("SELECT items FROM staff_wardrobes").value_or(""), "[[9,2,1]]");
    EXPECT_EQ(shopText("staff[0][3]"), outfit);
    player->tap("character_tab_01");
    player->wait(0.5);
    player->tap("btn_x");
    player->expect("btn_menu");
}

}  // namespace

// --- the shop floor's sales and the answers to received orders ---

namespace {

constexpr const char* kHanger = "Furniture5000A.png";  // a hanger with clothes on it
constexpr const char* kMannequinBody = "M_chest_0_a";  // the female mannequin of the show window
constexpr const char* kSaleQuestion = "Ingin jual baju sekarang?";
constexpr const char* kSaleDone = "Penjualan sudah selesai.";
constexpr const char* kServiceUnstable = "Keadaan service saat ini tidak stabil. Mohon coba beberapa saat lagi.";
constexpr float kSaleSellX = 188, kSaleSellY = 64;  // the sale popup's sell button

class FloorSaleRefusals : public FloorRefusals {
protected:
    // Offers the first card's whole stock for sale and sends it; the server's answer to the sale.
    std::string sellFirstCard(const Refusal& refusal) {
        player->tap("Jual sekarang");
        player->expect(kSaleQuestion);
        const std::size_t sent = server.requestsOf("inslicsale").size();
        refusal.arrange();
        player->tap(kSaleSellX, kSaleSellY);
        const std::string outcome = nextRequest("inslicsale", sent).outcome;
        player->wait(1);
        return outcome;
    }
    int openReceivedOrders(const char* state) {
        return int(server
                       .queryInteger("SELECT count(*) FROM shops, json_each(shops.state, '$.orders') AS o WHERE " +
                                     std::string(kPlayersShop) +
                                     " AND json_extract(o.value, '$.placed') = 0 AND json_extract(o.value, "
                                     "'$.row[1]') = '" +
                                     state + "'")
                       .value_or(-1));
    }
};

TEST_F(FloorSaleRefusals, ASaleThatIsRefusedPaysNothingAndTheHangerScreenAndTheMannequinPanelGoOn) {
    enterCleanShop();
    const std::string stock = shopText("stock");
    const std::int64_t gold = account("gold");
    const Refusal refusals[] = {
        {"NOT_ENOUGH_CASH", [this] { setShop("cash", "0"); }},
        {kGeneralError, refuse("inslicsale", kGeneralError)},
    };
    player->tap(kHanger);
    player->expect("Jual sekarang");
    player->wait(1);
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.word);
        EXPECT_EQ(sellFirstCard(refusal), refusal.word);
        EXPECT_FALSE(player->sees(kSaleQuestion));
        EXPECT_FALSE(player->sees(kSaleDone));
        EXPECT_EQ(shopText("stock"), stock);
        EXPECT_EQ(account("gold"), gold);
        setShop("cash", "200");
    }
    // The screen still takes its buttons: it closes.
    player->tap(462, 302);
    player->expect("btn_menu");
    EXPECT_FALSE(player->sees("Jual sekarang"));

    // From the mannequin panel: refused, then a piece still goes on and the panel closes.
    std::optional<journey::ScreenItem> body;
    for (const journey::ScreenItem& item : player->list())
        if (item.isNamed(kMannequinBody) && (!body || item.centreX() > body->centreX())) body = item;
    ASSERT_TRUE(body) << "no mannequin on the floor";
    player->tap(*body);
    player->expect("mannequin_title");
    player->wait(1);
    EXPECT_EQ(sellFirstCard({"NOT_ENOUGH_CASH", [this] { setShop("cash", "0"); }}), "NOT_ENOUGH_CASH");
    EXPECT_FALSE(player->sees(kSaleQuestion));
    EXPECT_EQ(shopText("stock"), stock);
    player->tap("mannequin_tab01");
    player->wait(0.5);
    player->tap(80, 150);  // the first top's card
    player->expect("mannequin_good");
    player->tap("btn_x");
    player->expect("btn_menu");
    EXPECT_TRUE(server.requestsOf("savedp").empty());
}

TEST_F(FloorSaleRefusals, AnAnswerToAnOrderThatIsRefusedLeavesItWaitingAndThePanelGoesOn) {
    enterCleanShop();
    const int waiting = openReceivedOrders("1");
    ASSERT_GT(waiting, 1);
    player->openOrderPanel("Terima");
    const Refusal refusals[] = {
        {kGeneralError, refuse("receiveorder", kGeneralError)},
        {kGeneralError, refuse("refuseorder", kGeneralError)},
    };
    const char* buttons[] = {"Terima", "Tolak"};
    const char* modes[] = {"receiveorder", "refuseorder"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(modes[i]);
        const std::size_t sent = server.requestsOf(modes[i]).size();
        refusals[i].arrange();
        player->tap(buttons[i]);
        EXPECT_EQ(nextRequest(modes[i], sent).outcome, refusals[i].word);
        // The player is told, and the notice gives the panel back.
        player->expect(kServiceUnstable);
        player->wait(0.5);
        player->tap("Konfirmasi");
        player->wait(1);
        EXPECT_EQ(openReceivedOrders("1"), waiting);
        EXPECT_FALSE(player->sees("Mohon produksi dengan meja jahit!"));
    }
    // The card answers again, and this time the server takes it.
    const std::size_t sent = server.requestsOf("receiveorder").size();
    player->tap("Terima");
    EXPECT_EQ(nextRequest("receiveorder", sent).outcome, "OK");
    player->expect("Mohon produksi dengan meja jahit!");
    EXPECT_EQ(openReceivedOrders("2"), 1);
    player->closeOrderPanel();
    EXPECT_FALSE(player->sees("Mohon produksi dengan meja jahit!"));
}

// The server takes an acceptance whose answer comes back with an error word: the player is told, and the card
// follows the server, without a new sign-in.
TEST_F(FloorSaleRefusals, AnAcceptanceAnsweredWithAnErrorWordIsToldAndTheCardFollowsTheServer) {
    enterCleanShop();
    const int waiting = openReceivedOrders("1");
    ASSERT_GT(waiting, 0);
    player->openOrderPanel("Terima");
    server.faults().breakReply(Service::Game, "receiveorder", ReplyFault::errorWord(kGeneralError), 1);
    player->tap("Terima");
    player->expect(kServiceUnstable);
    EXPECT_EQ(openReceivedOrders("2"), 1) << "the server took the order";
    player->wait(0.5);
    player->tap("Konfirmasi");
    player->expect("Mohon produksi dengan meja jahit!");
    EXPECT_EQ(openReceivedOrders("1"), waiting - 1);
    player->closeOrderPanel();
}

}  // namespace
