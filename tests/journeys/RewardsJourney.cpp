// The rewards of a furnished shop as its player meets them: the daily attendance card at the first sign-in of a
// day, and what taking its reward leaves on both ends.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "server/Database.h"
#include "support/GameServer.h"
#include "support/Picture.h"
#include "support/Player.h"
#include "support/ScreenLayout.h"

namespace {

using journey::GameServer;
using journey::kDailyTitle;
using journey::Player;
using journey::ScreenItem;

constexpr std::int64_t kDay = 24 * 3600;

std::string pairOf(const server::RecordedRequest& request, const std::string& key) {
    for (const auto& [k, v] : request.pairs)
        if (k == key) return v;
    return {};
}

int countNamed(const std::vector<ScreenItem>& items, std::string_view name) {
    int count = 0;
    for (const auto& item : items)
        if (item.isNamed(name)) ++count;
    return count;
}

// The licences of the game's table as the coordination game sees them: icon, category tab, and style sets.
struct Licence {
    std::string image;
    int kind = 0;
    std::vector<std::pair<std::string, std::string>> sets;  // theme and type
};

std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

std::map<std::string, Licence> licencesByIcon() {
    // The source tree: as the test runner names it, else from this file's place in it.
    const char* source = std::getenv("GLIMORA_SOURCE_DIR");
    const std::filesystem::path root = source
                                           ? std::filesystem::path(source)
                                           : std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    std::ifstream in(root / "resources/tables/LicenseData.tsv");
    std::map<std::string, Licence> licences;
    std::vector<std::string> header;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const auto cells = splitAt(line, '\t');
        if (header.empty()) {
            header = cells;
            continue;
        }
        std::map<std::string, std::string> row;
        for (std::size_t i = 0; i < cells.size() && i < header.size(); ++i) row[header[i]] = cells[i];
        Licence licence{.image = row["ImageName"], .kind = std::atoi(row["Kind"].c_str()), .sets = {}};
        const auto themes = splitAt(row["_THEME"], ','), types = splitAt(row["_TYPE"], ',');
        for (std::size_t j = 0; j < themes.size() && j < types.size(); ++j)
            licence.sets.emplace_back(themes[j], types[j]);
        licences[licence.image + ".png"] = licence;
    }
    return licences;
}

std::string fileNameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

class Rewards : public ::testing::Test {
protected:
    void SetUp() override {
        if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
        server.setOption("account start", "established");
    }
    void start(std::uint64_t seed = 1, unsigned drawEvery = journey::kSparseDrawing) {
        // The malls' backdrop sheets are not in the package yet; the shop itself draws without them.
        player = std::make_unique<Player>(server, journey::PlayerOptions{.shop = journey::Shop::Established,
                                                                         .seed = seed,
                                                                         .drawEvery = drawEvery,
                                                                         .allowMissingResources = true});
    }
    std::int64_t account(const std::string& field) {
        return server.queryInteger("SELECT json_extract(state, '$." + field + "') FROM shops").value_or(-1);
    }
    // Restarts the game and waits until the shop has loaded (the care list is asked for right after the daily
    // check).
    void restartAndLoad() {
        const auto loadsBefore = server.requestsOf("getcare").size();
        player->restartGame();
        while (server.requestsOf("getcare").size() == loadsBefore) player->wait(0.5);
        player->wait(0.5);
    }

