// Care between friends: the help the player gives in a friend's shop and the balloons that offer it.
#pragma once

class CCareMng {
public:
    static CCareMng* sharedMng();
    // Set once the player has cared for the shop being visited today.
    void setM_isCareDone(bool done);
    // Shows or hides the profile balloons over the characters the care feature tracks.
    void setVisibleProfileBalloon(bool visible);
};
