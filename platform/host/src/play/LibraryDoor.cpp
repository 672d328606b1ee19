/*
 * Calls the game library through its exported symbols, looked up by name with dlsym at each call,
 * so a library that lacks some of them can still be used. find returns null for a missing export,
 * and the caller then skips the call or returns a neutral value. Exports that stand for Java
 * native methods get a JNIEnv, a receiver and Java objects, and run inside a LocalFrame; the
 * glimoraEngine exports take plain C values and get no frame. load comes before the other JNI
 * calls, since JNI_OnLoad is where a library receives its JavaVM.
 */
#include "play/LibraryDoor.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>

namespace host {

namespace {
// Native method names follow JNI's scheme: package, class and method joined by underscores, with
// _1 for an underscore within a name. JNI_1init is thus the Java method JNI_init.
constexpr const char* kRenderer = "Java_org_glimora_engine_GameRenderer_";
constexpr const char* kGateway = "Java_com_pivora_GlimoraID_JNIRspMgr_";
constexpr const char* kSocial = "Java_com_pivora_Glimora_SocialJniMgr_";

// The cast cannot be checked: Function has to match the export's real parameters and result. Null
// stays null, which lets callers test and use the pointer in one if.
template <class Function>
Function as(void* address) {
    return reinterpret_cast<Function>(address);
}
}  // namespace

// The handles are kept as given and passed on in later calls, so they must stay live as long as
// those are made.
LibraryDoor::LibraryDoor(jni::JavaMachine& machine, jobject activity, jobject renderer, jclass helper, jobject social)
    : m_machine(machine), m_activity(activity), m_renderer(renderer), m_helper(helper), m_social(social) {}

void* LibraryDoor::find(const std::string& name) const {
    // RTLD_DEFAULT searches the symbols visible to the whole process, so the library has to be
    // linked in or loaded with global visibility.
    void* address = dlsym(RTLD_DEFAULT, name.c_str());
    // insert tells whether the name is new, so a missing export that is asked for in every frame
    // is reported once.
    if (!address && m_missingNamed.insert(name).second) {
        std::fprintf(stderr, "glimora-play: the library has no %s yet; skipped\n", name.c_str());
    }
    return address;
}

bool LibraryDoor::hasGame() const {
    for (const char* name :
         {"JNI_OnLoad", "Java_org_glimora_engine_GameRenderer_nativeInit",
          "Java_org_glimora_engine_GameRenderer_nativeRender", "glimoraEngineNow", "glimoraEngineAdvanceTime"}) {
        // Asks dlsym directly, since find would print a line for a missing name.
        if (!dlsym(RTLD_DEFAULT, name)) return false;
    }
    return true;
}

void LibraryDoor::load() {
    if (auto onLoad = as<jint (*)(JavaVM*, void*)>(find("JNI_OnLoad"))) {
        jni::JavaMachine::LocalFrame frame(m_machine);
        onLoad(m_machine.vm(), nullptr);
    }
}

void LibraryDoor::setPaths(const std::string& package, const std::string& writable, const std::string& cache) {
    using SetPaths = void (*)(JNIEnv*, jclass, jstring, jstring, jstring);
    if (auto call = as<SetPaths>(find(std::string("Java_org_glimora_engine_EngineHelper_nativeSetPaths")))) {
        // The frame is opened before the strings are made, so they fall within it. The second
        // argument of the call is the class, as for a static native method.
        jni::JavaMachine::LocalFrame frame(m_machine);
        call(env(), m_helper, m_machine.newString(package), m_machine.newString(writable), m_machine.newString(cache));
    }
}

void LibraryDoor::mapDeviceFolder(const std::string& phoneFolder, const std::string& localFolder) {
    if (auto call = as<void (*)(const char*, const char*)>(find("glimoraEngineMapDeviceFolder"))) {
        // The pointers belong to the caller's strings and are good only while those live, so the
        // export has to copy what it keeps.
        call(phoneFolder.c_str(), localFolder.c_str());
    }
}

void LibraryDoor::gatewayInit() {
    if (auto call = as<void (*)(JNIEnv*, jobject)>(find(std::string(kGateway) + "JNI_1init"))) {
        // The gateway's native methods get the activity as their receiver, the renderer's get
        // m_renderer and the social ones m_social.
        jni::JavaMachine::LocalFrame frame(m_machine);
        call(env(), m_activity);
    }
}

void LibraryDoor::surfaceCreated(int widthPixels, int heightPixels) {
    if (auto call = as<void (*)(JNIEnv*, jobject, jint, jint)>(find(std::string(kRenderer) + "nativeInit"))) {
        jni::JavaMachine::LocalFrame frame(m_machine);
        call(env(), m_renderer, widthPixels, heightPixels);
    }
}

void LibraryDoor::render() {
    if (auto call = as<void (*)(JNIEnv*, jobject)>(find(std::string(kRenderer) + "nativeRender"))) {
        jni::JavaMachine::LocalFrame frame(m_machine);
        call(env(), m_renderer);
    }
}

void LibraryDoor::touchBegan(TouchPoint touch) {
    using Touch = void (*)(JNIEnv*, jobject, jint, jfloat, jfloat);
    if (auto call = as<Touch>(find(std::string(kRenderer) + "nativeTouchesBegin"))) {
        jni::JavaMachine::LocalFrame frame(m_machine);
        call(env(), m_renderer, touch.id, touch.x, touch.y);
    }
}

void LibraryDoor::touchEnded(TouchPoint touch) {
    using Touch = void (*)(JNIEnv*, jobject, jint, jfloat, jfloat);
    if (auto call = as<Touch>(find(std::string(kRenderer) + "nativeTouchesEnd"))) {
        jni::JavaMachine::LocalFrame frame(m_machine);
        call(env(), m_renderer, touch.id, touch.x, touch.y);
    }
}

void LibraryDoor::touchesMoved(const std::vector<TouchPoint>& touches) {
    using Touches = void (*)(JNIEnv*, jobject, jintArray, jfloatArray, jfloatArray);
    auto call = as<Touches>(find(std::string(kRenderer) + "nativeTouchesMove"));
    if (!call || touches.empty()) return;
    jni::JavaMachine::LocalFrame frame(m_machine);
    JNIEnv* e = env();
    const auto count = jsize(touches.size());
    std::vector<jint> ids;
    std::vector<jfloat> xs, ys;
    // Three parallel arrays: touches (0, 10, 20) and (1, 30, 40) become ids {0, 1}, xs {10, 30}
    // and ys {20, 40}.
    for (const TouchPoint& touch : touches) {
        ids.push_back(touch.id);
        xs.push_back(touch.x);
        ys.push_back(touch.y);
    }
    jintArray idArray = e->NewIntArray(count);
    jfloatArray xArray = e->NewFloatArray(count);
    jfloatArray yArray = e->NewFloatArray(count);
    e->SetIntArrayRegion(idArray, 0, count, ids.data());
    e->SetFloatArrayRegion(xArray, 0, count, xs.data());
    e->SetFloatArrayRegion(yArray, 0, count, ys.data());
    call(e, m_renderer, idArray, xArray, yArray);
}

void LibraryDoor::pause() {
    if (auto call = as<void (*)(JNIEnv*, jobject)>(find(std::string(kRenderer) + "nativeOnPause"))) {
        jni::JavaMachine::LocalFrame frame(m_machine);
        call(env(), m_renderer);
    }
}

void LibraryDoor::resume() {
    if (auto call = as<void (*)(JNIEnv*, jobject)>(find(std::string(kRenderer) + "nativeOnResume"))) {
        jni::JavaMachine::LocalFrame frame(m_machine);
        call(env(), m_renderer);
    }
}

void LibraryDoor::exitRequested() {
    if (auto call = as<void (*)(JNIEnv*, jobject)>(find(std::string(kGateway) + "JNI_1exit"))) {
        jni::JavaMachine::LocalFrame frame(m_machine);
        call(env(), m_activity);
    }
}

void LibraryDoor::gatewayText(const char* exportSuffix, const std::string& text) {
    // The suffix is appended as it stands, so it must already be in JNI's escaped form, with _1
    // for an underscore.
    if (auto call = as<void (*)(JNIEnv*, jobject, jstring)>(find(std::string(kGateway) + exportSuffix))) {
        jni::JavaMachine::LocalFrame frame(m_machine);
        call(env(), m_activity, m_machine.newString(text));
    }
}

void LibraryDoor::gatewayObject(const char* exportSuffix, const std::function<jobject()>& make) {
    if (auto call = as<void (*)(JNIEnv*, jobject, jobject)>(find(std::string(kGateway) + exportSuffix))) {
        jni::JavaMachine::LocalFrame frame(m_machine);
        // make runs only once the export is found and the frame is open, so an object is not built
        // for nothing and its local references fall within the frame.
        call(env(), m_activity, make());
    }
}

void LibraryDoor::analyticsReward(const std::string& placement, const std::string& name, int count,
                                  const std::string& receipt) {
    using Export = void (*)(JNIEnv*, jobject, jstring, jstring, jint, jstring);
    if (auto call = as<Export>(find(std::string(kGateway) + "JNI_1reward5rocks"))) {
        jni::JavaMachine::LocalFrame frame(m_machine);
        call(env(), m_activity, m_machine.newString(placement), m_machine.newString(name), count,
             m_machine.newString(receipt));
    }
}

void LibraryDoor::socialLocalUser(const std::string& nickname, const std::string& socialId,
                                  const std::string& picture) {
    using Export = void (*)(JNIEnv*, jobject, jstring, jstring, jstring);
    if (auto call = as<Export>(find(std::string(kSocial) + "JNI_1SocialGetLocalUserComplete"))) {
        jni::JavaMachine::LocalFrame frame(m_machine);
        call(env(), m_social, m_machine.newString(nickname), m_machine.newString(socialId),
             m_machine.newString(picture));
    }
}

void LibraryDoor::socialFriend(const std::string& memberNumber, const std::string& nickname, const std::string& picture,
                               bool playsTheGame) {
    using Export = void (*)(JNIEnv*, jobject, jstring, jstring, jstring, jint);
    if (auto call = as<Export>(find(std::string(kSocial) + "JNI_1SocialAddGameFriendList"))) {
        jni::JavaMachine::LocalFrame frame(m_machine);
        // The export takes the flag as a jint of 1 or 0, not as a jboolean.
        call(env(), m_social, m_machine.newString(memberNumber), m_machine.newString(nickname),
             m_machine.newString(picture), playsTheGame ? 1 : 0);
    }
}

void LibraryDoor::socialFriendListComplete() {
    // Symbol lookup is exact: a change of spelling here, even of "Frien", makes find look for
    // another export, and the call is skipped when there is none.
    if (auto call = as<void (*)(JNIEnv*, jobject)>(find(std::string(kSocial) + "JNI_1SocialGetFrienListComplete"))) {
        jni::JavaMachine::LocalFrame frame(m_machine);
        call(env(), m_social);
    }
}

void LibraryDoor::socialMessageSent(const std::string& receiver, bool ok) {
    using Export = void (*)(JNIEnv*, jobject, jstring, jint);
    if (auto call = as<Export>(find(std::string(kSocial) + "JNI_1SocialsendMessageComplete"))) {
        jni::JavaMachine::LocalFrame frame(m_machine);
        call(env(), m_social, m_machine.newString(receiver), ok ? 1 : 0);
    }
}

void LibraryDoor::socialLikeChecked() {
    if (auto call = as<void (*)(JNIEnv*, jobject)>(find(std::string(kSocial) + "JNI_1SocialLikeAppChk"))) {
        jni::JavaMachine::LocalFrame frame(m_machine);
        call(env(), m_social);
    }
}

void LibraryDoor::useSimulatedClock(double wallStart) {
    if (auto call = as<void (*)(double)>(find("glimoraEngineUseSimulatedClock"))) call(wallStart);
}

double LibraryDoor::now() const {
    auto call = as<double (*)()>(find("glimoraEngineNow"));
    // Without the export the clock reads 0 and does not move; hasGame checks for this export.
    return call ? call() : 0;
}

void LibraryDoor::advanceTime(double seconds) {
    if (auto call = as<void (*)(double)>(find("glimoraEngineAdvanceTime"))) call(seconds);
}

void LibraryDoor::seed(std::uint64_t seed) {
    if (auto call = as<void (*)(std::uint64_t)>(find("glimoraEngineSeed"))) call(seed);
}

void LibraryDoor::stallWorkers(bool stalled) {
    if (auto call = as<void (*)(bool)>(find("glimoraEngineStallWorkers"))) call(stalled);
}

void LibraryDoor::reportStorageFault(bool full) {
    // The export takes a code rather than a flag: 1 when full, 2 otherwise.
    if (auto call = as<void (*)(int)>(find("glimoraEngineReportStorageFault"))) call(full ? 1 : 2);
}

void LibraryDoor::setDrawInterval(unsigned frames) {
    if (auto call = as<void (*)(unsigned)>(find("glimoraEngineSetDrawInterval"))) call(frames);
}

void LibraryDoor::setThinFrames(bool thin) {
    if (auto call = as<void (*)(bool)>(find("glimoraEngineSetThinFrames"))) call(thin);
}

bool LibraryDoor::drawSkippedFrame() {
    auto call = as<bool (*)()>(find("glimoraEngineDrawSkippedFrame"));
    return call && call();
}

std::string LibraryDoor::describeScreen() const {
    auto call = as<std::size_t (*)(char*, std::size_t)>(find("glimoraEngineDescribeScreen"));
    if (!call) return {};
    // Each call draws the scene once: a buffer that is large enough for a usual screen is offered first, and a
    // larger one only when the listing did not fit.
    constexpr std::size_t kUsualListing = 64 * 1024;
    std::vector<char> buffer(kUsualListing);
    std::size_t needed = call(buffer.data(), buffer.size());
    // needed leaves out the closing zero, so it must be less than the buffer's size: 65535 fits
    // the first buffer, while 65536 leads to one of 65537 bytes and a second call.
    if (needed >= buffer.size()) {
        buffer.resize(needed + 1);
        needed = call(buffer.data(), buffer.size());
    }
    // The second listing may be longer than the first call announced; the cap keeps the copy
    // within the buffer.
    return std::string(buffer.data(), std::min(needed, buffer.size() - 1));
}

std::vector<bool> LibraryDoor::shownPoints(std::size_t index,
                                           const std::vector<std::pair<float, float>>& points) const {
    std::vector<bool> shown(points.size(), false);
    auto call =
        as<std::size_t (*)(std::size_t, const float*, std::size_t, unsigned char*)>(find("glimoraEngineShownPoints"));
    if (!call || points.empty()) return shown;
    std::vector<float> coordinates;
    // Points go over flat: (1, 2) and (3, 4) become 1, 2, 3, 4, with a count of 2 points, not 4
    // floats.
    for (const auto& [x, y] : points) coordinates.insert(coordinates.end(), {x, y});
    // std::vector<bool> packs its bits and cannot be written through a byte pointer, so the
    // answers arrive in bytes first.
    std::vector<unsigned char> answers(points.size(), 0);
    call(index, coordinates.data(), points.size(), answers.data());
    for (std::size_t i = 0; i < points.size(); ++i) shown[i] = answers[i] != 0;
    return shown;
}

bool LibraryDoor::saveScreenshot(const std::string& path) const {
    auto call = as<bool (*)(const char*)>(find("glimoraEngineSaveScreenshot"));
    return call && call(path.c_str());
}

bool LibraryDoor::hasEnded() const {
    // A missing export reads as not ended, so a loop that waits for this alone would not stop.
    auto call = as<bool (*)()>(find("glimoraEngineHasEnded"));
    return call && call();
}

void LibraryDoor::setLogSink(void (*sink)(const char* tag, const char* text)) {
    // A plain function pointer carries no state of its own, so a sink has to reach what it needs
    // through globals or statics.
    if (auto call = as<void (*)(void (*)(const char*, const char*))>(find("glimoraEngineSetLogSink"))) call(sink);
}

}  // namespace host
