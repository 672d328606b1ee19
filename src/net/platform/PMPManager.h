// The platform facade: the game's way to the publisher's sign-in platform and to the device services of the Java
// part. One static object, reached through PMPManagerAndroid::getInstance().
#pragma once

#include <string>

#include "net/platform/ZibRecords.h"

class MobilePivImplAndroid;
class MobilePivCallBack;
class MenuScene;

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

    // Sets the facade up for the title scene, which receives the sign-in results.
    virtual void init(MenuScene* titleScene);
    virtual MenuScene* getMenuScene();
    virtual void setMenuScene(MenuScene* titleScene);
    virtual void openUrl(const std::string& url);
};

class PMPManagerAndroid : public PMPManager {
public:
    static PMPManagerAndroid* getInstance();
    // Ends the app through the Java part.
    void processKill();
    // The app's version text, such as "1.0.0".
    std::string getClientVersion();
};
