/*
 * Brings up a game library inside a host process and steps it frame by frame. Construction
 * prepares the data folder, starts local servers where needed, hands their addresses to the
 * library through the environment, and only then loads it. After that everything passes through
 * frame(), which draws, delivers replies from the Java part and turns window input into touches,
 * text and pauses. Scripted touches take the same door into the library as the mouse, but convert
 * from design points first. The running flag ends the loop, and an atomic fault code is the one
 * thing here that the servers' threads write.
 */
#include "play/Session.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <thread>

#include "ResourcePaths.h"
#include "server/LocalServer.h"

#ifndef GLIMORA_CLIENT_VERSION
#define GLIMORA_CLIENT_VERSION "1.0.0"
#endif

namespace host {

namespace {
constexpr float kDesignWidth = 480;
constexpr float kDesignHeight = 320;
// Both axes use this one scale, taken from the width, so the surface must keep the 480 by 320
// shape for touches to land where they are aimed.
constexpr float kPixelsPerPoint = Display::kSurfaceWidth / kDesignWidth;
// A frame's worth of time, for waits while the game draws no frames (in the background).
constexpr double kIdleStep = 1.0 / 30;
// The wheel pinches by this factor a notch, with two fingers this far apart (surface pixels).
constexpr float kWheelPinch = 1.1f;
constexpr float kWheelFingerSpread = 100;
constexpr double kWindowFramesPerSecond = 30;
// The app's package on the phone: its private folders are named after it.
constexpr const char* kAppPackage = "com.pivora.GlimoraID";

void say(const std::string& line) {
    std::fprintf(stderr, "glimora-play: %s\n", line.c_str());
}

// The device's identifier: made once for a data folder and kept in it.
std::string deviceIdentifier(const std::filesystem::path& file) {
    // A missing file and an empty first line both fall through to making a new identifier.
    if (std::ifstream in(file); in) {
        std::string id;
        std::getline(in, id);
        if (!id.empty()) return id;
    }
    std::random_device source;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id;
    // Sixteen hexadecimal digits, 64 random bits in all.
    for (int i = 0; i < 16; ++i) id += "0123456789abcdef"[digit(source)];
    std::ofstream(file) << id << '\n';
    return id;
}

void createFolder(const std::string& path) {
    // A folder that already exists is no error here. The overload with an error code lets the
    // exception name the path that failed.
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw std::runtime_error("cannot make the folder " + path + ": " + error.message());
}
// The library reads its server settings from the environment when it first needs them.
void exportSettings(const Settings& settings) {
    ::setenv("GLIMORA_GAME_URL", settings.gameUrl.c_str(), 1);
    ::setenv("GLIMORA_PLATFORM_URL", settings.platformUrl.c_str(), 1);
    ::setenv("GLIMORA_CONTENT_URL", settings.contentUrl.c_str(), 1);
    ::setenv("GLIMORA_REQUEST_KEY", settings.requestKey.c_str(), 1);
    ::setenv("GLIMORA_DATA_DIR", settings.dataDir.c_str(), 1);
}

}  // namespace

namespace {
// The phone's folders that the game names by their absolute paths, each somewhere in the data folder.
std::vector<std::pair<std::string, std::string>> deviceFolders(const DataLayout& layout) {
    // The cache has its own entry because on this side it lies beside the private folder, not
    // within it. The first two phone paths overlap: a file in the app's cache folder begins with
    // both.
    const std::string app = std::string("/data/data/") + kAppPackage + "/";
    return {{app, layout.writable}, {app + "cache/", layout.cache}, {"/mnt/sdcard/", layout.sdcard}};
}
}  // namespace

DataLayout DataLayout::under(const std::string& dataDir) {
    // Each path in the result ends in a slash, so callers append names directly. "/tmp/g" gives
    // "/tmp/g/files/"; an empty folder name stays empty and yields paths relative to the working
    // folder.
    std::string root = dataDir;
    if (!root.empty() && root.back() != '/') root += '/';
    return DataLayout{root, root + "files/", root + "cache/", root + "server/", root + "sdcard/"};
}

// The layout is built from m_settings, not from the moved-from parameter, which works because
// m_settings is declared first in the class and so initialised first.
Session::Session(const Options& options, Settings settings)
    : m_settings(std::move(settings)), m_layout(DataLayout::under(m_settings.dataDir)) {
    // The account's start is noted at the first launch on a data folder (which may already hold the unpacked
    // package of a copied folder).
    const bool fresh = !std::filesystem::exists(m_layout.root + "account-start");
    // Making a subfolder also makes the root, which must exist before the account-start file can
    // be written into it.
    createFolder(m_layout.writable);
    createFolder(m_layout.cache);
    createFolder(m_layout.sdcard + "DCIM/");
    if (fresh) {
        std::ofstream(m_layout.root + "account-start") << shopStartName(options.shop) << '\n';
    }
    // This order matters: startServers reads the account-start file written above and fills in
    // addresses left empty, and exportSettings must pass on the filled-in ones before the library
    // loads.
    startServers();
    exportSettings(m_settings);

    m_machine = std::make_unique<jni::JavaMachine>();
    m_java = std::make_unique<JavaPart>(
        *m_machine, DeviceFacts{deviceIdentifier(m_layout.root + "device-id"), GLIMORA_CLIENT_VERSION},
        [](const std::string& line) { say(line); });
    m_java->setPhotoFolder(m_layout.cache + "userPhoto/");
    m_door = std::make_unique<LibraryDoor>(*m_machine, m_java->gateway(), m_java->renderer(), m_java->helperClass(),
                                           m_java->socialClass());
    if (!m_door->hasGame()) throw std::runtime_error("the game library has no load hook or native-init hook");

    std::string error;
    m_display = Display::open(options.headless, error);
    if (!m_display) throw std::runtime_error(error);

    if (options.headless) {
        const auto wallStart = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch());
        // Simulated time starts at the present wall-clock second with the fraction dropped, so
        // 1000.7 becomes 1000.
        m_door->useSimulatedClock(std::floor(wallStart.count()));
    }
    if (options.seed) m_door->seed(*options.seed);
    m_door->setDrawInterval(options.drawEvery);
    m_door->setThinFrames(options.thinFrames);

