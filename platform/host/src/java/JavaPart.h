// The app's Java part as the library sees it: the gateway object whose methods the library looks up by name and
// signature, the messenger class with its static methods, and the engine's renderer and helper. Device queries
// answer at once; what Java would hand back later (typed text, a photo, messenger friends) is queued and handed
// to the library between frames, on the main thread, by whoever drains `takeReplies`.
#pragma once

#include <jni.h>

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "jni/JavaMachine.h"

namespace host {

class LibraryDoor;

// What a keyboard that the game opened sends its text to.
struct Keyboard {
    const char* title;         // shown on the entry line
    const char* exportSuffix;  // the gateway export that receives the text
    std::string text;          // what is typed so far
};

struct DeviceFacts {
    std::string deviceId;       // stable for one data folder
    std::string clientVersion;  // "1.0.0"
};

class JavaPart {
public:
    // Class names as the library knows them.
    static constexpr const char* kGatewayClass = "com/pivora/GlimoraID/JNIRspMgr";
    static constexpr const char* kSocialClass = "com/pivora/Glimora/SocialJniMgr";
    static constexpr const char* kRendererClass = "org/glimora/engine/GameRenderer";
    static constexpr const char* kHelperClass = "org/glimora/engine/EngineHelper";

    // Defines the classes in `machine`. Log lines (links, analytics, what the part does) go to `log`.
    JavaPart(jni::JavaMachine& machine, DeviceFacts facts, std::function<void(const std::string&)> log);

    jobject gateway() const { return m_gateway; }
    jobject renderer() const { return m_renderer; }
    jclass helperClass() const { return m_helperClass; }
    jobject socialClass() const { return m_socialClass; }

    // --- the keyboard: its entry line is shown while it is open ---
    const std::optional<Keyboard>& keyboard() const { return m_keyboard; }
    void editKeyboard(const std::string& text);
    // Sends the text to the library (queued) and closes the keyboard; false when none is open.
    bool submitKeyboard(const std::string& text);

    // A file dropped on the window while the photo album is open becomes the chosen photo. As the phone's album
    // does, it leaves a copy as "myPic.jpg" in the photo folder, where the game reads the picture it uploads.
    bool isPhotoAlbumOpen() const { return m_photoAlbumOpen; }
    void choosePhoto(const std::string& path);
    void setPhotoFolder(std::string folder) { m_photoFolder = std::move(folder); }

    // What the phone's outside services hand the game of their own accord, queued like every answer of Java: a
    // reward of the analytics service ("Gold", "Cash", "Heart", "Engel_24h", or "<material id> ..." for
    // materials) with its count, and a coupon number entered on the phone.
    void grantAnalyticsReward(const std::string& name, int count);
    void enterCoupon(const std::string& number);

    bool closeRequested() const { return m_closeRequested; }

    // What is to be handed back to the library, oldest first.
    std::deque<std::function<void(LibraryDoor&)>> takeReplies();

private:
    void defineVector();
    // A java.util.Vector of strings, a local reference of the current frame.
    jobject newVector(const std::vector<std::string>& texts);
    void defineGateway();
    void defineSocial();
    void openKeyboard(const char* title, const char* exportSuffix, std::string text);

    jni::JavaMachine& m_machine;
    DeviceFacts m_facts;
    std::function<void(const std::string&)> m_log;
    std::mutex m_cohortsMutex;
    std::map<int, std::string> m_cohorts;  // the last value reported of each analytics cohort variable
    jni::JavaClass* m_vectorClass = nullptr;
    jobject m_gateway = nullptr;
    jobject m_renderer = nullptr;
    jclass m_helperClass = nullptr;
    jobject m_socialClass = nullptr;
    std::optional<Keyboard> m_keyboard;
    bool m_photoAlbumOpen = false;
    std::string m_photoFolder;  // ends with a separator; empty: no copy
    bool m_closeRequested = false;
    int m_analyticsRewards = 0;  // rewards granted so far: each carries its own receipt
    std::mutex m_repliesMutex;   // Java methods may be called from any thread
    std::deque<std::function<void(LibraryDoor&)>> m_replies;
};

}  // namespace host
