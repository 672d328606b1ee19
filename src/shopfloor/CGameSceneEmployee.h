// The staff panel (child 4 of the shop scene): the clerk list, the friends who may be hired and the NPCs.
#pragma once

#include "ui/PivBaseLayer.h"

class CGameSceneEmployee : public PivBaseLayer {
public:
    enum View : int { kClerks = 0, kFriends = 1, kNpcs = 2 };

    int getM_viewState();
    // The clerk list of the clerk view; its touches are switched with the layer's touch-enable switch.
    engine::Layer* getM_clerkList();
    // The mark set while the panel's question is open.
    void setPopupOpen(bool open);
    // Sends the dismissal of the selected staff member and removes the panel's current view.
    void EmployeeKick();
    void RemoveSpritesFromScene();
    static engine::RefPtr<CGameSceneEmployee> create();
    // The staff list the panel shows, the player's own record first.
    static engine::RefPtr<engine::Array> m_employeeList;
    void showEmployee();
    void RemoveSpritesFromClerk();
    void EmployeeSpritesClerk();
    void ResetEmployeeDpList();
};
