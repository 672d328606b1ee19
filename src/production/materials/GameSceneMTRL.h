// The material shop (child 5 of the shop scene): today's three materials at 3 cash, every material of the
// catalogue at the price of the player's level, and the inventory with its counts. A purchase goes through a
// confirmation, "mpurchase" and its answer.
//
// The buy bucket and the buy type are class-wide: the licence book fills and sends the same bucket from its own
// material-buy popup.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "ui/PivBaseLayer.h"
#include "ui/TakesTouches.h"

class cUICustomScroll;
class cPivSprite;
class cUIButtonAction;
class GameScene;
class CmyMtrlInven;
class PopupTwoButton;
struct SmyMtrl;

class GameSceneMTRL : public ui::TakesTouches<PivBaseLayer> {
public:
    // The material buy bucket that the material shop and the licence book share; made empty on first need.
    static engine::Array* getBuyBucketList();
    static void ensureBuyBucketList();

private:
    static engine::RefPtr<engine::Array> m_buyBucketList;

public:
    static constexpr std::size_t kBucketSize = 3;
    static constexpr int kTodayPrice = 3;  // cash a piece of today's materials
    static constexpr int kShopPrice = 5;   // cash a piece of any other material
    enum BuyType : int { kBuyNone = -1, kBuyGold = 1, kBuyCash = 2 };
    enum Tab : int { kTabToday = 0, kTabShop = 1, kTabInventory = 2 };

    static inline int m_buyType = kBuyNone;
    static inline int m_nTabState = kTabToday;

    // Appends while the bucket holds fewer than three entries; later ones are dropped.
    static void addBuyBucket(SmyMtrl* material);
    static void setBuyType(int type) { m_buyType = type; }
    // Sends the purchase of the bucket: [code, count, buy type, 1 for today's material or 2] per entry.
    static void sendBuyBucketList();
    static void removeBuyBucketList();
    // True when the code is one of today's three materials.
    static bool isTodayMaterial(int code);
    // The cash a piece costs once bought: 3 for today's materials, 5 for any other.
    static int cashPaidFor(int code) { return isTodayMaterial(code) ? kTodayPrice : kShopPrice; }

    GameSceneMTRL();
    ~GameSceneMTRL() override;
    void onEnter() override;
    void onExit() override;
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void BackToGamePlay() override;

    cUICustomScroll* getScroller();
    // 2 while a failure question asks, 1 while a confirmation asks, 0 after the answer.
    void setPopupOpen(int value);
    int getPopupOpen() const { return m_popupKind; }

    // The answers to "mpurchase" while the shop is open.
    void MtrlBuySuccess();
    void MtrlBuyFailed(bool cashShortage);
    void TodayMtrlInvalid();

    void onBtnX();
    void onBtnToday();
    void onBtnShop();
    void onBtnInven();
    void resetTap(int tab);
    void onSelectDPBox(engine::Object* cell);

    // What the shop shows, for those who look at it.
    int currentTab() const { return m_nTabState; }
    engine::Array* shopRows() const { return m_shopRows.get(); }
    engine::Array* inventoryRows() const { return m_inventoryRows.get(); }
    cUICustomScroll* shopList() const { return m_shopList.get(); }
    cUICustomScroll* inventoryList() const { return m_inventoryList.get(); }
    // The cash price that a shop cell shows for a code.
    int shownCashPrice(int code) const;
    std::pair<int, int> levelPrice(int level) const;

private:
    void sortItem();
    void initUI();
    void GenerateSprites();
    void GenerateSpriteAnimation();
    void initTab(int tab);
    void LabelTTFWithGold();
    void LabelTTFWithCash();
    void InitTodayList();
    void InitShopList();
    void InitInvenList();
    void loadListPage(cUICustomScroll* list);
    void showCategoryTab();
    void loopCheckTouched(float dt);
    void askPurchase(int code, int price, const std::string& priceText);
    bool canTouch() const;

    struct TodayBox {
        int code = -1;
        engine::RefPtr<cPivSprite> box, picture, cashIcon;
        engine::RefPtr<engine::LabelTTF> name, price;
    };

    GameScene* m_scene = nullptr;
    CmyMtrlInven* m_inventory = nullptr;
    int m_level = 1;
    std::vector<std::pair<int, int>> m_levelPrices;  // (gold, cash) of level L at L - 1
    int m_selectedCode = -1;
    int m_pendingPrice = 0;
    int m_popupKind = 0;
    bool m_armed = true;
    bool m_todayBuilt = false;
    engine::RefPtr<engine::Array> m_priceRows, m_shopRows, m_inventoryRows;
    engine::RefPtr<cPivSprite> m_back, m_title, m_line, m_todayBack, m_eyes, m_mouth;
    engine::RefPtr<engine::Node> m_money;  // the money header with both counts
    engine::RefPtr<cUIButtonAction> m_close;
    engine::RefPtr<engine::LabelTTF> m_goldLabel, m_cashLabel;
    std::array<engine::RefPtr<cUIButtonAction>, 3> m_tabs;
    std::array<engine::RefPtr<cPivSprite>, 3> m_tabLabels;
    std::array<TodayBox, 3> m_today;
    engine::RefPtr<cUICustomScroll> m_shopList, m_inventoryList;
    engine::RefPtr<PopupTwoButton> m_question;
};
