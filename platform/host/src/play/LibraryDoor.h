// The host's only way into the game library: its exported functions, found by name in the running program, called
// the way the Java part and the engine's Java classes would call them. An export that the library does not have
// (yet) is skipped and named once on standard error.
#pragma once

#include <jni.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "jni/JavaMachine.h"

namespace host {

struct TouchPoint {
    int id;
    float x, y;  // surface pixels, origin top left
};

class LibraryDoor {
public:
    // `activity` is the gateway object that the library's Java calls reach, `renderer` the engine's renderer,
    // `helper` the engine's helper class and `social` the messenger class; all belong to `machine`.
    LibraryDoor(jni::JavaMachine& machine, jobject activity, jobject renderer, jclass helper, jobject social);

    // True when the library has its load hook, its renderer's hooks and its clock.
    bool hasGame() const;

    // --- start and frames ---
    void load();
    void setPaths(const std::string& package, const std::string& writable, const std::string& cache);
    // Where a folder of the phone lies in the data folder.
    void mapDeviceFolder(const std::string& phoneFolder, const std::string& localFolder);
    void gatewayInit();
    void surfaceCreated(int widthPixels, int heightPixels);
    void render();
    void touchBegan(TouchPoint touch);
    void touchesMoved(const std::vector<TouchPoint>& touches);
    void touchEnded(TouchPoint touch);
    void pause();
    void resume();
    void exitRequested();

    // --- what the Java part hands back ---
    // A gateway export taking one text ("JNI_1retNickName").
    void gatewayText(const char* exportSuffix, const std::string& text);
    // A gateway export taking one object ("JNI_1rewardOfferwall" and its list of rewards); `make` builds the
    // object inside the call's local frame.
    void gatewayObject(const char* exportSuffix, const std::function<jobject()>& make);
    // The analytics service's reward notice ("JNI_1reward5rocks"): its placement, the reward's name and count,
    // and its receipt.
    void analyticsReward(const std::string& placement, const std::string& name, int count, const std::string& receipt);
    void socialLocalUser(const std::string& nickname, const std::string& socialId, const std::string& picture);
    void socialFriend(const std::string& memberNumber, const std::string& nickname, const std::string& picture,
                      bool playsTheGame);
    void socialFriendListComplete();
    void socialMessageSent(const std::string& receiver, bool ok);
    void socialLikeChecked();

    // --- automation ---
    void useSimulatedClock(double wallStart);
    double now() const;
    void advanceTime(double seconds);
    void seed(std::uint64_t seed);
    void stallWorkers(bool stalled);
    // The local servers could not write their store in the data folder: the game says so as for its own files.
    void reportStorageFault(bool full);
    void setDrawInterval(unsigned frames);
    void setThinFrames(bool thin);
    // Draws the scene as the last frame left it, when that frame was not drawn; true when it drew.
    bool drawSkippedFrame();
    // The listing of glimoraEngineDescribeScreen; empty without it.
    std::string describeScreen() const;
    // Of glimoraEngineShownPoints: for each point (points, origin lower left), whether the item of the listing at
    // `index` shows there; all false without it.
    std::vector<bool> shownPoints(std::size_t index, const std::vector<std::pair<float, float>>& points) const;
    bool saveScreenshot(const std::string& path) const;
    bool hasEnded() const;
    void setLogSink(void (*sink)(const char* tag, const char* text));

private:
    // The export's address, or null (named once) when the library lacks it.
    void* find(const std::string& name) const;
    JNIEnv* env() { return m_machine.env(); }

    jni::JavaMachine& m_machine;
    jobject m_activity;
    jobject m_renderer;
    jclass m_helper;
    jobject m_social;
    mutable std::set<std::string> m_missingNamed;
};

}  // namespace host
