// Sewing from the shop map as the player of the furnished shop meets it: the machine whose clerk waits at it opens
// the sewing panel, a count of pieces spends action points, the pieces are reported about ten seconds later, join
// the stock, and the clerk carries them to a hanger and comes back; what refuses a production, and what the HUD
// refuses while one runs.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "ShopJourneySupport.h"

namespace shopjourney {
namespace {

constexpr const char* kMachine = "Furniture100.png";
constexpr const char* kPanelTitle = "sewing_title";
constexpr const char* kNoClerk = "Mesin jahit tidak bisa beroperasi jika tidak ada karyawan untuk mesin jahit.";
constexpr const char* kNoRoom = "Kurang volume gantungan";
constexpr const char* kApQuestion = "Kurang action point. Ingin isi ulang?";
constexpr const char* kWhileSewing = "Tidak bisa digunakan pada saat proses produksi baju.";
constexpr const char* kThreePieces = "3 set";

float distance(float x1, float y1, float x2, float y2) {
    return std::hypot(x1 - x2, y1 - y2);
}

std::optional<Person> sewer(const std::vector<ScreenItem>& items) {
    for (const auto& person : peopleOn(items))
        if (person.role == "sewer") return person;
    return std::nullopt;
}

// A machine in the open part of the screen other than `except`.
std::optional<ScreenItem> freeStandingMachine(const std::vector<ScreenItem>& items, const ScreenItem& except) {
    for (const auto& item : items) {
        if (!item.isNamed(kMachine) || (item.x == except.x && item.y == except.y)) continue;
        const float x = item.centreX(), y = item.centreY();
        if (x >= 80 && x <= 400 && y >= 70 && y <= 240) return item;
    }
    return std::nullopt;
}

// The action points on the top bar's info panel, "ap/limit": the points (part 1) or the limit (part 2).
std::optional<int> apGaugeShown(const std::vector<ScreenItem>& items, int part) {
    static const std::regex kAp{R"((\d+)/(\d+))"};
    for (const auto& item : items) {
        std::smatch m;
        if (item.kind == journey::kLabelKind && item.y >= 280 && item.centreX() < 200 &&
            std::regex_match(item.text, m, kAp))
            return std::stoi(m[part]);
    }
    return std::nullopt;
}
std::optional<int> apShown(const std::vector<ScreenItem>& items) {
    return apGaugeShown(items, 1);
}
std::optional<int> apLimitShown(const std::vector<ScreenItem>& items) {
    return apGaugeShown(items, 2);
}

// The action-point cost written under a count of the sewing panel.
std::optional<int> costOf(const std::vector<ScreenItem>& items, const std::string& option) {
    std::optional<ScreenItem> caption;
    for (const auto& item : items)
        if (item.kind == journey::kLabelKind && item.text == option) caption = item;
    if (!caption) return std::nullopt;
    for (const auto& item : items) {
        if (item.kind != journey::kLabelKind || item.text.empty() ||
            item.text.find_first_not_of("0123456789") != std::string::npos)
            continue;
        if (item.y < caption->y && item.y > caption->y - 40 && std::abs(item.centreX() - caption->centreX()) < 20)
            return std::stoi(item.text);
    }
    return std::nullopt;
}

// The pieces that the reported sales took off the hangers: "licence^count" joined by "_".
int piecesSold(const std::vector<server::RecordedRequest>& sales) {
    static const std::regex kSale{R"((\d+)\^(\d+))"};
    int pieces = 0;
    for (const auto& request : sales) {
        const std::string text = pairOf(request, "sales").value_or("");
        for (auto m = std::sregex_iterator(text.begin(), text.end(), kSale); m != std::sregex_iterator(); ++m)
            pieces += std::stoi((*m)[2]);
    }
    return pieces;
}

class Sewing : public EstablishedShop {
protected:
    // Opens the sewing panel from the clerk's machine and shows the counts of the first licence.
    void openCountsAtTheStaffedMachine() {
        const auto machine = staffedMachine(player->list());
        ASSERT_TRUE(machine) << "no sewing clerk on the floor";
        player->tap(*machine);
        player->expect(kPanelTitle);
        // The panel takes no taps while it slides in, nor the counts while they open.
        player->wait(1);
        player->tap("box_mishin");
        player->expect(kThreePieces);
        player->wait(1);
    }
};

TEST_F(Sewing, ThreePiecesSpendTheirPointsAreReportedAfterAboutTenSecondsAndTheClerkHangsThem) {
    enter();
    auto items = player->list();
    const auto machine = staffedMachine(items);
    ASSERT_TRUE(machine) << "no sewing clerk on the floor";

    // A machine without a clerk of its own says so and opens nothing.
    if (const auto other = freeStandingMachine(items, *machine)) {
        player->tap(*other);
        player->expect(kNoClerk);
        EXPECT_FALSE(player->sees(kPanelTitle));
        player->tap("Konfirmasi");
        player->wait(0.5);
    } else {
        ADD_FAILURE() << "no machine without a clerk in the open";
    }

    server.recorder().clear();
    const auto stockBefore = serverStock();
    const auto apBefore = apShown(player->list());
    ASSERT_TRUE(apBefore);
    const auto seated = sewer(player->list());
    ASSERT_TRUE(seated);
    openCountsAtTheStaffedMachine();
    const auto cost = costOf(player->list(), kThreePieces);
    ASSERT_TRUE(cost);
    player->tap(kThreePieces);
    player->wait(0.5);
    EXPECT_FALSE(player->sees(kPanelTitle)) << "the panel stays after a count was chosen";
    EXPECT_EQ(apShown(player->list()), *apBefore - *cost) << "the count's action points are spent at once";

    // While the machine sews, the friends stay shut.
    player->tap("btn_friend");
    player->expect(kWhileSewing);
    player->tap("Konfirmasi");

    double waited = 1;  // about the time the taps above took
    while (waited < 30 && server.requestsOf("product").empty()) {
        player->wait(0.5);
        waited += 0.5;
    }
    const auto reports = server.requestsOf("product");
    ASSERT_EQ(reports.size(), 1u) << "one report when the last piece is made";
    EXPECT_GE(waited, 8) << "the pieces were reported too soon";
    EXPECT_LE(waited, 16) << "the pieces were reported too late";
    const auto orders = pairOf(reports.front(), "orders").value_or("");
    EXPECT_TRUE(std::regex_search(orders, std::regex(R"re(\[\s*"-1"\s*,\s*"\d+"\s*,\s*"3"\s*\])re"))) << orders;
    EXPECT_EQ(pairOf(reports.front(), "ap"), std::to_string(*apBefore - *cost));

    // The clerk carries the clothes to a hanger and sits down at the machine again.
    bool left = false, back = false;
    for (int step = 0; step < 180 && !back; ++step) {
        player->wait(0.5);
        const auto now = sewer(player->list());
        if (!now) continue;
        const float d = distance(now->item.x, now->item.y, seated->item.x, seated->item.y);
        if (d > 15) left = true;
        if (left && d < 3) back = true;
    }
    EXPECT_TRUE(left) << "the clerk never went to a hanger";
    EXPECT_TRUE(back) << "the clerk did not come back to the machine";
    // Back at its machine the clerk takes work again.
    if (const auto again = staffedMachine(player->list())) {
        player->tap(*again);
        player->expect(kPanelTitle);
        player->wait(1);
        player->tap("btn_x");
        player->wait(1);
    }

    // The three pieces are in the stock, less what the customers bought meanwhile.
    bool stocked = false;
    for (int step = 0; step < 60 && !stocked; ++step) {
        stocked = serverStock() == stockBefore + 3 - piecesSold(salesReported());
        if (!stocked) player->wait(0.5);
    }
    EXPECT_TRUE(stocked) << "the server holds " << serverStock() << " pieces, " << stockBefore << " before, "
                         << piecesSold(salesReported()) << " sold";
    EXPECT_TRUE(settlesWithServer(30));
    player->finish();
}

// A game ended at any moment of a run loses neither its points nor its pieces. Killed while the run is still to be
// reported, after a refill bought meanwhile has saved the points, it finds after a new start all its points and
// the refill, and no pieces; killed once the run is reported, the pieces and the points less the run's cost.
TEST_F(Sewing, AGameKilledDuringARunLosesNeitherItsPointsNorItsPieces) {
    server.setOption("account ap", "50");
    enter();
    const auto limit = apLimitShown(player->list());
    ASSERT_TRUE(limit);
    server.recorder().clear();
    const auto apBefore = account("ap");
    const auto stockBefore = serverStock();
    openCountsAtTheStaffedMachine();
    const auto cost = costOf(player->list(), kThreePieces);
    ASSERT_TRUE(cost);
    player->tap(kThreePieces);
    player->wait(0.5);

    // The gold and cash panel holds the run up while the refill is bought.
    player->tap("icon_gold");
    player->wait(1);  // the panel slides in
    player->tap("goldcash_sub_03");
    player->tap("Pengisian point action 30%");
    player->tap("Ya");
    player->expect("Pengisian ulang AP selesai");
    ASSERT_TRUE(server.waitForRequest("saveap"));
    ASSERT_TRUE(server.requestsOf("product").empty()) << "the run was reported before the kill";
    player->killAndRestartGame();
    waitForShop();
    const std::int64_t refill = (*limit * 3 + 9) / 10;
    EXPECT_EQ(account("ap"), std::min(apBefore + refill, std::int64_t(*limit)))
        << "the run's " << *cost << " points are spent, and no pieces come";
    EXPECT_EQ(serverStock(), stockBefore - piecesSold(salesReported()));

    // This time the run is reported before the kill.
    server.recorder().clear();
    const auto apThen = account("ap");
    const auto stockThen = serverStock();
    openCountsAtTheStaffedMachine();
    player->tap(kThreePieces);
    ASSERT_TRUE(shopjourney::playUntil(
        *player, [&] { return !server.requestsOf("product").empty(); }, 30));
    player->killAndRestartGame();
    waitForShop();
    EXPECT_EQ(account("ap"), apThen - *cost);
    EXPECT_EQ(serverStock(), stockThen + 3 - piecesSold(salesReported()));
    player->finish();
}

TEST_F(Sewing, TooLittleHangerRoomOrTooFewPointsRefuseTheProduction) {
    struct Refusal {
        const char* field;
        const char* value;
        const char* shown;
        const char* dismiss;
    };
    const Refusal refusals[] = {
        {"stock", "[[0,100]]", kNoRoom, "Konfirmasi"},
        {"ap", "0", kApQuestion, "Batal"},
    };
    enter();
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.shown);
        setAccount(refusal.field, refusal.value);
        player->restartGame();
        waitForShop();
        const auto apBefore = apShown(player->list());
        server.recorder().clear();
        openCountsAtTheStaffedMachine();
        player->tap(kThreePieces);
        player->expect(refusal.shown);
        player->tap(refusal.dismiss);
        player->wait(12);
        EXPECT_TRUE(server.requestsOf("product").empty()) << "a refused production was made";
        EXPECT_EQ(apShown(player->list()), apBefore) << "a refused production spent action points";
        setAccount(refusal.field, refusal.field == std::string("ap") ? "800" : "[[0,4],[1,4]]");
    }
    player->finish();
}

}  // namespace
}  // namespace shopjourney
