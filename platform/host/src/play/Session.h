// One run of the game: the servers it needs, the Java part, the window and the library, and the frame loop that
// ties them together. The script runner and the interactive loop drive it.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cli/Options.h"
#include "cli/Settings.h"
#include "java/JavaPart.h"
#include "jni/JavaMachine.h"
#include "play/Display.h"
#include "play/LibraryDoor.h"
#include "play/ScreenListing.h"

namespace server {
class LocalServer;
}

namespace host {

// The folders of one data folder. The Android paths of the game all lie below it.
struct DataLayout {
    std::string root;
    std::string writable;  // the app's private folder, with its "data/" resource root
    std::string cache;
    std::string server;  // the local server's database
    std::string sdcard;  // the phone's shared storage, where the gallery lies

    static DataLayout under(const std::string& dataDir);
};

class Session {
public:
    // Throws std::runtime_error with a clear message when the game cannot start.
    Session(const Options& options, Settings settings);
    ~Session();

    const Settings& settings() const { return m_settings; }
    bool isHeadless() const { return m_display->isHeadless(); }

    // One frame of the game, the Java part's queued replies, and (in a window) the input. False once the player
    // closed the window or the game closed the app.
    bool frame();
    // Frames until `seconds` of game time have passed; false when the game ended meanwhile.
    bool runFor(double seconds);
    double now() const { return m_door->now(); }

    // Touches in points (origin lower left), each followed by a frame.
    void touchDown(int id, float x, float y);
    void touchMove(const std::vector<TouchPoint>& pointsInPoints);
    void touchUp(int id, float x, float y);

    void goToBackground();
    void comeToForeground();
    // While stalled, a frame no longer waits for the worker jobs under way (a download that its server holds back):
    // play goes on around them.
    void stallWorkers(bool stalled);
    // Draws the frame that the last step left undrawn (with --draw-every), so that what is read is what a
    // player sees; reading the screen calls it first.
    void drawSkippedFrame();
    std::vector<ScreenItem> screen() const;
    std::string screenListing() const { return m_door->describeScreen(); }
    // For each point, whether the item at `index` of the listing that screen() read just now shows there: its own
    // pixels, not covered by what is drawn after it.
    std::vector<bool> shownPoints(std::size_t index, const std::vector<std::pair<float, float>>& points) const {
        return m_door->shownPoints(index, points);
    }
    // A PNG of the screen; a relative path is taken from the working folder.
    bool screenshot(const std::string& path) const;
    JavaPart& java() { return *m_java; }
    bool isRunning() const { return m_running; }

private:
    void startServers();
    void handleEvents();
    void showEntryLine();
    TouchPoint toSurfacePixels(int id, float x, float y) const;
    void keepFrameRate();

    Settings m_settings;
    DataLayout m_layout;
    // What the local servers could not write in the data folder since the last frame: 0 nothing, 1 the disk is
    // full, 2 it cannot be written. Set on their serving threads, handed to the game at the next frame.
    std::atomic<int> m_storeFault{0};
    std::unique_ptr<server::LocalServer> m_server;
    std::unique_ptr<jni::JavaMachine> m_machine;
    std::unique_ptr<JavaPart> m_java;
    std::unique_ptr<LibraryDoor> m_door;
    std::unique_ptr<Display> m_display;
    std::string m_shownTitle;
    bool m_running = true;
    bool m_mouseDown = false;
    bool m_minimised = false;
    std::chrono::steady_clock::time_point m_nextFrame{};
};

}  // namespace host
