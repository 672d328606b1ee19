/*
 * Fixtures and helpers that give each scene test its own folder tree, a fixed simulated clock and,
 * in the server variant, a running local server. The engine objects behind shared() are not owned
 * by a fixture, so set-up points them at the test's folders and tear-down resets the director, log
 * and clock. Tests then drive frames by hand, tap through the touch dispatcher, and change the
 * served content or read back the recorded requests.
 */
#include "ScenesTestSupport.h"

#include <GLES/gl.h>
#include <SDL.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

#include "ResourcePaths.h"
#include "app/PivGameData.h"
#include "app/patch/PatchManager.h"
#include "net/ServerSettings.h"
#include "server/RequestRecorder.h"
#include "support/OffscreenDirector.h"

// The GL driver and SDL keep a few allocations until the process ends; they are not the game's leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa\nleak:libEGL_mesa\nleak:libgallium\nleak:libLLVM\nleak:libSDL2\nleak:libglapi\n"
           "leak:libdrm\nleak:dri\nleak:libfontconfig\nleak:libfreetype\n";
}

namespace scenestest {

namespace {

// One offscreen GL ES 1.1 context for the whole program.
// 1 March 2026, 12:00:00 UTC.
constexpr double kWallStart = 1'772'366'400;

}  // namespace

std::vector<std::string> filesBelow(const fs::path& folder) {
    std::vector<std::string> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).string());
    }
    // Directory iteration has no fixed order; sorting lets tests compare the result with a literal
    // list.
    std::ranges::sort(files);
    return files;
}

std::uint32_t crc32Of(const std::string& bytes) {
    return static_cast<std::uint32_t>(
        ::crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

void SceneTest::SetUp() {
    ASSERT_TRUE(testsupport::openOffscreenGL()) << SDL_GetError();
    m_root = m_folder.path();
    engine::Clock::useSimulatedClock(kWallStart);
    testsupport::resetDirectorToGameScreen();
    auto& director = engine::Director::shared();
    // runSeconds() counts 60 frames to a second, so the two must change together: 0.25 s gives
    // 0.25 * 60 + 0.5 = 15.5, cut to 15 frames.
    director.setAnimationInterval(1.0 / 60);

    auto& files = engine::FileUtils::shared();
    fs::create_directories(writable());
    files.setWritablePath(writable().string() + "/");
    files.setResourceRoot("");
    files.setCachePath((m_root / "cache").string() + "/");
    files.setPackagePath(resource_paths::kPackageFile);
    // The settings object outlives a test, so it is read again, and only after the writable path
    // points at this test's folder.
    engine::UserDefault::shared().reload();
    // The sink holds `this`; TearDown() has to remove it before the fixture is destroyed.
    engine::setLogSink([this](const char*, const char* text) { m_log.emplace_back(text); });
    engine::setLogToConsole(false);
}

void SceneTest::TearDown() {
    engine::Director::shared().reset();
    engine::setLogSink(nullptr);
    engine::setLogToConsole(true);
    engine::Clock::useRealClock();
}

// The condition is checked before each frame and once more after the last, so it may be called
// maxFrames + 1 times and a result of the final frame still counts.
bool SceneTest::runUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        engine::Director::shared().mainLoop();
        // Downloads and copies run on threads in real time while the game's clock is simulated.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// Unlike runUntil() there is no real pause here, so simulated seconds can pass before a worker
// thread has done anything; wait for downloads with runUntil().
void SceneTest::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) engine::Director::shared().mainLoop();
}

