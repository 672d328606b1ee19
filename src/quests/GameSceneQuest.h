// The window of one live quest (child 91 of the shop scene): its conditions, their progress and the reward.
#pragma once

#include "ui/script/UIBase.h"

class GameSceneQuest : public UIBase {
public:
    // The quest slot shown, 1 to 21.
    int getM_nSlot();
};
