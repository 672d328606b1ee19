// The messenger bridge: static methods of the Java class com/pivora/Glimora/SocialJniMgr, through which the game
// signs in to the messenger, reads its friends and sends invitations.
#pragma once

#include <string>

class WZSocialAOS {
public:
    static constexpr const char* kJavaClass = "com/pivora/Glimora/SocialJniMgr";

    bool socialLogInChk();
    void socialLogIn();
    void socialLogOut();
    void socialGetLocalUser();
    void socialGetFrienList();
    void socialSendMessage(const std::string& receiver, const std::string& text);
    void socialSendInviteMessage(const std::string& receiver);
    void socialStorySendPost(const std::string& text);
    void socialLikesChk();
};

class WZSocialMain {
public:
    static WZSocialMain* sharedWZSocialMain();

    bool socialLogInChk() { return m_bridge.socialLogInChk(); }
    void socialLogIn() { m_bridge.socialLogIn(); }
    void socialLogOut() { m_bridge.socialLogOut(); }
    void socialGetLocalUser() { m_bridge.socialGetLocalUser(); }
    void socialGetFrienList() { m_bridge.socialGetFrienList(); }
    void socialSendMessage(const std::string& receiver, const std::string& text) {
        m_bridge.socialSendMessage(receiver, text);
    }
    void socialSendInviteMessage(const std::string& receiver) { m_bridge.socialSendInviteMessage(receiver); }
    void socialStorySendPost(const std::string& text) { m_bridge.socialStorySendPost(text); }
    void socialLikesChk() { m_bridge.socialLikesChk(); }
    void savePhotoToAlbum(const std::string& path) {}
    void gameCentetLeaderBoard(const std::string& a, int b) {}
    void gameCentetAchievements(const std::string& a, int b) {}

private:
    WZSocialAOS m_bridge;
};
