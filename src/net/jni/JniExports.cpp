// The native functions that the Java part calls: keys, texts, photos, friend lists and reward notices coming
// back from Java. They touch game state, so the Java part calls them on the game's thread.
#include <jni.h>

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "app/title/MenuScene.h"
#include "engine/Engine.h"
#include "engine/JniHelper.h"
#include "net/PMPManagerAndroid.h"
#include "net/PivSendDataSocial.h"
#include "net/jni/JNIRspMgr.h"
#include "net/pivSaveData.h"
#include "shopscene/GameScene.h"
#include "social/cFriendManager.h"

#define GATEWAY_EXPORT(type, name) extern "C" JNIEXPORT type JNICALL Java_com_pivora_GlimoraID_JNIRspMgr_##name
#define SOCIAL_EXPORT(name) extern "C" JNIEXPORT void JNICALL Java_com_pivora_Glimora_SocialJniMgr_##name

namespace {

struct RewardName {
    std::string_view name;
    int kind;
    int value;
    bool oneOnly;  // the count is always 1
};

// Rewards that the analytics service reports by name.
constexpr std::array<RewardName, 9> kRewardNames = {{
    {"Cash", 2, 0, false},
    {"Gold", 1, 0, false},
    {"Heart", 5, 0, false},
    {"Engel_1h", 3, 41, true},
    {"Engel_8h", 3, 42, true},
    {"Engel_24h", 3, 43, true},
    {"Engel_7day", 3, 44, true},
    {"Engel_15day", 3, 45, true},
    {"Engel_30day", 3, 46, true},
}};
// Any other name is an item: its number stands before the first blank.
constexpr int kItemRewardKind = 4;
constexpr int kFriendListDoneState = 3;

jstring returnText(JNIEnv* env, const std::string& text) {
    return env->NewStringUTF(text.c_str());
}

}  // namespace

GATEWAY_EXPORT(void, JNI_1init)(JNIEnv* env, jobject object) {
    JavaVM* vm = engine::JniHelper::getJavaVM();
    if (!vm && env->GetJavaVM(&vm) == JNI_OK) engine::JniHelper::setJavaVM(vm);
    if (vm) engine::log("JavaVM* OK");
    JNIRspMgr::shared().init(vm, env, object);
    engine::log("JNI Init OK");
}

GATEWAY_EXPORT(void, JNI_1exit)(JNIEnv*, jobject) {
    engine::Director::shared().end();
}

GATEWAY_EXPORT(void, JNI_1friendInit)(JNIEnv*, jobject, jint value) {
    JNIRspMgr::shared().friendInit(value);
}

GATEWAY_EXPORT(void, JNI_1saveMainKey)(JNIEnv*, jobject, jstring key) {
    pivSaveData::sharedPivSaveData()->saveMainKey(JStringToChar(key).c_str());
}

GATEWAY_EXPORT(void, JNI_1setNextKey)(JNIEnv*, jobject, jstring key) {
    const std::string text = JStringToChar(key);
    pivSaveData::sharedPivSaveData()->setNextKey(key ? text.c_str() : nullptr);
}

GATEWAY_EXPORT(jstring, JNI_1getDeviceId)(JNIEnv* env, jobject) {
    return returnText(env, pivSaveData::sharedPivSaveData()->getDeviceId());
}

GATEWAY_EXPORT(jstring, JNI_1getSignature)(JNIEnv* env, jobject) {
    return returnText(env, pivSaveData::sharedPivSaveData()->getSignature());
}

GATEWAY_EXPORT(jstring, JNI_1getGameId)(JNIEnv* env, jobject) {
    return returnText(env, PMPManagerAndroid::getInstance()->getGameId());
}

GATEWAY_EXPORT(jint, JNI_1getStep)(JNIEnv*, jobject) {
    return pivSaveData::sharedPivSaveData()->getStep();
}

GATEWAY_EXPORT(void, JNI_1setStep)(JNIEnv*, jobject, jint step) {
    pivSaveData::sharedPivSaveData()->setStep(step);
}

GATEWAY_EXPORT(void, JNI_1searchNickName)(JNIEnv*, jobject, jstring nickname) {
    PivSendDataSocial::callFindNickName(JStringToChar(nickname));
}

GATEWAY_EXPORT(void, JNI_1retMyDiaryMent)(JNIEnv*, jobject, jstring text) {
    PMPManagerAndroid::getInstance()->setMyDiaryMent(JStringToChar(text));
}

