// The Java VM helper and the exported host functions, against a small in-test JNI function table.
#include <gtest/gtest.h>

#include <jni.h>

#include <map>
#include <string>
#include <thread>

#include "CoreTestSupport.h"
#include "engine/Clock.h"
#include "engine/HostInterface.h"
#include "engine/JniHelper.h"
#include "engine/Layer.h"

using namespace engine;

namespace {

// --- a minimal VM: classes and methods by name, arrays and strings as plain structures ---

struct FakeArray {
    // One structure stands for both kinds of Java array. A test fills one of the two vectors and
    // casts the structure's address to jintArray or jfloatArray.
    std::vector<jint> ints;
    std::vector<jfloat> floats;
};

// The state behind the fake function table: what can be looked up, and counters of what the engine
// did with it.
struct FakeJava {
    std::map<std::string, std::vector<std::string>> methods;  // class -> "name signature"
    bool exceptionPending = false;
    int localRefsDeleted = 0;
    int attaches = 0;
    // The vector must not grow while a test still holds a jclass, since moving the strings would
    // leave the handle dangling.
    std::vector<std::string> classNames;  // jclass values point into this
};

// The JNI table takes plain function pointers, which cannot capture, so the fakes reach the
// running test's state through this pointer. It is valid only between SetUp and TearDown.
FakeJava* g_java = nullptr;
// Being per thread, it starts false on every new thread, as a native thread starts detached from a
// real VM. On the main thread it stays true across tests once set.
thread_local bool t_attached = false;

// The handle is the address of the matching name. A miss returns null and leaves an exception
// pending, as the real FindClass does, so the caller has to clear it.
jclass findClass(JNIEnv*, const char* name) {
    for (auto& known : g_java->classNames) {
        if (known == name) return reinterpret_cast<jclass>(&known);
    }
    g_java->exceptionPending = true;
    return nullptr;
}

// Turns the class handle back into its name and compares name and signature together. "openUrl
// (Ljava/lang/String;)V" is found, while "openUrl (I)V" is a miss with a pending exception.
jmethodID findMethod(JNIEnv*, jclass cls, const char* name, const char* signature) {
    const auto& className = *reinterpret_cast<std::string*>(cls);
    for (auto& m : g_java->methods[className]) {
        if (m == std::string(name) + " " + signature) return reinterpret_cast<jmethodID>(&m);
    }
    g_java->exceptionPending = true;
    return nullptr;
}

JNINativeInterface_ makeFunctions() {
    // The braces set every entry to null. A JNI function that the engine code under test starts to
    // call must be added below, or the call goes through a null pointer.
    JNINativeInterface_ f{};
    f.FindClass = findClass;
    f.GetStaticMethodID = findMethod;
    f.GetMethodID = findMethod;
    f.ExceptionCheck = [](JNIEnv*) -> jboolean { return g_java->exceptionPending; };
    f.ExceptionClear = [](JNIEnv*) { g_java->exceptionPending = false; };
    f.DeleteLocalRef = [](JNIEnv*, jobject) { ++g_java->localRefsDeleted; };
    f.GetArrayLength = [](JNIEnv*, jarray a) -> jsize {
        auto* array = reinterpret_cast<FakeArray*>(a);
        // The length comes from whichever vector is filled; with both empty it is 0, which the
        // touch test uses for its short array.
        return jsize(array->ints.empty() ? array->floats.size() : array->ints.size());
    };
    f.GetIntArrayRegion = [](JNIEnv*, jintArray a, jsize start, jsize n, jint* out) {
        auto* array = reinterpret_cast<FakeArray*>(a);
        std::copy_n(array->ints.begin() + start, n, out);
    };
    f.GetFloatArrayRegion = [](JNIEnv*, jfloatArray a, jsize start, jsize n, jfloat* out) {
        auto* array = reinterpret_cast<FakeArray*>(a);
        std::copy_n(array->floats.begin() + start, n, out);
    };
    f.GetStringUTFChars = [](JNIEnv*, jstring s, jboolean*) -> const char* {
        // Hands out the string's own buffer instead of a copy, so the release function below has
        // nothing to free.
        return reinterpret_cast<std::string*>(s)->c_str();
    };
    f.ReleaseStringUTFChars = [](JNIEnv*, jstring, const char*) {};
    return f;
}

const JNINativeInterface_ g_functions = makeFunctions();
JNIEnv g_env{&g_functions};

JNIInvokeInterface_ makeInvoke() {
    JNIInvokeInterface_ i{};
    i.GetEnv = [](JavaVM*, void** env, jint) -> jint {
        // Reporting the thread as detached, with env left alone, is what makes a caller go on to
        // AttachCurrentThread.
        if (!t_attached) return JNI_EDETACHED;
        *env = &g_env;
        return JNI_OK;
    };
    i.AttachCurrentThread = [](JavaVM*, void** env, void*) -> jint {
        t_attached = true;
        // Counts across threads without a lock; the test reads the count only after joining its
        // thread.
        ++g_java->attaches;
        *env = &g_env;
        return JNI_OK;
    };
    return i;
}

const JNIInvokeInterface_ g_invoke = makeInvoke();
JavaVM g_vm{&g_invoke};

class JniHostTest : public coretest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The fixture object is new for each test, so the counters start at zero and only this one
        // class with one method is known.
        java.classNames = {"org/glimora/engine/EngineHelper"};
        java.methods["org/glimora/engine/EngineHelper"] = {"openUrl (Ljava/lang/String;)V"};
        g_java = &java;
    }
    void TearDown() override {
        // The VM is taken from the helper before g_java goes, because the fake functions
        // dereference g_java unchecked.
        JniHelper::setJavaVM(nullptr);
        g_java = nullptr;
        EngineTest::TearDown();
    }
    FakeJava java;
};

