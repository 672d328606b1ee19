/*
 * Forwards the social calls to static methods of one Java class through JNI. Each call names its
 * Java method and signature and goes through callStatic(), which looks the method up, runs it on
 * the calling thread and clears a Java exception. Only the login check hands a result back; the
 * other calls do not tell their caller of a failure.
 */
#include "net/WZSocialMain.h"

#include "engine/JniHelper.h"

namespace {

// Calls one static void or boolean method; the class reference is released after the call.
template <class... Arguments>
bool callStatic(bool boolean, const char* method, const char* signature, Arguments... arguments) {
    // The flag must agree with the signature's return type, true for "Z" and false for "V", as JNI
    // has a separate call for each. A method that is not found gives false, like a negative
    // answer.
    engine::JniMethodInfo info;
    if (!engine::JniHelper::getStaticMethodInfo(info, WZSocialAOS::kJavaClass, method, signature)) return false;
    bool result = false;
    if (boolean) {
        result = info.env->CallStaticBooleanMethod(info.classId, info.methodId, arguments...) == JNI_TRUE;
    } else {
        info.env->CallStaticVoidMethod(info.classId, info.methodId, arguments...);
    }
    // A pending exception would disturb the next JNI call on this thread, so it is cleared here.
    if (info.env->ExceptionCheck()) info.env->ExceptionClear();
    info.env->DeleteLocalRef(info.classId);
    return result;
}

// The result is a local reference that the caller hands to drop() after use, or null without a JNI
// environment.
jstring javaText(const std::string& text) {
    JNIEnv* env = engine::JniHelper::getEnv();
    return env ? env->NewStringUTF(text.c_str()) : nullptr;
}

void drop(jstring text) {
    if (JNIEnv* env = engine::JniHelper::getEnv(); env && text) env->DeleteLocalRef(text);
}

}  // namespace

WZSocialMain* WZSocialMain::sharedWZSocialMain() {
    static WZSocialMain main;
    return &main;
}

bool WZSocialAOS::socialLogInChk() {
    return callStatic(true, "CPP_SocialLogInChk", "()Z");
}
void WZSocialAOS::socialLogIn() {
    callStatic(false, "CPP_SocialLogIn", "()V");
}
void WZSocialAOS::socialLogOut() {
    callStatic(false, "CPP_SocialLogOut", "()V");
}
void WZSocialAOS::socialGetLocalUser() {
    callStatic(false, "CPP_SocialGetLocalUser", "()V");
}
void WZSocialAOS::socialGetFrienList() {
    // JNI finds a method by its exact name, so this spelling has to match the Java side.
    callStatic(false, "CPP_SocialGetFrienList", "()V");
}

void WZSocialAOS::socialSendMessage(const std::string& receiver, const std::string& text) {
    jstring a = javaText(receiver), b = javaText(text);
    callStatic(false, "CPP_SocialSendMessage", "(Ljava/lang/String;Ljava/lang/String;)V", a, b);
    drop(a);
    drop(b);
}

void WZSocialAOS::socialSendInviteMessage(const std::string& receiver) {
    jstring a = javaText(receiver);
    callStatic(false, "CPP_SocialSendInviteMessage", "(Ljava/lang/String;)V", a);
    drop(a);
}

// The post's text is not passed: the Java part writes its own.
void WZSocialAOS::socialStorySendPost(const std::string&) {
    callStatic(false, "CPP_SocialSendPost", "()V");
}
void WZSocialAOS::socialLikesChk() {
    callStatic(false, "CPP_SocialLikesChk", "()V");
}
