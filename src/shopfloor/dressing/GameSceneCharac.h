// The dressing room (child 2 of the shop scene layer, popup state 2): the owner and each staff member in turn, as
// a preview avatar beside a two-row list of clothes under seven kinds, with the clothes shop and the wardrobe.
// Pieces are tried on the preview, paid for in gold or cash or taken out of the wardrobe, and one batch request
// saves purchases, wardrobe changes and the new outfit; its answer dresses the real character in the shop.
//
// A new player meets the same screen in character-creation mode: a gender, a nickname and free default clothes,
// then "Simpan" and "Ya" send the new character.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "shopfloor/dressing/DressingRules.h"
#include "ui/PivBaseLayer.h"
#include "ui/TakesTouches.h"

class GameScene;
class GCharacter;
class cCharacDP;
class cPivSprite;
class cUIButtonAction;
class cUICustomScroll;
class CpivCharacter;
class PivSpriteTouch;
class PopupTwoButton;

class GameSceneCharac : public ui::TakesTouches<PivBaseLayer> {
public:
    enum ListMode : int { kShopList = 0, kWardrobeList = 1 };
    enum CreateStep : int { kChooseGender = 0, kDressing = 1 };

    GameSceneCharac();
    ~GameSceneCharac() override;

    void onEnter() override;
    bool touchBegan(engine::Touch*, engine::TouchEvent*) override { return false; }
    void BackToGamePlay() override;

    // --- called from outside ---
    // Slot -> clothes kind; the one-piece test needs the preview avatar.
    int ReverseNumWithKind(int slot, int type);
    // The same with the avatar tables alone, for callers without a dressing room.
    static int ReverseNumWithKind_2(int slot, int type);
    // The wardrobe reply: records {"Kind", "Type", "Qty"}.
    void addMyItemsWithList(engine::Array* items);
    void ResultBuyClothes(bool ok);
    void UpdatePopularPoint();
    void UpdatePopularPointChar();
    // Buys the chosen clothes item, or every worn item, after the question was answered yes.
    void initBuyChargePopup();
    void initAllBuyChargePopup();
    // A fresh purchase popup, kept as the screen's.
    PopupTwoButton* getM_chargePop();
    int getM_selectGold() const;
    int getM_selectCash() const;
    void changeLabelName(std::string name);
    void openNickName();
    void showAssistant(int index);
    void resetDPList();
    cUICustomScroll* getScroller();

    // --- the lists, the wardrobe and trying on ---
    void sortItem();
    void GetAllclothes();
    void onSelectDPBox(cCharacDP* cell);
    void onBtnPrevious();
    void resetPrice();
    void resetSelectedGoldCash();
    void ResetCharacterClothInfo();
    void addMyItemWithKind(int kind, int type);
    void delMyItemWithKind(int kind, int type);
    bool IsMyItem(int kind, int type);
    void InvenItemChangeWithKind(int slot, int type, int delta);
    void UpdateInven();
    void AddOriginalCloth(int kind, int type);
    void ItemRemoveWithKind(int slot);
    void changeClothesWithClothKind(unsigned slot, unsigned type);
    void changeClothesBigWithClothKind(int slot, int type);
    void changeClothesForOnepieceWithClothKind(int slot, int type);
    bool isOnepiece(int slot, int type);
    void ApplyChangedClothes();
    void setAnimationWithIndex(int kind);
    void ResetAnimation(float dt = 0);
    void ClothSetBatchSaveWithPurchaseList(engine::Array* purchases, engine::Array* changes);
    void ChangeClothesOfRealCharacter();
    std::string GetCharClothByDBformWithIdx(const int* slots);
    int GetCurCharacSex();

    // --- what tests and the reply handlers read ---
    bool getM_isCreateMode() const { return m_isCreateMode; }
    int getM_createStep() const { return m_createStep; }
    int getM_listMode() const { return m_listMode; }
    int getM_curKind() const { return m_curKind; }
    int getM_curCharIndex() const { return m_curCharIndex; }
    bool getM_isClothesChanged() const { return m_isClothesChanged; }
    engine::Array* getM_itemList(int mode, int kind) const;
    engine::Array* getM_purchaseList() const { return m_purchaseList.get(); }
    engine::Array* getM_invenChangeList() const { return m_invenChangeList.get(); }
    engine::Array* getM_wornClothList() const { return m_wornClothList.get(); }
    const dressing::Wardrobe& wardrobe() const { return *m_myItems; }
    const dressing::PendingPrices& pendingPrices() const { return m_pending; }
    CpivCharacter* getM_previewAvatar() const { return m_previewAvatar.get(); }

private:
    // --- screen (building, tabs, members, creation) ---
    void showUI();
    void firstShowUI();
    void initUI();
    void initTab(int mode);
    void removeTab();
    void showCategoryTab(int tab);
    void initLabelGold();
    void initLabelCash();
    void initLabelName(int index);
    void initshopSprite();
    void shopImageVisible();
    void showTotals();
    void showDPitemList();
    void loopCheckTouched(float dt);
    void onBtnX();
    void onBtnShop();
    void onBtnMyInven();
    void onBtnCategoryTab(int tab);
    void onBtnNameArrLeft();
    void onBtnNameArrRight();
    void switchMember(int step);
    void onBtnAllBuy();
    void onBtnPopularGuage();
    void onBtnPopularGuageIcon();
    void ShowPopularVisible();
    void HidePopularVisible(float dt = 0);
    void LabelTTFWithBubble();
    void showGenderPopup();
    void onBtnCreateMale();
    void onBtnCreateFemale();
    void chooseGender(int sex);
    void onBtnCreateSave();
    void onBtnCreateYes();
    void onBtnCreateNo();
    void RemovespritesFromCreatePopup();
    void removeUI();
    void clearCellHighlights();
    void playClick();

