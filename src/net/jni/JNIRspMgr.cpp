/*
 * Carries calls, texts and field values between native code and Java. The single gateway object is
 * filled by init with the VM and with global references to the registered Java object and its
 * class. The free functions ask it for the calling thread's environment, then look methods and
 * fields up by name and signature. Init has to run first: without a VM there is no environment,
 * and the helpers answer with null, zero or empty text. Method calls and lookups clear any Java
 * exception they leave, because few JNI functions may be called while one is pending. Objects
 * handed back are local references that the caller must release.
 */
#include "net/jni/JNIRspMgr.h"

#include <cstdarg>
#include <cstdio>

#include <android/log.h>

#include "engine/Engine.h"

namespace {

// A global reference, since a local one would die when the native call that made it returns.
// CreateJStringArray depends on it, so init must have found the class before any text array is
// made.
jclass g_stringClass = nullptr;

// The size of the stack buffer in android_log, with the closing zero included: longer lines are
// cut to 16383 bytes.
constexpr std::size_t kLogLineBytes = 16384;
constexpr const char* kLogTag = "GlimoraX";

// A failed lookup leaves a pending exception behind; nothing else must see it.
void clearException(JNIEnv* env) {
    if (env && env->ExceptionCheck()) env->ExceptionClear();
}

// Fetched anew by each helper instead of being kept, because a JNIEnv is valid only on the thread
// it belongs to.
JNIEnv* env() {
    return JNIRspMgr::shared().getAttachCurrentThread();
}

}  // namespace

// Built on the first call and kept until the process ends. C++ guarantees that a local static is
// constructed once, even when threads race for it.
JNIRspMgr& JNIRspMgr::shared() {
    static JNIRspMgr gateway;
    return gateway;
}

// Can run again with a new Java object: the earlier object and class references are replaced,
// while the String class is kept from the first success. With a null env only the VM and the null
// environment are stored.
void JNIRspMgr::init(JavaVM* vm, JNIEnv* env, jobject object) {
    m_vm = vm;
    m_initEnv = env;
    m_env = env;
    engine::log(m_vm ? "JNIRspMgr::init() - JavaVM ok" : "JNIRspMgr::init() - JavaVM false");
    engine::log(m_env ? "JNIRspMgr::init() - JNIEnv ok" : "JNIRspMgr::init() - JNIEnv false");
    if (!env) return;
    // Global references are not collected until they are deleted, so a repeated init would
    // otherwise keep the previous Java object alive.
    if (m_object) env->DeleteGlobalRef(m_object);
    if (m_class) env->DeleteGlobalRef(m_class);
    // The object passed into a native method is a local reference that ends with that call, so a
    // global one is made for later use.
    m_object = object ? env->NewGlobalRef(object) : nullptr;
    engine::log(m_object ? "JNIRspMgr::init() - jobject ok" : "JNIRspMgr::init() - jobject false");
    // The old class reference was just deleted. Setting null here keeps a stale handle from being
    // used when no new object is given.
    m_class = nullptr;
    if (m_object) {
        jclass local = env->GetObjectClass(m_object);
        m_class = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
    }
    engine::log(m_class ? "JNIRspMgr::init() - jclassRspMgr ok" : "JNIRspMgr::init() - jclassRspMgr false");
    if (!g_stringClass) {
        jclass local = env->FindClass("java/lang/String");
        clearException(env);
        if (local) {
            g_stringClass = static_cast<jclass>(env->NewGlobalRef(local));
            env->DeleteLocalRef(local);
        }
        engine::log(g_stringClass ? "JNIRspMgr::init() - gStringClass ok" : "JNIRspMgr::init() - gStringClass false");
    }
}

JNIEnv* JNIRspMgr::getAttachCurrentThread() {
    if (!m_vm) return nullptr;
    JNIEnv* current = nullptr;
    // A thread that is already attached gets its own environment straight from GetEnv. Any other
    // result leads to an attach, which is how a native thread becomes able to call Java.
    if (m_vm->GetEnv(reinterpret_cast<void**>(&current), JNI_VERSION_1_6) != JNI_OK) {
        // A failed attach puts the pointer back to null, so the callers' null checks hold.
        if (m_vm->AttachCurrentThread(reinterpret_cast<void**>(&current), nullptr) != JNI_OK) current = nullptr;
    }
    m_env = current;
    return current;
}

