// The server's profile of a player, as the user-profile reply builds it.
#pragma once

#include <string>

struct CurrentUserProfile {
    int serverId = 0;
    std::string socialId;
    std::string nickname;
    std::string picturePath;
    int age = 0;
    int sex = 0;
    std::string introduction;
    int level = 0;
    std::string lastPlayDate;
    int friendCount = 0;
    int followerCount = 0;
    int byFriendCount = 0;
    int todayCount = 0;
    int licenseGrade = 0;
    int experience = 0;
};
