// The signed-in player's profile: the messenger identity, the game server's profile of the player (server id,
// nickname, picture, level, counters), the push option switches, the limits and rewards of friend invitations and a
// few values that the sign-in flow and some request/reply pairs carry between steps.
//
// Created on first use and never released, so it survives a return to the title scene; the values of an earlier
// sign-in stay until overwritten. The player level that the balance tables are indexed with lives here. Main
// thread only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

class CurrentUserProfile;

class WZUserData {
public:
    static WZUserData* sharedWZUserData();

    WZUserData() = default;
    virtual ~WZUserData() = default;
    WZUserData(const WZUserData&) = delete;
    WZUserData& operator=(const WZUserData&) = delete;

    // One virtual getter and setter per field; setters only store.
    // Nickname on the messenger platform.
    virtual std::string getSocialNickName() { return m_socialNickName; }
    virtual void setSocialNickName(std::string value) { m_socialNickName = std::move(value); }
    virtual std::string getSocialPicPath() { return m_socialPicPath; }
    virtual void setSocialPicPath(std::string value) { m_socialPicPath = std::move(value); }
    // The player's member number on the game server.
    virtual int getServerID() { return m_serverID; }
    virtual void setServerID(int value) { m_serverID = value; }
    virtual std::string getServerNickName() { return m_serverNickName; }
    virtual void setServerNickName(std::string value) { m_serverNickName = std::move(value); }
    virtual std::string getServerPicPath() { return m_serverPicPath; }
    virtual void setServerPicPath(std::string value) { m_serverPicPath = std::move(value); }
    // The player level (1 to 60 in play; 0 before the first sign-in reply).
    virtual int getServerLevel() { return m_serverLevel; }
    virtual void setServerLevel(int value) { m_serverLevel = value; }
    virtual int getServerAge() { return m_serverAge; }
    virtual void setServerAge(int value) { m_serverAge = value; }
    virtual int getServerSex() { return m_serverSex; }
    virtual void setServerSex(int value) { m_serverSex = value; }
    virtual std::string getServerIntorSay() { return m_serverIntorSay; }
    virtual void setServerIntorSay(std::string value) { m_serverIntorSay = std::move(value); }
    virtual std::string getServerLastPlayDate() { return m_serverLastPlayDate; }
    virtual void setServerLastPlayDate(std::string value) { m_serverLastPlayDate = std::move(value); }
    virtual int getServerFriendsCnt() { return m_serverFriendsCnt; }
    virtual void setServerFriendsCnt(int value) { m_serverFriendsCnt = value; }
    virtual int getServerFollowerCnt() { return m_serverFollowerCnt; }
    virtual void setServerFollowerCnt(int value) { m_serverFollowerCnt = value; }
    virtual int getServerByfriendCnt() { return m_serverByfriendCnt; }
    virtual void setServerByfriendCnt(int value) { m_serverByfriendCnt = value; }
    virtual int getServerTodayCnt() { return m_serverTodayCnt; }
    virtual void setServerTodayCnt(int value) { m_serverTodayCnt = value; }
    virtual int getServerLicenseGrade() { return m_serverLicenseGrade; }
    virtual void setServerLicenseGrade(int value) { m_serverLicenseGrade = value; }
    virtual int getServerExperience() { return m_serverExperience; }
    virtual void setServerExperience(int value) { m_serverExperience = value; }
    // The nickname typed in the Java keyboard.
    virtual std::string getTempNickName() { return m_tempNickName; }
    virtual void setTempNickName(std::string value) { m_tempNickName = std::move(value); }
    // The social id reported before sign-in completes.
    virtual std::string getTempSocialID() { return m_tempSocialID; }
    virtual void setTempSocialID(std::string value) { m_tempSocialID = std::move(value); }
    // The player plays as a guest (no messenger account).
    virtual bool getGeustPlay() { return m_geustPlay; }
    virtual void setGeustPlay(bool value) { m_geustPlay = value; }
    virtual std::string getPushToken() { return m_pushToken; }
    virtual void setPushToken(std::string value) { m_pushToken = std::move(value); }
    // Push option switches one to four.
    virtual int getOptionOne() { return m_optionOne; }
    virtual void setOptionOne(int value) { m_optionOne = value; }
    virtual int getOptionTwo() { return m_optionTwo; }
    virtual void setOptionTwo(int value) { m_optionTwo = value; }
    virtual int getOptionThree() { return m_optionThree; }
    virtual void setOptionThree(int value) { m_optionThree = value; }
    virtual int getOptionFour() { return m_optionFour; }
    virtual void setOptionFour(int value) { m_optionFour = value; }
    // Friend invitations: counts, limits and bonuses.
    virtual int getTodayInvitePersonCount() { return m_todayInvitePersonCount; }
    virtual void setTodayInvitePersonCount(int value) { m_todayInvitePersonCount = value; }
    virtual int getLimitMessage() { return m_limitMessage; }
    virtual void setLimitMessage(int value) { m_limitMessage = value; }
    virtual int getLimitInvitePersonCount() { return m_limitInvitePersonCount; }
    virtual void setLimitInvitePersonCount(int value) { m_limitInvitePersonCount = value; }
    virtual int getAllInviteSuccessPersonCount() { return m_allInviteSuccessPersonCount; }
    virtual void setAllInviteSuccessPersonCount(int value) { m_allInviteSuccessPersonCount = value; }
    virtual int getInviteGoldBonusValue() { return m_inviteGoldBonusValue; }
    virtual void setInviteGoldBonusValue(int value) { m_inviteGoldBonusValue = value; }
    virtual int getInviteCashBonusValue() { return m_inviteCashBonusValue; }
    virtual void setInviteCashBonusValue(int value) { m_inviteCashBonusValue = value; }
    virtual int getInviteExpBonusValue() { return m_inviteExpBonusValue; }
    virtual void setInviteExpBonusValue(int value) { m_inviteExpBonusValue = value; }
    virtual int getInviteAPBonusValue() { return m_inviteAPBonusValue; }
    virtual void setInviteAPBonusValue(int value) { m_inviteAPBonusValue = value; }
    virtual int getInviteSuccessBonusValue() { return m_inviteSuccessBonusValue; }
    virtual void setInviteSuccessBonusValue(int value) { m_inviteSuccessBonusValue = value; }
    // The three steps of the friend-count reward: friends needed and reward value.
    virtual int getStepOneFriendCount() { return m_stepOneFriendCount; }
    virtual void setStepOneFriendCount(int value) { m_stepOneFriendCount = value; }
    virtual int getStepOneFriendBonusValue() { return m_stepOneFriendBonusValue; }
    virtual void setStepOneFriendBonusValue(int value) { m_stepOneFriendBonusValue = value; }
    virtual int getStepTwoFriendCount() { return m_stepTwoFriendCount; }
    virtual void setStepTwoFriendCount(int value) { m_stepTwoFriendCount = value; }
    virtual int getStepTwoFriendBonusValue() { return m_stepTwoFriendBonusValue; }
    virtual void setStepTwoFriendBonusValue(int value) { m_stepTwoFriendBonusValue = value; }
    virtual int getStepThreeFriendCount() { return m_stepThreeFriendCount; }
    virtual void setStepThreeFriendCount(int value) { m_stepThreeFriendCount = value; }
    virtual int getStepThreeFriendBonusValue() { return m_stepThreeFriendBonusValue; }
    virtual void setStepThreeFriendBonusValue(int value) { m_stepThreeFriendBonusValue = value; }
    // The same for friends of the second social network.
    virtual int getStepOneFBFriendCount() { return m_stepOneFBFriendCount; }
    virtual void setStepOneFBFriendCount(int value) { m_stepOneFBFriendCount = value; }
    virtual int getStepOneFBFriendBonusValue() { return m_stepOneFBFriendBonusValue; }
    virtual void setStepOneFBFriendBonusValue(int value) { m_stepOneFBFriendBonusValue = value; }
    virtual int getStepTwoFBFriendCount() { return m_stepTwoFBFriendCount; }
    virtual void setStepTwoFBFriendCount(int value) { m_stepTwoFBFriendCount = value; }
    virtual int getStepTwoFBFriendBonusValue() { return m_stepTwoFBFriendBonusValue; }
    virtual void setStepTwoFBFriendBonusValue(int value) { m_stepTwoFBFriendBonusValue = value; }
    virtual int getStepThreeFBFriendCount() { return m_stepThreeFBFriendCount; }
    virtual void setStepThreeFBFriendCount(int value) { m_stepThreeFBFriendCount = value; }
    virtual int getStepThreeFBFriendBonusValue() { return m_stepThreeFBFriendBonusValue; }
    virtual void setStepThreeFBFriendBonusValue(int value) { m_stepThreeFBFriendBonusValue = value; }
    // Whether each reward step was taken.
    virtual int getStepOneFriendBonus() { return m_stepOneFriendBonus; }
    virtual void setStepOneFriendBonus(int value) { m_stepOneFriendBonus = value; }
    virtual int getStepTwoFriendBonus() { return m_stepTwoFriendBonus; }
    virtual void setStepTwoFriendBonus(int value) { m_stepTwoFriendBonus = value; }
    virtual int getStepThreeFriendBonus() { return m_stepThreeFriendBonus; }
    virtual void setStepThreeFriendBonus(int value) { m_stepThreeFriendBonus = value; }
    virtual int getStepOneFBFriendBonus() { return m_stepOneFBFriendBonus; }
    virtual void setStepOneFBFriendBonus(int value) { m_stepOneFBFriendBonus = value; }
    virtual int getStepTwoFBFriendBonus() { return m_stepTwoFBFriendBonus; }
    virtual void setStepTwoFBFriendBonus(int value) { m_stepTwoFBFriendBonus = value; }
    virtual int getStepThreeFBFriendBonus() { return m_stepThreeFBFriendBonus; }
    virtual void setStepThreeFBFriendBonus(int value) { m_stepThreeFBFriendBonus = value; }
    // A value carried from a request to its reply.
    virtual int getTempDataWZ() { return m_tempDataWZ; }
    virtual void setTempDataWZ(int value) { m_tempDataWZ = value; }
    // Tutorial switch.
    virtual bool getTutorialValue() { return m_tutorialValue; }
    virtual void setTutorialValue(bool value) { m_tutorialValue = value; }