// The mount hides whatever the folder held before. A refused mount is only remembered in the flag,
// and the later calls then do nothing.
SmallDisk::SmallDisk(fs::path folder, int kilobytes) : m_folder(std::move(folder)) {
    const std::string size = "size=" + std::to_string(kilobytes) + "k";
    m_mounted = ::mount("tmpfs", m_folder.c_str(), "tmpfs", 0, size.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    // A lazy detach succeeds even while a file on the disk is still open.
    if (m_mounted) ::umount2(m_folder.c_str(), MNT_DETACH);
}

bool SmallDisk::remount(const std::string& options) {
    // MS_REMOUNT changes the options of the existing mount and keeps its files; a fresh mount
    // would cover them with an empty disk.
    return m_mounted && ::mount("tmpfs", m_folder.c_str(), "tmpfs", MS_REMOUNT, options.c_str()) == 0;
}

// The bounding box is in the parent's coordinates, so the parent converts it and the sprite must
// have one. A box at (10, 20) of size 40 x 30 gives (30, 35) before conversion.
engine::Point SceneTest::centreOf(const engine::Sprite* sprite) {
    const engine::Rect box = sprite->boundingBox();
    return sprite->getParent()->convertToWorldSpace(
        {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
}

void SceneTest::tap(engine::Point point) {
    auto touch = engine::make<engine::Touch>(0, point);
    auto& touches = engine::Director::shared().getTouchDispatcher();
    touches.touchesBegan({touch});
    touches.touchesEnded({touch});
}

bool SceneTest::logged(const std::string& piece) const {
    return std::ranges::any_of(m_log, [&](const std::string& line) { return line.find(piece) != std::string::npos; });
}

void ServerSceneTest::SetUp() {
    SceneTest::SetUp();
    // Tests rewrite served files, so they work on a copy and the build's content stays as it was.
    fs::copy(resource_paths::kContentFolder, m_root / "content", fs::copy_options::recursive);
    m_server = std::make_unique<server::LocalServer>(
        server::LocalServerOptions{.databaseFile = m_root / "server.sqlite", .contentFolder = m_root / "content"});
    m_server->start();
    // The addresses must be set before a scene is started, since the title scene begins sending
    // requests at once.
    ServerSettings::setContentBaseUrl(m_server->contentBaseUrl());
    ServerSettings::setGameBaseUrl(m_server->gameBaseUrl());
    ServerSettings::setPlatformBaseUrl(m_server->platformBaseUrl());
    // The patch manager lives for the process and polls its downloads every frame; the director reset above
    // forgot that poll, so it is registered again as the manager did when it was made.
    cPatchManager* patches = cPatchManager::GetInstance();
    engine::Director::shared().getScheduler().scheduleUpdate(
        patches, [patches](float) { patches->updateThread(); }, 0);
}

void ServerSceneTest::TearDown() {
    // Downloads still running end before the server goes.
    engine::WorkTracker::shared().waitUntilIdle(10);
    m_server->stop();
    SceneTest::TearDown();
}

// Cuts everything up to and including the content path, so tests look for
// "patch/patchversion.txt"; a page without that path is kept whole. Repeated requests stay in the
// list, which lets tests count them.
std::vector<std::string> ServerSceneTest::contentRequests() const {
    std::vector<std::string> files;
    for (const auto& request : m_server->recorder().requests(server::Service::Content)) {
        std::string file = request.page;
        if (const auto at = file.find(server::kContentPath); at != std::string::npos) {
            file.erase(0, at + server::kContentPath.size());
        }
        files.push_back(file);
    }
    return files;
}

void ServerSceneTest::clearRequests() {
    m_server->recorder().clear();
}

// One line per file: folder between slashes, name and decimal CRC, parted by tabs. "Images/a.png"
// becomes "/Images/", "a.png" and its checksum. Extra lines follow unchecked, so a test can list
// files that do not exist.
void ServerSceneTest::rewriteDownloadList(const std::vector<std::string>& extraLines) {
    std::string list;
    for (const auto& file : filesBelow(content() / "patch_new")) {
        const fs::path path(file);
        list += "/" + path.parent_path().string() + "/\t" + path.filename().string() + "\t" +
                std::to_string(crc32Of(readFile(content() / "patch_new" / file))) + "\n";
    }
    for (const auto& line : extraLines) list += line + "\n";
    writeZip(content() / "patch/downloadlist.zip", {{"downloadlist.txt", list}});
}

// Only the version file changes; the download list has to be rewritten separately.
void ServerSceneTest::setPatchVersion(int version) {
    writeFile(content() / "patch/patchversion.txt", std::to_string(version) + "\n");
}

void ServerSceneTest::setClientInfo(const std::map<int, std::string>& lines) {
    std::vector<std::string> info;
    std::istringstream in(readFile(content() / "clientinfo.txt"));
    for (std::string line; std::getline(in, line);) info.push_back(line);
    for (const auto& [index, text] : lines) {
        if (static_cast<std::size_t>(index) >= info.size()) info.resize(index + 1, "none");
        info[index] = text;
    }
    std::string text;
    for (const auto& line : info) text += line + "\n";
    writeFile(content() / "clientinfo.txt", text);
}

}  // namespace scenestest
