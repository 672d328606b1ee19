// The native functions that the Java part calls: keys, texts, photos, friend lists and reward notices coming
// back from Java. They touch game state, so the Java part calls them on the game's thread.
#include <jni.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/OutsideNumbers.h"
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

namespace {

// One row of the table that turns a reported reward name into the kind and value sent to the
// server. The name has to match in full, upper and lower case included.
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

// The item number of a reward name, the decimal digits before its first blank; nothing when they are no number from
// 0 to the largest int.
std::optional<int> itemNumber(std::string_view name) {
    // "120 Red Hat" gives "120". Without a blank, find returns npos and substr takes the whole
    // name.
    const std::string_view digits = name.substr(0, name.find(' '));
    // Refuses every leading minus, "-0" included, whatever decimalNumber would make of it.
    if (digits.starts_with('-')) return std::nullopt;
    // The upper bound is what makes the cast to int below lossless.
    const auto value = outside::decimalNumber(digits, 0, INT_MAX);
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

// Makes the local reference that a native method gives back to Java; the VM releases it after the
// return.
jstring returnText(JNIEnv* env, const std::string& text) {
    return env->NewStringUTF(text.c_str());
}

}  // namespace

// Java finds this function by its symbol: package, class and method joined with "_", where "_1"
// stands for an underscore in the Java name, here JNI_init. Renaming either side breaks the link.
// It has to run before anything that calls Java through the gateway.
extern "C" JNIEXPORT void JNICALL Java_com_pivora_GlimoraID_JNIRspMgr_JNI_1init(JNIEnv* env, jobject object) {
    JavaVM* vm = engine::JniHelper::getJavaVM();
    // The VM already held by the engine's helper is preferred. Only when there is none is it asked
    // from the environment and stored there for the engine's own calls.
    if (!vm && env->GetJavaVM(&vm) == JNI_OK) engine::JniHelper::setJavaVM(vm);
    if (vm) engine::log("JavaVM* OK");
    JNIRspMgr::shared().init(vm, env, object);
    engine::log("JNI Init OK");
}

extern "C" JNIEXPORT void JNICALL Java_com_pivora_GlimoraID_JNIRspMgr_JNI_1exit(JNIEnv*, jobject) {
    engine::Director::shared().end();
}

extern "C" JNIEXPORT void JNICALL Java_com_pivora_GlimoraID_JNIRspMgr_JNI_1friendInit(JNIEnv*, jobject, jint value) {
    JNIRspMgr::shared().friendInit(value);
}

extern "C" JNIEXPORT void JNICALL Java_com_pivora_GlimoraID_JNIRspMgr_JNI_1saveMainKey(JNIEnv*, jobject, jstring key) {
    // A null key is passed on as an empty text, unlike in setNextKey. The temporary string lives
    // until the call has returned.
    pivSaveData::sharedPivSaveData()->saveMainKey(JStringToChar(key).c_str());
}

extern "C" JNIEXPORT void JNICALL Java_com_pivora_GlimoraID_JNIRspMgr_JNI_1setNextKey(JNIEnv*, jobject, jstring key) {
    const std::string text = JStringToChar(key);
    // Null from Java stays null here, so setNextKey can tell "no key" from an empty one. The named
    // string keeps the characters alive during the call.
    pivSaveData::sharedPivSaveData()->setNextKey(key ? text.c_str() : nullptr);
}

extern "C" JNIEXPORT jstring JNICALL Java_com_pivora_GlimoraID_JNIRspMgr_JNI_1getDeviceId(JNIEnv* env, jobject) {
    return returnText(env, pivSaveData::sharedPivSaveData()->getDeviceId());
}

extern "C" JNIEXPORT jstring JNICALL Java_com_pivora_GlimoraID_JNIRspMgr_JNI_1getSignature(JNIEnv* env, jobject) {
    return returnText(env, pivSaveData::sharedPivSaveData()->getSignature());
}

extern "C" JNIEXPORT jstring JNICALL Java_com_pivora_GlimoraID_JNIRspMgr_JNI_1getGameId(JNIEnv* env, jobject) {
    return returnText(env, PMPManagerAndroid::getInstance()->getGameId());
}

extern "C" JNIEXPORT jint JNICALL Java_com_pivora_GlimoraID_JNIRspMgr_JNI_1getStep(JNIEnv*, jobject) {
    return pivSaveData::sharedPivSaveData()->getStep();
}

extern "C" JNIEXPORT void JNICALL Java_com_pivora_GlimoraID_JNIRspMgr_JNI_1setStep(JNIEnv*, jobject, jint step) {
    pivSaveData::sharedPivSaveData()->setStep(step);
}

extern "C" JNIEXPORT void JNICALL Java_com_pivora_GlimoraID_JNIRspMgr_JNI_1searchNickName(JNIEnv*, jobject,
                                                                                          jstring nickname) {
    PivSendDataSocial::callFindNickName(JStringToChar(nickname));
}

extern "C" JNIEXPORT void JNICALL Java_com_pivora_GlimoraID_JNIRspMgr_JNI_1retMyDiaryMent(JNIEnv*, jobject,
                                                                                          jstring text) {
    PMPManagerAndroid::getInstance()->setMyDiaryMent(JStringToChar(text));
}

// Translates a reward into kind, value and amount, first by the table and otherwise as an item.
// "Gold" with count 100 gives 1, 0, 100; "Engel_8h" with count 5 gives 3, 42, 1; "120 Hat" with
// count 2 gives 4, 120, 2.
extern "C" JNIEXPORT void JNICALL Java_com_pivora_GlimoraID_JNIRspMgr_JNI_1reward5rocks(JNIEnv*, jobject, jstring first,
                                                                                        jstring name, jint count,
                                                                                        jstring last) {
    const std::string reward = JStringToChar(name);
    const RewardName* named = nullptr;
    for (const RewardName& entry : kRewardNames) {
        // The names in the table are all different, so at most one row matches and the search
        // needs no early end.
        if (entry.name == reward) named = &entry;
    }
    // For a one-only reward Java's count is not looked at, so it passes the check below as 1.
    const int amount = named && named->oneOnly ? 1 : count;
    // The optional keeps a valid value of 0, as for "Cash", apart from a name that gives no item
    // number.
    const std::optional<int> item = named ? std::optional<int>(named->value) : itemNumber(reward);
    // Java's numbers are checked here: a count below one or an item that is no number the game can hold is no
    // reward at all.
    if (!item || amount < 1) {
        engine::log("reward5rocks: refused the reward \"%s\" x %d", reward.c_str(), int(count));
        return;
    }
    const int kind = named ? named->kind : kItemRewardKind;
    const int value = *item;
    PivSendDataSocial::callReward5rocks(kind, value, amount, JStringToChar(first), JStringToChar(last));
}

extern "C" JNIEXPORT jint JNICALL Java_com_pivora_GlimoraID_JNIRspMgr_JNI_1removeKey(JNIEnv*, jobject) {
    pivSaveData::sharedPivSaveData()->removeMainKeyInDevice();
    // Java gets 1 whatever came of the removal, so the value says nothing about success.
    return 1;
}

extern "C" JNIEXPORT jint JNICALL Java_com_pivora_GlimoraID_JNIRspMgr_JNI_1getIsMember(JNIEnv*, jobject) {
    return pivSaveData::sharedPivSaveData()->getMemberValue();
}

extern "C" JNIEXPORT jstring JNICALL Java_com_pivora_GlimoraID_JNIRspMgr_JNI_1retSocialId(JNIEnv* env, jobject) {
    return returnText(env, WZUserData::sharedWZUserData()->getSocialID());
}

extern "C" JNIEXPORT void JNICALL Java_com_pivora_GlimoraID_JNIRspMgr_JNI_1retNickName(JNIEnv*, jobject,
                                                                                       jstring nickname) {
    WZUserData::sharedWZUserData()->setTempNickName(JStringToChar(nickname));
}

extern "C" JNIEXPORT void JNICALL Java_com_pivora_GlimoraID_JNIRspMgr_JNI_1retCouponNum(JNIEnv*, jobject,
                                                                                        jstring coupon) {
    // Only a null coupon is dropped here; an empty text still goes out as a request.
    if (!coupon) return;
    PivSendDataSocial::callEventReward(2, JStringToChar(coupon).c_str());
}

extern "C" JNIEXPORT void JNICALL Java_com_pivora_GlimoraID_JNIRspMgr_JNI_1retSavePhoto(JNIEnv*, jobject,
                                                                                        jstring path) {
    if (!path) return;
    PMPManagerAndroid::getInstance()->SendPhotoAlbum(JStringToChar(path));
}

// Copies a Java list of texts into an engine array and sends it in one request. The list is used
// through size and elementAt, so it has to be a java.util.Vector or a class with the same two
// methods; an ArrayList has no elementAt.
extern "C" JNIEXPORT void JNICALL Java_com_pivora_GlimoraID_JNIRspMgr_JNI_1rewardOfferwall(JNIEnv* env, jobject,
                                                                                           jobject list) {
    if (!list) return;
    jclass listClass = env->GetObjectClass(list);
    jmethodID size = env->GetMethodID(listClass, "size", "()I");
    // A failed lookup leaves an exception pending, and it has to be cleared before the JNI calls
    // that follow, on the early return as well.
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
        // Ends the copying but not the method: the request below then goes out with an empty
        // array.
        if (!elementAt) break;
        // The cast is not checked at run time, so the elements have to be Java Strings.
        auto element = static_cast<jstring>(env->CallObjectMethod(list, elementAt, i));
        if (env->ExceptionCheck()) env->ExceptionClear();
        // A null element becomes an empty text, which keeps the later ones at their positions.
        rewards->addObject(engine::String::create(JStringToChar(element)));
        // Released on every pass, because local references otherwise last until the return to Java
        // and a long list could fill the VM's table.
        if (element) env->DeleteLocalRef(element);
    }
    env->DeleteLocalRef(listClass);
    PivSendDataSocial::callRewardOfferwall(rewards);
}

