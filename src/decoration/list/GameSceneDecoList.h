// The decoration list panel (child 8 of the shop scene): six tabs (production furniture, decoration, themes,
// shop extension, heart shop, own items), category buttons, a horizontal list of item cells, theme banners or
// shop-extension cells, and the player's money and decoration popularity above them.
//
// The panel holds no catalogue data: the tab, category, theme, lists and sort type belong to the scene's
// catalogue model. Its sprites hang on one root "main_back" that the panel adds to the scene at z 425.
#pragma once

#include <array>
#include <string>

#include "ui/PivBaseLayer.h"
#include "ui/TakesTouches.h"

class GameScene;
class PivSoundManager;
class ShopDeocExtend;
class cUIButtonAction;
class cUICustomScroll;

class GameSceneDecoList : public ui::TakesTouches<PivBaseLayer> {
public:
    static constexpr int kTabCount = 6;
    static constexpr int kCategoryCount = 9;
    // A touch is a tap while it moved at most this far sideways, points.
    static constexpr int kTapSlack = 20;
    // The catalogue "Kind" of each category button (no button offers kind 8).
    static constexpr std::array<int, kCategoryCount> kCategoryKinds{1, 2, 3, 4, 5, 0, 6, 7, 9};

    GameSceneDecoList();
    ~GameSceneDecoList() override;

    void initWithScene(GameScene* scene);
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

    // --- set-up ---
    void initVariable();
    void initMenuIcons();
    void initMenuIconsCategory();
    void initMenuIconsTab();
    void initScroll();
    void initScrollTheme();

    // --- list building ---
    void LoadDPList();
    void ResourceUpdate();
    void ResetDPList();
    void ResetThemeDPList();
    void ResetExtendDPList();
    void showDPitems();
    void LoadLicenseSprite();
    void showThemeDPList();
    void showExtendDPList();
    void setDPStartedByIndex(int index);
    void HideWaitingTime();
    void DecoPopupAction();
    void StartPopupAction();
    void FinishPopupAction();
    // The inventory has arrived: shows the tab that asked for it.
    void processAfterSelectShopOrInven();
    void processAfterSelectThemeItem();
    void processAfterSelectBesides();
    void showShopExtend();
    void GenerateSpriteShopExtend();
    void RemoveScroll();
    void RemoveThemeTap();

    // --- display ---
    void setCategoryTabVisibility();
    void setCategoryIconVisibility();
    void setCategoryIconVisibilityHide();
    void setCategoryPosition(int previousTab);
    void showTalkVisible();
    // The hint of the current tab and category, with the counts of the floor and the slots where it has them.
    std::string talkText() const;
    // Opens a shop tab (0 or 1) on one of its categories ("Kind"): the tab, the category button and the line
    // above the cards are lit for it, and the cards are those of the category.
    void showShopCategory(int tab, int kind);
    void initLabelTTF();
    void UpdateDecoPointGauge(int percent);
    void GenerateSpriteThemeTap(int themeNum);
    void createThemeBanner(int themeNum);
    void finishDownloadIconResource();
    void showMenuIcons();
    void hideMenuIcons();
    void removeMenuIconsCategory();
    void removeMenuIcons();
    // Cancels an unfinished purchase, completes the placement, sets popup state 1 and removes the list.
    void BackToGamePlay() override;
    void callMyItemList();
    // A picture of the decoration folder as a texture.
    engine::Texture2D* initTextureWithFileName(const char* name);

    // --- taps ---
    int touchEndedDecoListWithLocation(engine::Point point);
    int touchEndedDecoListWithLocationButton(engine::Point point);
    int touchBeganDecoListWithLocation(engine::Point point);
    int touchMovedDecoListWithLocation(engine::Point) { return 0; }

