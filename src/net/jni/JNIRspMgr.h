// The gateway to the Java part: it keeps the Java VM and the Java object that registered itself through the init
// export, looks that object's methods up by name and JNI signature, and converts texts both ways. Any thread may
// call Java through it: each call attaches the calling thread first.
#pragma once

#include <jni.h>

#include <string>

class JNIRspMgr {
public:
    static JNIRspMgr& shared();

    // Keeps the VM, a global reference to the object and to its class; the first call also keeps
    // java/lang/String.
    void init(JavaVM* vm, JNIEnv* env, jobject object);
    // The calling thread's environment, attaching the thread when needed; null without a VM.
    JNIEnv* getAttachCurrentThread();
    // An instance method of the kept class; 0 (and no pending Java exception) when it cannot be found.
    jmethodID getMethodID(const char* name, const char* signature);
    bool initRsp();
    void friendInit(int value) {}

    jobject object() const { return m_object; }

private:
    JavaVM* m_vm = nullptr;
    JNIEnv* m_initEnv = nullptr;
    JNIEnv* m_env = nullptr;
    jobject m_object = nullptr;
    jclass m_class = nullptr;
};

// An owned copy of a Java text; empty texts are held as none.
class ANDString {
public:
    ANDString() = default;
    ANDString(const ANDString& other) { copy(other.c_str()); }
    ANDString& operator=(const ANDString& other);
    void copy(const char* text);
    // Null when empty.
    const char* c_str() const { return m_text.empty() ? nullptr : m_text.c_str(); }

private:
    std::string m_text;
};

// Texts between the two sides. A null Java string, or no environment, gives an empty text.
std::string JStringToChar(jstring text);
void JStrToChar(ANDString& out, jstring text);
// A new local Java string from UTF-8 text; null for null.
jstring CharToJString(const char* text);

jobjectArray CreateJStringArray(int count);
void AddArrayString(jobjectArray array, jstring text, int index);
jobject CreateJList();

// Calls of a method without arguments on the object.
bool jniCallBooleanMethod(JNIEnv* env, jobject object, jmethodID method);
std::string jniCallStringMethod(JNIEnv* env, jobject object, jmethodID method);
jobject jniCallObjectMethod(JNIEnv* env, jobject object, jmethodID method);
int jniCallIntMethod(JNIEnv* env, jobject object, jmethodID method);
long long jniCallLongMethod(JNIEnv* env, jobject object, jmethodID method);

// Size and element of a java.util.List.
int jReadListSize(jobject list);
jobject jReadListIndex(jobject list, int index);

// The platform's log: one line under the game's tag, the text written as it is.
void android_log(const char* format, ...) __attribute__((format(printf, 1, 2)));