// Keeps the social profile for later steps. The social id is stored as a temporary one, which
// SocialGetFrienListComplete reads for its search, so this call has to come before that one.
extern "C" JNIEXPORT void JNICALL Java_com_pivora_Glimora_SocialJniMgr_JNI_1SocialGetLocalUserComplete(
    JNIEnv*, jobject, jstring nickname, jstring socialId, jstring picture) {
    WZUserData& profile = *WZUserData::sharedWZUserData();
    profile.setTempSocialID(JStringToChar(socialId));
    profile.setSocialNickName(JStringToChar(nickname));
    profile.setSocialPicPath(JStringToChar(picture));
}

extern "C" JNIEXPORT void JNICALL Java_com_pivora_Glimora_SocialJniMgr_JNI_1SocialAddGameFriendList(
    JNIEnv*, jobject, jstring a, jstring b, jstring c, jint flag) {
    cFriendManager* friends = cFriendManager::sharedFriendManager();
    if (!friends) return;
    if (flag == 1) {
        // The second Java text is passed first, so the order here differs from the signature
        // above; the other branch keeps the same order. Any flag but 1 goes to that other branch.
        friends->AddSocialAppFriendList(JStringToChar(b), JStringToChar(a), JStringToChar(c));
    } else {
        friends->AddSocialNotAppFriendList(JStringToChar(b), JStringToChar(a), JStringToChar(c));
    }
}

