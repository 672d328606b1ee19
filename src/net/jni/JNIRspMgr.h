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

// Fields of a Java object, looked up by name and the JNI signature of their type. A field that cannot be found
// logs "jobject parser error" and reads as 0, false or an empty text; writing it does nothing.
jfieldID getFieldID(jobject object, const char* name, const char* signature);
bool jReadBool(jobject object, const char* name);
unsigned char jReadUnsignedChar(jobject object, const char* name);
unsigned short jReadunsignedShort(jobject object, const char* name);
short jReadShort(jobject object, const char* name);
long long jReadLongLong(jobject object, const char* name);
int jReadInt(jobject object, const char* name);
float jReadFloat(jobject object, const char* name);
double jReadDouble(jobject object, const char* name);
void jReadString(ANDString& out, jobject object, const char* name);
void jWriteBool(jobject object, const char* name, bool value);
void jWriteUnsignedChar(jobject object, const char* name, unsigned char value);
void jWriteUnsignedShort(jobject object, const char* name, unsigned short value);
void jWriteShort(jobject object, const char* name, short value);
void jWriteLongLong(jobject object, const char* name, long long value);
void jWriteInt(jobject object, const char* name, int value);
void jWriteFloat(jobject object, const char* name, float value);
void jWriteDouble(jobject object, const char* name, double value);
// Only checks that the text field exists.
void jWriteString(jobject object, const char* name, const char* value);
// A field of type java.util.List (a new local reference), or null.
jobject jGetListFieldObject(jobject object, const char* name);

// The platform's log: one line under the game's tag, the text written as it is.
void android_log(const char* format, ...) __attribute__((format(printf, 1, 2)));
