#include "net/platform/MobilePivCallBack.h"

#include <algorithm>
#include <cstdlib>

#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "app/patch/PVBundleCopy.h"
#include "app/title/MenuScene.h"
#include "engine/Engine.h"
#include "net/PMPManagerAndroid.h"
#include "net/PivSendData.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "social/UserPhotoManager.h"
#include "social/cFriendManager.h"

namespace {

// Title UI states of the sign-in outcomes.
constexpr int kLoginFailedState = 12;
constexpr int kClosedState = 14;
constexpr int kUpdateState = 15;
constexpr int kMaintenanceState = 16;
constexpr int kServiceErrorState = 17;
constexpr int kClosedRspState = 3;
// The operator's member number, whose photo is never dropped.
constexpr long long kOperatorMember = 1004;

PMPManagerAndroid& facade() {
    return *PMPManagerAndroid::getInstance();
}

void showTitleState(int state) {
    if (MenuScene* title = facade().getMenuScene()) title->showUiforRSP(state);
}

}  // namespace

void MobilePivCallBack::requestPromotionRes(const char*, const char* info) {
    if (!info) {
        facade().setPromotionFlag(false);
        return;
    }
    facade().setPromotionFlag(true);
    facade().getPromotionInfo(0);
}

void MobilePivCallBack::getAchieveTotalPointRes(const char*, int total) {
    facade().setAchieveTotal(total);
}

void MobilePivCallBack::getUserProfileRes(const char*, zib::UserProfile) {
    engine::log("+++++ getUserProfileRes");
}

void MobilePivCallBack::initializeRes(const char* context, int result) {
    engine::log("+++++ initializeRes [STATUS:%d] [Context:%s]++++++++++++", result, context ? context : "");
    if (result != 0) {
        engine::log("rsp state : %d", facade().getRSPState());
        showTitleState(facade().getRSPState() == kClosedRspState ? kClosedState : kServiceErrorState);
        facade().updateControlStatus();
        return;
    }
    switch (facade().getLaunchingState()) {
        case 0:
            facade().updateControlStatus();
            facade().login();
            return;
        case 1: break;
        case 2: showTitleState(kUpdateState); break;
        case 3: showTitleState(kMaintenanceState); break;
        default: showTitleState(kServiceErrorState); break;
    }
    facade().updateControlStatus();
}

void MobilePivCallBack::suspendRes(int status) {
    engine::log("+++++ suspendRes [STATUS:%d]", status);
    facade().updateControlStatus();
}

void MobilePivCallBack::resumeRes(int status) {
    engine::log("+++++ resumeRes [STATUS:%d]", status);
    facade().updateControlStatus();
}

void MobilePivCallBack::postRankingScoreRes(int status) {
    engine::log("+++++ postRankingScoreRes [STATUS:%d]", status);
    facade().updateControlStatus();
}

void MobilePivCallBack::onLoginFailed() {
    engine::log("+++++ onLoginFailed");
    if (dynamic_cast<MenuScene*>(PivUtility::getMenuScene())) showTitleState(kLoginFailedState);
    facade().updateControlStatus();
}

void MobilePivCallBack::beforeLogout() {
    engine::log("+++++ beforeLogout");
    if (facade().getControlFlag()) facade().setReturnToTitle(true);
}

void MobilePivCallBack::beforeDeviceReset() {
    engine::log("+++++ beforeDeviceReset");
    if (facade().getControlFlag()) facade().setReturnToTitle(true);
}

void MobilePivCallBack::onMappingOrvanaId() {
    engine::log("+++++ onMappingOrvanaId");
}

void MobilePivCallBack::onChangedNickname(const char* nickname) {
    const std::string name = nickname ? nickname : "";
    if (!WZUserData::isNicknameForTheWire(name)) {
        engine::log("onChangedNickname: refused a name that cannot be sent as typed");
        return;
    }
    WZUserData::sharedWZUserData()->setServerNickName(name);
    if (PivUtility::getGameScenePtr()) PivSendData::callChangeNickName(name);
}

void MobilePivCallBack::onChangedPhoto(int) {
    // The friend list text joins its member numbers with ","; "^" is taken as a separator too.
    const std::string friends = [] {
        cFriendManager* manager = cFriendManager::sharedFriendManager();
        return manager ? manager->GetSocialFriendStringList() : std::string();
    }();
    UserPhotoManager* photos = UserPhotoManager::sharedManager();
    std::size_t start = 0;
    while (start <= friends.size()) {
        const std::size_t end = std::min(friends.find_first_of(",^", start), friends.size());
        const std::string member = friends.substr(start, end - start);
        start = end + 1;
        if (member.empty()) continue;
        const long long number = std::strtoll(member.c_str(), nullptr, 10);
        if (number == kOperatorMember) continue;
        engine::log("Friends MemberNumber : %lld", number);
        if (photos) photos->removeCache(number);
    }
    engine::log("++++ onChangedPhoto");
    PVBundleCopy::deleteDirectoryAllFiles(engine::FileUtils::shared().getWritablePath() + "resource/userPhoto");
    GameScene* scene = PivUtility::getGameScenePtr();
    if (!scene || scene->getGamePopupState() != PopupState::Playing) return;
    PivUtility::DeleteUserPhotoFile(std::strtoll(WZUserData::sharedWZUserData()->getSocialID().c_str(), nullptr, 10));
    if (GameSceneUI* hud = scene->getGameUI()) hud->showUserPhoto();
}

void MobilePivCallBack::onClose() {
    engine::log("+++++ onClose");
    facade().setRSPState(kClosedRspState);
    if (facade().getControlFlag()) {
        if (facade().getReturnToTitle()) {
            if (GameScene* scene = PivUtility::getGameScenePtr()) scene->BackToMenuScene();
            return;
        }
        if (PivUtility::getGameScenePtr()) {
            if (cFriendManager* friends = cFriendManager::sharedFriendManager()) friends->Init();
            facade().reqFriendList();
            facade().setClosePending(false);
        }
    }
    facade().updateControlStatus();
}
