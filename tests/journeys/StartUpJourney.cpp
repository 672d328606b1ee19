// The start-up as a player meets it: the logo, the first-run unpacking, the title scene's checks and the patch,
// against the local servers, and what each leaves behind in the data folder and on the servers.
#include <gtest/gtest.h>

#include <filesystem>

#include "ContentFixture.h"
#include "support/GameServer.h"
#include "support/Player.h"

namespace {

namespace fs = std::filesystem;
using contentjourney::contentAskedFor;
using contentjourney::countOf;
using contentjourney::readFile;
using contentjourney::userDefault;
using contentjourney::writeFile;
using contentjourney::writeZip;
using journey::GameServer;
using journey::Player;

// What the title scene shows when the patch is done, and what the shop asks for once it takes over.
constexpr const char* kPatchDone = "login_mg_06";
constexpr const char* kShopAskedFor = "GameScene::initVariable() start";
constexpr const char* kLostConnection = "Penyambungan network tidak lancar";

class StartUp : public ::testing::Test {
protected:
    void SetUp() override {
        if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
    }
    // From an empty data folder, as on a phone the game was just installed on.
    void start(journey::PlayerOptions options = {}) {
        options.dataStart = journey::DataStart::Empty;
        server = std::make_unique<GameServer>(journey::GameServerOptions{.contentFolder = content.folder()});
        player = std::make_unique<Player>(*server, std::move(options));
    }
    fs::path data() const { return player->dataFolder() / "files/data"; }
    // The title scene tries a failed download again each frame, a thousand times: the popup that ends it is looked
    // for once a game second, which costs the game's own frames only.
    bool waitFor(const char* text, int seconds = 60) {
        for (int second = 0; second < seconds; ++second) {
            if (player->sees(text)) return true;
            player->wait(1);
        }
        return player->sees(text);
    }
    bool shopAskedFor() const { return player->errorOutput().find(kShopAskedFor) != std::string::npos; }

    contentjourney::Content content;
    std::unique_ptr<GameServer> server;
    std::unique_ptr<Player> player;
};

TEST_F(StartUp, FreshInstallUnpacksPatchesAndEntersTheShopAndTheSecondLaunchSkipsWhatIsDone) {
    start();
    player->wait(2.0);
    EXPECT_TRUE(player->sees("intro_ci")) << "the logo stays 2.5 s";
    player->wait(0.6);
    EXPECT_FALSE(player->sees("intro_ci"));
    player->expect(kPatchDone);
    player->wait(1);
    EXPECT_TRUE(shopAskedFor()) << player->errorOutput();

    EXPECT_TRUE(fs::exists(player->dataFolder() / "files/1.0.0.dat")) << "the copy's marker";
    EXPECT_TRUE(fs::exists(data() / "Intro/noticeUi.xml")) << "the package's resources below data/";
    const auto id = userDefault(*player, "client_user_social_id");
    ASSERT_TRUE(id.has_value());
    EXPECT_LT(std::stoll(*id), 0) << "a guest id";
    EXPECT_EQ(server->requestsOf("getnewsid").size(), 1u);
    EXPECT_EQ(userDefault(*player, "FirstLaunch"), "true");
    EXPECT_EQ(userDefault(*player, "PatchVersion"), readFile(content.served("patch/patchversion.txt")).substr(0, 1));
    const auto first = contentAskedFor(*server);
    EXPECT_EQ(countOf(first, "patch/downloadlist.zip"), 1);
    EXPECT_TRUE(fs::exists(data() / "Plist/notice.plist")) << "plist.zip unpacked next to itself";
    EXPECT_FALSE(fs::exists(data() / "Plist/plist.zip")) << "and deleted";

    // A copied file that the second launch must not copy again.
    fs::remove(data() / "Intro/noticeUi.xml");
    server->recorder().clear();
    player->restartGame();
    player->expect(kPatchDone);
    EXPECT_FALSE(fs::exists(data() / "Intro/noticeUi.xml")) << "the package is not copied again";
    EXPECT_EQ(server->requestsOf("getnewsid").size(), 0u);
    EXPECT_EQ(userDefault(*player, "client_user_social_id"), id);
    const auto second = contentAskedFor(*server);
    EXPECT_EQ(countOf(second, "patch/downloadlist.zip"), 0);
    for (const char* core : {"patch_new/Plist/plist.zip", "patch_new/EventNotice/EventNotice_AD.png",
                             "patch_new/Mysteryshop/BoxIcon.png", "patch_new/Pivdata/Pivdata.zip"}) {
        EXPECT_EQ(countOf(second, core), 1) << core;
    }
    player->wait(1);
    EXPECT_TRUE(shopAskedFor());
    player->finish();
}

TEST_F(StartUp, RaisedPatchVersionFetchesTheListAgainAndLoadsTheChangedTable) {
    start();
    player->expect(kPatchDone);

    // The server's notice table gets a notice that is current today, with the picture the server lists.
    const std::string notices = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><array><dict>)"
                                R"(<key>notice</key><string>1</string><key>start</key><string>000101</string>)"
                                R"(<key>end</key><string>991231</string><key>img</key><string>notice_01.png</string>)"
                                R"(<key>url</key><string>http://notice.example/1</string></dict></array></plist>)";
    writeZip(content.served("patch_new/Plist/plist.zip"), {{"notice.plist", notices}});
    const int raised = content.patchVersion() + 1;
    content.setPatchVersion(raised);
    content.rewriteDownloadList();
    server->recorder().clear();

