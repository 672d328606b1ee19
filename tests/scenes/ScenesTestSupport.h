// Shared set-up of the start-up screens' tests: an offscreen GL context so that pictures have their sizes, a
// simulated clock, private writable and resource folders, the build's package, and the local servers in this
// process with a private copy of the build's content folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "server/LocalServer.h"
#include "support/TempFolder.h"
#include "support/ZipArchive.h"

namespace scenestest {

namespace fs = std::filesystem;

using testsupport::readFile;
using testsupport::TempFolder;
using testsupport::writeFile;
using testsupport::writeZip;
using testsupport::ZipEntry;
// Every regular file below the folder, as paths relative to it.
std::vector<std::string> filesBelow(const fs::path& folder);
std::uint32_t crc32Of(const std::string& bytes);

// A small disk over a folder, for the faults of a full or unwritable disk: a tmpfs of a given size, unmounted
// when it goes. Mounting needs the right to; without it `mounted()` is false and the test skips.
class SmallDisk {
public:
    SmallDisk(fs::path folder, int kilobytes);
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk();
    bool mounted() const { return m_mounted; }
    // The player makes room: the same files, on a larger disk.
    bool grow(int kilobytes) { return remount("size=" + std::to_string(kilobytes) + "k"); }
    // The disk can be read but no longer written.
    bool makeReadOnly() { return remount("ro"); }

private:
    bool remount(const std::string& options);
    fs::path m_folder;
    bool m_mounted = false;
};

// The test's own world: the folders and the clock; the director draws into the offscreen context.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs frames (1/60 s of simulated time each, a millisecond of real time apart) until `done` holds; false when
    // it never did.
    bool runUntil(const std::function<bool()>& done, int maxFrames = 10000);
    void runFrames(int count);
    void runSeconds(double seconds) { runFrames(static_cast<int>(seconds * 60 + 0.5)); }
    // A tap at a point in points, through the engine's touch dispatcher.
    void tap(engine::Point point);
    // The centre of a sprite on the screen, in points: where a player taps a button.
    static engine::Point centreOf(const engine::Sprite* sprite);
    // The log lines seen since the test began.
    bool logged(const std::string& piece) const;

    engine::Scene* runningScene() const { return engine::Director::shared().getRunningScene(); }

    const fs::path& root() const { return m_root; }         // the test's folder
    fs::path writable() const { return m_root / "files"; }  // the app's writable folder
    fs::path resources() const { return m_root / "files/data"; }

    TempFolder m_folder;
    fs::path m_root;
    std::vector<std::string> m_log;
};

// SceneTest plus the local servers, serving a private copy of the build's content.
class ServerSceneTest : public SceneTest {
protected:
    void SetUp() override;
    void TearDown() override;

    server::LocalServer& server() { return *m_server; }
    fs::path content() const { return m_root / "content/ZQ_IN_REAL/ANDROID_CDN"; }
    // The content files asked for since the last clear, in order ("/patch/downloadlist.zip", ...).
    std::vector<std::string> contentRequests() const;
    void clearRequests();
    // Rewrites the served download list from the files below patch_new, as the packer makes it.
    void rewriteDownloadList(const std::vector<std::string>& extraLines = {});
    void setPatchVersion(int version);
    // Replaces lines of the served clientinfo.txt.
    void setClientInfo(const std::map<int, std::string>& lines);

    std::unique_ptr<server::LocalServer> m_server;
};

}  // namespace scenestest