    // Taps what the text names until `shows` is on screen. While a request is out (the quest lines report
    // themselves right after the shop loads, sales at any time) the buttons ignore a tap and it reaches the map,
    // as on the phone; the player taps again.
    bool tapUntil(std::string_view text, std::string_view shows) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            const auto item = player->find(text);
            if (!item) return player->sees(shows);
            player->tap(item->centreX(), item->centreY());
            player->wait(1);
            if (player->sees(shows)) return true;
        }
        return false;
    }
    // Taps what the text names until it has gone.
    bool tapAway(std::string_view text) {
        for (int attempt = 0; attempt < 5 && player->sees(text); ++attempt) {
            player->tap(text);
            player->wait(1);
        }
        return !player->sees(text);
    }
    // Opens the options panel from the HUD's menu; its buttons hop in before they stand still.
    void openOptions() {
        for (int attempt = 0; attempt < 5; ++attempt) {
            player->expect("btn_menu");
            if (tapUntil("btn_menu", "menu_6") && tapUntil("menu_6", "Musik background")) return;
        }
        FAIL() << "the options panel does not open";
    }

    // Waits for a customer with the question bubble and taps it; false when none came. The game logs each
    // request, so the screen is looked at only then.
    bool tapQuestionCustomer() {
        constexpr std::string_view kAsked = "coordination asked by customer ";
        std::size_t seen = 0;
        for (int look = 0; look < 200; ++look) {
            player->wait(2);
            const std::string log = player->errorOutput();
            const std::size_t at = log.find(kAsked, seen);
            if (at == std::string::npos) continue;
            seen = at + kAsked.size();
            const std::string slot = log.substr(seen, log.find_first_not_of("0123456789", seen) - seen);
            questionCustomer = "person customer " + slot;
            for (int tap = 0; tap < 3; ++tap) {
                player->wait(0.5);
                if (const auto at = customerPoint()) player->tap(at->first, at->second);
                player->wait(1);
                if (player->sees("Mulai koordinasi")) return true;
            }
        }
        return false;
    }
    // A point on the question customer that no part of the HUD covers.
    std::optional<std::pair<float, float>> customerPoint() {
        const auto items = player->list();
        const auto covered = [&](float x, float y) {
            for (const auto& item : items) {
                const bool hud = item.kind == "Button" || item.text.rfind("Image_UI", 0) == 0;
                if (hud && x >= item.x && x <= item.x + item.width && y >= item.y && y <= item.y + item.height)
                    return true;
            }
            return false;
        };
        for (const auto& person : items) {
            if (person.text.rfind(questionCustomer + " ", 0) != 0) continue;
            for (const float fy : {0.5f, 0.3f, 0.7f, 0.15f})
                for (const float fx : {0.5f, 0.3f, 0.7f}) {
                    const float x = person.x + person.width * fx, y = person.y + person.height * fy;
                    if (!covered(x, y)) return std::pair{x, y};
                }
        }
        return std::nullopt;
    }
    // Taps the mall's notice board. It stands on the street at the shop's left, four pieces of the mall's sheet
    // (listed after the sheet with their frames' names); the map is dragged until one of them is in view. False
    // when none came into view.
    // Milano's board is numbered 2249 to 2252, which are street pieces in the first two malls, whose board is 2239
    // to 2242.
    static bool isBoardPiece(const std::string& text) {
        const int first = text.find("/milano/") != std::string::npos ? 2249 : 2239;
        for (int number = first; number < first + 4; ++number)
            if (text.ends_with("_universal.png Furniture" + std::to_string(number) + ".png")) return true;
        return false;
    }
    bool tapMallBoard() {
        for (int drag = 0; drag < 12; ++drag) {
            for (const auto& item : player->list())
                if (isBoardPiece(item.text) && item.centreX() > 60 && item.centreX() < 420 && item.centreY() > 70 &&
                    item.centreY() < 250) {
                    player->tap(item.centreX(), item.centreY());
                    return true;
                }
            drag < 6 ? player->drag(150, 120, 330, 200) : player->drag(240, 200, 240, 120);
            player->wait(1);
        }
        return false;
    }
    // The animation the question customer plays now, or -1 once it has gone.
    int questionCustomerAnimation() {
        for (const auto& item : player->list())
            if (item.text.rfind(questionCustomer + " ", 0) == 0)
                return std::atoi(item.text.substr(questionCustomer.size()).c_str());
        return -1;
    }

    GameServer server;
    std::unique_ptr<Player> player;
    std::string questionCustomer;  // "person customer <slot>"
};

