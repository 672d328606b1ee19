// The members' photos: downloads them (at most three at a time) and keeps the paths of the pictures it has.
#pragma once

#include <cstdint>

class UserPhotoManager {
public:
    // The one manager, made on first use.
    static UserPhotoManager* sharedUserPhotoManager();
    // Forgets the cached picture of the member, so that it is fetched again.
    void removeCache(std::int64_t memberNumber);
};
