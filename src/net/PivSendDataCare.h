// The care procedures' request builders (cleaning help between friends' shops), in the JSON form.
#pragma once

#include <vector>

class tProfileCareInfo;

class PivSendDataCare {
public:
    // "getcarereward": the user ids of the collected home-care rewards.
    static void callHomeCareReward(const std::vector<tProfileCareInfo*>& rewards);
    // "setcare": a care done in the shop of friendId.
    static void callFriendCare(int friendId, int kind);
    // "getcare" of the friend's shop on screen, and of the player's own.
    static void callFriendCareList();
    static void callHomeCareList();
};