TEST_F(Rewards, TheFirstSignInOfADayStampsTheDaysAndKonfirmasiCreditsTheRewardOnce) {
    start();
    player->expect(kDailyTitle);
    EXPECT_EQ(countNamed(player->list(), "daily_check"), 1);
    const auto goldBefore = account("gold");

    // "Batal" on the confirmation keeps the card; the second "Terima hari ini" shows the reward again.
    player->tap("Terima hari ini");
    player->expect("gold_b");
    player->expect("100");
    {
        // The sentence under the reward reads left to right inside the reward's box.
        const auto box = player->find("daily_popup_bg");
        ASSERT_TRUE(box);
        float right = box->x;
        for (const char* part : {"Jika terima hadiah harian", "번역안됨", "ok"}) {
            SCOPED_TRACE(part);
            const auto label = player->find(part);
            ASSERT_TRUE(label);
            EXPECT_GE(label->x, right);
            right = label->x + label->width;
            EXPECT_LE(right, box->x + box->width);
            EXPECT_GE(label->y, box->y);
        }
    }
    player->tap("Batal");
    player->wait(0.5);
    EXPECT_FALSE(player->sees("Bonus kehadiran"));
    player->tap("Terima hari ini");
    player->tap("Konfirmasi");
    ASSERT_TRUE(server.waitForRequest("rewarddaily"));
    player->wait(2);
    const auto items = player->list();
    EXPECT_EQ(countNamed(items, kDailyTitle), 0) << "the card stays";
    EXPECT_EQ(countNamed(items, "daily_check"), 0);
    EXPECT_EQ(account("gold"), goldBefore + 100);
    EXPECT_EQ(server.requestsOf("rewarddaily").size(), 1u);

    // Back in play: the HUD's menu answers a tap again.
    const auto menu = player->find("btn_menu");
    ASSERT_TRUE(menu);

    // A second sign-in on the same day asks for nothing and shows no card.
    restartAndLoad();
    EXPECT_FALSE(player->sees(kDailyTitle));
    EXPECT_EQ(server.requestsOf("rewarddaily").size(), 1u);
    EXPECT_EQ(account("gold"), goldBefore + 100);
    player->finish();
}

TEST_F(Rewards, TheThirdDayInARowShowsThreeStampsAndPaysItsGold) {
    start();
    // "Terima lain waktu" takes nothing; each next day's first sign-in counts one day more.
    for (int day = 1; day <= 2; ++day) {
        SCOPED_TRACE(day);
        player->expect(kDailyTitle);
        EXPECT_EQ(countNamed(player->list(), "daily_check"), day);
        player->tap("Terima lain waktu");
        player->wait(1);
        EXPECT_FALSE(player->sees(kDailyTitle));
        server.advanceClock(kDay);
        player->restartGame();
    }
    EXPECT_TRUE(server.requestsOf("rewarddaily").empty());
    player->expect(kDailyTitle);
    EXPECT_EQ(countNamed(player->list(), "daily_check"), 3);
    const auto goldBefore = account("gold");
    player->tap("Terima hari ini");
    player->expect("1000");
    player->tap("Konfirmasi");
    ASSERT_TRUE(server.waitForRequest("rewarddaily"));
    player->wait(2);
    EXPECT_EQ(account("gold"), goldBefore + 1000);
    player->finish();
}

TEST_F(Rewards, AnEventNoticeTickedForTodayStaysAwayUntilTheNextDate) {
    constexpr const char* kTick = "Window tidak buka hari ini";
    server.setOption("event promotion", "1");
    start();
    player->expect(kTick);
    EXPECT_TRUE(player->sees("EventNotice_AD"));
    EXPECT_FALSE(player->sees("Lihat detail"));  // an event without a page
    EXPECT_FALSE(player->sees("check.png"));
    player->tap("check_review");
    player->expect("Image_UI_employee/check.png");
    player->tap("Tutup");
    // Closing the notice hands on to the daily card.
    player->expect(kDailyTitle);
    EXPECT_FALSE(player->sees(kTick));
    player->tap("Terima lain waktu");
    player->wait(1);

    restartAndLoad();
    EXPECT_FALSE(player->sees(kTick));

    server.advanceClock(kDay);
    player->restartGame();
    player->expect(kTick);
    player->finish();
}