    // As the app starts on a phone: the library is loaded, the engine learns its folders, the gateway object
    // registers itself, and the renderer's surface is made.
    m_door->load();
    m_door->setPaths(resource_paths::kPackageFile, m_layout.writable, m_layout.cache);
    for (const auto& [phone, local] : deviceFolders(m_layout)) m_door->mapDeviceFolder(phone, local);
    m_door->gatewayInit();
    m_display->beginFrame();
    m_door->surfaceCreated(Display::kSurfaceWidth, Display::kSurfaceHeight);
}

Session::~Session() {
    // Members would otherwise be destroyed in reverse order of declaration, the display before the
    // door. Resetting the door first lets the library go while its display, Java part and server
    // still exist.
    m_door.reset();
    m_display.reset();
    if (m_server) m_server->stop();
}

void Session::startServers() {
    if (!m_settings.needsLocalServer()) return;
    createFolder(m_layout.server);
    server::LocalServerOptions options;
    options.databaseFile = m_layout.server + "glimora.db";
    options.contentFolder = resource_paths::kContentFolder;
    options.requestKey = m_settings.requestKey;
    // The start that a fresh data folder noted for its account.
    std::ifstream(m_layout.root + "account-start") >> options.accountStart;
    // A missing or empty file leaves the string empty, which counts as "new".
    if (options.accountStart.empty()) options.accountStart = "new";
    // The callback captures this session and runs on serving threads, so it touches nothing but
    // the atomic. m_storeFault is declared before m_server and therefore outlives it.
    options.onStoreFault = [this](server::StoreFault fault) {
        int expected = 0;
        const int kind = fault == server::StoreFault::Full ? 1 : 2;
        // The first fault takes the empty slot. If 2 is waiting and the disk fills up, it becomes
        // 1; if 1 is waiting, a later 2 changes nothing.
        if (!m_storeFault.compare_exchange_strong(expected, kind) && kind == 1) m_storeFault = 1;  // full outweighs
    };
    m_server = std::make_unique<server::LocalServer>(options);
    m_server->start();
    // Addresses are asked for once the server has started, and only empty settings are filled, so
    // a run can mix a local server with a configured one.
    if (m_settings.gameUrl.empty()) m_settings.gameUrl = m_server->gameBaseUrl();
    if (m_settings.platformUrl.empty()) m_settings.platformUrl = m_server->platformBaseUrl();
    if (m_settings.contentUrl.empty()) m_settings.contentUrl = m_server->contentBaseUrl();
}

