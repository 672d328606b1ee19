// The friend model: everything the client knows about other players. The game friends (with recommended players
// and the built-in member "1004"), friend requests, nickname-search results, messenger friends who play and who
// do not, today's invitations and the picture URL of every member seen. Filled from server replies and the
// messenger bridge; nothing is kept on disk.
//
// Records handed to the model are kept for the life of the process: clearing a list forgets its entries but
// leaves the records valid for the screens that may still show them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "social/tFriendInfo.h"

struct CurrentUserProfile;

// The parts of the "friends" reply, each entry's elements as texts.
struct FriendListReply {
    using Entry = std::vector<std::string>;
    std::vector<Entry> friends;  // member, user id, level, _, _, last visit, _, favourite, care day, picture,
                                 // nickname, experience, invite blocked, element 13
    std::vector<std::string> noinvite;
    std::vector<Entry> recommand;    // member, user id, level, picture, nickname
    std::vector<Entry> todayinvite;  // member, invite count
    int totalinvitecnt = 0;
};

class cFriendManager {
public:
    // The built-in member and the official account.
    static constexpr const char* kBuiltInMember = "1004";
    static constexpr int kOfficialUserId = 11;
    // A visit more than this many seconds ago lets the player clean again.
    static constexpr std::int64_t kCleanSeconds = 7200;

    static cFriendManager* sharedFriendManager();
    void Init() {}
    static tFriendInfo* initFriendInfo(tFriendInfo* info);

    // --- filling ---
    void ResetFriendList() { m_friends.clear(); }
    void ResetRequestFriendList() { m_requests.clear(); }
    void ClearSearchFriendList() { m_search.clear(); }
    // Keeps the record; a friend with the same user id already listed keeps its entry (a favourite told it is
    // now a plain friend becomes one).
    void AddMyFriend(tFriendInfo* info);
    void AddRequstFriend(tFriendInfo* info);
    void AddSearchFriendList(tFriendInfo* info);
    void AddTodayInviteFriend(tFriendInfo* info);
    // A messenger friend who plays (or does not): nickname, member number and picture, as the messenger gives them.
    void AddSocialAppFriendList(const std::string& nickname, const std::string& socialId, const std::string& picture);
    void AddSocialNotAppFriendList(const std::string& nickname, const std::string& socialId,
                                   const std::string& picture);
    // Records a member's picture URL (replacing an earlier one of the same member).
    void addPhotoList(const std::string& socialId, const std::string& picturePath);
    void friendlastVisitTimeUpdate(int userID, const std::string& time);
    void messageBlockBySocialID(const std::string& memberNo);
    void socialFriendInviteCountUpdate(const std::string& memberNo, int count);
    void SetInfoProfile(CurrentUserProfile* profile) { m_profile = profile; }
    CurrentUserProfile* GetInfoProfile() const { return m_profile; }
    void delFriendInfoByServerID(int userID);
    void delRequestFriendListByServerID(int userID);
    // The friend list reply, in order: friends, blocked invitations, recommended players, today's invitations.
    void applyFriendListReply(const FriendListReply& reply);
    // Messenger players not yet among the game friends go to the server.
    void serverAddFriendsList();

    // --- lookups ---
    tFriendInfo* GetFriendInfoByMemberNo(const std::string& memberNumber);
    tFriendInfo* GetFriendInfoByMemberNo(std::int64_t memberNumber);
    tFriendInfo* GetFriendInfoByUserID(int userID);
    tFriendInfo* GetFriendInfoByIndex(int index);
    int checkFriendInfoBySocialID(const std::string& memberNo);
    int checkSocialFriendInfoBySocialID(const std::string& memberNo);
    int facebookFriendSearch(const std::string& memberNo) { return checkSocialFriendInfoBySocialID(memberNo); }
    bool getFriendAvailabilityForCare(int userID);
    std::string GetPicturePath(const std::string& memberNo) const;
    std::string GetPicturePath(std::int64_t memberNo) const;
    // Friends of kind 1 or 2, less the built-in member.
    int myFriendCount() const;
    int getFriendsCount() const { return myFriendCount(); }
    std::vector<tFriendInfo*> GetSeverFriendList() const { return m_friends; }
    std::vector<tFriendInfo*> GetRequestFriendList() const { return m_requests; }
    const std::vector<tFriendInfo*>& searchList() const { return m_search; }
    const std::vector<tFriendInfo*>& socialAppList() const { return m_socialApp; }
    const std::vector<tFriendInfo*>& socialNotAppList() const { return m_socialNotApp; }
    const std::vector<tFriendInfo*>& todayInviteList() const { return m_todayInvite; }
    const std::string& GetSocialFriendStringList() const { return m_socialFriendText; }

    // --- views ---
    std::vector<tFriendInfo*> GetGameFriendList() const;
    std::vector<tFriendInfo*> GetBookMarkFriendList() const;
    std::vector<tFriendInfo*> GetRankFriendList() const;
    std::vector<tFriendInfo*> GetSocialRankFriendList() const;
    // The friend window's order: the built-in member, then never visited, then by level and experience.
    void SortFaFriendList();
    void sendGameCenter() {}
    void UpdateFriendViralCleanl() {}

private:
    tFriendInfo* keep(tFriendInfo* info);
    tFriendInfo* newRecord(int kind);

    std::vector<std::unique_ptr<tFriendInfo>> m_records;  // every record ever handed over
    std::vector<tFriendInfo*> m_friends, m_requests, m_socialApp, m_socialNotApp, m_search, m_todayInvite;
    struct Social_Photo_Url {
        std::string memberNo;
        std::string url;
    };
    std::vector<Social_Photo_Url> m_photos;
    std::string m_socialFriendText;
    CurrentUserProfile* m_profile = nullptr;
};

// The friend window's order: true when a goes first.
bool FriendListSortCompare(const tFriendInfo* a, const tFriendInfo* b);
