// The sign-in implementations behind the platform facade. The sign-in one writes the JSON sign-in requests and
// answers the facade's questions about the signed-in member; the social one writes the friend-list request; the
// promotion one has nothing to offer here.
#pragma once

#include <string>

#include "net/platform/ZibRecords.h"

// Most operations of the platform's interfaces have nothing behind them here: they answer the fixed result that
// callers rely on.
class MobilePivImplCommon {
public:
    MobilePivImplCommon() = default;
    virtual ~MobilePivImplCommon() = default;

    // "cchkservice" with the device id, game id and client version; without a login-key file nothing is sent.
    virtual bool initialize();
    // "cchklogin" with the escaped signature (made from the cleared next key), device id and game id.
    virtual bool login();
    virtual bool autoLoginByGuest();
    virtual bool autoLoginByGuestLoginReal();
    virtual bool tryAutoLogin() { return true; }
    virtual bool suspend() { return true; }
    virtual bool resume() { return true; }
    // Writes the platform's login ticket into the buffer of `size` bytes; this implementation has none and writes
    // nothing.
    virtual bool getTicket(char* buffer, int size) { return false; }
    // Writes nothing.
    virtual bool getMemberAge(int* age) { return true; }
    virtual bool launchVelkinUI(int kind) { return true; }
    virtual bool launchMyInfoPage() { return true; }
    virtual bool launchUserInfoPage(long long memberNumber) { return true; }
    virtual bool launchFriendsPage() { return true; }
    virtual bool launchAddFriendsPage() { return true; }
    virtual bool launchMessagesPage() { return true; }
    virtual bool launchGamePlusPage() { return false; }
    virtual bool launchAchievementsPage() { return true; }
    virtual bool launchRankingsPage() { return true; }
    virtual bool launchGameInfoPage() { return true; }
    virtual bool launchNoticePage() { return true; }
    virtual bool launchCustomerCenterPage() { return true; }
    virtual bool launchFAQPage() { return true; }
    virtual bool launchWebView(const char* url, const char* title) { return true; }
    virtual bool postRankingScore(int kind, long long score) { return true; }
    virtual bool unlockAchievement(int id) { return true; }
    virtual bool addUserListToRelations(int kind, int count, const long long* memberNumbers) { return true; }
    // The facade's states and client version.
    virtual zib::RSPState getRSPState();
    virtual zib::LaunchingState getLaunchingState();
    virtual std::string getVersion();
    virtual bool registerDeviceToken(const char* token) { return true; }
    virtual bool getDeviceUniqueId() { return false; }
};

// The Android variant; its device services are the facade's Java calls.
class MobilePivImplAndroid : public MobilePivImplCommon {
public:
    bool launchMyInfoPage() override { return true; }

    void appDriverPointSpend();
    void AppDriverStart();
    void linkOfferWall();
    void SendCoupon();
    void OpenPhotoAlbum();
    void ClosePhotoAlbum() {}
    void OpenKeyBoardCoupon();
    void OpenKeyBoardNickName();
    void CloseKeyBoard();
    void SendSearchNickname();
    void SetNicknameWithCheck();
    void OpenKeyBoardFindFriend();
    // Opens the diary keyboard on the player's current diary text.
    void OpenKeyBoardMyDiary();
};

class MobilePivVelkinImplCommon {
public:
    virtual ~MobilePivVelkinImplCommon() = default;
    virtual bool getLaunchingServerInfoMap(const char* key) { return false; }
    virtual bool getLaunchingServerInfo(const char* key) { return false; }
    virtual bool getErrorPageUrl(int code, const char* key) { return false; }
    virtual bool getNewMessageCount() { return false; }
    virtual bool getNewNoticeCount() { return false; }
    virtual bool getAchieveInfoList() { return false; }
    virtual bool checkAchieveList(long long memberNumber, const int* ids, int count) { return false; }
    virtual bool getAchieveTotalPoint(long long memberNumber) { return false; }
    virtual bool getRankingInfoList() { return false; }
    virtual bool getRankingScoreList(long long memberNumber, int kind, const int* ids, int count) { return false; }
    virtual bool getRankingTable(int kind, int a, int b, int c) { return false; }
    virtual bool getRankingTable(int id, int kind, int a, int b, int c) { return false; }
    // Sends "cfriends"; the arguments are not used.
    virtual bool getRelations(int kind, int start, int count);
    virtual bool getUserMutualRelation(long long memberNumber) { return false; }
    virtual bool getFriendListPlayedGame(int start, int count) { return false; }
    virtual bool getGameUserData(long long memberNumber, int kind) { return false; }
    virtual bool setGameUserData(const char* data) { return false; }
};

class MobilePivVelkinImplAndroid : public MobilePivVelkinImplCommon {};

class MobilePivVRMImplCommon {
public:
    virtual ~MobilePivVRMImplCommon() = default;
    // Answers at once through the callback with no promotion.
    virtual bool requestPromotion();
    virtual bool getPromotionInfo(void* info) { return false; }
    virtual bool reportImpression() { return false; }
    virtual bool requestSingleGameRewardCompleted() { return false; }
    virtual bool launchPromotion() { return false; }
};

class MobilePivVRMImplAndroid : public MobilePivVRMImplCommon {};
