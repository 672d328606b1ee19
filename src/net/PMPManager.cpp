// The platform facade and the device services of its Android variant, each a call of the registered Java object.
#include <memory>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "net/PMPManagerAndroid.h"
#include "net/jni/JNIRspMgr.h"
#include "net/pivSaveData.h"
#include "net/platform/MobilePivCallBack.h"
#include "net/platform/MobilePivImpl.h"
#include "net/platform/PlatformTransport.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "social/profile/UIFriendProfile.h"

namespace {

constexpr const char* kGameId = "G001";
// Copied into the facade by init(), so getClientVersionText() is empty before that.
// getClientVersion() of the Android variant asks Java instead and does not use this value.
constexpr const char* kClientVersion = "1.0.0";

// One Java text argument, released after the call.
class JavaText {
public:
    explicit JavaText(const std::string& text) : m_text(CharToJString(text.c_str())) {}
    // The environment is fetched anew because a JNIEnv is valid only on its own thread. Deleting
    // the reference by hand matters on native threads, which do not return to Java, where local
    // references would be freed.
    ~JavaText() {
        if (JNIEnv* env = JNIRspMgr::shared().getAttachCurrentThread(); env && m_text) env->DeleteLocalRef(m_text);
    }
    // A copy would delete the same local reference a second time.
    JavaText(const JavaText&) = delete;
    JavaText& operator=(const JavaText&) = delete;
    // The reference is borrowed and ends with this object. A temporary JavaText in an argument
    // list lives until the whole call expression is done, so Java still sees a valid text.
    jstring get() const { return m_text; }

private:
    jstring m_text;
};

// Finds the Java method by name and signature, then calls it on the registered object. The
// arguments travel through C varargs, which check no types: they must match the signature in
// number, order and JNI type. False can mean Java's own false, but also an unknown method, no
// environment or no registered object.
template <class... Arguments>
bool callBoolean(const char* name, const char* signature, Arguments... arguments) {
    JNIRspMgr& gateway = JNIRspMgr::shared();
    jmethodID method = gateway.getMethodID(name, signature);
    JNIEnv* env = gateway.getAttachCurrentThread();
    if (!method || !env || !gateway.object()) return false;
    const bool result = env->CallBooleanMethod(gateway.object(), method, arguments...) == JNI_TRUE;
    // A pending Java exception would make most later JNI calls on this thread invalid, so it ends
    // here and does not reach the caller.
    if (env->ExceptionCheck()) env->ExceptionClear();
    return result;
}

// Works as callBoolean does, but a call that could not be made leaves no sign for the caller.
template <class... Arguments>
void callVoid(const char* name, const char* signature, Arguments... arguments) {
    JNIRspMgr& gateway = JNIRspMgr::shared();
    jmethodID method = gateway.getMethodID(name, signature);
    JNIEnv* env = gateway.getAttachCurrentThread();
    if (!method || !env || !gateway.object()) return;
    env->CallVoidMethod(gateway.object(), method, arguments...);
    if (env->ExceptionCheck()) env->ExceptionClear();
}

// The signature is fixed, so only Java methods without arguments that return a String can be read
// this way.
std::string callString(const char* name) {
    JNIRspMgr& gateway = JNIRspMgr::shared();
    jmethodID method = gateway.getMethodID(name, "()Ljava/lang/String;");
    return jniCallStringMethod(gateway.getAttachCurrentThread(), gateway.object(), method);
}

// The open profile panel: the shop scene layer's child 201, when it is one (a popup may hold that tag too).
UIFriendProfile* openProfilePanel() {
    // Gives null in three cases: no shop scene, no child with the tag, or a child of another
    // class. Callers have to test the result.
    GameScene* scene = PivUtility::getGameScenePtr();
    return scene ? dynamic_cast<UIFriendProfile*>(scene->getChildByTag(UIFriendProfile::kTag)) : nullptr;
}

}  // namespace

PMPManager::PMPManager() = default;
// Defined here, where the implementation classes are complete. The header only forward-declares
// them, and a unique_ptr cannot delete an incomplete type.
PMPManager::~PMPManager() = default;

