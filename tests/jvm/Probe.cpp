// The probes of the small Java part: native methods that reach into the loaded game library the way the game's
// own code does, so that a check can make the game call Java and read back what Java handed to the game.
#include <jni.h>

#include <string>

#include "app/WZUserData.h"
#include "net/PMPManagerAndroid.h"
#include "net/WZSocialMain.h"
#include "net/jni/JNIRspMgr.h"

#define PROBE(type, name) extern "C" JNIEXPORT type JNICALL Java_com_pivora_GlimoraID_JNIRspMgr_##name

namespace {
std::string text(JNIEnv* env, jstring value) {
    if (!value) return {};
    const char* chars = env->GetStringUTFChars(value, nullptr);
    std::string copy = chars ? chars : "";
    env->ReleaseStringUTFChars(value, chars);
    return copy;
}

jstring javaText(JNIEnv* env, const std::string& value) {
    return env->NewStringUTF(value.c_str());
}
}  // namespace

PROBE(jstring, probeAndroidVersion)(JNIEnv* env, jclass) {
    return javaText(env, PMPManagerAndroid::getInstance()->getAndroidVersion());
}

PROBE(void, probeOpenUrl)(JNIEnv* env, jclass, jstring url) {
    PMPManagerAndroid::getInstance()->openUrl(text(env, url).c_str());
}

PROBE(void, probeCohort)(JNIEnv* env, jclass, jint index, jstring value) {
    PMPManagerAndroid::getInstance()->cohortVariable(index, text(env, value));
}

PROBE(jboolean, probeInGameOK)(JNIEnv*, jclass) {
    return PMPManagerAndroid::getInstance()->inGameOK() ? JNI_TRUE : JNI_FALSE;
}

PROBE(jboolean, probeInitRsp)(JNIEnv*, jclass) {
    return JNIRspMgr::shared().initRsp() ? JNI_TRUE : JNI_FALSE;
}

PROBE(jstring, probeTempNickName)(JNIEnv* env, jclass) {
    return javaText(env, WZUserData::sharedWZUserData()->getTempNickName());
}

PROBE(jboolean, probeSocialLogInChk)(JNIEnv*, jclass) {
    return WZSocialMain::sharedWZSocialMain()->socialLogInChk() ? JNI_TRUE : JNI_FALSE;
}

PROBE(void, probeSocialSendMessage)(JNIEnv* env, jclass, jstring receiver, jstring message) {
    WZSocialMain::sharedWZSocialMain()->socialSendMessage(text(env, receiver), text(env, message));
}

PROBE(void, probeSocialGetLocalUser)(JNIEnv*, jclass) {
    WZSocialMain::sharedWZSocialMain()->socialGetLocalUser();
}

PROBE(jstring, probeTempSocialId)(JNIEnv* env, jclass) {
    return javaText(env, WZUserData::sharedWZUserData()->getTempSocialID());
}

PROBE(jstring, probeSocialNickName)(JNIEnv* env, jclass) {
    return javaText(env, WZUserData::sharedWZUserData()->getSocialNickName());
}
