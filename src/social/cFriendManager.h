// The friend model: the game friends, friend requests, messenger friends and the members' picture paths.
#pragma once

#include <string>

struct tFriendInfo;

class cFriendManager {
public:
    // The friend whose member number is the text, or null.
    tFriendInfo* GetFriendInfoByMemberNo(const std::string& memberNumber);
    static cFriendManager* sharedFriendManager();
    // The member numbers of the messenger friends as one text, joined with ",".
    std::string GetSocialFriendStringList();
    // Empties the lists (the platform session closed).
    void Init();
    // Records a member's picture path so that the photo cache can fetch the picture.
    void addPhotoList(const std::string& socialId, const std::string& picturePath);
    // A messenger friend who plays the game, and one who does not.
    void AddSocialAppFriendList(const std::string& socialId, const std::string& nickname, const std::string& picture);
    void AddSocialNotAppFriendList(const std::string& socialId, const std::string& nickname,
                                   const std::string& picture);
};
