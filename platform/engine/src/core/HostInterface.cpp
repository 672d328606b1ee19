// The exported functions the platform calls: each hands over to the director, the GL view or the application.
#include "engine/HostInterface.h"

#include <vector>

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/StorageFaults.h"

namespace {
// Several fingers at once, as the platform hands them over; false when the arrays do not match.
struct TouchArrays {
    // Parallel arrays: the same index in all three means the same finger.
    std::vector<int> ids;
    std::vector<float> xs, ys;

    bool read(JNIEnv* env, jintArray idArray, jfloatArray xArray, jfloatArray yArray) {
        // JNI array calls do not accept null references, so these are ruled out before the first
        // length is asked for.
        if (!env || !idArray || !xArray || !yArray) return false;
        const jsize count = env->GetArrayLength(idArray);
        // Lengths are compared before anything is copied, so a true result means three vectors of
        // equal size. Three empty arrays pass too and give a count of 0.
        if (count != env->GetArrayLength(xArray) || count != env->GetArrayLength(yArray)) return false;
        // The region calls write into existing elements, so the vectors need their full size
        // first.
        ids.resize(std::size_t(count));
        xs.resize(std::size_t(count));
        ys.resize(std::size_t(count));
        // The copies below write jint and jfloat values straight into these vectors, which works
        // only while the element sizes agree.
        static_assert(sizeof(jint) == sizeof(int) && sizeof(jfloat) == sizeof(float));
        // The region calls copy the elements, so there is nothing to release afterwards and the
        // Java arrays are not needed once read returns.
        env->GetIntArrayRegion(idArray, 0, count, reinterpret_cast<jint*>(ids.data()));
        env->GetFloatArrayRegion(xArray, 0, count, xs.data());
        env->GetFloatArrayRegion(yArray, 0, count, ys.data());
        return true;
    }
    int count() const { return int(ids.size()); }
};
}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_glimora_engine_GameRenderer_nativeRender(JNIEnv*, jobject) {
    engine::Director::shared().mainLoop();
}

JNIEXPORT void JNICALL Java_org_glimora_engine_GameRenderer_nativeTouchesBegin(JNIEnv*, jobject, jint id, jfloat x,
                                                                               jfloat y) {
    // One finger per call: the addresses of the parameters serve as arrays of length one and are
    // valid only until this function returns.
    engine::GLView::shared().handleTouchesBegin(1, &id, &x, &y);
}

JNIEXPORT void JNICALL Java_org_glimora_engine_GameRenderer_nativeTouchesEnd(JNIEnv*, jobject, jint id, jfloat x,
                                                                             jfloat y) {
    engine::GLView::shared().handleTouchesEnd(1, &id, &x, &y);
}

JNIEXPORT void JNICALL Java_org_glimora_engine_GameRenderer_nativeTouchesMove(JNIEnv* env, jobject, jintArray ids,
                                                                              jfloatArray xs, jfloatArray ys) {
    TouchArrays touches;
    // A move whose arrays are null or differ in length is dropped whole; no part of it reaches the
    // view.
    if (touches.read(env, ids, xs, ys)) {
        // The pointers lead into the local vectors, so they hold only for the length of this call.
        engine::GLView::shared().handleTouchesMove(touches.count(), touches.ids.data(), touches.xs.data(),
                                                   touches.ys.data());
    }
}

JNIEXPORT void JNICALL Java_org_glimora_engine_GameRenderer_nativeTouchesCancel(JNIEnv* env, jobject, jintArray ids,
                                                                                jfloatArray xs, jfloatArray ys) {
    TouchArrays touches;
    if (touches.read(env, ids, xs, ys)) {
        engine::GLView::shared().handleTouchesCancel(touches.count(), touches.ids.data(), touches.xs.data(),
                                                     touches.ys.data());
    }
}

JNIEXPORT void JNICALL Java_org_glimora_engine_GameRenderer_nativeOnPause(JNIEnv*, jobject) {
    // Without an application there is nothing to tell, and the pause is ignored.
    if (auto* app = engine::Application::shared()) app->onEnterBackground();
}

JNIEXPORT void JNICALL Java_org_glimora_engine_GameRenderer_nativeOnResume(JNIEnv*, jobject) {
    // Stricter than the pause: the director must also have its GL view, or the application is not
    // told of the return to the foreground.
    if (auto* app = engine::Application::shared(); app && engine::Director::shared().getOpenGLView()) {
        app->onEnterForeground();
    }
}

JNIEXPORT void glimoraEngineUseSimulatedClock(double wallStart) {
    engine::Clock::useSimulatedClock(wallStart);
}

JNIEXPORT void glimoraEngineAdvanceTime(double seconds) {
    engine::advanceSimulatedTime(seconds);
}

JNIEXPORT double glimoraEngineNow() {
    return engine::Clock::get().now();
}

JNIEXPORT void glimoraEngineSeed(std::uint64_t seed) {
    engine::Random::shared().seed(seed);
}

// The desktop's own servers keep their store in the app's folder: a write it could not make is the app's folder's
// fault too (1: full, 2: cannot be written). Any thread.
JNIEXPORT void glimoraEngineReportStorageFault(int fault) {
    // Only 1 selects Full; every other value, not just 2, is reported as ReadOnly.
    engine::reportStorageFault(fault == 1 ? engine::StorageFault::Full : engine::StorageFault::ReadOnly);
}

JNIEXPORT void glimoraEngineSetDrawInterval(unsigned frames) {
    engine::Director::shared().setDrawInterval(frames);
}

JNIEXPORT void glimoraEngineSetThinFrames(bool thin) {
    engine::Director::shared().setThinFrames(thin);
}

JNIEXPORT bool glimoraEngineDrawSkippedFrame() {
    return engine::Director::shared().drawSkippedFrame();
}

JNIEXPORT void glimoraEngineStallWorkers(bool stalled) {
    engine::WorkTracker::shared().setStalled(stalled);
}

JNIEXPORT bool glimoraEngineHasEnded() {
    return engine::Director::shared().hasEnded();
}

JNIEXPORT void glimoraEngineSetLogSink(void (*sink)(const char* tag, const char* text)) {
    // Null removes the sink, since the log calls it only when the function is not empty. The sink
    // runs on whichever thread writes the line, with the log's mutex held, so it must be callable
    // from any thread and must not log or replace the sink itself.
    engine::setLogSink(sink ? std::function<void(const char*, const char*)>(sink) : nullptr);
}

}  // extern "C"
