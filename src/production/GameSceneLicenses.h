// The licence book (child 3 of the shop scene), and the class data that the rest of the game reads without a
// book: the licence table in play, the owned licences, the per-licence copies and the outfit scores.
//
// The table in play is the catalogue itself: every list of the game holds the very same record objects, so the
// marks written here ("Acquired", "LcLevel", "AP") are seen everywhere at once.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <functional>

#include "production/LicenseBookViews.h"
#include "ui/PivBaseLayer.h"
#include "ui/TakesTouches.h"

class cUICustomScroll;
class cUIButtonAction;
class cPivSprite;
class GameScene;
class CPannelLicenseDP;
struct SmyMtrl;

class GameSceneLicenses : public ui::TakesTouches<PivBaseLayer> {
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
    // Which of the book's own popups is up.
    enum PopupSub : int {
        kPopupNone = 0,
        kPopupLearn = 1,
        kPopupQuestion = 2,  // the learn confirmation or a purchase-failed question
        kPopupLevelUp = 3,
        kPopupLevelMax = 4,
        kPopupMtrlBuy = 5,  // the material-buy popup, or its purchase waiting for the server
        kPopupCharge = 6,
        kPopupBonus = 7,
    };
    // What a cell's action button does.
    enum ButtonKind : int { kBtnLearn = 0, kBtnLevelUp = 1, kBtnIt = 2, kBtnBonus = 3 };

    GameSceneLicenses();
    // Opened in free mode (the level-up bonus choice) or not, on a start index or, with focus, on a licence.
    // `keepFocus`: the list does not jump to the player's level once built, and in focus mode starts at the
    // focused licence instead (the received orders open the book so on a licence the player has not learned).
    GameSceneLicenses(bool free, int start, bool focus, bool keepFocus = false);
    ~GameSceneLicenses() override;
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchMoved(engine::Touch*, engine::TouchEvent*) override {}
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void BackToGamePlay() override;

    // The "Name" of the licence chosen for learning, "" when none is chosen.
    std::string GetLearnLicenseName();
    // Forgets the pending learn; a confirmation that was up (sub-state 2) is gone too.
    void resetAddLicense();
    cUICustomScroll* getM_Scroller();
    void setM_Popup_State(int state);
    int getM_Popup_State() const { return m_Popup_State; }
    // The licence chosen for learning and whether it is learnt for free.
    int getLearnLicenseNum();
    bool getLearnLicenseFree();
    void setPopupOpen(bool open);
    // Set while a learn request is out; the book's learn buttons wait for it.
    void setLearnInProgress(bool on);
    bool getM_AddLicenseFree() const { return m_AddLicenseFree; }
    void setFocusLicenseNum(int licence) { m_focusLicense = licence; }
    // The answers of the server.
    void addLicense(int exp, bool levelled);
    void LicenseLevelUp(int exp, int newLicence, bool reachedMax, bool levelled);
    // A refused level-up: the cell buttons work again.
    void levelUpRefused();
    void ShowChargePopup(bool cash);
    void MtrlBuySuccess();
    void MtrlBuyFailed(bool cash);
    // A refused purchase that asks nothing: the book is usable again.
    void purchaseRefused();

    // Scrolls the book's list to the licence, as the received orders do for one the player has not learned.
    void setDPStartedByIndex(int index);

    // The book's taps, as the touch handlers and the poll route them.
    void onTouchLearn(CPannelLicenseDP* cell, int index);
    void setAddLicense(int licence, bool free);
    void onBtnPiv();
    void onBtnBuy();
    void onBtnCancel();

    // The popups.
    void GenerateSpritesPopup_Learn(int licence, int exp);
    void GenerateSpritesPopup_Bonus(int licence);
    void GenerateSpritesPopup_LevelUp(int licence, int exp);
    void GenerateSpritesPopup_LevelMax(int itLicence, int exp, int price, int itExp);
    void GenerateSpritesPopup_MtrlBuy(int licence);
    void RemoveSpritesFromPopup();
    void sortMtrlItem();
    static void addBuyBucket(SmyMtrl* material);