// Needs an earlier init with a non-null object, as the lookup runs in the kept class. The id it
// gives is not tied to a thread, unlike the environment used to find it.
jmethodID JNIRspMgr::getMethodID(const char* name, const char* signature) {
    if (!name || !signature) return nullptr;
    JNIEnv* current = getAttachCurrentThread();
    if (!current) {
        engine::log("JNI not found MethodID [name:%s, signature:%s] - env == 0", name, signature);
        return nullptr;
    }
    if (!m_class) {
        engine::log("JNI not found MethodID [name:%s, signature:%s] - classRspMgr == 0", name, signature);
        return nullptr;
    }
    // The kept class is used instead of FindClass, because on an attached native thread FindClass
    // searches the system class loader and would not see the app's own classes.
    jmethodID method = current->GetMethodID(m_class, name, signature);
    clearException(current);
    if (!method) engine::log("JNI not found MethodID [name:%s, signature:%s]", name, signature);
    return method;
}

bool JNIRspMgr::initRsp() {
    jmethodID method = getMethodID("initRsp", "()Z");
    // "()Z" means no arguments and a boolean result. A missing method stops at the && and counts
    // as false, just like a false answer from Java.
    const bool ok = method && jniCallBooleanMethod(getAttachCurrentThread(), m_object, method);
    engine::log(ok ? "JNIRspMgr::initRsp ok" : "JNIRspMgr::initRsp false");
    return ok;
}

ANDString& ANDString::operator=(const ANDString& other) {
    // c_str gives null for an empty text, and copy turns that null back into an empty one, so
    // assigning an empty ANDString clears this one.
    if (this != &other) copy(other.c_str());
    return *this;
}

void ANDString::copy(const char* text) {
    // Null and "" end up the same here, so a null Java string cannot later be told from an empty
    // one.
    m_text = text ? text : "";
}

// The result is in JNI's modified UTF-8: a character outside the basic plane, such as an emoji,
// arrives as two three-byte groups and not as one four-byte sequence.
std::string JStringToChar(jstring text) {
    JNIEnv* current = env();
    if (!current || !text) return {};
    const char* chars = current->GetStringUTFChars(text, nullptr);
    // Null here means that the VM could not provide the characters, normally for want of memory,
    // and it comes with a pending exception.
    if (!chars) {
        clearException(current);
        return {};
    }
    // Copied before the release, as the VM's buffer may not be read after it.
    std::string copy(chars);
    current->ReleaseStringUTFChars(text, chars);
    return copy;
}

void JStrToChar(ANDString& out, jstring text) {
    out.copy(text ? JStringToChar(text).c_str() : nullptr);
}

jstring CharToJString(const char* text) {
    JNIEnv* current = env();
    if (!current || !text) return nullptr;
    // Gives null when the string cannot be made, with the exception cleared. The new string is a
    // local reference that the caller has to release or hand to Java.
    jstring string = current->NewStringUTF(text);
    clearException(current);
    return string;
}

// The array starts with null elements, to be filled by AddArrayString. A count below 1 gives null,
// not an empty array, so callers have to check for it.
jobjectArray CreateJStringArray(int count) {
    JNIEnv* current = env();
    if (!g_stringClass) {
        engine::log("gStringClass == 0");
        return nullptr;
    }
    if (!current || count < 1) return nullptr;
    return current->NewObjectArray(count, g_stringClass, nullptr);
}

void AddArrayString(jobjectArray array, jstring text, int index) {
    if (JNIEnv* current = env(); current && array) {
        // An index outside the array raises a Java exception that is cleared on the next line: the
        // text is then dropped without a message.
        current->SetObjectArrayElement(array, index, text);
        clearException(current);
    }
}

jobject CreateJList() {
    JNIEnv* current = env();
    if (!current) return nullptr;
    // FindClass works from any thread here, as ArrayList belongs to the system classes.
    jclass listClass = current->FindClass("java/util/ArrayList");
    clearException(current);
    if (!listClass) {
        engine::log("CreateJList(), FindClass Error");
        return nullptr;
    }
    jmethodID constructor = current->GetMethodID(listClass, "<init>", "()V");
    clearException(current);
    jobject list = constructor ? current->NewObject(listClass, constructor) : nullptr;
    clearException(current);
    if (!list) engine::log("CreateJList(), AllocObject Error");
    // Reached whether or not the list was created, so the class reference is released on both
    // paths.
    current->DeleteLocalRef(listClass);
    return list;
}