    // --- data helpers ---
    engine::Array* staffRecord(int index) const;
    int staffCount() const;
    // The live character shown for a staff index, or null.
    GCharacter* liveCharacter(int index) const;
    // The real character's remembered slot (0 when unknown).
    int formerPiece(int slot) const;
    void giveBackFormer(int slot);
    void dressPreviewFromReal(bool clearAccessory);
    void emptyAccessorySlot();
    void wearSelected(const engine::Dictionary& row, int kind);
    std::array<int, dressing::kPopularSlots> previewSlots() const;
    int memberSex() const;

    GameScene* m_scene = nullptr;

    // data members, in the order of the screen's description
    bool m_isCreateMode = false;
    int m_listMode = kShopList;
    int m_selectedTab = 0;
    int m_curKind = 0;
    engine::RefPtr<CpivCharacter> m_previewAvatar;
    std::unique_ptr<dressing::ClothesCatalogue> m_clothesTable;
    std::array<std::array<engine::RefPtr<engine::Array>, dressing::kKindCount>, 2> m_itemList;
    engine::RefPtr<engine::Array> m_wornClothList = engine::Array::create();
    engine::RefPtr<engine::Array> m_purchaseList = engine::Array::create();
    engine::RefPtr<engine::Array> m_invenChangeList = engine::Array::create();
    engine::RefPtr<engine::Array> m_removedList = engine::Array::create();
    engine::RefPtr<engine::Array> m_allClothes = engine::Array::create();
    std::unique_ptr<dressing::Wardrobe> m_myItems;
    engine::RefPtr<engine::Dictionary> m_selectedItem;
    engine::RefPtr<PopupTwoButton> m_chargePop;
    int m_curCharIndex = 0;
    bool m_isClothesChanged = false;
    dressing::PendingPrices m_pending;
    bool m_isSlot2Cleared = false;

    // screen members
    bool m_isUIReady = false;
    engine::RefPtr<cPivSprite> m_mainBack, m_menuBack, m_charBack;
    engine::RefPtr<cUIButtonAction> m_btnClose;
    engine::RefPtr<PivSpriteTouch> m_tabShop, m_tabMyInven;
    engine::RefPtr<PivSpriteTouch> m_tabShopLabel, m_tabMyInvenLabel;
    std::array<engine::RefPtr<PivSpriteTouch>, dressing::kKindCount> m_categoryTab;
    engine::RefPtr<cUICustomScroll> m_scroll;
    engine::RefPtr<engine::Node> m_createDimLayer;
    engine::RefPtr<cPivSprite> m_createTabBack, m_createPopupBack;
    engine::RefPtr<engine::LabelTTF> m_createTitleLabel, m_createPopupTitle, m_createPopupText, m_createMaleLabel,
        m_createFemaleLabel;
    engine::RefPtr<cUIButtonAction> m_btnCreateSave, m_btnCreateMale, m_btnCreateFemale, m_btnCreateYes, m_btnCreateNo;
    int m_createStep = kChooseGender;
    int m_createSex = 0;
    engine::RefPtr<cPivSprite> m_goldIcon, m_cashIcon, m_goldBack;
    engine::RefPtr<engine::LabelTTF> m_goldLabel, m_cashLabel;
    engine::RefPtr<cUIButtonAction> m_btnNameLeft, m_btnNameRight;
    engine::RefPtr<engine::LabelTTF> m_nameLabel;
    engine::RefPtr<cPivSprite> m_totalGoldIcon, m_totalCashIcon;
    engine::RefPtr<cUIButtonAction> m_btnAllBuy, m_btnPrevious;
    engine::RefPtr<engine::LabelTTF> m_totalGoldLabel, m_totalCashLabel;
    engine::RefPtr<cUIButtonAction> m_btnGauge, m_btnGaugeIcon;
    engine::RefPtr<cPivSprite> m_gaugeBar, m_bubble, m_popularIcon;
    engine::RefPtr<engine::LabelTTF> m_popularLabel, m_bubbleLabel;
    bool m_isPopularVisible = false;
    bool m_isAnimating = false;
};