TEST_F(Rewards, GoldActionPointsAndWingsAreBoughtForCashAndTooLittleCashIsTold) {
    // Points below their limit, for the refill to give some.
    server.setOption("account ap", "20");
    start();
    player->expect(kDailyTitle);
    player->tap("Terima lain waktu");
    player->wait(1);
    const auto goldBefore = account("gold");
    const auto cashBefore = account("cash");
    ASSERT_GE(cashBefore, 10 + 6 + 2);
    // The HUD's hanger room ("stock / capacity") and action points ("points/limit"): wings double both limits.
    const auto limitShown = [&](std::string_view separator) {
        for (const auto& item : player->list()) {
            const auto at = item.text.find(separator);
            if (item.kind == journey::kLabelKind && at != std::string::npos && at > 0 &&
                std::isdigit(static_cast<unsigned char>(item.text[0])) &&
                item.text.find_first_not_of(separator == "/" ? "0123456789/" : "0123456789 /") == std::string::npos)
                return std::atoi(item.text.c_str() + at + separator.size());
        }
        return -1;
    };
    const int hangersBefore = limitShown(" / "), pointsBefore = limitShown("/");
    ASSERT_GT(hangersBefore, 0);
    ASSERT_GT(pointsBefore, 0);

    // The HUD's gold opens the gold exchange.
    player->tap(std::to_string(goldBefore));
    player->wait(1);  // the panel slides in
    player->tap("Beberapa emas");
    player->tap("Ya");
    player->expect("Pembelian emas selesai.");
    EXPECT_EQ(account("gold"), goldBefore + 28'000);
    EXPECT_EQ(account("cash"), cashBefore - 10);
    player->tap("Konfirmasi");

    // Its tabs lead to the action points and the wings.
    player->tap("goldcash_sub_03");
    player->tap("Pengisian point action 30%");
    player->tap("Ya");
    player->expect("Pengisian ulang AP selesai");
    EXPECT_EQ(account("cash"), cashBefore - 10 - 6);
    player->tap("Konfirmasi");

    player->tap("goldcash_sub_04");
    player->tap("60 menit");
    player->tap("Ya");
    ASSERT_TRUE(server.waitForRequest("purchasefitem"));
    player->expect("번역안됨");
    player->tap("Konfirmasi");
    EXPECT_EQ(account("cash"), cashBefore - 10 - 6 - 2);
    EXPECT_TRUE(server.queryInteger("SELECT wing_end FROM reward_state").value_or(0) > 0);
    // The wing time counts down from an hour.
    player->wait(2);
    bool counting = false;
    for (const auto& item : player->list())
        counting |= item.kind == journey::kLabelKind && item.text.rfind("0 hari 00:5", 0) == 0;
    EXPECT_TRUE(counting) << "no wing time label counting down from an hour";

    // Thirty days of wings cost more than the cash the server holds now: it refuses, the panel tells.
    {
        auto transaction = server.database().begin();
        transaction.execute("UPDATE shops SET state = json_set(state, '$.cash', 50)");
        transaction.commit();
    }
    player->tap("30 hari");
    player->tap("Ya");
    player->expect("Kancing yang dimiliki kurang");
    EXPECT_EQ(account("cash"), 50);
    player->tap("Konfirmasi");
    player->wait(0.5);
    ASSERT_TRUE(tapAway("btn_x"));
    player->wait(1);
    EXPECT_EQ(limitShown(" / "), 2 * hangersBefore) << "the hanger room is not doubled";
    EXPECT_EQ(limitShown("/"), 2 * pointsBefore) << "the action-point limit is not doubled";
    player->finish();
}

TEST_F(Rewards, MusicOffAndAFlippedPushSwitchOutlastARestartAndFotoSavesThePictureWithoutTheHud) {
    start(1, journey::kEveryFrame);  // the picture is looked at
    player->expect(kDailyTitle);
    player->tap("Terima lain waktu");
    player->wait(1);
    openOptions();
    const auto musicKnob = [&] {
        // The first knob is the music switch's; it stands at x 147 when on and 62 points to the left when off.
        for (const auto& item : player->list())
            if (item.isNamed("btn_pink_s") && item.centreY() > 190) return item.centreX();
        return -1.0f;
    };
    EXPECT_NEAR(musicKnob(), 147, 1);
    player->tap(147, 206);  // music off
    player->wait(0.5);
    EXPECT_NEAR(musicKnob(), 85, 1);
    // Push switch 1 stands on or off as the server last had it; a tap on its knob flips it.
    constexpr float kPushRowY = 120.5f;
    const auto pushKnob = [&] {
        for (const auto& item : player->list())
            if (item.isNamed("btn_pink_s") && std::abs(item.centreY() - kPushRowY) < 2 && item.centreX() < 200)
                return item.centreX();
        return -1.0f;
    };
    const float pushBefore = pushKnob();
    ASSERT_GT(pushBefore, 0);
    const bool wasOn = pushBefore > 116;
    player->tap(pushBefore, kPushRowY);
    player->wait(0.5);
    EXPECT_NEAR(pushKnob(), wasOn ? 85 : 147, 1);
    ASSERT_TRUE(tapAway("btn_x"));
    const auto sent = server.waitForRequest("setpushoption");
    ASSERT_TRUE(sent);
    EXPECT_EQ(server.queryText("SELECT substr(push_switches, 1, 1) FROM reward_state"), wasOn ? "0" : "1");

    restartAndLoad();
    openOptions();
    EXPECT_NEAR(musicKnob(), 85, 1) << "the music came back on";
    EXPECT_NEAR(pushKnob(), wasOn ? 85 : 147, 1) << "the push switch came back";

    // A switch flipped back just before "Foto" reaches the server too.
    const auto sentBefore = server.requestsOf("setpushoption").size();
    player->tap(pushKnob(), kPushRowY);
    player->wait(0.5);
    // "Foto" hides the HUD; a tap takes the picture.
    ASSERT_TRUE(tapUntil("Foto", "view_center"));
    EXPECT_FALSE(player->sees("btn_menu"));
    player->tap(240, 220);
    player->expect("Screen shot sudah disimpan. Silakan dicek di album.");
    const auto album = player->dataFolder() / "sdcard/DCIM/Glimora";
    std::vector<std::filesystem::path> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(album)) pictures.push_back(entry.path());
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].extension(), ".jpg");
    const auto picture = journey::Picture::read(pictures[0]);
    EXPECT_EQ(picture.width(), 960);
    EXPECT_EQ(picture.height(), 640);
    EXPECT_GT(picture.colourCount(), 10u);
    EXPECT_EQ(server.requestsOf("setpushoption").size(), sentBefore + 1);
    EXPECT_EQ(server.queryText("SELECT substr(push_switches, 1, 1) FROM reward_state"), wasOn ? "1" : "0");
    player->finish();
}