// A missing environment, object or method gives false, and an exception thrown in Java is cleared,
// so the caller is not told of either.
bool jniCallBooleanMethod(JNIEnv* current, jobject object, jmethodID method) {
    if (!current || !object || !method) return false;
    const bool result = current->CallBooleanMethod(object, method) == JNI_TRUE;
    clearException(current);
    return result;
}

std::string jniCallStringMethod(JNIEnv* current, jobject object, jmethodID method) {
    if (!current || !object || !method) return {};
    auto text = static_cast<jstring>(current->CallObjectMethod(object, method));
    clearException(current);
    if (!text) return {};
    std::string copy = JStringToChar(text);
    // Deleted by hand because an attached native thread has no return to Java that would free its
    // local references, and they would pile up.
    current->DeleteLocalRef(text);
    return copy;
}

jobject jniCallObjectMethod(JNIEnv* current, jobject object, jmethodID method) {
    if (!current || !object || !method) return nullptr;
    jobject result = current->CallObjectMethod(object, method);
    clearException(current);
    return result;
}

// A result of 0 may be Java's own answer or mean that the call could not be made; the caller
// cannot tell which.
int jniCallIntMethod(JNIEnv* current, jobject object, jmethodID method) {
    if (!current || !object || !method) return 0;
    const int result = current->CallIntMethod(object, method);
    clearException(current);
    return result;
}

long long jniCallLongMethod(JNIEnv* current, jobject object, jmethodID method) {
    if (!current || !object || !method) return 0;
    const long long result = current->CallLongMethod(object, method);
    clearException(current);
    return result;
}

int jReadListSize(jobject list) {
    JNIEnv* current = env();
    if (!current || !list) return 0;
    jclass listClass = current->GetObjectClass(list);
    jmethodID size = current->GetMethodID(listClass, "size", "()I");
    clearException(current);
    // The method id stays valid after this, since the list object itself keeps its class loaded.
    current->DeleteLocalRef(listClass);
    return size ? jniCallIntMethod(current, list, size) : 0;
}

jobject jReadListIndex(jobject list, int index) {
    JNIEnv* current = env();
    if (!current || !list) return nullptr;
    jclass listClass = current->GetObjectClass(list);
    jmethodID get = current->GetMethodID(listClass, "get", "(I)Ljava/lang/Object;");
    clearException(current);
    current->DeleteLocalRef(listClass);
    if (!get) {
        engine::log("java.util.List get function not found(get, (I)Ljava/lang/Objec)");
        return nullptr;
    }
    // An index out of range makes Java throw, and the exception is cleared here. The element is a
    // new local reference, so a loop over a long list should delete each one when it is done with
    // it.
    jobject element = current->CallObjectMethod(list, get, index);
    clearException(current);
    return element;
}

jfieldID getFieldID(jobject object, const char* name, const char* signature) {
    JNIEnv* current = env();
    if (!current || !object || !name || !signature) return nullptr;
    jclass objectClass = current->GetObjectClass(object);
    // The signature must match the declared type exactly: "I" does not find a field declared as
    // long. Inherited fields are found too.
    jfieldID field = current->GetFieldID(objectClass, name, signature);
    clearException(current);
    current->DeleteLocalRef(objectClass);
    if (!field) engine::log("jobject parser error (fid == 0), %s : %s", signature, name);
    return field;
}

namespace {

// Reads or writes one field of a primitive type through the environment's typed calls.
template <class T, class Read>
T readField(jobject object, const char* name, const char* signature, Read read) {
    // A non-null field proves that this thread has an environment and that the object is not null,
    // so the reader can use both without checks. Otherwise the type's zero value is returned.
    jfieldID field = getFieldID(object, name, signature);
    return field ? static_cast<T>(read(env(), object, field)) : T{};
}

template <class Write>
void writeField(jobject object, const char* name, const char* signature, Write write) {
    // Rests on the same rule as readField: the writer runs only after the lookup has succeeded.
    if (jfieldID field = getFieldID(object, name, signature)) write(env(), object, field);
}

}  // namespace

