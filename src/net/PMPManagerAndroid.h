// The platform facade: the game's way to the publisher's sign-in platform and to the device services of the Java
// part. One static object, reached through PMPManagerAndroid::getInstance(). It keeps the sign-in state (the RSP
// state and the launching state), the game id, the client version and the player's diary text.
#pragma once

#include <memory>
#include <string>

#include "net/platform/ZibRecords.h"

class MobilePivImplAndroid;
class MobilePivVelkinImplAndroid;
class MobilePivVRMImplAndroid;
class MobilePivCallBack;
class MenuScene;

class PMPManager {
public:
    PMPManager();
    virtual ~PMPManager();

    // Makes the implementations and the callback anew, keeps the title scene and takes the device id.
    virtual void init(MenuScene* titleScene);
    virtual MobilePivImplAndroid* orvana() { return m_signIn.get(); }
    virtual MobilePivVelkinImplAndroid* orvanaVelkin() { return m_social.get(); }
    virtual MobilePivVRMImplAndroid* orvanaVRM() { return m_promotion.get(); }
    virtual MenuScene* getMenuScene() { return m_titleScene; }
    virtual void setMenuScene(MenuScene* scene) { m_titleScene = scene; }
    virtual MobilePivCallBack* callBack() { return m_callBack.get(); }

    virtual void launchPivoraTown() {}
    virtual void showMyInfoPage();
    virtual void login();
    virtual void showMission() {}
    virtual void showRanking() {}
    virtual void showFriendList() {}
    virtual void showAddFriend() {}
    virtual void showCSCenter() {}
    virtual void showFriendPage(long long memberNumber) {}
    virtual void showNotice() {}
    virtual void showPromotion() {}
    virtual void reqFriendList();
    virtual void reqMyMissionPoint() {}
    virtual void reqAchieveInfoList() {}
    virtual void reqCheckAchievieList() {}
    virtual void reqPromotion();
    virtual void getPromotionInfo(int flag) {}
    virtual void getLaunchingServerInfo() {}
    virtual void checkUpdatePromotion() {}
    // Stores the service check's server information in the player state.
    virtual void setLaunchingServerInfo(const char* info);
    // The control flag: set for RSP states 1, 2 and 4 while a sign-in implementation exists.
    virtual void updateControlStatus();
    virtual zib::RSPState getRSPState() { return m_rspState; }
    virtual zib::LaunchingState getLaunchingState() { return m_launchingState; }
    virtual void setRSPState(zib::RSPState state) { m_rspState = state; }
    virtual void setLaunchingState(zib::LaunchingState state) { m_launchingState = state; }
    virtual bool checkMemberNo() { return true; }

    // Device services; the base has none of them (false, or an empty text).
    virtual void openUrl(const char* url) {}
    virtual void openEventUrl(const char* url, bool flag) {}
    virtual std::string getModel() { return {}; }
    virtual std::string getStoreVersion() { return {}; }
    virtual bool inGameOK() { return false; }
    virtual std::string getGCMRegistrationId() { return {}; }
    virtual std::string getAndroidVersion() { return {}; }
    // The device's raw identifier from the Java part; empty when none.
    virtual std::string getDeviceID() { return {}; }
    virtual bool isWifiConnect() { return false; }
    virtual bool sendMessage(int kind) { return false; }
    virtual void singleMediaScanner(const char* path) {}

    void release();
    // The diary text typed in the Java part: kept, and handed to the friend-profile panel when it is open.
    void setMyDiaryMent(const std::string& text);
    std::string getMyDiaryMent() const { return m_diaryText; }

    // Which text the keyboard is typing for (the nickname popup sets it while it waits for a name).
    int getKeyboardValue() const { return m_keyboardValue; }
    void setKeyboardValue(int value) { m_keyboardValue = value; }
    bool getControlFlag() const { return m_controlFlag; }
    bool getReturnToTitle() const { return m_returnToTitle; }
    void setReturnToTitle(bool on) { m_returnToTitle = on; }
    void setClosePending(bool on) { m_closePending = on; }
    void setAchieveTotal(int total) { m_achieveTotal = total; }
    bool getPromotionFlag() const { return m_promotionFlag; }
    void setPromotionFlag(bool on) { m_promotionFlag = on; }
    const std::string& getGameId() const { return m_gameId; }
    const std::string& getClientVersionText() const { return m_clientVersion; }

private:
    std::unique_ptr<MobilePivImplAndroid> m_signIn;
    std::unique_ptr<MobilePivVelkinImplAndroid> m_social;
    std::unique_ptr<MobilePivVRMImplAndroid> m_promotion;
    MenuScene* m_titleScene = nullptr;
    std::unique_ptr<MobilePivCallBack> m_callBack;
    zib::RSPState m_rspState = 0;
    zib::LaunchingState m_launchingState = 0;
    int m_keyboardValue = 0;
    std::string m_diaryText;
    bool m_returnToTitle = false;
    bool m_controlFlag = false;
    bool m_closePending = false;
    int m_achieveTotal = 0;
    bool m_promotionFlag = false;
    std::string m_gameId;
    std::string m_clientVersion;
};

// The Android variant: every device service is a call of the Java object that registered itself.
class PMPManagerAndroid : public PMPManager {
public:
    static PMPManagerAndroid* getInstance();
    bool isInit() { return orvana() != nullptr; }

    void openUrl(const char* url) override;
    void openEventUrl(const char* url, bool flag) override;
    std::string getModel() override { return "test"; }
    std::string getStoreVersion() override;
    bool inGameOK() override;
    std::string getGCMRegistrationId() override;
    std::string getAndroidVersion() override;
    std::string getDeviceID() override;
    bool isWifiConnect() override;

    void SendSearchNickname();
    void SetNicknameWithCheck();
    void OpenKeyBoardMyDiary(const std::string& text);
    // Ends the app through the Java part.
    void processKill();
    void CloseKeyBoard();
    void ShowKeyBoard() {}
    std::string getClientVersion();
    void OpenPhotoAlbum();
    void fiveRocksLevel(int level);
    void fiveRocksFcount(int count);
    void fiveRocksEvent(const std::string& category, const std::string& name, const std::string& detail, int value);
    // Reports a text to the analytics cohort variable `index`.
    void cohortVariable(int index, const std::string& text);
    // Shows the platform's placement content; false when there is none.
    bool fivePlacementContent();
    void AppDriverStart();
    void appDriverPointSpend();
    void linkOfferWall();
    void chirpaSetNickName();
    void OpenKeyBoardNickName();
    void OpenKeyBoardFindFriend();
    void SendCouponNum();
    void OpenKeyBoardCoupon();
    void aPromotionLink();
    // The picture chosen in the photo album, handed to the profile panel when it is open.
    void SendPhotoAlbum(const std::string& path);
};
