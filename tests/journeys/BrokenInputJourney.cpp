// Input that is not what the game expects: replies with a member missing, of the wrong type or with a list cut
// short, with a number that no game value can take or with a number left out; downloaded files and the login-key
// file cut or with bytes flipped; a program killed while it unpacks or patches. Nothing may crash, trip the
// sanitizers or hang, and once the input is sound again the game starts properly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "RandomTouches.h"
#include "server/ReplyFaults.h"
#include "support/GameServer.h"
#include "support/Player.h"

namespace {
using journey::kLoadingScreen;

namespace fs = std::filesystem;
using journey::GameServer;
using journey::Player;
using server::ReplyFault;
using server::Service;

constexpr const char* kShopAskedFor = "GameScene::initVariable() start";
constexpr const char* kPatchDone = "login_mg_06";

bool inShop(Player& player) {
    const auto items = player.list();
    bool menu = false;
    for (const auto& item : items) {
        if (item.isNamed(kLoadingScreen)) return false;
        menu = menu || item.isNamed("btn_menu");
    }
    return menu;
}

// After the faults are gone, a new start reaches a shop that has finished loading.
void expectTheShopAgain(Player& player) {
    player.restartGame();
    player.expect(kLoadingScreen);
    for (int i = 0; i < 240 && !inShop(player); ++i) player.wait(0.5);
    EXPECT_TRUE(inShop(player)) << "the shop did not load again\n" << player.errorOutput();
}

class BrokenInput : public ::testing::Test {
protected:
    void SetUp() override {
        if (!journey::playProgram()) GTEST_SKIP() << "this build has no game program";
    }
};

struct MangledCase {
    const char* name;
    ReplyFault::Mangling mangling;
    journey::Shop shop;
    const char* start;
    std::uint64_t seed;
};

class MangledReplies : public BrokenInput, public ::testing::WithParamInterface<MangledCase> {};

// One reply in three, of any procedure, has one of its parts changed, from the sign-in on; then random play.
TEST_P(MangledReplies, RandomPlayOnRepliesWithAPartChangedBreaksNothing) {
    const MangledCase& broken = GetParam();
    GameServer server;
    server.setOption("account start", broken.start);
    constexpr int kEveryThird = 3;
    server.faults().breakReply(Service::Game, ReplyFault::kEveryName,
                               ReplyFault::mangled(broken.mangling, broken.seed).onlyEvery(kEveryThird));
    Player player(server, {.shop = broken.shop, .seed = broken.seed});
    std::mt19937_64 random(broken.seed);
    player.wait(10);
    constexpr double kPlaySeconds = 120;
    const std::string steps = journey::playRandomly(player, random, kPlaySeconds);
    ASSERT_TRUE(player.isRunning()) << "the game ended after:\n" << steps << player.errorOutput();
    // Enough replies went out for the faults to have bitten many times.
    EXPECT_GE(server.recorder().requests(Service::Game).size(), std::size_t(5 * kEveryThird));

    server.faults().clear();
    expectTheShopAgain(player);
    player.finish();
}

// Each change on the furnished and on the largest shop; GLIMORA_RANDOM_PLAY_SEEDS asks for more seeds.
std::vector<MangledCase> mangledCases() {
    const char* asked = std::getenv("GLIMORA_RANDOM_PLAY_SEEDS");
    const int seeds = asked ? std::max(1, std::atoi(asked)) : 1;
    using Mangling = ReplyFault::Mangling;
    const std::pair<const char*, Mangling> manglings[] = {{"MissingKey", Mangling::MissingKey},
                                                          {"WrongType", Mangling::WrongType},
                                                          {"ShortList", Mangling::ShortList},
                                                          {"OutOfRange", Mangling::OutOfRange},
                                                          {"MissingNumber", Mangling::MissingNumber}};
    std::vector<MangledCase> all;
    for (int seed = 1; seed <= seeds; ++seed) {
        for (const auto& [name, mangling] : manglings) {
            all.push_back({name, mangling, journey::Shop::Established, "established", std::uint64_t(30 + seed)});
            all.push_back({name, mangling, journey::Shop::Largest, "largest", std::uint64_t(60 + seed)});
        }
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(EachChange, MangledReplies, ::testing::ValuesIn(mangledCases()), [](const auto& info) {
    return std::string(info.param.name) + "_" + info.param.start + "_" + std::to_string(info.param.seed);
});

struct FileCase {
    const char* name;
    const char* file;  // below the content path
    bool flipped;      // else cut in half
};

class BrokenDownloads : public BrokenInput, public ::testing::WithParamInterface<FileCase> {};

// A fresh install whose download of one file comes back damaged every time: the game may refuse it, ask again or
// give up with a popup, but it goes on drawing and answering; with the file mended the next start gets through.
TEST_P(BrokenDownloads, ADamagedDownloadEndsInAPopupOrIsAskedForAgain) {
    const FileCase& broken = GetParam();
    GameServer server;
    server.setOption("account start", "established");
    const ReplyFault fault = broken.flipped ? ReplyFault::flippedBytes(7) : ReplyFault::truncatedBody();
    server.faults().breakReply(Service::Content, broken.file, fault);
    Player player(server, {.shop = journey::Shop::Established, .allowMissingResources = true});
    player.wait(40);
    ASSERT_TRUE(player.isRunning()) << player.errorOutput();
    player.list();  // still answering

    server.faults().clear();
    expectTheShopAgain(player);
    player.finish();
}

INSTANTIATE_TEST_SUITE_P(EachKind, BrokenDownloads,
                         ::testing::Values(FileCase{"PatchVersionCut", "patch/patchversion.txt", false},
                                           FileCase{"ClientInfoFlipped", "clientinfo.txt", true},
                                           FileCase{"DownloadListFlipped", "patch/downloadlist.zip", true},
                                           FileCase{"TableArchiveCut", "patch_new/Plist/plist.zip", false},
                                           FileCase{"AnimationTablesFlipped", "patch_new/Pivdata/Pivdata.zip", true},
                                           FileCase{"PictureCut", "patch_new/Furniture/Furniture100.png", false},
                                           FileCase{"PictureFlipped", "patch_new/Tile/Furniture1000.png", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A login-key file that is cut or has its bytes flipped: the game may refuse the key and close itself, but the
// next start at the latest signs in afresh and reaches the shop.
TEST_F(BrokenInput, ADamagedLoginKeyFileLeadsToANewSignIn) {
    for (const bool flipped : {false, true}) {
        SCOPED_TRACE(flipped ? "flipped" : "cut");
        GameServer server;
        server.setOption("account start", "established");
        Player player(server, {.shop = journey::Shop::Established});
        player.wait(1);
        const fs::path key = player.dataFolder() / "files/.gameData";
        const std::string bytes = flipped ? server::flipBytes(std::string(16, 'k'), 3) : std::string("k1");
        std::ofstream(key, std::ios::binary | std::ios::trunc) << bytes;
        player.killAndRestartGame();
        for (int i = 0; i < 600 && player.isRunning() && !inShop(player); ++i) player.wait(0.5);
        if (inShop(player)) continue;
        ASSERT_FALSE(player.isRunning()) << "neither in the shop nor closed\n" << player.errorOutput();
        expectTheShopAgain(player);
        player.finish();
    }
}

// Killed in the middle of unpacking the package or applying a patch: the next start finishes the work.
TEST_F(BrokenInput, AProgramKilledWhileUnpackingOrPatchingStartsProperlyNextTime) {
    struct Moment {
        const char* what;
        double after;  // game seconds from the start
    };
    // The package is unpacked behind the logo; the patch's downloads and archives follow.
    for (const Moment moment : {Moment{"unpacking", 1.0}, Moment{"patching", 3.5}}) {
        SCOPED_TRACE(moment.what);
        GameServer server;
        server.setOption("account start", "established");
        // Slow downloads keep the patch in flight at the moment of the kill.
        server.faults().breakReply(Service::Content, "patch_new/Plist/plist.zip",
                                   ReplyFault::delayed(std::chrono::milliseconds(1500)));
        Player player(server, {.shop = journey::Shop::Established, .dataStart = journey::DataStart::Empty});
        player.wait(moment.after);
        player.killAndRestartGame();
        server.faults().clear();
        player.expect(kPatchDone);
        for (int i = 0; i < 60 && player.errorOutput().find(kShopAskedFor) == std::string::npos; ++i) player.wait(0.5);
        EXPECT_NE(player.errorOutput().find(kShopAskedFor), std::string::npos) << player.errorOutput();
        expectTheShopAgain(player);
        player.finish();
    }
}

}  // namespace
