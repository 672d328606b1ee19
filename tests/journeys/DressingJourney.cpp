// The dressing room and the staff, as a player meets them: a new player makes the shop's character, an owner
// hires and dismisses staff, and a staff card leads to the dressing room, where clothes are bought and come back
// out of the wardrobe.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ShopJourneySupport.h"
#include "support/GameServer.h"
#include "support/Player.h"

namespace {
using journey::kLoadingScreen;

using journey::GameServer;
using journey::Player;

// The cells of the dressing room's list: two rows, 106 points a column.
constexpr float kFirstCellX = 63, kTopRowY = 177, kBottomRowY = 59, kColumn = 106;
// The owner's card is the first of the staff panel; its dress icon stands near its top right.
constexpr float kOwnerDressX = 134, kOwnerDressY = 198;

std::string pair(const server::RecordedRequest& request, const std::string& key) {
    for (const auto& [k, v] : request.pairs)
        if (k == key) return v;
    return {};
}

// Field `slot` of an outfit text ("^" between the slots).
std::string outfitSlot(const std::string& outfit, int slot) {
    std::stringstream split(outfit);
    std::string field;
    for (int i = 0; i <= slot && std::getline(split, field, '^'); ++i) {
        if (i == slot) return field;
    }
    return {};
}

// The staff on the shop floor: the owner, the clerks and the tailors, each listed by the role they play.
int staffOnTheFloor(const std::vector<journey::ScreenItem>& items) {
    const auto people = shopjourney::peopleOn(items);
    return shopjourney::countRole(people, "clerk") + shopjourney::countRole(people, "sewer");
}

class Dressing : public ::testing::Test {
protected:
    void SetUp() override {
        if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
    }

    // A furnished shop, met on its second day: the first start leaves it clean for the next.
    void startEstablished(bool staffEvent = false) {
        server.setOption("account start", "established");
        if (staffEvent) server.setOption("staff event", "1");
        player = std::make_unique<Player>(
            server, journey::PlayerOptions{.shop = journey::Shop::Established, .allowMissingResources = true});
        player->expect("btn_menu");
        // The day's bonus and the dirt of a day away are met on this first visit, not on the next: the day's
        // attendance card comes once the shop plays.
        player->expect(journey::kDailyTitle);
        player->wait(3);
        player->restartGame();
        shopShown();
    }

    void shopShown() {
        player->expect("btn_menu");
        for (int i = 0; i < 200 && player->sees(kLoadingScreen); ++i) player->wait(0.1);
        player->wait(2);
    }

    void openStaffPanel() {
        player->tap("btn_menu");
        player->tap("menu_4");
        player->expect("Silakan pilih karyawan yang akan dipekerjakan.");
    }

    std::string staffField(int member, int field) {
        return server
            .queryText("SELECT json_extract(state, '$.staff[" + std::to_string(member) + "][" + std::to_string(field) +
                       "]') FROM shops")
            .value_or("");
    }
    std::int64_t account(const std::string& field) {
        return server.queryInteger("SELECT json_extract(state, '$." + field + "') FROM shops").value_or(-1);
    }
    std::int64_t staffCount() {
        return server.queryInteger("SELECT json_array_length(json_extract(state, '$.staff')) FROM shops").value_or(-1);
    }
    std::string wardrobe() { return server.queryText("SELECT items FROM staff_wardrobes").value_or("[]"); }

