// A mannequin on the shop floor: the outfit the player set on it and what it wears now, and the id of its display
// record on the server.
#pragma once

#include "engine/Engine.h"
#include "map/GameObject.h"

class CMannequin : public GameObject {
public:
    // The outfit the player set: records of "Kind" (1 to 6) and "LicenseNum".
    engine::Array* getSettedList();
    // A new array of what the mannequin wears now, records as above.
    engine::RefPtr<engine::Array> getCurrentList();
    // The server's id of the mannequin's display record; 0 until the server gave one.
    // The outfit chosen for it, as the mannequin panel and the scene fill it.
    engine::Array* getM_userSetting() const;
    // Takes the worn item of that licence off; updateMannequin shows the change.
    void removeThisItem(int licenseNum);
    void updateMannequin();
    // Scores the outfit the player set (true) or what it wears (false), 0 to 100; stores and answers it.
    int CheckCoordiPoint(bool useUserSetting);
    int getM_coordiScore() const;
    void SetPerfectCoordiEffectEnable(bool on);
    int getDisplayId();
    void setDisplayId(int id);
};