// Serves both places where the friend list can finish loading. The two checks are independent:
// with a title screen guest play is switched off before its view changes, and with a game scene
// the search is sent.
extern "C" JNIEXPORT void JNICALL Java_com_pivora_Glimora_SocialJniMgr_JNI_1SocialGetFrienListComplete(JNIEnv*,
                                                                                                       jobject) {
    if (MenuScene* title = PMPManagerAndroid::getInstance()->getMenuScene()) {
        WZUserData::sharedWZUserData()->setGeustPlay(false);
        title->showUiforRSP(kFriendListDoneState);
    }
    if (PivUtility::getGameScenePtr()) {
        // Uses the temporary social id left by SocialGetLocalUserComplete; without that earlier
        // call the search has no fresh id to work with.
        PivSendDataSocial::callSearchLastPlay(WZUserData::sharedWZUserData()->getTempSocialID());
    }
}

extern "C" JNIEXPORT void JNICALL Java_com_pivora_Glimora_SocialJniMgr_JNI_1SocialsendMessageComplete(JNIEnv*, jobject,
                                                                                                      jstring receiver,
                                                                                                      jint ok) {
    // An `ok` of 0 means that no invitation is reported to the server; any other value counts as
    // sent.
    if (ok != 0) PivSendDataSocial::callReqInvite(JStringToChar(receiver), true);
}

extern "C" JNIEXPORT void JNICALL Java_com_pivora_Glimora_SocialJniMgr_JNI_1SocialLikeAppChk(JNIEnv*, jobject) {
    // This event carries no text, so null is passed where the coupon call passes its number.
    PivSendDataSocial::callEventReward(4, nullptr);
}