TEST_F(Rewards, APictureThatCannotBeWrittenIsNotReportedAsSaved) {
    start();
    player->expect(kDailyTitle);
    player->tap("Terima lain waktu");
    player->wait(1);
    // A file where the album folder should be: neither the folder nor the picture can be made.
    const auto dcim = player->dataFolder() / "sdcard/DCIM";
    std::filesystem::create_directories(dcim);
    std::ofstream(dcim / "Glimora") << "not a folder";
    openOptions();
    ASSERT_TRUE(tapUntil("Foto", "view_center"));
    player->tap(240, 220);
    player->wait(3);
    EXPECT_FALSE(player->sees("Screen shot sudah disimpan. Silakan dicek di album."));
    // The frame comes back and the next tap tries again.
    EXPECT_TRUE(player->sees("view_center"));
    player->finish();
}

TEST_F(Rewards, TheGiftBoxGivesKeysAndABoxOpenedWithThemShowsItsPrizeAfterASecond) {
    start();
    player->expect(kDailyTitle);
    player->tap("Terima lain waktu");
    player->tap("giftbox");
    player->expect("Kunci emas 3 buah");
    player->tap("Pergi untuk melihat kotak misteri");
    player->expect("3/20");
    EXPECT_EQ(server.queryInteger("SELECT gold_keys FROM reward_state"), 3);
    player->tap("Lisensi");
    player->tap("Kotak lisensi");
    const auto cashBefore = account("cash");
    // The key button: its price "3" and "Buka", and what it pays.
    player->tap("Bayar Item acak");
    // The box plays for a second before the request leaves; a second tap meanwhile is dropped, neither
    // opening a second box then nor once the prize has been seen.
    player->wait(0.4);
    EXPECT_TRUE(server.requestsOf("addmagicbox").empty());
    player->tap("Bayar Item acak");
    player->expect("Buka kotak");
    ASSERT_EQ(server.requestsOf("addmagicbox").size(), 1u);
    EXPECT_EQ(server.queryInteger("SELECT gold_keys FROM reward_state"), 0);
    EXPECT_TRUE(player->sees("0/20"));
    player->tap("Konfirmasi");
    // The last key is spent: the panel says the next box is paid in cash.
    player->expect("Semua kunci sudah terpakai. Bukalah menggunakan kancing.");
    player->tap("Konfirmasi");
    player->wait(1.5);
    EXPECT_EQ(server.requestsOf("addmagicbox").size(), 1u);
    EXPECT_EQ(account("cash"), cashBefore);
    // The gift box is gone from the map until the next day.
    player->tap("btn_x");
    player->wait(1);
    EXPECT_FALSE(player->sees("giftbox"));
    player->finish();
}

