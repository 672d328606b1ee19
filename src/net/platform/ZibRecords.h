// The records in which the sign-in platform hands its results to the sign-in callback: the player's profile, one
// friend, and the friend list. Plain values, copied by value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zib {

// The platform's sign-in states; the facade keeps them as plain numbers.
using RSPState = int;
using LaunchingState = int;

struct UserProfile {
    std::int32_t values1[4] = {};
    std::uint8_t flags1[6] = {};
    std::string text1, text2;
    bool flag2a = false, flag2b = false;
    std::string text3;
    std::string nickname;  // the only field the profile reader fills
    bool flag3a = false, flag3b = false;
    std::string text5, text6;
    std::int32_t values2[4] = {};
    std::string text7, text8;
    std::int32_t values3[2] = {};
    std::string text9, text10, text11;
};

struct UserInfo {
    std::int64_t memberNumber = 0;
    std::string nickname;
    std::int32_t value1 = 0;
    std::string text2;
    std::int32_t value2 = 0, value3 = 0;
    std::string pictureUrl;  // the friend's third text (at most kPictureBytes - 1 bytes)

    static constexpr std::size_t kPictureBytes = 1024;
};

struct UserList {
    std::int32_t value = 0;
    std::vector<UserInfo> users;
};

}  // namespace zib