TEST_F(JniHostTest, WithoutAVmThereIsNoEnvironmentAndNoMethod) {
    JniHelper::setJavaVM(nullptr);
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    JniMethodInfo info;
    EXPECT_FALSE(
        JniHelper::getStaticMethodInfo(info, "org/glimora/engine/EngineHelper", "openUrl", "(Ljava/lang/String;)V"));
}

TEST_F(JniHostTest, EachThreadIsAttachedOnceAndMethodsAreFoundBySignature) {
    JniHelper::setJavaVM(&g_vm);
    EXPECT_EQ(JniHelper::getJavaVM(), &g_vm);
    // A fresh thread is sure to start detached, whatever the main thread did in earlier tests. The
    // first getEnv attaches it and the second finds it attached, so the count is 1.
    std::thread([] {
        EXPECT_EQ(JniHelper::getEnv(), &g_env);
        EXPECT_EQ(JniHelper::getEnv(), &g_env);
    }).join();
    EXPECT_EQ(java.attaches, 1);

    JniMethodInfo info;
    ASSERT_TRUE(
        JniHelper::getStaticMethodInfo(info, "org/glimora/engine/EngineHelper", "openUrl", "(Ljava/lang/String;)V"));
    EXPECT_EQ(info.env, &g_env);
    EXPECT_NE(info.classId, nullptr);
    EXPECT_NE(info.methodId, nullptr);

    struct Case {
        const char *className, *method, *signature;
    };
    // Each row fails for a different reason: unknown class, known method with another signature,
    // unknown method of a known class.
    const Case missing[] = {
        {"org/glimora/engine/Nothing", "openUrl", "(Ljava/lang/String;)V"},
        {"org/glimora/engine/EngineHelper", "openUrl", "(I)V"},
        {"org/glimora/engine/EngineHelper", "closeUrl", "(Ljava/lang/String;)V"},
    };
    for (const Case& c : missing) {
        JniMethodInfo none;
        EXPECT_FALSE(JniHelper::getMethodInfo(none, c.className, c.method, c.signature)) << c.method << c.signature;
        // Most JNI calls are not allowed while an exception is pending, so a failed lookup has to
        // clear it before returning.
        EXPECT_FALSE(java.exceptionPending);
        EXPECT_EQ(none.methodId, nullptr);
    }
    // The unknown class yields no reference to delete; the other two rows yield one each, so 0 + 1
    // + 1 = 2. The successful lookup above adds none: its class reference stays in info.
    EXPECT_EQ(java.localRefsDeleted, 2);  // the classes found for the missing methods

    std::string text = "Halo";
    EXPECT_EQ(JniHelper::toString(&g_env, reinterpret_cast<jstring>(&text)), "Halo");
    EXPECT_EQ(JniHelper::toString(&g_env, nullptr), "");
}

