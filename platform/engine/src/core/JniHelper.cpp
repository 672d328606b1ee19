// The Java VM and the lookups of Java methods, through the standard JNI function table only.
#include "engine/JniHelper.h"

#include <atomic>

#include "engine/Log.h"

namespace engine {

namespace {
// Holds the process-wide Java VM and finds Java classes and methods through it. setJavaVM has to
// come first: without a VM getEnv returns null and both method lookups return false. The lookups
// share methodInfo, which asks getEnv for the calling thread's environment. The pointer is atomic
// because one thread may set it while others read it.
std::atomic<JavaVM*> g_vm{nullptr};

// Returns the class, or null with the pending exception cleared.
jclass findClass(JNIEnv* env, const char* className) {
    jclass found = env->FindClass(className);
    if (!found || env->ExceptionCheck()) {
        env->ExceptionClear();
        log("JniHelper: no class %s", className);
        return nullptr;
    }
    return found;
}

// Fills info only on success and leaves it untouched on failure. The classId handed out is a local
// reference that the caller has to release.
bool methodInfo(JniMethodInfo& info, const char* className, const char* method, const char* signature, bool isStatic) {
    if (!className || !method || !signature) return false;
    JNIEnv* env = JniHelper::getEnv();
    if (!env) return false;
    jclass classId = findClass(env, className);
    if (!classId) return false;
    jmethodID methodId =
        isStatic ? env->GetStaticMethodID(classId, method, signature) : env->GetMethodID(classId, method, signature);
    // A failed lookup leaves a Java exception pending, which must be cleared before ordinary JNI
    // calls can go on. The class reference is dropped here because no caller will receive it.
    if (!methodId || env->ExceptionCheck()) {
        env->ExceptionClear();
        env->DeleteLocalRef(classId);
        log("JniHelper: no method %s.%s%s", className, method, signature);
        return false;
    }
    info.env = env;
    info.classId = classId;
    info.methodId = methodId;
    return true;
}
}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    g_vm.store(vm);
}

JavaVM* JniHelper::getJavaVM() {
    return g_vm.load();
}

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = g_vm.load();
    if (!vm) return nullptr;
    void* env = nullptr;
    const jint status = vm->GetEnv(&env, JNI_VERSION_1_4);
    if (status == JNI_OK) return static_cast<JNIEnv*>(env);
    // Only a detached thread can be helped by attaching; any other status, such as an unsupported
    // version, gives null.
    if (status != JNI_EDETACHED) return nullptr;
    JNIEnv* attached = nullptr;
    // The thread stays attached afterwards, so its next call returns through the JNI_OK branch.
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK) {
        log("JniHelper: cannot attach the thread to the Java VM");
        return nullptr;
    }
    return attached;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* method,
                                    const char* signature) {
    return methodInfo(info, className, method, signature, true);
}

bool JniHelper::getMethodInfo(JniMethodInfo& info, const char* className, const char* method, const char* signature) {
    return methodInfo(info, className, method, signature, false);
}

std::string JniHelper::toString(JNIEnv* env, jstring text) {
    if (!env || !text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) return {};
    // Copied before the release, which ends the life of chars. JNI encodes an embedded zero
    // character as two bytes, so the copy does not stop early at one.
    std::string result(chars);
    env->ReleaseStringUTFChars(text, chars);
    return result;
}

}  // namespace engine
