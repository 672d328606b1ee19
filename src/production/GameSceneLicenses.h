// The licence book (child 3 of the shop scene), and the class data that the rest of the game reads without a
// book: the licence table in play, the owned licences, the per-licence copies and the outfit scores.
//
// The table in play is the catalogue itself: every list of the game holds the very same record objects, so the
// marks written here ("Acquired", "LcLevel", "AP") are seen everywhere at once.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/PivBaseLayer.h"

class cUICustomScroll;

class GameSceneLicenses : public PivBaseLayer {
public:
    // --- the licence table in play ---
    // Takes the catalogue into play at sign-in: every licence not owned, "MakeTime" "100", "AP" computed.
    static void setVariable();
    // The per-licence copies (one new record per licence, indexed by licence number), built once per process.
    static engine::Array* getAllLicense();
    // The licence table in play; the catalogue itself until setVariable has run.
    static engine::Array* _LICENSEARR();
    // Set when the book is opened from the collection icon, so that it opens on its first tab.
    static inline bool bClicked_Tab = false;
    // The owned licences: the catalogue records themselves, in the server's order, later ones appended.
    static engine::Array* getMyOwnLicense();
    // The shop scene hands over the list it keeps.
    static void setMyOwnLicense(engine::Array* owned);
    static bool isAcquireLicense(int licence);
    // Marks a licence owned at a level and brings its owned entry in step. A number outside the table marks
    // nothing.
    static void acquireLicenseWithNum(int licence, int level);
    static void cbLicenseUpEffectWithCd(int licence, int level);
    // The answer to the licence list: [licence, level] pairs. Rebuilds the owned list in that order (negative
    // numbers and numbers outside the table skipped) and marks each.
    static void setOwnLicenseList(const std::vector<std::pair<int, int>>& pairs);
    static bool checkThisLevelLicenseWithLevel(int level);
    static engine::RefPtr<engine::Array> getThisLevelLicenseWithLeve(int level);
    static engine::RefPtr<engine::Array> getFreeLicenseWithlcd(int licence);
    // Forgets the table in play, the owned list and the copies (a new catalogue is about to be taken into play).
    static void allLicenseRelese();
    // The action points one sewing job costs: "EXP" / 5 times the factor of "Kind", in single precision, as
    // "%f" text. Kinds other than 1-5 cost nothing.
    static std::string apCostText(int kind, int exp);

    // --- outfit scores (pieces given as licence-number texts) ---
    // How well the pieces form one style set, 0 to 100; with itOnly only IT pieces score.
    static int getManequinDpScoreWithArray(engine::Array* items, bool itOnly);
    // The "Kind" texts of the IT pieces of the dominant IT pair; null without pieces, empty without IT pieces.
    static engine::RefPtr<engine::Array> getManequinITSetWithArray(engine::Array* items);

private:
    // The table in play, the owned list and the per-licence copies.
    static engine::RefPtr<engine::Array> m_allLicense;
    static engine::RefPtr<engine::Array> m_myOwnLicenseRef;
    static engine::RefPtr<engine::Array> m_allLicenseInPart;

public:
    // --- the book panel ---
    GameSceneLicenses() = default;
    // Opened from the tutorial or the HUD, on a tab and list index.
    GameSceneLicenses(bool fromTutorial, int tab, int index);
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
    // Scrolls the book's list to the licence, as the received orders do for one the player has not learned.
    void setDPStartedByIndex(int licence);
};