    GameServer server;
    std::unique_ptr<Player> player;
};

TEST_F(Dressing, ANewPlayerMakesTheCharacterAndTheOwnerWalksTheShopInThatOutfit) {
    player = std::make_unique<Player>(server, journey::PlayerOptions{.allowMissingResources = true});
    player->tap("woman");
    player->type("Ayu");
    player->tap("Konfirmasi");
    // The name is taken once the server has answered and the popup has gone.
    for (int i = 0; i < 100 && player->sees("Daftar Nama Panggilan"); ++i) player->wait(0.1);
    ASSERT_FALSE(player->sees("Daftar Nama Panggilan"));
    player->expect("Ayu");
    // Only the default clothes of a woman, free, and the second top goes on.
    player->tap("menu_2");
    EXPECT_TRUE(player->sees("FREE"));
    EXPECT_FALSE(player->sees("Lebih dari level 2"));
    player->tap(kFirstCellX, kBottomRowY);
    player->tap("Simpan");
    player->expect("Sudah selesai membuat karakter?");
    player->tap("Ya");

    const auto made = server.waitForRequest("addaccount");
    ASSERT_TRUE(made) << player->errorOutput();
    EXPECT_EQ(pair(*made, "nickname"), "Ayu");
    EXPECT_EQ(pair(*made, "gender"), "0");
    EXPECT_EQ(pair(*made, "job"), "0");
    const std::string outfit = pair(*made, "appearance");
    EXPECT_EQ(std::count(outfit.begin(), outfit.end(), '^'), 13) << outfit;
    EXPECT_EQ(outfitSlot(outfit, 9), "2") << outfit;
    EXPECT_EQ(outfitSlot(outfit, 10), "22") << outfit;
    const auto step = server.waitForRequest("updatetstep");
    ASSERT_TRUE(step);
    EXPECT_EQ(pair(*step, "step"), "1");

    // The shop loads with the owner in that outfit: the staff list the game places its clerks from says so.
    shopShown();
    EXPECT_EQ(staffField(0, 3), outfit);
    EXPECT_EQ(staffField(0, 1), "Ayu");
    EXPECT_FALSE(server.requestsOf("stafflist").empty());
    EXPECT_FALSE(player->sees("Pilih jenis kelamin"));
    player->finish();
}

TEST_F(Dressing, AFriendIsHiredForNothingAnNpcForTwentyCashAndADismissalAndTheClerksOnTheFloorFollow) {
    startEstablished();
    const auto cashBefore = account("cash");
    const auto staffBefore = staffCount();
    ASSERT_EQ(staffOnTheFloor(player->list()), staffBefore);
    const auto floorComesTo = [this](std::int64_t wanted) {
        int now = -1;
        for (int i = 0; i < 40 && now != wanted; ++i) {
            player->wait(0.5);
            now = staffOnTheFloor(player->list());
        }
        return now;
    };
    const auto backOnTheStaffTab = [this] {
        player->expect("title_employee_01");
        player->wait(2);
    };
    openStaffPanel();
    // The fourth slot is open: the list is dragged to it; it offers the friends first.
    player->drag(400, 140, 100, 140);
    player->tap("label_hire");
    player->expect("Teman");
    player->tap("Sari");
    const auto friendHired = server.waitForRequest("hirestaff");
    ASSERT_TRUE(friendHired);
    EXPECT_EQ(pair(*friendHired, "site_id"), "310001");
    EXPECT_EQ(pair(*friendHired, "cash"), "0");
    backOnTheStaffTab();
    EXPECT_EQ(account("cash"), cashBefore);
    EXPECT_EQ(staffCount(), staffBefore + 1);

    player->drag(400, 140, 100, 140);
    player->tap("label_hire");
    player->expect("Teman");
    player->tap("Orang");
    player->expect("Baldwin");
    // Andrew (31) is on the staff already; Dongi is free.
    player->tap("pic_npc_6");
    player->expect("Ingin mempekerjakan Dongi sebagai karyawan?");
    player->tap("Mempekerjakan");
    for (int i = 0; i < 100 && server.requestsOf("hirestaff").size() < 2; ++i) player->wait(0.1);
    const auto npcHired = server.requestsOf("hirestaff").back();
    EXPECT_EQ(pair(npcHired, "site_id"), "32");
    EXPECT_EQ(pair(npcHired, "cash"), "20");
    backOnTheStaffTab();
    EXPECT_EQ(account("cash"), cashBefore - 20);
    EXPECT_EQ(staffCount(), staffBefore + 2);
    player->tap("btn_x");
    player->expect("btn_menu");
    EXPECT_EQ(floorComesTo(staffBefore + 2), staffBefore + 2);

    // The third card (Andrew) is dismissed.
    openStaffPanel();
    player->tap(444, 54);
    if (player->sees("Keadaan asisten tidak bisa dirubah sewaktu produksi baju.")) {
        GTEST_SKIP() << "a machine sews in this shop";
    }
    player->expect("Yakin ingin memecat karyawan?");
    player->tap("Ya");
    ASSERT_TRUE(server.waitForRequest("kickstaff"));
    backOnTheStaffTab();
    EXPECT_EQ(staffCount(), staffBefore + 1);
    player->tap("btn_x");
    player->expect("btn_menu");
    EXPECT_EQ(floorComesTo(staffBefore + 1), staffBefore + 1);
    player->finish();
}

TEST_F(Dressing, ClothesBoughtFromAStaffCardDressTheOwnerAndTheOldPieceComesBackOutOfTheWardrobeFree) {
    startEstablished();
    const auto goldBefore = account("gold");
    openStaffPanel();
    player->tap(kOwnerDressX, kOwnerDressY);
    player->expect("character_tab_01");
    player->wait(1);  // the room slides in from the left
    player->tap("menu_2");
    // The pink top for 600 gold.
    player->tap(kFirstCellX, kBottomRowY);
    player->tap("Beli");
    player->expect("Beli item");
    player->tap("Beli");
    ASSERT_TRUE(server.waitForRequest("batchclothesset"));
    player->wait(2);
    EXPECT_EQ(account("gold"), goldBefore - 600);
    EXPECT_EQ(outfitSlot(staffField(0, 3), 9), "2");

    // A second top replaces it: the pink one goes into the wardrobe too.
    player->tap(kFirstCellX + kColumn, kTopRowY);
    player->tap("Beli");
    player->expect("Beli item");
    player->tap("Beli");
    for (int i = 0; i < 100 && server.requestsOf("batchclothesset").size() < 2; ++i) player->wait(0.1);
    player->wait(2);
    EXPECT_EQ(account("gold"), goldBefore - 600 - 1500);
    EXPECT_EQ(outfitSlot(staffField(0, 3), 9), "3");
    // The top the owner wore from the start (5) went in at the first purchase.
    EXPECT_EQ(wardrobe(), "[[9,5,1],[9,2,1]]");

    // From the wardrobe it goes back on without payment, and the other one goes in.
    player->tap("character_tab_02");
    player->tap("menu_2");
    player->expect("x1");
    player->tap(kFirstCellX, kTopRowY);
    for (int i = 0; i < 100 && server.requestsOf("batchclothesset").size() < 3; ++i) player->wait(0.1);
    player->wait(2);
    EXPECT_EQ(account("gold"), goldBefore - 600 - 1500);
    EXPECT_EQ(outfitSlot(staffField(0, 3), 9), "2");
    EXPECT_EQ(wardrobe(), "[[9,5,1],[9,2,0],[9,3,1]]");
    player->tap("btn_x");
    player->expect("btn_menu");
    player->finish();
}

TEST_F(Dressing, DuringTheStaffEventAnOpenSlotOffersTheFourEventNpcsForThirtyCash) {
    startEstablished(true);
    const auto cashBefore = account("cash");
    openStaffPanel();
    player->drag(400, 140, 100, 140);
    player->tap("label_hire");
    player->expect("Silakan pilih orang yang akan dipekerjakan.");
    for (const char* name : {"Vela", "Rosh", "Tamsi", "Kivo"}) EXPECT_TRUE(player->sees(name)) << name;
    EXPECT_TRUE(player->sees("30"));
    player->tap("npc_39");
    player->expect("Ingin mempekerjakan Rosh sebagai karyawan?");
    player->tap("Mempekerjakan");
    const auto hired = server.waitForRequest("hirestaff");
    ASSERT_TRUE(hired);
    EXPECT_EQ(pair(*hired, "site_id"), "39");
    EXPECT_EQ(pair(*hired, "gender"), "0");
    // The answer's staff lists bring the staff panel back.
    player->expect("Silakan pilih karyawan yang akan dipekerjakan.");
    player->wait(2);
    EXPECT_EQ(staffField(3, 0), "39");
    EXPECT_EQ(account("cash"), cashBefore - 30);
    player->tap("btn_x");
    player->expect("btn_menu");
    player->finish();
}

// Whether the middle of `inner` lies in `outer`.
bool holds(const journey::ScreenItem& outer, const journey::ScreenItem& inner) {
    return inner.centreX() > outer.x && inner.centreX() < outer.x + outer.width && inner.centreY() > outer.y &&
           inner.centreY() < outer.y + outer.height;
}

// Who the boxes of a hiring screen offer, by name, and whether each box says its person is on the staff already.
std::map<std::string, bool> hiredByName(const std::vector<journey::ScreenItem>& items, const char* box,
                                        std::initializer_list<const char*> names) {
    std::map<std::string, bool> hired;
    for (const auto& frame : items) {
        if (!frame.isNamed(box)) continue;
        for (const auto& name : items) {
            if (name.kind != journey::kLabelKind || !holds(frame, name) ||
                std::find(names.begin(), names.end(), name.text) == names.end())
                continue;
            hired[name.text] = std::any_of(items.begin(), items.end(), [&](const journey::ScreenItem& label) {
                return label.text == "Selesai mempekerjakan" && holds(frame, label);
            });
        }
    }
    return hired;
}

TEST_F(Dressing, EachPersonGoesByOneNameOnTheStaffCardsTheNpcBoxesAndTheEventBoxes) {
    startEstablished(true);
    openStaffPanel();
    player->wait(1);
    // The names on the members' cards: those that carry a dress icon.
    std::set<std::string> staff;
    const auto cards = player->list();
    for (const auto& card : cards) {
        if (!card.isNamed("box_normal3")) continue;
        if (std::none_of(cards.begin(), cards.end(),
                         [&](const journey::ScreenItem& item) { return item.isNamed("shop") && holds(card, item); }))
            continue;
        for (const auto& item : cards)
            if (item.kind == journey::kLabelKind && holds(card, item)) staff.insert(item.text);
    }
    ASSERT_EQ(std::int64_t(staff.size()), staffCount());

    // A box says "Selesai mempekerjakan" exactly when a card of that name is on the staff.
    const auto checkBoxes = [&](const std::map<std::string, bool>& boxes, std::size_t count) {
        EXPECT_EQ(boxes.size(), count);
        for (const auto& [name, hired] : boxes) EXPECT_EQ(hired, staff.count(name) == 1) << name;
    };
    player->drag(400, 140, 100, 140);
    player->tap("label_hire");
    player->expect("Silakan pilih orang yang akan dipekerjakan.");
    checkBoxes(hiredByName(player->list(), "box_default", {"Vela", "Rosh", "Tamsi", "Kivo"}), 4);
    player->tap("btn_theme");
    player->expect("Baldwin");
    checkBoxes(hiredByName(player->list(), "npc_box",
                           {"Baldwin", "Andrew", "Dongi", "Vincent", "Emily", "Wendy", "Joey", "Rachel"}),
               8);
    player->tap("btn_x");
    player->expect("title_employee_01");
    player->tap("btn_x");
    player->expect("btn_menu");
    player->finish();
}

}  // namespace

