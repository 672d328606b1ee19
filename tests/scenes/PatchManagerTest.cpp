// The patch manager against the local content server: a patch run without a title scene, then files asked for
// during play by requesters that wait, leave or go away, and list lines that would lead out of the resource root.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ScenesTestSupport.h"
#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/patch/PatchDownloadWorker.h"
#include "app/patch/PatchManager.h"

namespace scenestest {
namespace {

// A requester as a panel would be: an engine object that may go away while its file is on its way.
class Requester : public engine::Object {};

class PatchManager : public ServerSceneTest {
protected:
    cPatchManager& patches() { return *cPatchManager::GetInstance(); }

    // A whole patch run, then the shop's resources (none), so that single downloads start at once.
    void runPatchAndStartPlay() {
        engine::UserDefault::shared().setBoolForKey("FirstLaunch", false);
        fs::create_directories(resources() / "patch");
        patches().preparePatch();
        ASSERT_TRUE(runUntil([&] { return patches().getState() == ePatchState_Patch_Complete; }))
            << "state " << patches().getState();
        patches().removeAllReserveDownload();
        patches().changeState(ePatchState_Download_UserResource);
        ASSERT_TRUE(patches().isPlayReady());
    }
    long asked(const std::string& file) const { return std::ranges::count(contentRequests(), file); }
};

TEST_F(PatchManager, AFileWantedTwiceIsFetchedOnceAndEveryWaitingRequesterStillThereIsCalledInOrder) {
    runPatchAndStartPlay();
    clearRequests();
    std::vector<std::string> calls;
    auto first = engine::make<Requester>();
    auto second = engine::make<Requester>();
    auto leaving = engine::make<Requester>();
    auto going = engine::make<Requester>();
    const auto ask = [&](engine::RefPtr<Requester>& who, const char* name) {
        patches().addDownloadFile("/Notice", "notice_01.png", false, who.get(),
                                  [&calls, name] { calls.push_back(name); });
    };
    ask(first, "first");
    ask(second, "second");
    ask(second, "second");  // the same request again keeps one record
    ask(leaving, "leaving");
    ask(going, "going");
    patches().removeReserveDownload(leaving.get());
    going.reset();  // a panel that was closed without withdrawing its request

    ASSERT_TRUE(runUntil([&] { return patches().reserveCount() == 0; }));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(asked("patch_new/Notice/notice_01.png"), 1);
    EXPECT_EQ(readFile(resources() / "Notice/notice_01.png"), readFile(content() / "patch_new/Notice/notice_01.png"));
}

TEST_F(PatchManager, ListLinesThatLeadOutOfTheRootAreNeitherListedNorFetched) {
    rewriteDownloadList({"/Tile/\t../../escaped.txt\t1", "/../..\t/escaped.txt\t1", "Tile/\tno-root.png\t1"});
    setPatchVersion(50);
    runPatchAndStartPlay();
    clearRequests();

    EXPECT_EQ(patches().getCRC("/Tile", "../../escaped.txt"), 0u);
    EXPECT_NE(patches().getCRC("/Notice", "notice_01.png"), 0u) << "the sound lines are kept";
    patches().addDownloadFile("/Tile", "../../escaped.txt", false, nullptr, nullptr);
    patches().addDownloadFile("/../..", "/escaped.txt", false, nullptr, nullptr);
    runSeconds(1);
    EXPECT_TRUE(contentRequests().empty());
    for (const auto& file : filesBelow(root())) {
        EXPECT_EQ(file.find("escaped"), std::string::npos) << file;
    }
    EXPECT_EQ(engine::UserDefault::shared().getIntegerForKey("PatchVersion", 0), 50);
}

// The list writes a CRC in C notation: decimal, hexadecimal after "0x" or octal after a leading "0". One that 32
// bits do not hold, or that is no number, matches no file.
TEST_F(PatchManager, ListedCrcsAreReadInCNotationWithinThirtyTwoBits) {
    struct Case {
        const char* name;
        const char* written;
        std::uint32_t crc;
    };
    const Case cases[] = {
        {"hex.png", "0x1A2B3C4D", 0x1A2B3C4Du},
        {"upper.png", "0XFFFFFFFF", 0xFFFFFFFFu},
        {"octal.png", "017", 15u},
        {"decimal.png", "4294967295", 4294967295u},
        {"wide.png", "4294967296", 0u},
        {"widehex.png", "0x100000001", 0u},
        {"junk.png", "12ab", 0u},
        {"notoctal.png", "08", 0u},
        {"negative.png", "-1", 0u},
        {"bare.png", "0x", 0u},
    };
    std::vector<std::string> lines;
    for (const Case& c : cases) lines.push_back(std::string("/Tile/\t") + c.name + "\t" + c.written);
    rewriteDownloadList(lines);
    setPatchVersion(50);
    runPatchAndStartPlay();
    for (const Case& c : cases) EXPECT_EQ(patches().getCRC("/Tile", c.name), c.crc) << c.written;
}

// A version file the server spoiled gives no version: the run goes on with the list and the version it has, as
// with a version no higher than the local one, and it is neither taken nor stored.
TEST_F(PatchManager, AVersionThatIsNoDecimalNumberIsNotTakenAndTheRunGoesOnWithTheLocalVersion) {
    for (const char* spoiled : {"junk\n", "99999999999999999999\n", "7x\n", "\n", "-\n"}) {
        SCOPED_TRACE(spoiled);
        setPatchVersion(5);
        runPatchAndStartPlay();
        writeFile(content() / "patch/patchversion.txt", spoiled);
        engine::UserDefault::shared().setBoolForKey("FirstLaunch", true);
        engine::UserDefault::shared().setIntegerForKey("PatchVersion", 5);
        patches().preparePatch();
        ASSERT_TRUE(runUntil([&] {
            return patches().getState() == ePatchState_Patch_Failed ||
                   patches().getState() == ePatchState_Patch_Complete;
        }));
        EXPECT_EQ(patches().getState(), ePatchState_Patch_Complete);
        EXPECT_EQ(engine::UserDefault::shared().getIntegerForKey("PatchVersion", 0), 5);
    }
}

TEST_F(PatchManager, AListWithoutTheCoreFilesGoesStraightToApplyingAndCompletes) {
    const std::string picture = readFile(content() / "patch_new/Notice/notice_01.png");
    writeZip(content() / "patch/downloadlist.zip",
             {{"downloadlist.txt", "/Notice/\tnotice_01.png\t" + std::to_string(crc32Of(picture)) + "\n"}});
    runPatchAndStartPlay();
    for (const auto& file : contentRequests()) EXPECT_FALSE(file.starts_with("patch_new/")) << file;
    EXPECT_EQ(patches().downloadListSize(), 1u);
    EXPECT_TRUE(engine::UserDefault::shared().getBoolForKey("FirstLaunch", false));
}

TEST_F(PatchManager, TheClientInformationKeepsItsFirstTwelveLines) {
    std::map<int, std::string> lines{{0, "0"}, {4, "0"}};
    for (int line = 5; line < 15; ++line) lines[line] = "line" + std::to_string(line);
    setClientInfo(lines);
    fs::create_directories(resources());
    patches().getClientInfoFileDown();
    ASSERT_TRUE(runUntil([&] { return PivGameData::sharedData()->getClientInfo(11) == "line11"; }));
    EXPECT_EQ(PivGameData::sharedData()->getClientInfo(5), "line5");
}

TEST_F(PatchManager, ArchivesMakeTheirSubFoldersAndSkipEntriesThatCannotBeFilesThere) {
    fs::create_directories(resources() / "Plist");
    const fs::path archive = resources() / "Plist/plist.zip";
    writeZip(archive, {{"one.plist", "1"},
                       {"sub/deeper/two.plist", "2"},
                       {"folder/", ""},
                       {"one.plist/three.plist", "3"},  // one.plist is a file: this cannot be one below it
                       {"../../outside.plist", "x"},
                       {"/absolute.plist", "y"},
                       {"four.plist", "4"}});
    EXPECT_TRUE(patch::unzipIntoFolder(archive.string(), (resources() / "Plist").string()));
    EXPECT_EQ(readFile(resources() / "Plist/one.plist"), "1");
    EXPECT_EQ(readFile(resources() / "Plist/sub/deeper/two.plist"), "2");
    EXPECT_TRUE(fs::is_directory(resources() / "Plist/folder"));
    EXPECT_EQ(readFile(resources() / "Plist/four.plist"), "4") << "the entries after a skipped one are written";
    EXPECT_FALSE(fs::exists(root() / "files/outside.plist"));
    EXPECT_FALSE(fs::exists(resources() / "Plist/absolute.plist"));
    EXPECT_FALSE(fs::exists(archive)) << "the archive is deleted";

    writeFile(archive, "no zip at all");
    EXPECT_FALSE(patch::unzipIntoFolder(archive.string(), (resources() / "Plist").string()));
    EXPECT_FALSE(fs::exists(archive)) << "the archive is deleted either way";
}

// A picture's download arrives damaged while a requester waits, which asks again from its callback as an icon
// builds itself again. Once the message is closed (no shop here shows it) the file is fetched once more: a copy
// damaged on the way then arrives whole; a copy that never matches is fetched twice, and then no more in this run.
TEST_F(PatchManager, ADamagedFileThatARequesterAskedForAgainWhileToldIsFetchedOnceMore) {
    struct Case {
        const char* file;
        bool neverMatches;
    };
    std::string list;
    std::map<std::string, std::string> pictures;
    for (const Case c : {Case{"Furniture100.png", false}, Case{"Furniture102.png", true}}) {
        const std::string picture = readFile(content() / "patch_new/Furniture" / c.file);
        pictures[c.file] = picture;
        list += std::string("/Furniture/\t") + c.file + "\t" +
                std::to_string(crc32Of(picture) ^ (c.neverMatches ? 1u : 0u)) + "\n";
        writeFile(content() / "patch_new/Furniture" / c.file, picture + "damaged");
    }
    writeZip(content() / "patch/downloadlist.zip", {{"downloadlist.txt", list}});
    runPatchAndStartPlay();
    clearRequests();
    for (const Case c : {Case{"Furniture100.png", false}, Case{"Furniture102.png", true}}) {
        SCOPED_TRACE(c.file);
        auto panel = engine::make<Requester>();
        int arrivals = 0;
        bool shown = false;
        std::function<void()> build;
        build = [&] {
            ++arrivals;
            writeFile(content() / "patch_new/Furniture" / c.file, pictures[c.file]);  // the server's own copy next
            shown = PivUtility::isExistResourceFile("/Furniture", c.file, false, panel.get(), build, false);
        };
        EXPECT_FALSE(PivUtility::isExistResourceFile("/Furniture", c.file, false, panel.get(), build, false));
        runSeconds(5);
        EXPECT_EQ(asked(std::string("patch_new/Furniture/") + c.file), 2);
        EXPECT_EQ(arrivals, 2);
        EXPECT_EQ(shown, !c.neverMatches);
    }
    EXPECT_TRUE(logged("not asked for again"));
}

// A file that the list does not name cannot come in this run: a requester that waits hears so in the next frame
// (not inside its own request), once, and asking again from its callback starts nothing. A requester withdrawn by
// an earlier one's callback (a panel closing another) is not called. Requests without a requester are dropped as
// before.
TEST_F(PatchManager, ARequesterWaitingForAFileTheListDoesNotNameIsCalledBackOnceInTheNextFrame) {
    runPatchAndStartPlay();
    clearRequests();
    auto panel = engine::make<Requester>();
    auto gone = engine::make<Requester>();
    auto closer = engine::make<Requester>();
    auto closed = engine::make<Requester>();
    int arrivals = 0, goneCalls = 0, closedCalls = 0;
    patches().addDownloadFile("/Furniture", "Unlisted2.png", false, closer.get(),
                              [&] { patches().removeReserveDownload(closed.get()); });
    patches().addDownloadFile("/Furniture", "Unlisted2.png", false, closed.get(), [&] { ++closedCalls; });
    std::function<void()> askAgain;
    askAgain = [&] {
        ++arrivals;
        patches().addDownloadFile("/Furniture", "Unlisted.png", false, panel.get(), askAgain);
    };
    patches().addDownloadFile("/Furniture", "Unlisted.png", false, panel.get(), askAgain);
    patches().addDownloadFile("/Furniture", "Unlisted.png", false, panel.get(), askAgain);  // the same request
    patches().addDownloadFile("/Furniture", "Unlisted.png", false, gone.get(), [&] { ++goneCalls; });
    patches().addDownloadFile("/Furniture", "Unlisted.png", false, nullptr, nullptr);
    gone.reset();
    EXPECT_EQ(arrivals, 0) << "called back inside its own request";
    runSeconds(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(goneCalls, 0);
    EXPECT_EQ(closedCalls, 0);
    EXPECT_EQ(patches().reserveCount(), 0u);
    EXPECT_TRUE(contentRequests().empty());
    EXPECT_TRUE(logged("download list not is match filse /Furniture/Unlisted.png"));
}

}  // namespace
}  // namespace scenestest
