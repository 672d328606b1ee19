// Input that a hostile or broken content server, phone or player could hand the game: file names in a table that
// lead out of the data folder, pictures that never match their listed CRC, archives with sub-folders, a damaged
// defaults file, texts with the request's separators and numbers out of range from Java. Each ends in a working
// screen, and nothing outside the data folder is written or deleted.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "support/GameServer.h"
#include "support/Player.h"
#include "support/TempFolder.h"

namespace {
using journey::kLoadingScreen;

namespace fs = std::filesystem;
using contentjourney::contentAskedFor;
using contentjourney::countOf;
using contentjourney::kPatchDone;
using contentjourney::kShopAskedFor;
using contentjourney::readFile;
using contentjourney::userDefault;
using contentjourney::writeFile;
using contentjourney::writeZip;
using journey::GameServer;
using journey::Player;

constexpr const char* kNewCharacter = "woman";  // a new player's first screen: the character to make
constexpr const char* kNoticeTick = "Stop untuk hari ini";
constexpr const char* kNicknameTitle = "Daftar Nama Panggilan";
constexpr const char* kNameRefused = "Nama sudah pernah digunakan";

// Files of a folder outside the data folder, with their bytes: what must be there, unchanged, at the end.
std::map<std::string, std::string> filesOf(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path().string()] = readFile(entry.path());
    return files;
}

bool inShop(Player& player) {
    bool menu = false;
    for (const auto& item : player.list()) {
        if (item.isNamed(kLoadingScreen)) return false;
        menu = menu || item.isNamed("btn_menu");
    }
    return menu;
}

// The notice window of the day, when it shows, is closed as a player would.
void closeTheNotices(Player& player) {
    constexpr int kMostPages = 10;
    for (int page = 0; page < kMostPages && player.sees(kNoticeTick); ++page) player.tap("Tutup");
}

// Plays on until a new player's first screen shows, at most 60 seconds of game time.
bool reachesTheNewCharacter(Player& player) {
    for (double waited = 0; waited < 60 && !player.sees(kNewCharacter); waited += 0.5) {
        closeTheNotices(player);
        player.wait(0.5);
    }
    return player.sees(kNewCharacter);
}

// Plays on until the shop has loaded, at most `seconds` of game time.
bool reachesTheShop(Player& player, double seconds) {
    for (double waited = 0; waited < seconds && !inShop(player); waited += 0.5) {
        closeTheNotices(player);
        player.wait(0.5);
    }
    return inShop(player);
}

class InputFromOutside : public ::testing::Test {
protected:
    void SetUp() override {
        if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
        writeFile(outside.path() / "keep.png", "a file of the phone that is not the game's");
        writeFile(outside.path() / "deeper/keep.txt", "another");
        before = filesOf(outside.path());
    }
    void TearDown() override {
        if (before.empty()) return;  // skipped
        EXPECT_EQ(filesOf(outside.path()), before) << "a file outside the data folder changed";
    }
    void start(journey::PlayerOptions options = {}) {
        server = std::make_unique<GameServer>(journey::GameServerOptions{.contentFolder = content.folder()});
        if (options.shop != journey::Shop::New) setAccountStart(options.shop);
        player = std::make_unique<Player>(*server, std::move(options));
    }
    void setAccountStart(journey::Shop shop) {
        server->setOption("account start", shop == journey::Shop::Largest ? "largest" : "established");
    }
    fs::path data() const { return player->dataFolder() / "files/data"; }
    bool shopAskedFor() const { return player->errorOutput().find(kShopAskedFor) != std::string::npos; }

    testsupport::TempFolder outside{"glimora-outside"};
    std::map<std::string, std::string> before;
    contentjourney::Content content;
    std::unique_ptr<GameServer> server;
    std::unique_ptr<Player> player;
};

// The notice table names its pictures, which the patch deletes when stale and the notice window reads. Names that
// climb out of the Notice folder, start at the machine's root or name a file there by its absolute path reach
// nothing: the window still opens on its three pages and closes into the shop.
TEST_F(InputFromOutside, NoticePictureNamesThatLeaveTheirFolderTouchNoFileOutsideIt) {
    std::string climb;
    for (int i = 0; i < 30; ++i) climb += "../";  // far above the root, which the climb cannot pass
    const std::string target = (outside.path() / "keep.png").relative_path().string();
    const std::string names[] = {climb + target, "/" + climb + target, "/" + target};
    std::string notices = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><array>)";
    int id = 0;
    for (const std::string& name : names) {
        notices += "<dict><key>notice</key><string>" + std::to_string(++id) +
                   "</string><key>start</key><string>000101</string><key>end</key><string>991231</string>"
                   "<key>img</key><string>" +
                   name + "</string><key>url</key><string>none</string></dict>";
    }
    notices += "</array></plist>";
    writeZip(content.served("patch_new/Plist/plist.zip"), {{"notice.plist", notices}});
    content.rewriteDownloadList();
    start();
    player->expect("3/3");
    closeTheNotices(*player);
    player->wait(1);
    EXPECT_TRUE(shopAskedFor()) << player->errorOutput();
    EXPECT_NE(player->errorOutput().find("skipped a file name that leaves its folder"), std::string::npos);

    player->restartGame();  // the stale pictures are looked at on every start
    player->expect(kPatchDone);
    player->finish();
}

