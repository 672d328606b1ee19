// The platform facade: the game's way to the publisher's sign-in platform and to the device services of the Java
// part. One static object, reached through PMPManagerAndroid::getInstance().
#pragma once

#include <string>

#include "net/platform/ZibRecords.h"

class MobilePivImplAndroid;
class MobilePivCallBack;

class PMPManager {
public:
    PMPManager() = default;
    virtual ~PMPManager() = default;

    // The sign-in implementation, null before init.
    virtual MobilePivImplAndroid* orvana();
    virtual MobilePivCallBack* callBack();
    // Stores the service check's server information in the player state.
    virtual void setLaunchingServerInfo(const char* info);
    virtual void setLaunchingState(zib::LaunchingState state);
    // The device's identifier from the Java part; empty when none.
    virtual std::string getDeviceID();
};

class PMPManagerAndroid : public PMPManager {
public:
    static PMPManagerAndroid* getInstance();
    // Ends the app through the Java part.
    void processKill();
};
