// One other player as the friend model knows them: a game friend, a recommended player, a friend request, a
// search result or a messenger friend. A plain record; cFriendManager::initFriendInfo resets it before use, and a
// record handed to the manager stays valid for the life of the process.
#pragma once

#include <string>

// What a record stands for, and so which of the manager's lists keeps it.
namespace FriendKind {
inline constexpr int Friend = 1;
inline constexpr int Favourite = 2;
inline constexpr int Recommended = 3;
inline constexpr int Request = 4;  // asked the player to become a friend
inline constexpr int SearchResult = 5;
inline constexpr int MessengerPlayer = 11;     // a messenger friend who plays the game
inline constexpr int MessengerNonPlayer = 12;  // a messenger friend who does not
}  // namespace FriendKind

struct tFriendInfo {
    std::string m_socialNickName;  // on the messenger platform (messenger lists only)
    std::string m_memberNo;        // decimal text of the 64-bit social id; "1004" is the built-in member
    std::string m_socialPicURL;    // on the messenger platform (messenger lists only)
    std::string m_nickName;        // in the game
    std::string m_picURL;          // in the game
    int m_userID = 0;              // on the game server; 11 is the official account
    int m_level = 0;               // shop level
    int m_exp = 0;                 // experience points
    int m_gender = 0;              // 0 female, other values male
    bool m_isCleanTime = false;    // more than 7200 s since the player's last visit to this shop
    bool m_isCareAvailable = false;
    bool m_isVisitReward = false;  // a first visit today still earns the visit reward
    bool m_isInviteBlocked = false;
    bool m_isFavorite = false;
    bool m_isBoth = false;
    bool m_isSocialFriend = false;  // also among the messenger friends who play
    std::string m_lastVisitTime;    // yymmddhhmmss of the player's last visit, "0" for never
    int m_inviteCount = 0;
    int m_kind = 0;  // FriendKind
};
