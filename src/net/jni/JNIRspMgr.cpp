#include "net/jni/JNIRspMgr.h"

#include <cstdarg>
#include <cstdio>

#include "engine/Engine.h"

namespace {

jclass g_stringClass = nullptr;

constexpr std::size_t kLogLineBytes = 16384;

// A failed lookup leaves a pending exception behind; nothing else must see it.
void clearException(JNIEnv* env) {
    if (env && env->ExceptionCheck()) env->ExceptionClear();
}

JNIEnv* env() {
    return JNIRspMgr::shared().getAttachCurrentThread();
}

}  // namespace

JNIRspMgr& JNIRspMgr::shared() {
    static JNIRspMgr gateway;
    return gateway;
}

void JNIRspMgr::init(JavaVM* vm, JNIEnv* env, jobject object) {
    m_vm = vm;
    m_initEnv = env;
    m_env = env;
    engine::log(m_vm ? "JNIRspMgr::init() - JavaVM ok" : "JNIRspMgr::init() - JavaVM false");
    engine::log(m_env ? "JNIRspMgr::init() - JNIEnv ok" : "JNIRspMgr::init() - JNIEnv false");
    if (!env) return;
    if (m_object) env->DeleteGlobalRef(m_object);
    if (m_class) env->DeleteGlobalRef(m_class);
    m_object = object ? env->NewGlobalRef(object) : nullptr;
    engine::log(m_object ? "JNIRspMgr::init() - jobject ok" : "JNIRspMgr::init() - jobject false");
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
    if (m_vm->GetEnv(reinterpret_cast<void**>(&current), JNI_VERSION_1_6) != JNI_OK) {
        if (m_vm->AttachCurrentThread(reinterpret_cast<void**>(&current), nullptr) != JNI_OK) current = nullptr;
    }
    m_env = current;
    return current;
}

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
    jmethodID method = current->GetMethodID(m_class, name, signature);
    clearException(current);
    if (!method) engine::log("JNI not found MethodID [name:%s, signature:%s]", name, signature);
    return method;
}

bool JNIRspMgr::initRsp() {
    jmethodID method = getMethodID("initRsp", "()Z");
    const bool ok = method && jniCallBooleanMethod(getAttachCurrentThread(), m_object, method);
    engine::log(ok ? "JNIRspMgr::initRsp ok" : "JNIRspMgr::initRsp false");
    return ok;
}

ANDString& ANDString::operator=(const ANDString& other) {
    if (this != &other) copy(other.c_str());
    return *this;
}

void ANDString::copy(const char* text) {
    m_text = text ? text : "";
}

std::string JStringToChar(jstring text) {
    JNIEnv* current = env();
    if (!current || !text) return {};
    const char* chars = current->GetStringUTFChars(text, nullptr);
    if (!chars) {
        clearException(current);
        return {};
    }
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
    jstring string = current->NewStringUTF(text);
    clearException(current);
    return string;
}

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
        current->SetObjectArrayElement(array, index, text);
        clearException(current);
    }
}

jobject CreateJList() {
    JNIEnv* current = env();
    if (!current) return nullptr;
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
    current->DeleteLocalRef(listClass);
    return list;
}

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
    current->DeleteLocalRef(text);
    return copy;
}

jobject jniCallObjectMethod(JNIEnv* current, jobject object, jmethodID method) {
    if (!current || !object || !method) return nullptr;
    jobject result = current->CallObjectMethod(object, method);
    clearException(current);
    return result;
}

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
    jobject element = current->CallObjectMethod(list, get, index);
    clearException(current);
    return element;
}

void android_log(const char* format, ...) {
    char line[kLogLineBytes];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    engine::log("%s", line);
}