TEST_F(Rewards, AQuestionCustomerDressedInTheWholeThemeScoresAHundredAndWalksOnInTheOutfit) {
    start();
    player->expect(kDailyTitle);
    player->tap("Terima lain waktu");
    ASSERT_TRUE(tapQuestionCustomer()) << "no customer asked for a coordination";
    EXPECT_TRUE(player->sees("Koordinasi Game"));
    ASSERT_TRUE(tapUntil("Mulai koordinasi", "OK!"));
    // The game window, with its timer's seconds written in digit pictures.
    const auto playing = journey::layoutFaults(player->list(), {.frame = "main_back_2"});
    EXPECT_TRUE(playing.empty()) << journey::describeFaults(playing);
    // The theme's name stands on the band at the top right.
    std::string theme;
    for (const auto& item : player->list())
        if (item.kind == journey::kLabelKind && std::abs(item.x - 380) < 2) theme = item.text;
    ASSERT_FALSE(theme.empty());

    // Each tab offers six icons, the theme's piece of that category among them; the type of the theme's set is
    // the one whose pieces every tab offers.
    const auto licences = licencesByIcon();
    std::vector<std::vector<journey::ScreenItem>> tabIcons;
    std::vector<journey::ScreenItem> tabs;
    for (const auto& item : player->list())
        if (item.text.find("mannequin_tab0") != std::string::npos) tabs.push_back(item);
    ASSERT_GE(tabs.size(), 3u);
    for (const auto& tab : tabs) {
        player->tap(tab.centreX(), tab.centreY());
        // The icons are downloaded as they are first shown; a category offers up to six.
        std::vector<journey::ScreenItem> icons;
        for (int look = 0, steady = 0; look < 30 && icons.size() < 6 && steady < 4; ++look) {
            player->wait(0.5);
            std::vector<journey::ScreenItem> now;
            for (const auto& item : player->list())
                if (item.text.find("Icon/MannequinItem/") != std::string::npos) now.push_back(item);
            steady = now.size() == icons.size() && !now.empty() ? steady + 1 : 0;
            icons = now;
        }
        ASSERT_FALSE(icons.empty()) << "the icons did not arrive";
        tabIcons.push_back(icons);
    }
    const auto matches = [&](const journey::ScreenItem& icon, const std::string& type) {
        const auto found = licences.find(fileNameOf(icon.text));
        if (found == licences.end()) return false;
        for (const auto& [setTheme, setType] : found->second.sets)
            if (setTheme == theme && setType == type) return true;
        return false;
    };
    std::string type;
    for (const char* candidate : {"1", "2", "3", "4", "5"}) {
        bool everyTab = true;
        for (const auto& icons : tabIcons) {
            int count = 0;
            for (const auto& icon : icons) count += matches(icon, candidate) ? 1 : 0;
            everyTab = everyTab && count == 1;
        }
        if (everyTab) type = candidate;
    }
    if (type.empty()) {
        std::string shown;
        for (const auto& icons : tabIcons) {
            shown += "\n tab:";
            for (const auto& icon : icons) shown += " " + fileNameOf(icon.text);
        }
        FAIL() << "no set of " << theme << " in every tab;" << shown;
    }
    for (std::size_t t = 0; t < tabs.size(); ++t) {
        player->tap(tabs[t].centreX(), tabs[t].centreY());
        player->wait(0.5);
        for (const auto& icon : player->list())
            if (icon.text.find("Icon/MannequinItem/") != std::string::npos && matches(icon, type))
                player->tap(icon.centreX(), icon.centreY());
    }
    player->tap("OK!");
    player->expect("Konfirmasi");
    // 100 on the gauge, and the full reward of mini-game level 1 asked for.
    EXPECT_TRUE(player->sees("ap_1"));
    EXPECT_EQ(countNamed(player->list(), "ap_0"), 2);
    const auto result = journey::layoutFaults(player->list(), {.frame = "main_back_3"});
    EXPECT_TRUE(result.empty()) << journey::describeFaults(result);
    const auto sent = server.waitForRequest("addexpdp");
    ASSERT_TRUE(sent);
    EXPECT_EQ(pairOf(*sent, "exp"), "3");
    // Three points fill mini-game level 1: the server's answer raises it, and the window shows the new level.
    player->expect("Selamat! Level koordinasi game sudah mencapai 2.");
    // The new level's message, judged by every rule of the layout checker; its shot is kept with the frames
    // journey's.
    {
        const char* build = std::getenv("GLIMORA_BUILD_DIR");
        const auto folder = std::filesystem::path(build ? build : ".") / "frame-screenshots";
        std::filesystem::create_directories(folder);
        const auto items = player->list();
        player->screenshot(folder / "established-coordination-level.png");
        const auto shot = journey::Picture::read(folder / "established-coordination-level.png");
        const auto faults = journey::layoutFaults(items, {.frame = "popup_main"}, &shot);
        EXPECT_TRUE(faults.empty()) << journey::describeFaults(faults);
    }
    player->tap("Konfirmasi");
    player->wait(1);
    EXPECT_TRUE(player->sees("Lv.2"));
    EXPECT_EQ(server.queryInteger("SELECT dp_level FROM reward_state"), 2);
    const auto goldBefore = account("gold");
    const auto activitiesBefore = server.requestsOf("saveactivity").size();
    player->tap("Konfirmasi");
    player->wait(1);
    EXPECT_FALSE(player->sees("Koordinasi Game"));
    EXPECT_GT(server.requestsOf("saveactivity").size(), activitiesBefore);
    EXPECT_GE(account("gold"), goldBefore + 200);
    // Pleased, the customer plays its reaction and walks on.
    EXPECT_EQ(questionCustomerAnimation(), 200);
    player->finish();
}