    // What the book shows, for those who look at it.
    LicenseBookViews& views() { return m_views; }
    engine::Array* currentView() const { return m_views.viewList(m_views.view()); }
    bool isReady() const { return m_ready; }
    bool isTouchLocked() const { return m_touchLock; }
    engine::Node* popupFrame() const { return m_popupFrame.get(); }
    const std::vector<engine::RefPtr<cUIButtonAction>>& popupButtons() const { return m_popupButtons; }

    // Two list operations that no screen of the book uses. The first copies the current view's entries from `from`
    // on into the scratch list, four at the most, adds how many it copied to the scratch counter and returns the
    // counter; the second makes the licence icon of each record of `records` and collects them in `icons` (an IT
    // licence not owned gets a hidden icon).
    int getCurrentLicenseNum(int from);
    static void getLicenseIconWithArray(engine::Array* records, engine::Array* icons);
    engine::Array* scratchList() const { return m_scratchList.get(); }
    cUIButtonAction* closeButton() const { return m_close.get(); }
    CPannelLicenseDP* cellAt(int index) const;
    int cellCount() const;
    engine::Array* heldMaterialRecords() const { return m_heldMaterials.get(); }
    // The digit images of an experience figure: one per digit, most significant first.
    static std::vector<std::string> expDigitImages(int exp);

    // The gold and cash labels of the book.
    void LabelTTFWithGold();
    void LabelTTFWithCash();
    void RemoveSpritesFromTutorial();

private:
    void initWithScene();
    void showLicenses();
    void GenerateSprites();
    void GenerateSpritesLevelUPBonus();
    void FinishMainPopupAction();
    void ResetDPList();
    void setLicense();
    void loopCheckTouched(float dt);
    void selectCategory(int category);
    void toggleSelector();
    void openPopupFrame(const char* startLog, int sub, bool small);
    void addExpBox(engine::Node& frame, const char* box, engine::Point at, int exp);
    void addConfirmButton();
    void StartPopupAction();
    void FinishPopupAction();
    void listTouch(bool on);
    void closeFreeModeIfEmpty();

    LicenseBookViews m_views;
    engine::RefPtr<engine::Array> m_scratchList = engine::Array::create();
    int m_scratchCount = 0;
    GameScene* m_scene = nullptr;
    bool m_AddLicenseFree = false;
    bool m_focusMode = false;
    bool m_tutorial = false;
    bool m_ready = false;
    bool m_touchLock = false;
    bool m_popupAnimating = false;
    bool m_levelUpPending = false;
    bool m_skipLevelJump = false;
    bool m_selectorOpen = false;
    int m_start = 0;
    int m_focusIndex = -1;
    int m_learnLicense = -1;
    bool m_learnFree = false;
    int m_focusLicense = -1;
    int m_Popup_State = kPopupNone;
    int m_shownLicence = -1;
    int m_lastExp = 0;
    engine::RefPtr<engine::Node> m_panel;
    engine::RefPtr<cUICustomScroll> m_Scroller;
    engine::RefPtr<cUIButtonAction> m_close, m_help, m_selector;
    std::vector<engine::RefPtr<cUIButtonAction>> m_tabs;
    std::vector<engine::RefPtr<cPivSprite>> m_tabHighlights, m_selectorEntries;
    engine::RefPtr<cPivSprite> m_selectorOpenImage;
    engine::RefPtr<engine::LabelTTF> m_goldLabel, m_cashLabel, m_selectorLabel;
    engine::RefPtr<engine::Array> m_heldMaterials;
    // The popup of the current sub-state: its dim layer, frame and buttons.
    engine::RefPtr<engine::Node> m_popupDim, m_popupFrame;
    std::vector<engine::RefPtr<cUIButtonAction>> m_popupButtons;
    std::vector<std::function<void()>> m_popupActions;
};
