// The two panels that close the life of an order, opened by tapping a courier: the delivered orders that the
// player placed ("Terima semua" puts their clothes on the hangers) and the orders the player sewed for others
// ("Kirim semua" sends them off for their reward). Both are made once by the scene and reused; they list the
// records of the player state's lists that the courier stands for.
#pragma once

#include <vector>

#include "shopfloor/orders/OrderCard.h"
#include "ui/PivBaseLayer.h"
#include "ui/TakesTouches.h"

class cUICustomScroll;
class GameScene;

class CPannelOrderCompleteDP : public OrderCard {
public:
    explicit CPannelOrderCompleteDP(bool delivered);

    void loadSprite() override;
    int touchEndedWithLocation(engine::Point) override { return 0; }

private:
    bool m_delivered;
};

// A cell of the delivered orders.
class CPannelOrderCompleteODP : public CPannelOrderCompleteDP {
public:
    CPannelOrderCompleteODP() : CPannelOrderCompleteDP(true) {}
};
// A cell of the orders to send.
class CPannelOrderCompleteRDP : public CPannelOrderCompleteDP {
public:
    CPannelOrderCompleteRDP() : CPannelOrderCompleteDP(false) {}
};

class CPannelOrderComplete : public ui::TakesTouches<PivBaseLayer> {
public:
    static constexpr int kMaxLoaded = 30;

    void initWithScene(GameScene* scene);
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

    // Keeps the records of the list that this panel stands for.
    virtual void setOrderList(engine::Array* orders) = 0;
    void ResetDpList();
    void LoadLicenseSprite();
    // The kept records from `start` on, at most kMaxLoaded.
    std::vector<engine::Dictionary*> getCurrentOrderList(int start) const;
    // A new array of one record per kept order: "id" = its order id, "msg" = "none".
    engine::RefPtr<engine::Array> getOrderIDs();
    void BackToGamePlay() override;
    void RemoveSpritesFromScene();

    const std::vector<engine::RefPtr<engine::Dictionary>>& keptOrders() const { return m_kept; }
    CPannelOrderCompleteDP* cellAt(int index) const;
    void setRememberedIndex(int index) { m_rememberedIndex = index; }
    engine::Node* actionButton() const { return m_button.get(); }
    // What the button does.
    virtual void onAction() = 0;

protected:
    // Builds the frame, the list and the cells, and slides the panel in.
    void showPanel();
    virtual unsigned popupState() const = 0;
    virtual bool delivered() const = 0;
    virtual void addTutorialSprites() {}

    std::vector<engine::RefPtr<engine::Dictionary>> m_kept;
    int m_rememberedIndex = 0;
    engine::RefPtr<engine::Sprite> m_back, m_button;
    engine::RefPtr<cUICustomScroll> m_list;
    engine::RefPtr<engine::Sprite> m_tutorialBox, m_tutorialArrow;
};