bool jReadBool(jobject object, const char* name) {
    return readField<bool>(object, name, "Z",
                           [](JNIEnv* e, jobject o, jfieldID f) { return e->GetBooleanField(o, f) == JNI_TRUE; });
}
// A Java byte is signed, so the conversion to unsigned char maps -1 to 255 and -56 to 200.
unsigned char jReadUnsignedChar(jobject object, const char* name) {
    return readField<unsigned char>(object, name, "B",
                                    [](JNIEnv* e, jobject o, jfieldID f) { return e->GetByteField(o, f); });
}
unsigned short jReadunsignedShort(jobject object, const char* name) {
    return readField<unsigned short>(object, name, "C",
                                     [](JNIEnv* e, jobject o, jfieldID f) { return e->GetCharField(o, f); });
}
short jReadShort(jobject object, const char* name) {
    return readField<short>(object, name, "S", [](JNIEnv* e, jobject o, jfieldID f) { return e->GetShortField(o, f); });
}
long long jReadLongLong(jobject object, const char* name) {
    return readField<long long>(object, name, "J",
                                [](JNIEnv* e, jobject o, jfieldID f) { return e->GetLongField(o, f); });
}
int jReadInt(jobject object, const char* name) {
    return readField<int>(object, name, "I", [](JNIEnv* e, jobject o, jfieldID f) { return e->GetIntField(o, f); });
}
float jReadFloat(jobject object, const char* name) {
    return readField<float>(object, name, "F", [](JNIEnv* e, jobject o, jfieldID f) { return e->GetFloatField(o, f); });
}
double jReadDouble(jobject object, const char* name) {
    return readField<double>(object, name, "D",
                             [](JNIEnv* e, jobject o, jfieldID f) { return e->GetDoubleField(o, f); });
}

void jReadString(ANDString& out, jobject object, const char* name) {
    // Emptied first, so that a missing field or a null text does not leave the previous value in
    // `out`.
    out.copy(nullptr);
    jfieldID field = getFieldID(object, name, "Ljava/lang/String;");
    if (!field) return;
    auto text = static_cast<jstring>(env()->GetObjectField(object, field));
    if (!text) {
        engine::log("jReadString jstr == 0, fieldID : %s", name);
        return;
    }
    JStrToChar(out, text);
    env()->DeleteLocalRef(text);
}

void jWriteBool(jobject object, const char* name, bool value) {
    writeField(object, name, "Z",
               [value](JNIEnv* e, jobject o, jfieldID f) { e->SetBooleanField(o, f, value ? JNI_TRUE : JNI_FALSE); });
}
// Values above 127 are stored as negative Java bytes: 200 becomes -56, and jReadUnsignedChar turns
// it back into 200.
void jWriteUnsignedChar(jobject object, const char* name, unsigned char value) {
    writeField(object, name, "B",
               [value](JNIEnv* e, jobject o, jfieldID f) { e->SetByteField(o, f, static_cast<jbyte>(value)); });
}
void jWriteUnsignedShort(jobject object, const char* name, unsigned short value) {
    writeField(object, name, "C", [value](JNIEnv* e, jobject o, jfieldID f) { e->SetCharField(o, f, value); });
}
void jWriteShort(jobject object, const char* name, short value) {
    writeField(object, name, "S", [value](JNIEnv* e, jobject o, jfieldID f) { e->SetShortField(o, f, value); });
}
void jWriteLongLong(jobject object, const char* name, long long value) {
    writeField(object, name, "J", [value](JNIEnv* e, jobject o, jfieldID f) { e->SetLongField(o, f, value); });
}
void jWriteInt(jobject object, const char* name, int value) {
    writeField(object, name, "I", [value](JNIEnv* e, jobject o, jfieldID f) { e->SetIntField(o, f, value); });
}
void jWriteFloat(jobject object, const char* name, float value) {
    writeField(object, name, "F", [value](JNIEnv* e, jobject o, jfieldID f) { e->SetFloatField(o, f, value); });
}
void jWriteDouble(jobject object, const char* name, double value) {
    writeField(object, name, "D", [value](JNIEnv* e, jobject o, jfieldID f) { e->SetDoubleField(o, f, value); });
}
void jWriteString(jobject object, const char* name, const char*) {
    getFieldID(object, name, "Ljava/lang/String;");
}

jobject jGetListFieldObject(jobject object, const char* name) {
    // Matches only a field declared as java.util.List; one declared as ArrayList has another
    // signature and gives null.
    jfieldID field = getFieldID(object, name, "Ljava/util/List;");
    return field ? env()->GetObjectField(object, field) : nullptr;
}

void android_log(const char* format, ...) {
    char line[kLogLineBytes];
    va_list arguments;
    va_start(arguments, format);
    // Cuts a line that is too long and still closes it with a zero, so the buffer cannot overrun.
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    // The text is written as it is, never read as a second format.
    __android_log_print(ANDROID_LOG_INFO, kLogTag, "%s", line);
}
