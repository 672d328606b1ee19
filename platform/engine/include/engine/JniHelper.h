// The engine's hold on the Java VM: kept from the load hook on, and used for every call into Java.
#pragma once

#include <jni.h>

#include <string>

namespace engine {

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classId = nullptr;
    jmethodID methodId = nullptr;
};

class JniHelper {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's environment (attaching the thread when needed); null without a VM.
    static JNIEnv* getEnv();
    // False (and an exception cleared) when the class or the method with that exact signature does not exist.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* method,
                                    const char* signature);
    static bool getMethodInfo(JniMethodInfo& info, const char* className, const char* method, const char* signature);
    static std::string toString(JNIEnv* env, jstring text);
};

}  // namespace engine