    // The social id; setting it also stores the user default "client_user_social_id".
    std::string getSocialID() const { return m_socialID; }
    void setSocialID(std::string id);

    // Copies a server profile through the setters and registers the player's own picture with the friends.
    void SetUserInfoData(const CurrentUserProfile& profile);

    // The text shortened for a label: at most about `count` columns, a three-byte character counting as two,
    // followed by "...". The cut never falls inside a UTF-8 character.
    static std::string cutHangle(std::string text, int count);

    // The longest nickname in bytes: what a label holds.
    static constexpr std::size_t kMaxNicknameBytes = 255;
    // True when a nickname the player typed reaches the server as typed: not empty, at most kMaxNicknameBytes, and
    // without the separators of a request's pairs ("&", "=") or control characters. The request bodies do not
    // escape their values, so any other name is refused where it is entered.
    static bool isNicknameForTheWire(std::string_view name);

private:
    std::string m_socialNickName;
    std::string m_socialPicPath;
    int m_serverID = 0;
    std::string m_serverNickName;
    std::string m_serverPicPath;
    int m_serverLevel = 0;
    int m_serverAge = 0;
    int m_serverSex = 0;
    std::string m_serverIntorSay;
    std::string m_serverLastPlayDate;
    int m_serverFriendsCnt = 0;
    int m_serverFollowerCnt = 0;
    int m_serverByfriendCnt = 0;
    int m_serverTodayCnt = 0;
    int m_serverLicenseGrade = 0;
    int m_serverExperience = 0;
    std::string m_tempNickName;
    std::string m_tempSocialID;
    bool m_geustPlay = false;
    std::string m_pushToken;
    int m_optionOne = 0;
    int m_optionTwo = 0;
    int m_optionThree = 0;
    int m_optionFour = 0;
    int m_todayInvitePersonCount = 0;
    int m_limitMessage = 0;
    int m_limitInvitePersonCount = 0;
    int m_allInviteSuccessPersonCount = 0;
    int m_inviteGoldBonusValue = 0;
    int m_inviteCashBonusValue = 0;
    int m_inviteExpBonusValue = 0;
    int m_inviteAPBonusValue = 0;
    int m_inviteSuccessBonusValue = 0;
    int m_stepOneFriendCount = 0;
    int m_stepOneFriendBonusValue = 0;
    int m_stepTwoFriendCount = 0;
    int m_stepTwoFriendBonusValue = 0;
    int m_stepThreeFriendCount = 0;
    int m_stepThreeFriendBonusValue = 0;
    int m_stepOneFBFriendCount = 0;
    int m_stepOneFBFriendBonusValue = 0;
    int m_stepTwoFBFriendCount = 0;
    int m_stepTwoFBFriendBonusValue = 0;
    int m_stepThreeFBFriendCount = 0;
    int m_stepThreeFBFriendBonusValue = 0;
    int m_stepOneFriendBonus = 0;
    int m_stepTwoFriendBonus = 0;
    int m_stepThreeFriendBonus = 0;
    int m_stepOneFBFriendBonus = 0;
    int m_stepTwoFBFriendBonus = 0;
    int m_stepThreeFBFriendBonus = 0;
    int m_tempDataWZ = 0;
    bool m_tutorialValue = true;
    std::string m_socialID;
};