namespace {

// The first number of a label "a / b" (the shop's popularity bubble), or -1.
int bubblePoint(const std::vector<journey::ScreenItem>& items) {
    for (const auto& item : items) {
        if (item.kind != journey::kLabelKind) continue;
        const auto slash = item.text.find(" / ");
        if (slash == std::string::npos || slash == 0) continue;
        const std::string first = item.text.substr(0, slash);
        if (first.find_first_not_of("0123456789") == std::string::npos) return std::stoi(first);
    }
    return -1;
}

TEST_F(Dressing, ClothesBoughtForAClerkFromItsCardDressTheClerkAndRaiseTheShopsPopularity) {
    startEstablished();
    const auto goldBefore = account("gold");
    const std::string outfitBefore = staffField(1, 3);
    openStaffPanel();
    // The second card is Vela's; its dress icon stands one card to the right of the owner's.
    player->tap(kOwnerDressX + 158, kOwnerDressY);
    player->expect("character_tab_01");
    player->wait(1);  // the room slides in, and shows the shop's popularity for a moment
    const int popularityBefore = bubblePoint(player->list());
    ASSERT_GE(popularityBefore, 0);
    player->tap("menu_2");
    // The pink top for 600 gold, worth 2 popularity points.
    player->tap(kFirstCellX, kBottomRowY);
    player->tap("Beli");
    player->expect("Beli item");
    player->tap("Beli");
    const auto batch = server.waitForRequest("batchclothesset");
    ASSERT_TRUE(batch);
    EXPECT_NE(pair(*batch, "batchinfo").find("\"staff_id\":\"38\""), std::string::npos) << pair(*batch, "batchinfo");
    player->wait(1);
    EXPECT_GT(bubblePoint(player->list()), popularityBefore);
    EXPECT_EQ(account("gold"), goldBefore - 600);
    EXPECT_EQ(outfitSlot(staffField(1, 3), 9), "2");
    EXPECT_NE(staffField(1, 3), outfitBefore);
    player->tap("btn_x");
    player->expect("btn_menu");
    player->finish();
}

}  // namespace

