// The receiver of the sign-in platform's results: the platform replies and the facade call its operations, which
// move the title scene on and keep the facade's sign-in state.
#pragma once

#include "net/platform/ZibRecords.h"

class MobilePivCallBack {
public:
    MobilePivCallBack() = default;
    virtual ~MobilePivCallBack() = default;

    virtual void getRelationsRes(const char* context, zib::UserList list);
    virtual void getUserProfileRes(const char* context, zib::UserProfile profile);
    // The service check's result: moves the title scene on by the facade's launching state.
    virtual void initializeRes(const char* context, int result);
    virtual void onLogin(const char* text, int value);
};