// Journals where touches land.
class TouchSink : public Node, public TargetedTouchDelegate {
public:
    std::vector<std::string> seen;
    // Returning true claims the touch, so its later phases come to this delegate too.
    bool touchBegan(Touch* t, TouchEvent*) override {
        note("began", t);
        return true;
    }
    void touchMoved(Touch* t, TouchEvent*) override { note("moved", t); }
    void touchEnded(Touch* t, TouchEvent*) override { note("ended", t); }
    void touchCancelled(Touch* t, TouchEvent*) override { note("cancelled", t); }

private:
    // Writes one entry such as "began 0 50,300": phase, touch id, then the location with fractions
    // cut off.
    void note(const char* phase, Touch* t) {
        seen.push_back(std::string(phase) + " " + std::to_string(t->getId()) + " " +
                       std::to_string(int(t->getLocation().x)) + "," + std::to_string(int(t->getLocation().y)));
    }
};

TEST_F(JniHostTest, PlatformTouchesReachTheDispatcherInPoints) {
    // 960 x 640 pixels on 480 x 320 points makes two pixels per point. Platform touches count y
    // from the top, points from the bottom, so pixel (100, 40) becomes x = 100 / 2 = 50 and y =
    // 320 - 40 / 2 = 300.
    GLView::shared().setFrameSize(960, 640);
    GLView::shared().setDesignResolutionSize(480, 320);
    auto sink = make<TouchSink>();
    Director::shared().getTouchDispatcher().addTargetedDelegate(sink.get(), 0, true);

    Java_org_glimora_engine_GameRenderer_nativeTouchesBegin(&g_env, nullptr, 0, 100, 40);
    FakeArray ids{{0}, {}}, xs{{}, {300}}, ys{{}, {140}};
    Java_org_glimora_engine_GameRenderer_nativeTouchesMove(&g_env, nullptr, reinterpret_cast<jintArray>(&ids),
                                                           reinterpret_cast<jfloatArray>(&xs),
                                                           reinterpret_cast<jfloatArray>(&ys));
    // One id and one x but no y: with lengths that differ the whole call must leave no entry in
    // the journal.
    FakeArray shortYs{{}, {}};
    Java_org_glimora_engine_GameRenderer_nativeTouchesMove(&g_env, nullptr, reinterpret_cast<jintArray>(&ids),
                                                           reinterpret_cast<jfloatArray>(&xs),
                                                           reinterpret_cast<jfloatArray>(&shortYs));  // ignored
    Java_org_glimora_engine_GameRenderer_nativeTouchesEnd(&g_env, nullptr, 0, 300, 140);
    Java_org_glimora_engine_GameRenderer_nativeTouchesBegin(&g_env, nullptr, 1, 0, 0);
    Java_org_glimora_engine_GameRenderer_nativeTouchesCancel(&g_env, nullptr, reinterpret_cast<jintArray>(&ids),
                                                             reinterpret_cast<jfloatArray>(&xs),
                                                             reinterpret_cast<jfloatArray>(&ys));  // finger 0 is up
    FakeArray secondIds{{1}, {}};
    // Finger 1 began at the top left corner, (0, 320) in points, and is cancelled at pixel (300,
    // 140), which is (150, 250).
    Java_org_glimora_engine_GameRenderer_nativeTouchesCancel(&g_env, nullptr, reinterpret_cast<jintArray>(&secondIds),
                                                             reinterpret_cast<jfloatArray>(&xs),
                                                             reinterpret_cast<jfloatArray>(&ys));
    EXPECT_EQ(sink->seen, (std::vector<std::string>{"began 0 50,300", "moved 0 150,250", "ended 0 150,250",
                                                    "began 1 0,320", "cancelled 1 150,250"}));
}