// May run again: the old implementations are destroyed first, so pointers taken earlier from
// orvana(), orvanaVelkin(), orvanaVRM() or callBack() are dangling afterwards. Both sign-in states
// go back to 0.
void PMPManager::init(MenuScene* titleScene) {
    engine::log("INIT pivora mobile platform");
    m_titleScene = titleScene;
    release();
    m_signIn = std::make_unique<MobilePivImplAndroid>();
    m_social = std::make_unique<MobilePivVelkinImplAndroid>();
    m_promotion = std::make_unique<MobilePivVRMImplAndroid>();
    m_callBack = std::make_unique<MobilePivCallBack>();
    m_gameId = kGameId;
    m_clientVersion = kClientVersion;
    m_rspState = 0;
    m_launchingState = 0;
    pivSaveData::sharedPivSaveData()->setDeviceId();
    // The platform's replies are read once a frame from now on (every request registers the poll again, in case
    // the scheduler was cleared meanwhile).
    PMP::pivSsl::registerWithFrameLoop();
}

// Afterwards isInit() is false, and login() and the friend and promotion requests do nothing until
// the next init(). The title scene pointer is kept, as the facade does not own it.
void PMPManager::release() {
    m_signIn.reset();
    m_social.reset();
    m_promotion.reset();
    m_callBack.reset();
}

void PMPManager::showMyInfoPage() {
    if (m_signIn) m_signIn->launchMyInfoPage();
}

// Without a sign-in implementation nothing changes, not even the return-to-title flag.
void PMPManager::login() {
    if (!m_signIn) return;
    m_returnToTitle = false;
    m_signIn->login();
}

void PMPManager::reqFriendList() {
    if (m_social) m_social->getRelations(1, 0, 500);
}

// Needs the sign-in implementation too, although only the promotion one is called.
void PMPManager::reqPromotion() {
    if (m_signIn && m_promotion) m_promotion->requestPromotion();
}

void PMPManager::setLaunchingServerInfo(const char* info) {
    // A null info is stored as an empty text.
    PivGameData::sharedData()->setM_strLaunchingServerInfo(info ? info : "");
}

// The flag is a snapshot: setRSPState() does not touch it, so this must run after a state change.
// State 4 sets it and state 3 clears it; without a sign-in implementation it keeps its last value.
void PMPManager::updateControlStatus() {
    if (!m_signIn) return;
    m_controlFlag = m_rspState == 1 || m_rspState == 2 || m_rspState == 4;
}

// The text is kept even when no panel is open, so getMyDiaryMent() can give it later. The keyboard
// is closed and its value set back to 0 in either case.
void PMPManager::setMyDiaryMent(const std::string& text) {
    m_diaryText = text;
    if (UIFriendProfile* panel = openProfilePanel()) panel->SetDiaryMent(text);
    PMPManagerAndroid::getInstance()->CloseKeyBoard();
    m_keyboardValue = 0;
}

// Built on the first call and alive until the program ends; callers must not delete it.
PMPManagerAndroid* PMPManagerAndroid::getInstance() {
    static PMPManagerAndroid facade;
    return &facade;
}

void PMPManagerAndroid::openUrl(const char* url) {
    // The null test comes first because JavaText takes a std::string, which must not be built from
    // a null pointer.
    if (url) callBoolean("openUrl", "(Ljava/lang/String;)Z", JavaText(url).get());
}

void PMPManagerAndroid::openEventUrl(const char* url, bool flag) {
    if (!url) return;
    callBoolean("openEventUrl", "(Ljava/lang/String;Z)Z", JavaText(url).get(), static_cast<jboolean>(flag));
}