    player->restartGame();
    player->expect("Stop untuk hari ini");  // the notice window: the loaded table has the current notice
    EXPECT_EQ(countOf(contentAskedFor(*server), "patch/downloadlist.zip"), 1);
    EXPECT_EQ(userDefault(*player, "PatchVersion"), std::to_string(raised));
    EXPECT_NE(readFile(data() / "Plist/notice.plist").find("991231"), std::string::npos);
    EXPECT_TRUE(fs::exists(data() / "Notice/notice_01.png")) << "the current notice's picture";

    player->wait(1);  // the window has slid into place
    player->tap("Tutup");
    player->wait(1);
    EXPECT_TRUE(shopAskedFor()) << "closing the notice window enters the shop";
    EXPECT_EQ(userDefault(*player, "NOTICE_VIEW"), "1");
    player->finish();
}

TEST_F(StartUp, TheNoticeWindowPagesThroughTheCurrentNoticesAndCanBeStoppedForTheDay) {
    struct Notice {
        const char* id;
        const char* end;
        const char* url;
    };
    // Notice 4 has ended, so three are current; the first has no link.
    const Notice table[] = {{"1", "991231", "none"},
                            {"2", "991231", "http://notice.example/2"},
                            {"3", "991231", "http://notice.example/3"},
                            {"4", "000102", "http://notice.example/4"}};
    std::string notices = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><array>)";
    for (const auto& [id, end, url] : table) {
        notices += std::string("<dict><key>notice</key><string>") + id +
                   "</string><key>start</key><string>000101</string><key>end</key><string>" + end +
                   "</string><key>img</key><string>notice_01.png</string><key>url</key><string>" + url +
                   "</string></dict>";
    }
    notices += "</array></plist>";
    writeZip(content.served("patch_new/Plist/plist.zip"), {{"notice.plist", notices}});
    content.rewriteDownloadList();
    const auto opened = [&](const std::string& url) {
        const std::string output = player->errorOutput();
        long count = 0;
        for (auto at = output.find("link: " + url); at != std::string::npos; at = output.find("link: " + url, at + 1)) {
            ++count;
        }
        return count;
    };
    start();
    player->expect("3/3");  // it opens on the last page
    player->tap(240, 172);  // the picture opens the page's link
    EXPECT_EQ(opened("http://notice.example/3"), 1);
    player->drag(150, 172, 300, 172);  // a swipe never goes past the last page
    player->expect("3/3");
    player->drag(300, 172, 150, 172);
    player->expect("2/3");
    EXPECT_EQ(opened("http://notice.example/2"), 1);
    player->tap("notice_arrow_right");
    player->expect("3/3");
    player->tap("notice_arrow_right");
    player->expect("1/3");  // the arrows go round
    player->tap(240, 172);
    EXPECT_EQ(opened("none"), 0) << "a link shorter than five characters is never opened";
    player->tap("notice_arrow_left");
    player->expect("3/3");
    player->tap("Tutup");
    player->expect("2/3");  // closing walks back to the first page
    player->tap("notice_check_box");
    player->tap("Tutup");
    player->expect("1/3");
    EXPECT_FALSE(shopAskedFor());
    player->tap("Tutup");
    player->wait(1);
    EXPECT_TRUE(shopAskedFor());
    EXPECT_EQ(userDefault(*player, "NOTICE_VIEW"), "2") << "ticked";
    EXPECT_EQ(opened("http://notice.example/4"), 0);

    player->restartGame();  // the same day
    player->expect(kPatchDone);
    player->wait(1.5);
    EXPECT_FALSE(player->sees("Stop untuk hari ini"));
    EXPECT_TRUE(shopAskedFor());
    player->finish();
}