    // --- accessors ---
    // The current scroll list (items, themes or shop extensions); null while there is none.
    cUICustomScroll* getScroller() const { return m_pScroll.get(); }
    // The page of the current category on screen, from 0.
    int getM_curPage() const { return m_page; }
    // The level required for the shop extension last tapped, and the value sent with it ("typeflag").
    int getM_extendLevel() const { return m_extLevel; }
    unsigned getM_extendSizeValue() const { return unsigned(m_extPrice); }
    // The slot code of the slot-extension box.
    int getM_slotCode();
    ShopDeocExtend* getM_pSlotExtend() const { return m_pSlotExtend.get(); }
    bool getM_isCellSound() const { return m_isCellSound; }
    bool getM_isSlideNext() const { return m_isSlideNext; }
    void setM_isSlideNext(bool on) { m_isSlideNext = on; }
    engine::Sprite* getM_spBack() const { return m_spBack.get(); }
    engine::Sprite* tabHighlight(int tab) const {
        return tab >= 0 && tab < kTabCount ? m_spTabSelected[tab].get() : nullptr;
    }
    engine::Sprite* tabTitle(int tab) const { return tab >= 0 && tab < kTabCount ? m_spTabTitle[tab].get() : nullptr; }
    engine::Sprite* categoryOff(int button) const;
    engine::Sprite* categoryOn(int button) const;
    engine::LabelTTF* getM_lblTalk() const { return m_lblTalk.get(); }
    engine::LabelTTF* getM_lblGold() const { return m_lblGold.get(); }
    engine::LabelTTF* getM_lblDecoPop() const { return m_lblDecoPop.get(); }
    engine::Sprite* getM_spThemeBanner() const { return m_spThemeBanner.get(); }
    engine::Sprite* getM_spThemeBack() const { return m_spThemeBack.get(); }
    cUIButtonAction* getM_btnClose() const { return m_btnClose.get(); }
    bool getM_isThemeOpened() const { return m_isThemeOpened; }
    int getM_prevTab() const { return m_prevTab; }

private:
    // The category buttons of a tab, by button index.
    static std::vector<int> buttonsOfTab(int tab);
    void shopExtensionCheck(class ShopDecoExtendDP* cell);
    void slotPurchase();
    void closeTwoButtonPopups();
    engine::Sprite* addSprite(const char* name, int folder, engine::Point at, int z = 0);
    void newScroll(int viewColumns, int itemsPerColumn);

    GameScene* m_pGameScene = nullptr;  // owns the panel
    engine::Size m_winSize;
    bool m_isThemeOpened = false;
    int m_themeNum = -1;
    std::array<engine::RefPtr<engine::Sprite>, kTabCount> m_spTabSelected, m_spTabTitle;
    std::array<engine::RefPtr<engine::Sprite>, kCategoryCount> m_spCategoryOn, m_spCategoryOff, m_spCategoryIcon;
    engine::RefPtr<engine::Sprite> m_spTitle, m_spCategoryBar, m_spLine, m_spTalkBg;
    engine::RefPtr<engine::Sprite> m_spGoldBg, m_spGold, m_spCash;
    engine::RefPtr<engine::Sprite> m_spGaugeBg, m_spDecoPopIcon, m_spGauge;
    engine::RefPtr<engine::Sprite> m_spThemeBanner, m_spThemeBack;
    engine::RefPtr<engine::LabelTTF> m_lblGold, m_lblCash, m_lblThemeBack, m_lblDecoPop;
    std::array<int, kCategoryCount> m_categoryKind = kCategoryKinds;
    PivSoundManager* m_pSoundManager = nullptr;
    engine::RefPtr<cUIButtonAction> m_btnClose, m_btnHelp;
    bool m_isMyItemRequested = false;
    engine::RefPtr<engine::LabelTTF> m_lblTalk;
    int m_prevTab = 0;
    engine::RefPtr<engine::Sprite> m_spBack;
    int m_page = 0;
    bool m_isLoading = false;
    int m_extShopLevel = 0, m_extLevel = 0, m_extPrice = 0, m_extCash = 0, m_extHeart = 0, m_extDeco = 0;
    bool m_isThemeListNext = false;
    engine::RefPtr<ShopDeocExtend> m_pSlotExtend;
    engine::RefPtr<cUICustomScroll> m_pScroll;
    bool m_isCellSound = false;
    engine::Point m_touchBeganPos;
    bool m_isSlideNext = false;  // the next DecoPopupAction slides the panel (opened from the map's sign)
};

// A thread entry that answers its argument at once; no thread is started with it.
void* DecoListThreadWaitingTime(void* argument);

// The decoration list's companion node, made once per scene: picks the tapped cell's item for placing (after
// the level and slot checks), opens the sale question of an inventory cell, and loads the picked item's map
// picture.
class GameSceneDecoListSub : public engine::Node {
public:
    void initWithScene(GameScene* scene);
    void touchEndedDecoListSubWithLocation(engine::Point point);
    bool isLimitOverSewingMachine();
    bool isLimitOverDressRoom();
    bool isLimitOverHanger();
    bool isLimitOverMannequin();
    void finishDownloadIconResourceFurniture();
    void finishDownloadIconResourceTile();
    // The map kind of a picked object number.
    static int mapKindOf(unsigned objectNum, unsigned itemClass);

private:
    bool isLimitOver(int placed, int maximum, int owned, unsigned action, const char* logLine);
    bool inDecorationMode() const;

    GameScene* m_pGameScene = nullptr;
    engine::Size m_winSize;
    int m_pendingDownloads = 0;
    PivSoundManager* m_pSoundManager = nullptr;
};