std::string PMPManagerAndroid::getStoreVersion() {
    return callString("getStoreVersion");
}
bool PMPManagerAndroid::inGameOK() {
    return callBoolean("inGameOK", "()Z");
}
std::string PMPManagerAndroid::getGCMRegistrationId() {
    return callString("getGCMRegistrationId");
}
std::string PMPManagerAndroid::getAndroidVersion() {
    return callString("getAndroidVersion");
}
std::string PMPManagerAndroid::getDeviceID() {
    return callString("getDeviceID");
}
bool PMPManagerAndroid::isWifiConnect() {
    return callBoolean("isWifiConnect", "()Z");
}
void PMPManagerAndroid::SendSearchNickname() {
    callBoolean("SendSearchNickname", "()Z");
}
void PMPManagerAndroid::SetNicknameWithCheck() {
    callBoolean("SetNicknameWithCheck", "()Z");
}
void PMPManagerAndroid::OpenKeyBoardMyDiary(const std::string& text) {
    callBoolean("OpenKeyBoardMyDiary", "(Ljava/lang/String;)Z", JavaText(text).get());
}
// The Java name differs from the C++ one here, as it does for the photo album, the nickname
// keyboard and the coupon number. The strings are the link to Java: a name that no longer matches
// shows up only at run time, as a call that returns false.
void PMPManagerAndroid::processKill() {
    callBoolean("closeApplication", "()Z");
}
void PMPManagerAndroid::CloseKeyBoard() {
    callBoolean("CloseKeyBoard", "()Z");
}
std::string PMPManagerAndroid::getClientVersion() {
    return callString("getClientVersion");
}
void PMPManagerAndroid::OpenPhotoAlbum() {
    callBoolean("OpenPhotoAlbumJNI", "()Z");
}
void PMPManagerAndroid::fiveRocksLevel(int level) {
    callVoid("fiveRocksLevel", "(I)V", static_cast<jint>(level));
}
void PMPManagerAndroid::fiveRocksFcount(int count) {
    callVoid("fiveRocksFcount", "(I)V", static_cast<jint>(count));
}
void PMPManagerAndroid::fiveRocksEvent(const std::string& category, const std::string& name, const std::string& detail,
                                       int value) {
    // Named objects keep all three references valid through the call and release them when the
    // method returns.
    const JavaText a(category), b(name), c(detail);
    callVoid("fiveRocksEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", a.get(), b.get(), c.get(),
             static_cast<jint>(value));
}
void PMPManagerAndroid::cohortVariable(int index, const std::string& text) {
    // Java takes the text first, then the index.
    callVoid("cohortVariable", "(Ljava/lang/String;I)V", JavaText(text).get(), static_cast<jint>(index));
}
bool PMPManagerAndroid::fivePlacementContent() {
    return callBoolean("fivePlacementContent", "()Z");
}
void PMPManagerAndroid::AppDriverStart() {
    callBoolean("AppDriverStart", "()Z");
}
void PMPManagerAndroid::appDriverPointSpend() {
    callBoolean("appDriverPointSpend", "()Z");
}
void PMPManagerAndroid::linkOfferWall() {
    callBoolean("linkOfferWall", "()Z");
}
void PMPManagerAndroid::chirpaSetNickName() {
    callBoolean("chirpaSetNickName", "()Z");
}
void PMPManagerAndroid::OpenKeyBoardNickName() {
    callBoolean("CallOpenKeyBoardNickName", "()Z");
}
void PMPManagerAndroid::OpenKeyBoardFindFriend() {
    callBoolean("OpenKeyBoardFindFriend", "()Z");
}
void PMPManagerAndroid::SendCouponNum() {
    callBoolean("SendCouponNumJNI", "()Z");
}
void PMPManagerAndroid::OpenKeyBoardCoupon() {
    callBoolean("OpenKeyBoardCoupon", "()Z");
}
void PMPManagerAndroid::aPromotionLink() {
    callBoolean("aPromotionLink", "()Z");
}

void PMPManagerAndroid::SendPhotoAlbum(const std::string& path) {
    engine::log("gmae scene state %d", PivUtility::getGamePopupState());
    // The picture is loaded before the popup state is looked at, so the file is read even when the
    // picture is not used.
    engine::Texture2D* picture = engine::TextureCache::shared().addImage(path);
    // The picture is taken only in the TwoButtonPopup state, and then only if the profile panel is
    // open as well.
    if (PivUtility::getGamePopupState() != int(PopupState::TwoButtonPopup)) return;
    if (UIFriendProfile* panel = openProfilePanel()) panel->resetMyProfilePic(picture);
}