// The content server's copies of the furniture pictures differ from their listed CRCs: the game fetches each once
// a start, plays on without them, and fetches them once more on the next start.
TEST_F(InputFromOutside, PicturesThatNeverMatchTheirListedCrcAreAskedForOnceAStart) {
    content.rewriteDownloadList({}, {"Furniture/"});
    const auto furnitureAsked = [&] {
        std::map<std::string, long> asked;
        for (const auto& file : contentAskedFor(*server))
            if (file.starts_with("patch_new/Furniture/")) ++asked[file];
        return asked;
    };
    start({.shop = journey::Shop::Established, .allowMissingResources = true});
    ASSERT_TRUE(reachesTheShop(*player, 60)) << player->errorOutput();
    player->wait(15);  // the shop asked for its pictures long ago, again and again before it was mended
    const auto first = furnitureAsked();
    ASSERT_FALSE(first.empty()) << "the shop shows furniture";
    for (const auto& [file, times] : first) EXPECT_EQ(times, 1) << file;
    EXPECT_NE(player->errorOutput().find("asked for again only by a requester"), std::string::npos);

    player->restartGame();
    ASSERT_TRUE(reachesTheShop(*player, 60)) << player->errorOutput();
    player->wait(5);
    for (const auto& [file, times] : furnitureAsked()) EXPECT_LE(times, 2) << file;
    player->finish();
}

// The content server's list leaves out a floor design's picture, which can then never come: picked in the
// decoration list, the design is told as a picture that did not arrive and goes back to the list, instead of
// answering every drag with the download message until the mode is left.
TEST_F(InputFromOutside, APieceWhosePictureTheListLeavesOutIsToldAndPutBack) {
    constexpr const char* kDesign = "FurnitureIcon21204";
    constexpr const char* kTryAgain = "Keadaan service saat ini tidak stabil. Mohon coba beberapa saat lagi.";
    constexpr const char* kDownloading = "Mohon tunggu. Sedang proses unduh perabotan.";
    fs::remove(content.served("patch_new/Tile/Furniture21204.png"));
    content.rewriteDownloadList();
    server = std::make_unique<GameServer>(journey::GameServerOptions{.contentFolder = content.folder()});
    setAccountStart(journey::Shop::Established);
    server->takeTodaysAttendance();
    player = std::make_unique<Player>(
        *server, journey::PlayerOptions{.shop = journey::Shop::Established, .allowMissingResources = true});
    ASSERT_TRUE(reachesTheShop(*player, 60)) << player->errorOutput();
    player->wait(2);
    player->openFurnitureShop();
    player->tap("furniture_tab_main_01");
    player->tap("btn_menu_3");  // floor designs
    player->expect(kDesign);
    const auto cell = player->find(kDesign);
    ASSERT_TRUE(cell);
    player->tap(cell->centreX(), cell->centreY());
    player->wait(1);
    player->drag(240, 120, 250, 150);
    EXPECT_FALSE(player->sees(kDownloading)) << "the design waits for a picture that cannot come";
    ASSERT_TRUE(player->sees(kTryAgain)) << "the missing picture is not told";
    player->tap("Konfirmasi");
    player->expect(kDesign);  // back in the list, where it can be picked again
    EXPECT_NE(player->errorOutput().find("download list not is match filse /Tile/Furniture21204.png"),
              std::string::npos);
    player->finish();
}

// The table archive carries an entry in a sub-folder and one that cannot be a file where it points (below a file):
// the first is unpacked into its folder, the second left out, and the patch goes through at the first attempt.
TEST_F(InputFromOutside, AnArchiveWithSubFoldersIsUnpackedAndAnEntryThatCannotBeAFileIsSkipped) {
    const fs::path tables = content.served("patch_new/Plist/plist.zip");
    auto entries = contentjourney::zipEntries(tables);
    ASSERT_FALSE(entries.empty());
    entries.push_back({"sub/inner.plist", "<plist><array/></plist>"});
    entries.push_back({entries.front().name + "/below-a-file.plist", "x"});
    fs::remove(tables);
    writeZip(tables, entries);
    content.rewriteDownloadList();
    start();
    player->expect(kPatchDone);
    ASSERT_TRUE(reachesTheNewCharacter(*player)) << player->errorOutput();
    EXPECT_TRUE(shopAskedFor()) << player->errorOutput();
    EXPECT_EQ(countOf(contentAskedFor(*server), "patch_new/Plist/plist.zip"), 1);
    EXPECT_EQ(readFile(data() / "Plist/sub/inner.plist"), "<plist><array/></plist>");
    EXPECT_EQ(readFile(data() / "Plist" / entries.front().name), entries.front().bytes);
    EXPECT_EQ(userDefault(*player, "FirstLaunch"), "true");
    player->finish();
}