bool Session::frame() {
    if (!m_running) return false;
    m_display->beginFrame();
    // The exchange reads and clears in one step, so a fault is reported once and one that arrives
    // meanwhile waits for the next frame.
    if (const int fault = m_storeFault.exchange(0)) m_door->reportStorageFault(fault == 1);
    m_door->render();
    m_display->present();
    // Replies reach the library here, on the thread that runs the frames and after the drawing,
    // not at the moment they are queued.
    for (auto& reply : m_java->takeReplies()) reply(*m_door);
    handleEvents();
    showEntryLine();
    if (m_java->closeRequested() || m_door->hasEnded()) m_running = false;
    if (!isHeadless()) keepFrameRate();
    return m_running;
}

// A window shows at most kWindowFramesPerSecond frames, the game's own rate at its content scale: without a
// display that waits for its refresh, the loop would draw as fast as the machine can.
void Session::keepFrameRate() {
    using Clock = std::chrono::steady_clock;
    const auto frameTime =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / kWindowFramesPerSecond));
    const auto now = Clock::now();
    // An early frame sleeps until its deadline and moves that deadline by one step, so small
    // delays don't add up. A late one starts a new schedule instead of hurrying to catch up: with
    // a deadline at 100 ms, arriving at 90 makes the next 133, arriving at 120 makes it 153.
    if (m_nextFrame > now) {
        std::this_thread::sleep_until(m_nextFrame);
        m_nextFrame += frameTime;
    } else {
        m_nextFrame = now + frameTime;
    }
}

bool Session::runFor(double seconds) {
    // Time is checked between frames, so the last one may overshoot the end. Zero or negative
    // seconds draw nothing and return true.
    const double end = now() + seconds;
    while (now() < end) {
        const double before = now();
        if (!frame()) return false;
        // In the background the game draws no frames, so simulated time is moved on here.
        if (isHeadless() && now() <= before) m_door->advanceTime(kIdleStep);
    }
    return true;
}

TouchPoint Session::toSurfacePixels(int id, float x, float y) const {
    // Points count y upwards from the lower left, surface pixels downwards from the top. The point
    // (120, 80) becomes (120, 240) times the scale.
    return TouchPoint{id, x * kPixelsPerPoint, (kDesignHeight - y) * kPixelsPerPoint};
}

void Session::touchDown(int id, float x, float y) {
    m_door->touchBegan(toSurfacePixels(id, x, y));
    frame();
}

void Session::touchMove(const std::vector<TouchPoint>& pointsInPoints) {
    // The fingers are handed over in a single call, so a pinch moves both at once rather than one
    // after the other.
    std::vector<TouchPoint> pixels;
    for (const TouchPoint& touch : pointsInPoints) pixels.push_back(toSurfacePixels(touch.id, touch.x, touch.y));
    m_door->touchesMoved(pixels);
    frame();
}

void Session::touchUp(int id, float x, float y) {
    m_door->touchEnded(toSurfacePixels(id, x, y));
    frame();
}

void Session::goToBackground() {
    // No frame is run here. While paused, runFor moves simulated time on by itself.
    m_door->pause();
}

void Session::comeToForeground() {
    m_door->resume();
}

void Session::stallWorkers(bool stalled) {
    m_door->stallWorkers(stalled);
}

void Session::drawSkippedFrame() {
    m_display->beginFrame();
    // The picture is presented only if there was a skipped frame to draw.
    if (m_door->drawSkippedFrame()) m_display->present();
}

bool Session::screenshot(const std::string& path) const {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    return !error && m_door->saveScreenshot(full.string());
}

std::vector<ScreenItem> Session::screen() const {
    return parseScreenListing(m_door->describeScreen());
}

