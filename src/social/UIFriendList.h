// The friend list screen (child 100 of the shop scene layer).
#pragma once

#include "ui/script/UIBase.h"

class UIFriendList : public UIBase {
public:
    // Rebuilds the list of the selected tab.
    void resetDPList();
    // The reward of an added friend in a notice over the list.
    void setViewAddRewardPopup(int type, int amount);
};
