// The server's profile of one player, as the profile answer builds it; the friend model keeps the last one.
#pragma once

#include <string>

struct CurrentUserProfile {
    int m_serverID = 0;  // 1004 is the built-in member
    int m_level = 0;
    std::string m_socialID;  // member number
    std::string m_nickName;
    std::string m_picPath;
    int m_age = 0;
    int m_sex = 0;  // 1 male, 0 female
    std::string m_intorSay;
    std::string m_lastPlayDate;  // digits beginning with yymmdd
    int m_friendsCnt = 0;
    int m_followerCnt = 0;  // friend requests
    int m_byfriendCnt = 0;  // mutual friends
    int m_todayCnt = 0;     // visits today
    int m_licenseGrade = 0;
    int m_experience = 0;  // not sent by the server
    bool m_isSocialFriend = false;
};
