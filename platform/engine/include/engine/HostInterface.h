// What the platform calls in the library. On a phone the engine's Java part calls these exported functions; on a
// desktop the host program does. The game defines the native-init hook; the engine defines the rest.
#pragma once

#include <jni.h>

#include <cstddef>
#include <cstdint>

extern "C" {

// --- the engine's Java renderer and helper classes ---
// Each surface creation; the game's own hook (width and height in pixels).
JNIEXPORT void JNICALL Java_org_glimora_engine_GameRenderer_nativeInit(JNIEnv* env, jobject renderer, jint width,
                                                                       jint height);
// One frame.
JNIEXPORT void JNICALL Java_org_glimora_engine_GameRenderer_nativeRender(JNIEnv* env, jobject renderer);
// Touches in surface pixels, origin at the top left.
JNIEXPORT void JNICALL Java_org_glimora_engine_GameRenderer_nativeTouchesBegin(JNIEnv* env, jobject renderer, jint id,
                                                                               jfloat x, jfloat y);
JNIEXPORT void JNICALL Java_org_glimora_engine_GameRenderer_nativeTouchesEnd(JNIEnv* env, jobject renderer, jint id,
                                                                             jfloat x, jfloat y);
JNIEXPORT void JNICALL Java_org_glimora_engine_GameRenderer_nativeTouchesMove(JNIEnv* env, jobject renderer,
                                                                              jintArray ids, jfloatArray xs,
                                                                              jfloatArray ys);
JNIEXPORT void JNICALL Java_org_glimora_engine_GameRenderer_nativeTouchesCancel(JNIEnv* env, jobject renderer,
                                                                                jintArray ids, jfloatArray xs,
                                                                                jfloatArray ys);
// The activity pauses or resumes.
JNIEXPORT void JNICALL Java_org_glimora_engine_GameRenderer_nativeOnPause(JNIEnv* env, jobject renderer);
JNIEXPORT void JNICALL Java_org_glimora_engine_GameRenderer_nativeOnResume(JNIEnv* env, jobject renderer);
// The package file, the writable folder (the resource root is its "data/"), the cache folder.
JNIEXPORT void JNICALL Java_org_glimora_engine_EngineHelper_nativeSetPaths(JNIEnv* env, jclass helper,
                                                                           jstring packagePath, jstring writablePath,
                                                                           jstring cachePath);

// --- desktop automation: the host's scripts and the journey tests ---
// Simulated time from `wallStart` (epoch seconds); frames then advance it by the animation interval.
JNIEXPORT void glimoraEngineUseSimulatedClock(double wallStart);
JNIEXPORT void glimoraEngineAdvanceTime(double seconds);
JNIEXPORT double glimoraEngineNow();
JNIEXPORT void glimoraEngineSeed(std::uint64_t seed);
// Draws only every n-th frame from now on (1: every frame); see Director::setDrawInterval.
JNIEXPORT void glimoraEngineSetDrawInterval(unsigned frames);
// Draws the frames of the frame loop into a single point from now on; see Director::setThinFrames.
JNIEXPORT void glimoraEngineSetThinFrames(bool thin);
// Draws the scene as the last frame left it when that frame was not drawn; true when it drew.
JNIEXPORT bool glimoraEngineDrawSkippedFrame();
// Holds frames from waiting on worker jobs (a test that keeps a reply back).
JNIEXPORT void glimoraEngineStallWorkers(bool stalled);
// Lines "kind\ttext\tx\ty\twidth\theight\n" for every visible label and picture of the running scene, in drawing
// order; rectangles in points, origin lower left; text is a label's text or a picture's file name. Returns the
// length needed (excluding the final zero); writes at most `capacity` bytes, zero-terminated.
JNIEXPORT std::size_t glimoraEngineDescribeScreen(char* buffer, std::size_t capacity);
// Where the item of the listing at index `item` (as glimoraEngineDescribeScreen lists the scene now) shows on the
// screen: for each of the `count` points (x, y pairs in points, origin lower left), `shown` is set to 1 when the
// item's own drawing shows at or right beside it, over whatever is drawn after it, and 0 when it does not. Returns
// how many points it shows at (0 as well for an index past the listing).
JNIEXPORT std::size_t glimoraEngineShownPoints(std::size_t item, const float* points, std::size_t count,
                                               unsigned char* shown);
// Draws the running scene into a PNG or JPEG file; false on failure.
JNIEXPORT bool glimoraEngineSaveScreenshot(const char* path);
// True once the director has ended (the game asked to close).
JNIEXPORT bool glimoraEngineHasEnded();
// Where a phone's folder ("/mnt/sdcard/") lies on this machine; see FileUtils::devicePath.
JNIEXPORT void glimoraEngineMapDeviceFolder(const char* phoneFolder, const char* localFolder);
// Tests: every resource that cannot be found is reported here.
JNIEXPORT void glimoraEngineSetMissingResourceHandler(void (*handler)(const char* name));
// Tests: every log line.
JNIEXPORT void glimoraEngineSetLogSink(void (*sink)(const char* tag, const char* text));
}