// Counts the calls of the application's life cycle; initOk decides whether run() gets past its
// first step.
class CountingApp : public Application {
public:
    bool onLaunch() override {
        ++launches;
        return true;
    }
    bool onInitInstance() override { return initOk; }
    void onEnterBackground() override { ++backgrounds; }
    void onEnterForeground() override { ++foregrounds; }
    int launches = 0, backgrounds = 0, foregrounds = 0;
    bool initOk = true;
};

TEST_F(JniHostTest, PauseAndResumeReachTheApplicationAndResumeNeedsAView) {
    Java_org_glimora_engine_GameRenderer_nativeOnPause(&g_env, nullptr);  // no application yet: nothing
    CountingApp app;
    // Constructing the application is enough to register it as the shared one.
    EXPECT_EQ(Application::shared(), &app);
    // A refused onInitInstance must end run() before onLaunch, so launches stays 0 until the
    // second run.
    app.initOk = false;
    app.run();
    EXPECT_EQ(app.launches, 0);
    app.initOk = true;
    app.run();
    EXPECT_EQ(app.launches, 1);

    Java_org_glimora_engine_GameRenderer_nativeOnPause(&g_env, nullptr);
    // Without a view the resume is dropped rather than kept for later: foregrounds is still 0 here
    // and reaches only 1 after the second resume.
    Director::shared().setOpenGLView(nullptr);
    Java_org_glimora_engine_GameRenderer_nativeOnResume(&g_env, nullptr);
    EXPECT_EQ(app.foregrounds, 0);
    Director::shared().setOpenGLView(&GLView::shared());
    Java_org_glimora_engine_GameRenderer_nativeOnResume(&g_env, nullptr);
    // The director outlives this test, so the view is detached again.
    Director::shared().setOpenGLView(nullptr);
    // Two pauses were sent, but the first came before the application existed.
    EXPECT_EQ(app.backgrounds, 1);
    EXPECT_EQ(app.foregrounds, 1);
}

TEST_F(JniHostTest, AutomationControlsTimeChanceAndFrames) {
    glimoraEngineUseSimulatedClock(1'600'000'000);
    // The engine's time counts from 0 at the simulated start, while the wall time is that start
    // plus the seconds passed: 1'600'000'000 + 3.
    EXPECT_EQ(glimoraEngineNow(), 0);
    glimoraEngineAdvanceTime(3);
    EXPECT_EQ(glimoraEngineNow(), 3);
    EXPECT_EQ(Clock::get().wallTime(), 1'600'000'003);

    runScene();
    // Rendering a frame moves the simulated clock by one interval, 3 + 0.5 = 3.5. These values are
    // exact in binary, so plain equality works.
    Director::shared().setAnimationInterval(0.5);
    Java_org_glimora_engine_GameRenderer_nativeRender(&g_env, nullptr);
    EXPECT_EQ(glimoraEngineNow(), 3.5);
    EXPECT_EQ(Director::shared().getTotalFrames(), 1u);

    glimoraEngineSeed(7);
    const int first = Random::shared().nextRaw();
    // Seeding again restarts the sequence, so the next raw number equals the first one.
    glimoraEngineSeed(7);
    EXPECT_EQ(Random::shared().nextRaw(), first);

    glimoraEngineStallWorkers(true);
    EXPECT_TRUE(WorkTracker::shared().isStalled());
    glimoraEngineStallWorkers(false);

    EXPECT_FALSE(glimoraEngineHasEnded());
    Director::shared().end();
    EXPECT_TRUE(glimoraEngineHasEnded());
    // The clock is shared by the whole test program. The checks above are EXPECTs, which do not
    // leave the test, so this line is reached even when one fails.
    Clock::useRealClock();
}

}  // namespace
