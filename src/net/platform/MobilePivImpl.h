// The sign-in implementations behind the platform facade. The sign-in one writes the JSON sign-in requests and
// answers the facade's questions about the signed-in member; the social one writes the friend-list request; the
// promotion one has nothing to offer here.
#pragma once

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
    // Writes the platform's login ticket into the buffer of `size` bytes; this implementation has none and writes
    // nothing.
    virtual bool getTicket(char* buffer, int size) { return false; }
    virtual bool launchMyInfoPage() { return true; }
};

class MobilePivImplAndroid : public MobilePivImplCommon {
public:
    bool launchMyInfoPage() override { return true; }
    // Forwarded to the platform facade.
    void OpenKeyBoardNickName();
    void OpenPhotoAlbum();
};

class MobilePivVelkinImplCommon {
public:
    virtual ~MobilePivVelkinImplCommon() = default;
    // Sends "cfriends"; the arguments are not used.
    virtual bool getRelations(int kind, int start, int count);
};

class MobilePivVelkinImplAndroid : public MobilePivVelkinImplCommon {};

class MobilePivVRMImplCommon {
public:
    virtual ~MobilePivVRMImplCommon() = default;
    // Answers at once through the callback with no promotion.
    virtual bool requestPromotion();
};

class MobilePivVRMImplAndroid : public MobilePivVRMImplCommon {};
