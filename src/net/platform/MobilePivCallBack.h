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
    virtual void getAchieveTotalPointRes(const char* context, int total);
    virtual void getRelationsRes(const char* context, zib::UserList list) {}
    virtual void getUserProfileRes(const char* context, zib::UserProfile profile);
    // The service check's result: moves the title scene on by the facade's launching state.
    virtual void initializeRes(const char* context, int result);
    virtual void suspendRes(int status);
    virtual void resumeRes(int status);
    virtual void onLogin(const char* text, int value) {}
    virtual void onLoginFailed();
    virtual void beforeLogout();
    virtual void beforeDeviceReset();
    virtual void onMappingOrvanaId();
    virtual void onChangedNickname(const char* nickname);
    virtual void onClose();
};