namespace {

constexpr const char* kWhileSewing = "Keadaan asisten tidak bisa dirubah sewaktu produksi baju.";
// The third card is Andrew's, a sales clerk: its tailor and dismiss icons.
constexpr float kAndrewTailorX = 399, kAndrewDismissX = 444, kIconY = 54;
// The second card is Vela's, a tailor: its clerk icon.
constexpr float kVelaClerkX = kAndrewTailorX - 45 - 158;

int sewers(const std::vector<journey::ScreenItem>& items) {
    return shopjourney::countRole(shopjourney::peopleOn(items), "sewer");
}

TEST_F(Dressing, WhileAMachineSewsNoStaffChangeIsTakenAndAfterwardsANewTailorSitsDown) {
    startEstablished();
    ASSERT_TRUE(shopjourney::openSewing(*player)) << "no sewing clerk on the floor";
    player->tap("box_mishin");
    player->expect("3 set");
    player->wait(1);
    player->tap("3 set");
    player->wait(0.5);

    // The machine sews for about ten seconds; each change of the staff meanwhile is refused with the same notice.
    openStaffPanel();
    const struct {
        float x, y;
        const char* what;
    } changes[] = {{kAndrewTailorX, kIconY, "a new tailor"},
                   {kVelaClerkX, kIconY, "a new sales clerk"},
                   {kAndrewDismissX, kIconY, "a dismissal"}};
    for (const auto& change : changes) {
        player->tap(change.x, change.y);
        player->expect(kWhileSewing);
        player->tap("Konfirmasi");
        EXPECT_FALSE(player->sees(kWhileSewing)) << change.what;
    }
    // Nor does an open slot lead to hiring.
    player->drag(400, 140, 100, 140);
    player->tap("label_hire");
    player->expect(kWhileSewing);
    player->tap("Konfirmasi");
    EXPECT_FALSE(player->sees(kWhileSewing));
    EXPECT_FALSE(player->sees("Teman"));
    EXPECT_TRUE(player->sees("title_employee_01"));
    EXPECT_TRUE(server.requestsOf("product").empty()) << "the machine finished before the changes were tried";
    EXPECT_TRUE(server.requestsOf("savestaff").empty());
    EXPECT_TRUE(server.requestsOf("kickstaff").empty());
    EXPECT_TRUE(server.requestsOf("hirestaff").empty());
    player->tap("btn_x");
    player->expect("btn_menu");
    for (int i = 0; i < 60 && server.requestsOf("product").empty(); ++i) player->wait(0.5);
    ASSERT_FALSE(server.requestsOf("product").empty());

    // Once the pieces are made, Andrew becomes a tailor and sits down at a machine.
    player->wait(3);
    const int sewersBefore = sewers(player->list());
    openStaffPanel();
    player->tap(kAndrewTailorX, kIconY);
    const auto saved = server.waitForRequest("savestaff");
    ASSERT_TRUE(saved) << "the change was refused: " << player->sees(kWhileSewing);
    EXPECT_EQ(pair(*saved, "job"), "1");
    player->wait(1);
    player->tap("btn_x");
    player->expect("btn_menu");
    int now = sewersBefore;
    for (int i = 0; i < 30 && now <= sewersBefore; ++i) {
        player->wait(1);
        now = sewers(player->list());
    }
    EXPECT_EQ(now, sewersBefore + 1);
    EXPECT_EQ(staffField(2, 2), "1");
    player->finish();
}

}  // namespace