void Session::handleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: m_running = false; break;
            case SDL_MOUSEBUTTONDOWN:
                // The mouse is a single finger with id 0. A press outside the surface doesn't set
                // m_mouseDown, so the motion and release that follow it are ignored too.
                if (event.button.button != SDL_BUTTON_LEFT || m_mouseDown) break;
                if (auto at = m_display->toSurface(float(event.button.x), float(event.button.y))) {
                    m_mouseDown = true;
                    m_door->touchBegan({0, at->x, at->y});
                }
                break;
            case SDL_MOUSEMOTION:
                if (!m_mouseDown) break;
                if (auto at = m_display->toSurface(float(event.motion.x), float(event.motion.y))) {
                    m_door->touchesMoved({{0, at->x, at->y}});
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT || !m_mouseDown) break;
                m_mouseDown = false;
                {
                    // A finger lifted over the bars still ends its touch, at the nearest edge of the surface.
                    SurfacePoint at = m_display->toSurface(float(event.button.x), float(event.button.y))
                                          .value_or(SurfacePoint{-1, -1});
                    if (at.x < 0) at = {0, 0};
                    m_door->touchEnded({0, at.x, at.y});
                }
                break;
            case SDL_MOUSEWHEEL: {
                // The pinch uses finger 0 as well, so the wheel is ignored while the mouse button
                // holds that finger down.
                if (m_mouseDown || event.wheel.y == 0) break;
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                // With the pointer off the surface, the pinch is centred on the middle of it.
                const SurfacePoint centre =
                    m_display->toSurface(float(mx), float(my))
                        .value_or(SurfacePoint{Display::kSurfaceWidth / 2.0f, Display::kSurfaceHeight / 2.0f});
                const float factor = event.wheel.y > 0 ? kWheelPinch : 1 / kWheelPinch;
                // Distances are from the centre to one finger: a notch up goes from 50 to 55,
                // spreading the pair from 100 to 110 pixels, and a notch down draws it in to about
                // 91. The whole gesture is sent without a frame in between.
                const float from = kWheelFingerSpread / 2, to = from * factor;
                m_door->touchBegan({0, centre.x - from, centre.y});
                m_door->touchBegan({1, centre.x + from, centre.y});
                m_door->touchesMoved({{0, centre.x - to, centre.y}, {1, centre.x + to, centre.y}});
                m_door->touchEnded({0, centre.x - to, centre.y});
                m_door->touchEnded({1, centre.x + to, centre.y});
                break;
            }
            case SDL_WINDOWEVENT:
                // The flag pairs each pause with one resume: a window that reports both restored
                // and shown resumes once, and the shown event of a newly opened window does
                // nothing.
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !m_minimised) {
                    m_minimised = true;
                    m_door->pause();
                } else if ((event.window.event == SDL_WINDOWEVENT_RESTORED ||
                            event.window.event == SDL_WINDOWEVENT_SHOWN) &&
                           m_minimised) {
                    m_minimised = false;
                    m_door->resume();
                }
                break;
            case SDL_TEXTINPUT:
                // Typed text goes at the end, and the whole new text is handed over. Without an
                // open entry line it is dropped.
                if (const auto& keyboard = m_java->keyboard()) m_java->editKeyboard(keyboard->text + event.text.text);
                break;
            case SDL_KEYDOWN:
                if (const auto& keyboard = m_java->keyboard()) {
                    std::string text = keyboard->text;
                    if (event.key.keysym.sym == SDLK_BACKSPACE && !text.empty()) {
                        // One character back, which may be several bytes of UTF-8.
                        std::size_t cut = text.size() - 1;
                        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
                        // For "é", the bytes C3 A9, the cut steps back from A9, a continuation
                        // byte, to C3, and both go.
                        m_java->editKeyboard(text.substr(0, cut));
                    } else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
                        m_java->submitKeyboard(text);
                    }
                }
                break;
            case SDL_DROPFILE:
                if (m_java->isPhotoAlbumOpen()) m_java->choosePhoto(event.drop.file);
                // SDL allocates the dropped file's name and leaves freeing it to the receiver,
                // whether or not the album was open to take it.
                SDL_free(event.drop.file);
                break;
            default: break;
        }
    }
}

void Session::showEntryLine() {
    const auto& keyboard = m_java->keyboard();
    const std::string title =
        keyboard ? std::string("Glimora - ") + keyboard->title + ": " + keyboard->text + "_" : std::string("Glimora");
    // This runs every frame, so an unchanged title ends it before any window call or printed line.
    if (title == m_shownTitle) return;
    // Whether an entry line was open is read from the old title: anything longer than the bare
    // name had one. The empty title before the first frame counts as closed.
    const bool wasOpen = m_shownTitle.size() > std::string("Glimora").size();
    m_shownTitle = title;
    m_display->setTitle(title);
    if (isHeadless()) {
        if (keyboard) say("entry line: " + title.substr(std::string("Glimora - ").size()));
        return;
    }
    // Text input is switched only when the entry line opens or closes, not at every keystroke that
    // changes the title.
    if (keyboard && !wasOpen) SDL_StartTextInput();
    if (!keyboard && wasOpen) SDL_StopTextInput();
}

}  // namespace host
