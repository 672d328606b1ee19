// The add-friend screen (child 101 of the shop scene layer).
#pragma once

#include "ui/script/UIBase.h"

class UIFriendAdd : public UIBase {
public:
    // Rebuilds the list of the selected tab.
    void resetDPList();
    void setControlEnable(bool enable);
};
