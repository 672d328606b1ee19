// The panel of the orders the player has received (popup state 11, child 11 of the shop scene): one card an order
// that waits for an answer or for sewing, with "Terima" and "Tolak", or the way to the licence book when the
// licence is not learned yet. The list is the player state's own received-order list, so removing an order here
// removes it there. Made once by the scene and kept.
#pragma once

#include <functional>
#include <vector>

#include "shopfloor/orders/OrderCard.h"
#include "ui/PivBaseLayer.h"
#include "ui/TakesTouches.h"

class cUICustomScroll;
class GameScene;

class CPannelOrderCheckDP : public OrderCard {
public:
    enum Button : int { kNone = 0, kAccept = 1, kRefuse = 2, kToLicence = 3 };

    CPannelOrderCheckDP();
    // What the panel does with a pressed button.
    void setOnButton(std::function<void(CPannelOrderCheckDP&, int)> onButton) { m_onButton = std::move(onButton); }

    void loadSprite() override;
    void removeSprites() override;
    int touchBeganWithLocation(engine::Point point) override;
    int touchEndedWithLocation(engine::Point point) override;
    // Which button of the card lies under the point.
    int buttonAt(engine::Point point) const;

    int getOrderUserID() const;
    void timeTick(float) {}

private:
    void GenerateSpriteOrderCheck();
    // The hidden frame that marks the place, and the face of whoever placed the order.
    void OrderCheckSpriteUserPhoto();

    engine::RefPtr<engine::Sprite> m_accept, m_refuse, m_toLicence;
    std::function<void(CPannelOrderCheckDP&, int)> m_onButton;
};

class CPannelOrderCheck : public ui::TakesTouches<PivBaseLayer> {
public:
    static constexpr int kMaxLoaded = 30;  // cards that get their sprites at one load
    static constexpr int kTutorialStep = 18;

    void initWithScene(GameScene* scene);
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

    void setOrderList(engine::Array* orders);
    void showOrderCheck();
    // Holds the order whose answer is on its way; another one cannot be locked meanwhile.
    void LockOrder(int orderId);
    void UnLockOrder();
    bool isLocked() const { return m_lockedOrder != -1; }
    int getLockedOrder() const { return m_lockedOrder; }
    // The server took the answer to the locked order.
    void AcceptOrder();
    void RejectOrder();
    void BackToGamePlay() override;

    // The orders the panel lists: those that wait for an answer or for sewing, in list order.
    std::vector<engine::Dictionary*> FilterOrderList() const;
    // From `start` on, at most kMaxLoaded of them; during the tutorial's order step only the guide's.
    std::vector<engine::Dictionary*> GetCurrentOrderList(int start) const;
    void ResetDpList();
    void setLicense();
    void setComingFromOverview(bool on) { m_fromOverview = on; }
    bool isComingFromOverview() const { return m_fromOverview; }
    cUICustomScroll* getScroller() const { return m_list.get(); }
    CPannelOrderCheckDP* cellAt(int index) const;
    engine::LabelTTF* emptyLabel() const { return m_empty.get(); }

    // A card's button: accept or refuse the order, or go to its licence.
    void onCellButton(CPannelOrderCheckDP& cell, int button);
    void onBtnOverview();
    void onBtnX();
    void onBtnHelp();

private:
    void OrderCheckSprites();
    void OrderCheckSpritesTutorial();
    void RemoveSpritesFromTutorial();
    void RemoveSpritesFromScene();
    bool tutorialStep() const;

    engine::RefPtr<engine::Array> m_orders;
    int m_lockedOrder = -1;
    int m_lockedCell = -1;
    int m_rememberedIndex = 0;
    bool m_fromOverview = false;
    bool m_tutorialMode = false;
    engine::RefPtr<engine::Sprite> m_back, m_close, m_help, m_overviewTab, m_overviewCaption, m_tutorialBox,
        m_tutorialArrow;
    engine::RefPtr<engine::LabelTTF> m_empty;
    engine::RefPtr<cUICustomScroll> m_list;
};
