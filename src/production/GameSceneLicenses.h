// The licence book (child 3 of the shop scene).
#pragma once

#include <string>

#include "ui/PivBaseLayer.h"

class cUICustomScroll;

class GameSceneLicenses : public PivBaseLayer {
public:
    GameSceneLicenses() = default;
    GameSceneLicenses(bool flag, int a, int b);
    // Every licence record, each with its "LicenseNum".
    static engine::Array* getAllLicense();
    static void acquireLicenseWithNum(int index, int level);
    // The "Name" of the licence chosen for learning, "" when none is chosen.
    std::string GetLearnLicenseName();
    void resetAddLicense();
    cUICustomScroll* getM_Scroller();
    void setM_Popup_State(int state);
    // The licence chosen for learning and whether it is learnt for free.
    int getLearnLicenseNum();
    bool getLearnLicenseFree();
    void setPopupOpen(bool open);
    // Set while a learn request is out; the book's learn buttons wait for it.
    void setLearnInProgress(bool on);
};
