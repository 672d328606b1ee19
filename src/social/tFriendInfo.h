// One record of the friend model: a game friend, a friend request, a search result or a messenger friend.
#pragma once

#include <string>

// What a friend record stands for.
namespace FriendKind {
inline constexpr int Friend = 1;
inline constexpr int Favourite = 2;
inline constexpr int Recommended = 3;
inline constexpr int Request = 4;
inline constexpr int SearchResult = 5;
inline constexpr int MessengerPlayer = 11;
inline constexpr int MessengerNonPlayer = 12;
}  // namespace FriendKind

struct tFriendInfo {
    std::string m_socialNickName = "0";  // messenger lists only
    std::string m_memberNo = "0";        // decimal 64-bit social id; "1004" is the built-in member
    std::string m_socialPicURL = "0";    // messenger lists only
    std::string m_nickName = "0";
    std::string m_picURL = "0";
    int m_userID = 0;
    int m_level = 0;
    int m_exp = 0;
    int m_gender = 0;                // 0 female
    bool m_isCleanTime = false;      // more than two hours since the player's last visit
    bool m_isCareAvailable = false;  // care may be given today
    bool m_isVisitReward = false;    // a first visit today still earns the reward
    bool m_isInviteBlocked = false;  // refuses invitation messages
    bool m_isFavorite = false;
    bool m_isBoth = false;
    bool m_isSocialFriend = false;      // also a messenger friend who plays
    std::string m_lastVisitTime = "0";  // yymmddhhmmss, "0" for never
    int m_inviteCount = 0;
    int m_kind = 0;
};