GATEWAY_EXPORT(void, JNI_1reward5rocks)(JNIEnv*, jobject, jstring first, jstring name, jint count, jstring last) {
    const std::string reward = JStringToChar(name);
    int kind = kItemRewardKind;
    int value = std::atoi(reward.substr(0, reward.find(' ')).c_str());
    int amount = count;
    for (const RewardName& entry : kRewardNames) {
        if (entry.name != reward) continue;
        kind = entry.kind;
        value = entry.value;
        if (entry.oneOnly) amount = 1;
        break;
    }
    PivSendDataSocial::callReward5rocks(kind, value, amount, JStringToChar(first), JStringToChar(last));
}

GATEWAY_EXPORT(jint, JNI_1removeKey)(JNIEnv*, jobject) {
    pivSaveData::sharedPivSaveData()->removeMainKeyInDevice();
    return 1;
}

GATEWAY_EXPORT(jint, JNI_1getIsMember)(JNIEnv*, jobject) {
    return pivSaveData::sharedPivSaveData()->getMemberValue();
}

GATEWAY_EXPORT(jstring, JNI_1retSocialId)(JNIEnv* env, jobject) {
    return returnText(env, WZUserData::sharedWZUserData()->getSocialID());
}

GATEWAY_EXPORT(void, JNI_1retNickName)(JNIEnv*, jobject, jstring nickname) {
    WZUserData::sharedWZUserData()->setTempNickName(JStringToChar(nickname));
}

GATEWAY_EXPORT(void, JNI_1retCouponNum)(JNIEnv*, jobject, jstring coupon) {
    if (!coupon) return;
    PivSendDataSocial::callEventReward(2, JStringToChar(coupon).c_str());
}

GATEWAY_EXPORT(void, JNI_1retSavePhoto)(JNIEnv*, jobject, jstring path) {
    if (!path) return;
    PMPManagerAndroid::getInstance()->SendPhotoAlbum(JStringToChar(path));
}

GATEWAY_EXPORT(void, JNI_1rewardOfferwall)(JNIEnv* env, jobject, jobject list) {
    if (!list) return;
    jclass listClass = env->GetObjectClass(list);
    jmethodID size = env->GetMethodID(listClass, "size", "()I");
    if (env->ExceptionCheck()) env->ExceptionClear();
    if (!size) {
        env->DeleteLocalRef(listClass);
        return;
    }
    const jint count = env->CallIntMethod(list, size);
    if (env->ExceptionCheck()) env->ExceptionClear();
    auto rewards = engine::Array::create();
    for (jint i = 0; i < count; ++i) {
        jmethodID elementAt = env->GetMethodID(listClass, "elementAt", "(I)Ljava/lang/Object;");
        if (env->ExceptionCheck()) env->ExceptionClear();
        if (!elementAt) break;
        auto element = static_cast<jstring>(env->CallObjectMethod(list, elementAt, i));
        if (env->ExceptionCheck()) env->ExceptionClear();
        rewards->addObject(engine::String::create(JStringToChar(element)));
        if (element) env->DeleteLocalRef(element);
    }
    env->DeleteLocalRef(listClass);
    PivSendDataSocial::callRewardOfferwall(rewards);
}

SOCIAL_EXPORT(JNI_1SocialGetLocalUserComplete)(JNIEnv*, jobject, jstring nickname, jstring socialId, jstring picture) {
    WZUserData& profile = *WZUserData::sharedWZUserData();
    profile.setTempSocialID(JStringToChar(socialId));
    profile.setSocialNickName(JStringToChar(nickname));
    profile.setSocialPicPath(JStringToChar(picture));
}

SOCIAL_EXPORT(JNI_1SocialAddGameFriendList)(JNIEnv*, jobject, jstring a, jstring b, jstring c, jint flag) {
    cFriendManager* friends = cFriendManager::sharedFriendManager();
    if (!friends) return;
    if (flag == 1) {
        friends->AddSocialAppFriendList(JStringToChar(b), JStringToChar(a), JStringToChar(c));
    } else {
        friends->AddSocialNotAppFriendList(JStringToChar(b), JStringToChar(a), JStringToChar(c));
    }
}

SOCIAL_EXPORT(JNI_1SocialGetFrienListComplete)(JNIEnv*, jobject) {
    if (MenuScene* title = PMPManagerAndroid::getInstance()->getMenuScene()) {
        WZUserData::sharedWZUserData()->setGeustPlay(false);
        title->showUiforRSP(kFriendListDoneState);
    }
    if (PivUtility::getGameScenePtr()) {
        PivSendDataSocial::callSearchLastPlay(WZUserData::sharedWZUserData()->getTempSocialID());
    }
}

SOCIAL_EXPORT(JNI_1SocialsendMessageComplete)(JNIEnv*, jobject, jstring receiver, jint ok) {
    if (ok != 0) PivSendDataSocial::callReqInvite(JStringToChar(receiver), true);
}

SOCIAL_EXPORT(JNI_1SocialLikeAppChk)(JNIEnv*, jobject) {
    PivSendDataSocial::callEventReward(4, nullptr);
}
