// The receiver of the sign-in platform's results: the platform replies and the facade call its operations, which
// move the title scene on and keep the facade's sign-in state.
#pragma once

#include "net/platform/ZibRecords.h"

class MobilePivCallBack {
public:
    MobilePivCallBack() = default;
    virtual ~MobilePivCallBack() = default;

    // No information (as from the promotion request) clears the promotion flag.
    virtual void requestPromotionRes(const char* context, const char* info);
    virtual void requestSingleGameRewardCompletedRes(const char* context, int result) {}
    virtual void getLaunchingServerInfoMapRes(const char* context, const char* info) {}
    virtual void getErrorPageUrlRes(const char* context, const char* url) {}
    virtual void getNewMessageCountRes(const char* context, int count) {}
    virtual void getNewNoticeCountRes(const char* context, int count) {}
    virtual void getAchieveInfoListRes(const char* context, int result) {}
    virtual void getAchieveTotalPointRes(const char* context, int total);
    virtual void getRankingInfoListRes(const char* context, int result) {}
    virtual void getRankingScoreListRes(const char* context, int result) {}
    virtual void getRankingTableRes(const char* context, int result) {}
    virtual void getRelationsRes(const char* context, zib::UserList list) {}
    virtual void getUserMutualRelationRes(const char* context, int result) {}
    virtual void getFriendListPlayedGameRes(const char* context, zib::UserList list) {}
    virtual void setGameUserDataRes(const char* context, int result) {}
    virtual void getGameUserDataRes(const char* context, const char* data) {}
    virtual void getUserProfileRes(const char* context, zib::UserProfile profile);
    // The service check's result: moves the title scene on by the facade's launching state.
    virtual void initializeRes(const char* context, int result);
    virtual void suspendRes(int status);
    virtual void resumeRes(int status);
    virtual void postRankingScoreRes(int status);
    virtual void unlockAchievementRes(int status) {}
    virtual void addUserListToRelationsRes(int status) {}
    virtual void registerDeviceTokenRes(int status) {}
    virtual void onLogin(const char* text, int value) {}
    virtual void onLoginFailed();
    virtual void beforeLogout();
    virtual void beforeDeviceReset();
    virtual void onMappingOrvanaId();
    virtual void onChangedNickname(const char* nickname);
    // The player's picture changed on the platform: every cached member photo and the player's own are dropped.
    virtual void onChangedPhoto(int kind);
    virtual void onChangedTodaysWord(const char* text) {}
    virtual void onChangedExpose(int a, int b, int c) {}
    virtual void onShow() {}
    virtual void onClose();
};