TEST_F(Rewards, ACoordinationLeftToRunOutPaysNothing) {
    start();
    player->expect(kDailyTitle);
    player->tap("Terima lain waktu");
    ASSERT_TRUE(tapQuestionCustomer()) << "no customer asked for a coordination";
    ASSERT_TRUE(tapUntil("Mulai koordinasi", "OK!"));
    // Forty seconds are the longest limit.
    player->wait(42);
    player->expect("Konfirmasi");
    EXPECT_FALSE(player->sees("OK!"));
    EXPECT_TRUE(player->sees("ap_0"));
    player->tap("Konfirmasi");
    player->wait(1);
    EXPECT_TRUE(server.requestsOf("addexpdp").empty());
    EXPECT_EQ(questionCustomerAnimation(), 195);
    player->finish();
}

// A player a few points short of level 9, with licences left to learn: the level's free licence comes with the
// offer to rate the game.
TEST_F(Rewards, AfterTheFreeLicenceOfLevelNineBeriRateGivesFiveCashOnce) {
    server.setOption("account level", "8");
    server.setOption("account exp", "29995");
    server.setOption("account licences", "8");
    start();
    player->expect(kDailyTitle);
    player->tap("Terima lain waktu");
    player->wait(1);
    // Learning a licence gives the last points of level 8.
    player->tap("btn_menu");
    player->wait(0.5);
    player->tap("menu_3");
    player->expect("license_title");
    player->wait(1);
    player->tap("Belajar");
    player->tap("Ya");
    player->expect("Perolehan lisensi");
    ASSERT_EQ(account("level"), 9);
    // The level-up notices come one after the other, then the book of the level's free licence.
    for (int i = 0; i < 8 && !player->sees("Bonus level up"); ++i) {
        if (player->sees("Konfirmasi")) player->tap("Konfirmasi");
        player->wait(1.5);
    }
    ASSERT_TRUE(player->sees("Bonus level up")) << "the level-up did not lead to the free licence";
    player->wait(1);
    player->tap("Belajar");
    player->tap("Ya");
    player->expect("Perolehan lisensi");
    player->wait(1);
    const auto cashBefore = account("cash");
    player->tap("Konfirmasi");
    player->expect("Jika memberikan rate maka");
    EXPECT_TRUE(player->sees("5 kancing"));
    player->tap("Beri rate");
    ASSERT_TRUE(server.waitForRequest("setusercash"));
    player->wait(2);
    EXPECT_FALSE(player->sees("Beri rate"));
    EXPECT_EQ(account("cash"), cashBefore + 5);
    // The HUD shows the new cash.
    EXPECT_TRUE(player->sees(std::to_string(cashBefore + 5)));

    // Signed in again, the server no longer offers the reward, and nothing asks for it a second time.
    restartAndLoad();
    EXPECT_EQ(server.queryInteger("SELECT review_given FROM reward_state"), 1);
    EXPECT_EQ(server.requestsOf("setusercash").size(), 1u);
    EXPECT_EQ(account("cash"), cashBefore + 5);
    player->finish();
}