TEST_F(StartUp, MaintenanceStopsEveryoneButTheWhitelistedIds) {
    content.setClientInfo(
        {{0, "1"}, {1, "Perawatan rutin sampai pukul 14.00"}, {2, "http://maintenance.example"}, {3, "12345"}});
    start();
    player->expect("Perawatan rutin sampai pukul 14.00");
    player->wait(8);
    EXPECT_FALSE(player->sees(kPatchDone));
    EXPECT_EQ(countOf(contentAskedFor(*server), "patch/patchversion.txt"), 0) << "no patch during maintenance";
    EXPECT_FALSE(shopAskedFor());

    const auto id = userDefault(*player, "client_user_social_id");
    ASSERT_TRUE(id.has_value());
    content.setClientInfo({{3, "12345," + *id + ",777"}});
    player->restartGame();
    player->expect(kPatchDone);
    player->wait(1);
    EXPECT_TRUE(shopAskedFor());
    player->finish();
}

TEST_F(StartUp, TheMaintenanceDetailButtonOpensTheLinkAndClosesTheApp) {
    content.setClientInfo({{0, "1"}, {1, "Perawatan rutin sampai pukul 14.00"}, {2, "http://maintenance.example"}});
    start();
    player->expect("Perawatan rutin sampai pukul 14.00");
    player->tap("Lihat detail");
    player->finish();
    const std::string output = player->errorOutput();
    EXPECT_NE(output.find("link: http://maintenance.example"), std::string::npos) << output;
    EXPECT_NE(output.find("the game closes the app"), std::string::npos);
    EXPECT_FALSE(shopAskedFor());
}

TEST_F(StartUp, ANewerMinimumVersionOffersTheStoreAndCloses) {
    content.setClientInfo({{4, "101"}, {5, "http://store.example/glimora"}});
    start();
    player->expect("Dapat dijalankan setelah unduh versi baru");
    EXPECT_EQ(countOf(contentAskedFor(*server), "patch/patchversion.txt"), 0);
    player->tap("Unduh");
    player->finish();
    const std::string output = player->errorOutput();
    EXPECT_NE(output.find("link: http://store.example/glimora"), std::string::npos) << output;
    EXPECT_NE(output.find("the game closes the app"), std::string::npos);
}

TEST_F(StartUp, AContentServerThatIsDownEndsInThePopupThatClosesTheApp) {
    // Nothing listens on port 9 of the loopback: every download fails at once.
    start({.settings = {{"GLIMORA_CONTENT_URL", "http://127.0.0.1:9"}}});
    ASSERT_TRUE(waitFor(kLostConnection)) << "after every attempt failed";
    EXPECT_FALSE(shopAskedFor());
    player->tap("Konfirmasi");
    player->finish();
    EXPECT_NE(player->errorOutput().find("the game closes the app"), std::string::npos);
}