// The defaults file is damaged while the game is closed (garbage, or nested far deeper than settings are): the
// next start signs in with the same account, asks for no new id, and reaches the same shop.
TEST_F(InputFromOutside, ADamagedDefaultsFileKeepsTheSameAccount) {
    std::string deep = R"(<?xml version="1.0"?><plist version="1.0">)";
    for (int i = 0; i < 20'000; ++i) deep += "<dict><key>k</key>";
    const struct {
        const char* what;
        std::string bytes;
    } damages[] = {{"garbage",
                    "\x7f"
                    "ELF\x02\x01 this is no settings file &<>"},
                   {"nested", deep}};
    start({.shop = journey::Shop::Established});
    ASSERT_TRUE(reachesTheShop(*player, 60)) << player->errorOutput();
    const auto id = userDefault(*player, "client_user_social_id");
    ASSERT_TRUE(id.has_value());
    const std::size_t idsAsked = server->requestsOf("getnewsid").size();
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.what);
        writeFile(player->dataFolder() / "files/UserDefault.xml", damage.bytes);  // the game writes none on closing
        player->restartGame();
        ASSERT_TRUE(reachesTheShop(*player, 60)) << player->errorOutput();
        EXPECT_EQ(userDefault(*player, "client_user_social_id"), id);
        EXPECT_EQ(server->requestsOf("getnewsid").size(), idsAsked) << "no new account";
    }
    player->finish();
}

// A stored id that is no number is no id: the game asks for a new one and plays on with it.
TEST_F(InputFromOutside, AStoredIdThatIsNoNumberCountsAsNone) {
    start();
    ASSERT_TRUE(reachesTheNewCharacter(*player)) << player->errorOutput();
    writeFile(player->dataFolder() / "files/UserDefault.xml",
              R"(<?xml version="1.0"?><plist version="1.0"><dict><key>client_user_social_id</key>)"
              R"(<string>-12&amp;mode=addfriend</string></dict></plist>)");
    const std::size_t idsAsked = server->requestsOf("getnewsid").size();
    player->restartGame();
    ASSERT_TRUE(reachesTheNewCharacter(*player)) << player->errorOutput();
    EXPECT_EQ(server->requestsOf("getnewsid").size(), idsAsked + 1);
    const auto id = userDefault(*player, "client_user_social_id");
    ASSERT_TRUE(id.has_value());
    EXPECT_LT(std::stoll(*id), 0) << *id;
    player->finish();
}

// Names that the request could not carry as typed (the pairs' separators, a name longer than a label holds) get
// the game's own answer to a refused name without asking the server; a plain name then goes through, and the
// account is made with it.
TEST_F(InputFromOutside, NicknamesThatWouldNotSurviveTheWireAreRefusedAtEntry) {
    start({.allowMissingResources = true});
    ASSERT_TRUE(reachesTheNewCharacter(*player)) << player->errorOutput();
    player->tap(kNewCharacter);
    player->expect(kNicknameTitle);
    const std::string refused[] = {"a&b=c&mode=addfriend&x", "x=y", std::string(256, 'n')};
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        player->type(name);
        player->tap("Konfirmasi");
        player->expect(kNameRefused);
        EXPECT_TRUE(player->sees(kNicknameTitle)) << "the popup stays";
    }
    EXPECT_TRUE(server->requestsOf("chkdupnick").empty()) << "nothing was asked";
    player->type("Ayu");
    player->tap("Konfirmasi");
    for (int i = 0; i < 100 && player->sees(kNicknameTitle); ++i) player->wait(0.1);
    ASSERT_FALSE(player->sees(kNicknameTitle));
    player->tap("Simpan");
    player->tap("Ya");
    const auto made = server->waitForRequest("addaccount");
    ASSERT_TRUE(made) << player->errorOutput();
    std::vector<std::string> keys;
    std::string nickname;
    for (const auto& pair : made->pairs) {
        keys.push_back(pair.key);
        if (pair.key == "nickname") nickname = pair.value;
    }
    EXPECT_EQ(nickname, "Ayu");
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "mode"), 1);
    player->finish();
}

// Rewards of the phone's analytics service whose numbers the game cannot hold are refused; a sound one after them
// is the only one sent.
TEST_F(InputFromOutside, RewardNumbersFromJavaThatAreOutOfRangeAreRefused) {
    start({.shop = journey::Shop::Established});
    ASSERT_TRUE(reachesTheShop(*player, 60)) << player->errorOutput();
    const std::size_t sent = server->requestsOf("reward5rocks").size();
    player->reward("99999999999 x", 1);  // more than an item number holds
    player->reward("-5 x", 1);
    player->reward("x 5", 1);
    player->reward("Gold", 0);
    player->reward("301 x", 2);
    ASSERT_TRUE(server->waitForRequest("reward5rocks"));
    player->wait(2);
    const auto rewards = server->requestsOf("reward5rocks");
    ASSERT_EQ(rewards.size(), sent + 1) << player->errorOutput();
    EXPECT_NE(rewards.back().text.find("301"), std::string::npos) << rewards.back().text;
    EXPECT_TRUE(inShop(*player));
    player->finish();
}

}  // namespace