TEST_F(Rewards, TheMallBoardTellsAtWhichLevelTheShopMovesToTheNextMall) {
    server.setOption("account city", "0");  // the first mall, whose board points to the luxury mall
    start();
    player->expect(kDailyTitle);
    player->tap("Terima lain waktu");
    player->wait(1);
    ASSERT_TRUE(tapMallBoard()) << "no piece of the notice board in view";
    player->expect("Mall Luxury");
    for (const char* text : {"Level 16", "dicapai", "bisa pindah ke.....!", "back_downtown"})
        EXPECT_TRUE(player->sees(text)) << text;
    // A touch beside the button leaves the board up.
    player->tap(100, 250);
    player->wait(0.5);
    EXPECT_TRUE(player->sees("Mall Luxury"));
    player->tap("Konfirmasi");
    player->wait(1);
    EXPECT_FALSE(player->sees("Mall Luxury"));
    // Back in play, the HUD answers again.
    player->tap("btn_menu");
    player->expect("menu_6");
    player->finish();
}

TEST_F(Rewards, TheLuxuryMallsBoardPointsToMilanoAtLevelThirty) {
    server.setOption("account city", "1");
    start();
    player->expect(kDailyTitle);
    player->tap("Terima lain waktu");
    player->wait(1);
    ASSERT_TRUE(tapMallBoard()) << "no piece of the notice board in view";
    player->expect("Milano");
    for (const char* text : {"level 30", "ke jalan Fashion", "bisa pindah ke.....!", "back_milano"})
        EXPECT_TRUE(player->sees(text)) << text;
    EXPECT_FALSE(player->sees("Level 30"));
    player->tap("Konfirmasi");
    player->wait(1);
    EXPECT_FALSE(player->sees("Milano"));
    player->finish();
}

}  // namespace