TEST_F(StartUp, AGameServerThatIsDownEndsInThePopupInsteadOfWaitingForEver) {
    // A first run asks the game server for a social id before anything else.
    start({.settings = {{"GLIMORA_GAME_URL", "http://127.0.0.1:9"}}});
    player->expect(kLostConnection);
    EXPECT_TRUE(server->requestsOf("getnewsid").empty());
    EXPECT_FALSE(userDefault(*player, "client_user_social_id").has_value());
    player->tap("Konfirmasi");
    player->finish();
    EXPECT_NE(player->errorOutput().find("the game closes the app"), std::string::npos);
}

TEST_F(StartUp, ADamagedTableArchiveIsNotRecordedAsApplied) {
    writeFile(content.served("patch_new/Plist/plist.zip"), "this is no zip archive");
    content.rewriteDownloadList();
    start();
    ASSERT_TRUE(waitFor(kLostConnection)) << "after every attempt failed";
    EXPECT_GT(countOf(contentAskedFor(*server), "patch_new/Plist/plist.zip"), 10);
    EXPECT_FALSE(shopAskedFor());
    EXPECT_NE(userDefault(*player, "FirstLaunch"), "true") << "the patch was never applied";
    player->finish();
}

TEST_F(StartUp, AFailedUpdateRetriedWithTheServerMendedGetsThrough) {
    // A download list without a single line: the update fails.
    writeZip(content.served("patch/downloadlist.zip"), {{"downloadlist.txt", ""}});
    start();
    player->expect("Gagal update. Ingin mengulang?");
    EXPECT_FALSE(shopAskedFor());

    content.rewriteDownloadList();
    player->tap("Konfirmasi");
    player->expect(kPatchDone);
    player->wait(1);
    EXPECT_TRUE(shopAskedFor());
    EXPECT_EQ(userDefault(*player, "FirstLaunch"), "true");
    player->finish();
}

TEST_F(StartUp, ArchiveEntriesThatClimbOutOfTheirFolderAreNotWritten) {
    writeZip(content.served("patch_new/Plist/plist.zip"),
             {{"../../../escaped-entry.txt", "x"}, {"sub/../../escaped-too.txt", "x"}, {"notice.plist", "<plist/>"}});
    content.rewriteDownloadList();
    start();
    player->expect(kPatchDone);
    player->finish();

    for (const auto& entry : fs::recursive_directory_iterator(player->dataFolder())) {
        if (entry.path().filename().string().starts_with("escaped")) ADD_FAILURE() << "written: " << entry.path();
    }
    EXPECT_EQ(readFile(data() / "Plist/notice.plist"), "<plist/>") << "the safe entry is still written";
}

// The data folder that the journeys not about the start-up begin from: the package unpacked, nothing of a server.
TEST(PreparedDataFolder, HoldsTheUnpackedPackageAndNothingOfAnAccountAndIsMadeOnce) {
    if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
    const fs::path prepared = journey::preparedDataFolder(*journey::playProgram());
    EXPECT_TRUE(fs::exists(prepared / "files/1.0.0.dat")) << "the copy's marker";
    EXPECT_TRUE(fs::exists(prepared / "files/data/Intro/noticeUi.xml")) << "the package's resources";
    EXPECT_FALSE(fs::exists(prepared / "files/UserDefault.xml")) << "no guest id, no patch version";
    EXPECT_EQ(journey::preparedDataFolder(*journey::playProgram()), prepared);

    // A game started on a copy goes straight to the title scene's checks, and signs in as a new guest.
    GameServer server;
    Player player(server);
    player.expect(kPatchDone);
    EXPECT_EQ(server.requestsOf("getnewsid").size(), 1u);
    player.finish();
    EXPECT_FALSE(fs::exists(prepared / "files/UserDefault.xml")) << "the game played on a copy";
}

}  // namespace
