// The add-friend screen (child 101 of the shop scene layer).
#pragma once

#include <string>

#include "ui/script/UIBase.h"

class UIFriendAdd : public UIBase {
public:
    // Rebuilds the list of the selected tab.
    void resetDPList();
    void setControlEnable(bool enable);
    bool getControlEnable() const { return m_controlEnable; }
    // The reward of an added friend (type 1 gold, 2 cash, 3 material, 4 action points) in a notice over the screen.
    void setViewAddRewardPopup(int type, int amount);
    // The nickname search has answered: 1 with results, 0 without.
    void onBtnFind(int found);
    // Asks whether to link the account to the game data found for it.
    void socialConnetPopup(const std::string& nickname, const std::string& detail, int level);
    void socialCashRewardPopup();

private:
    bool m_controlEnable = true;
};
