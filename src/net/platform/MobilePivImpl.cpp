// The sign-in requests: one line of JSON each, values unescaped, all quoted texts, on the platform page 0.
#include "net/platform/MobilePivImpl.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "app/WZUserData.h"
#include "net/PMPManagerAndroid.h"
#include "net/pivSaveData.h"
#include "net/platform/MobilePivCallBack.h"
#include "net/platform/PlatformTransport.h"

namespace {

void sendSignIn(const char* mode, const std::vector<std::string>& data) {
    std::string json = std::string("{\"mode\":\"") + mode + "\",\"data\":[";
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (i) json += ",";
        json += "\"" + data[i] + "\"";
    }
    json += "]}";
    PMP::pivCurl::sharedPVCurl()->requestToSeverAsync(0, json, nullptr);
}

const std::string& deviceId() {
    return pivSaveData::sharedPivSaveData()->getDeviceId();
}
std::string gameId() {
    return PMPManagerAndroid::getInstance()->getGameId();
}

}  // namespace

bool MobilePivImplCommon::initialize() {
    PMPManagerAndroid* facade = PMPManagerAndroid::getInstance();
    facade->setRSPState(0);
    if (!pivSaveData::sharedPivSaveData()->checkKey()) return true;
    sendSignIn("cchkservice", {deviceId(), gameId(), facade->getClientVersionText()});
    return true;
}

bool MobilePivImplCommon::login() {
    pivSaveData* store = pivSaveData::sharedPivSaveData();
    store->noTempKey();
    sendSignIn("cchklogin", {store->getSignatureEscape(), deviceId(), gameId()});
    return true;
}

bool MobilePivImplCommon::autoLoginByGuest() {
    sendSignIn("chkplaytype", {deviceId(), gameId()});
    return true;
}

bool MobilePivImplCommon::autoLoginByGuestLoginReal() {
    sendSignIn("glogin", {deviceId(), gameId()});
    return true;
}

bool MobilePivVelkinImplCommon::getRelations(int, int, int) {
    const long long socialId = std::strtoll(WZUserData::sharedWZUserData()->getSocialID().c_str(), nullptr, 10);
    sendSignIn("cfriends", {pivSaveData::sharedPivSaveData()->getSignatureEscape(), deviceId(), gameId(),
                            std::to_string(socialId)});
    return true;
}

bool MobilePivVRMImplCommon::requestPromotion() {
    if (MobilePivCallBack* receiver = PMPManagerAndroid::getInstance()->callBack()) {
        receiver->requestPromotionRes(nullptr, nullptr);
    }
    return true;
}

zib::RSPState MobilePivImplCommon::getRSPState() {
    return PMPManagerAndroid::getInstance()->getRSPState();
}
zib::LaunchingState MobilePivImplCommon::getLaunchingState() {
    return PMPManagerAndroid::getInstance()->getLaunchingState();
}
std::string MobilePivImplCommon::getVersion() {
    return PMPManagerAndroid::getInstance()->getClientVersionText();
}

void MobilePivImplAndroid::appDriverPointSpend() {
    PMPManagerAndroid::getInstance()->appDriverPointSpend();
}
void MobilePivImplAndroid::AppDriverStart() {
    PMPManagerAndroid::getInstance()->AppDriverStart();
}
void MobilePivImplAndroid::linkOfferWall() {
    PMPManagerAndroid::getInstance()->linkOfferWall();
}
void MobilePivImplAndroid::SendCoupon() {
    PMPManagerAndroid::getInstance()->SendCouponNum();
}
void MobilePivImplAndroid::OpenPhotoAlbum() {
    PMPManagerAndroid::getInstance()->OpenPhotoAlbum();
}
void MobilePivImplAndroid::OpenKeyBoardCoupon() {
    PMPManagerAndroid::getInstance()->OpenKeyBoardCoupon();
}
void MobilePivImplAndroid::OpenKeyBoardNickName() {
    PMPManagerAndroid::getInstance()->OpenKeyBoardNickName();
}
void MobilePivImplAndroid::CloseKeyBoard() {
    PMPManagerAndroid::getInstance()->CloseKeyBoard();
}
void MobilePivImplAndroid::SendSearchNickname() {
    PMPManagerAndroid::getInstance()->SendSearchNickname();
}
void MobilePivImplAndroid::SetNicknameWithCheck() {
    PMPManagerAndroid::getInstance()->SetNicknameWithCheck();
}
void MobilePivImplAndroid::OpenKeyBoardFindFriend() {
    PMPManagerAndroid::getInstance()->OpenKeyBoardFindFriend();
}
void MobilePivImplAndroid::OpenKeyBoardMyDiary() {
    PMPManagerAndroid::getInstance()->OpenKeyBoardMyDiary(WZUserData::sharedWZUserData()->getServerIntorSay());
}
