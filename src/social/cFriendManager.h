// The friend model: the game friends, friend requests, messenger friends and the members' picture paths.
#pragma once

#include <string>

struct tFriendInfo;

class cFriendManager {
public:
    // The friend whose member number is the text, or null.
    tFriendInfo* GetFriendInfoByMemberNo(const std::string& memberNumber);
    static cFriendManager* sharedFriendManager();
    // Records a member's picture path so that the photo cache can fetch the picture.
    void addPhotoList(const std::string& socialId, const std::string& picturePath);
};
