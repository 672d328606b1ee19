// The order panel (popup state 14), opened while visiting a friend: the friend's licences that can be ordered,
// in six kind tabs, each card with three order sizes and its earnings. A pressed "Pesan" hands the choice to the
// order messages, which confirm and send it. Made once by the scene and kept.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/PivBaseLayer.h"
#include "ui/TakesTouches.h"
#include "ui/lists/cUIScrollitem.h"

class cUICustomScroll;
class GameScene;

class CPannelOrderDP : public cUIScrollitem {
public:
    static constexpr int kWidth = 158;
    static constexpr int kOrderPressed = 4;

    // The sets of an option by the licence's "buyType" (1: bought with gold).
    static int optionCount(int buyType, int option);
    // The gold and experience an option earns: x5 for an IT licence ("lcType" 1), else x3.
    static long long optionGold(int count, int price, int lcType);
    static long long optionExp(int count, int exp, int lcType);

    ~CPannelOrderDP() override;
    void initBox(engine::Node* parent, engine::Point position, int index);
    void setLicense(engine::Dictionary* record);
    engine::Dictionary* getRecord() const { return m_record.get(); }
    void setOnOrder(std::function<void(CPannelOrderDP&)> onOrder) { m_onOrder = std::move(onOrder); }

    int getItemWidth() override { return kWidth; }
    void loadSprite() override;
    void removeSprites() override;
    int touchBeganWithLocation(engine::Point point) override;
    int touchEndedWithLocation(engine::Point point) override;
    void CheckRadioButton(int option);
    int getOrderID() const { return m_index; }
    int getLicenseNum() const;
    int getOption() const { return m_option; }
    int getCount() const { return m_count; }
    int getBuyType() const { return m_buyType; }
    bool isDisabled() const { return m_disabled; }
    engine::Node* orderButton() const { return m_orderButton.get(); }
    engine::Node* radio(int option) const;
    void finishDownloadIconResource();

private:
    engine::RefPtr<engine::Dictionary> m_record;
    int m_index = 0;
    int m_level = 0, m_price = 0, m_exp = 0, m_lcType = 0, m_buyType = 0;
    std::int64_t m_userId = 0;
    int m_count = 0, m_option = 0;
    bool m_disabled = false;
    engine::RefPtr<engine::Sprite> m_box, m_orderButton, m_check;
    std::array<engine::RefPtr<engine::Sprite>, 3> m_radios;
    engine::RefPtr<engine::LabelTTF> m_time, m_gold, m_expLabel;
    engine::RefPtr<engine::Node> m_icon;
    std::function<void(CPannelOrderDP&)> m_onOrder;
};

class CPannelOrder : public ui::TakesTouches<PivBaseLayer> {
public:
    static constexpr int kKinds = 6;

    void initWithScene(GameScene* scene);
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

    void OrderSprites();
    void OrderSpritesUI();
    // Adds the orderable-licence records and sorts them into the kind lists.
    void setOrderList(engine::Array* records);
    void sortItem();
    void showOrder();
    // Refreshes the count of open orders.
    void TotalOrderCount();
    void BackToGamePlay() override;
    void ResetDpList();
    void setComingFromOverview(bool on) { m_fromOverview = on; }
    bool isShown() const { return m_shown; }

    int getSelectedKind() const { return m_kind; }
    const std::vector<engine::RefPtr<engine::Dictionary>>& kindList(int kind) const;
    CPannelOrderDP* cellAt(int index) const;
    engine::LabelTTF* countLabel() const { return m_count.get(); }
    engine::Node* background() const { return m_back.get(); }

private:
    void LoadLicenseSprite();
    void HideAllCategory();
    void ShowCategory(int tab);
    void touchEndedButtonWithLocation(engine::Point point);
    bool touchEndedCategoryWithLocation(engine::Point point);
    void RemoveSpritesFromScene();
    void onOrder(CPannelOrderDP& cell);

    std::vector<engine::RefPtr<engine::Dictionary>> m_all;
    std::array<std::vector<engine::RefPtr<engine::Dictionary>>, kKinds> m_kinds;
    int m_kind = 0;
    int m_rememberedIndex = 0;
    bool m_shown = false;
    bool m_fromOverview = false;
    bool m_listHasTouch = false;  // the touch under way began on the list
    engine::RefPtr<engine::Sprite> m_back, m_close, m_help, m_overviewTab, m_overviewCaption;
    std::array<engine::RefPtr<engine::Sprite>, kKinds> m_highlights, m_captions;
    engine::RefPtr<engine::LabelTTF> m_count;
    engine::RefPtr<cUICustomScroll> m_list;
};
