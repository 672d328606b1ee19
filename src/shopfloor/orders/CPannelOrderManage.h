// The order overview (popup state 50): every open order of the player in one vertical list, first the orders
// friends placed with the player, then those the player placed, each with its delivery status and a live
// countdown, and a button that visits the other player or asks them to be a friend. It is a tab of the order
// panels: beside the order panel while visiting, beside the received orders at home.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/PivBaseLayer.h"
#include "ui/TakesTouches.h"

class GameScene;

// The layer that holds the rows.
class CPannelOrderManageLayer : public engine::Layer {};

class CPannelOrderManageDP : public engine::Node {
public:
    enum Kind : int { kPlaced = 0, kReceived = 1 };
    enum Button : int { kNone = 0, kVisit = 1, kAddFriend = 2 };
    // What the status of a row shows.
    enum class Status { Nothing, ReadyToSend, OnItsWay, Delivered, DeliveredWhileCounting };
    static constexpr float kRowHeight = 62;

    static Status statusOf(int orderState, int confirm, std::int64_t remaining, bool finished);
    // "Sisa ..jam ..menit ..detik", each figure in two digits; hours wrap at 24.
    static std::string countdownText(std::int64_t remaining);
    // The remaining making time of a "MakeStartTime" text; a text that is no full date (an order not started)
    // has none left to count.
    static std::int64_t remainingOf(const std::string& makeStartTime);

    ~CPannelOrderManageDP() override;
    void initBox(engine::Node* container, engine::Point position, int index);
    void setLicense(engine::Dictionary* record, int kind);
    void calcRemainTime(const std::string& text);
    void SprietTime();
    void timeTick(float dt);
    void GenerateSpriteOrderType(int state);
    void makeSpriteUserPhoto();
    // Which button the touch ended on: visit, add friend or none (popup 57 while clothes are being made).
    int touchEndedWithLocation(engine::Point point);
    void updateUI();
    // Moves the row by a drag step; `total` is the number of rows.
    void movePos(float dy, int total);
    void removeSprites();
    void setVisible(bool visible) override;
    bool getVisible() const { return isVisible(); }
    int getOrderID() const;

    std::int64_t getSiteId() const { return m_siteId; }
    std::int64_t remaining() const { return m_remaining; }
    bool isDeliveryFinished() const { return m_finished; }
    engine::LabelTTF* statusLabel() const { return m_status.get(); }
    engine::Node* button() const { return m_button.get(); }
    engine::LabelTTF* caption() const { return m_caption.get(); }
    engine::Point logicalPosition() const { return m_logical; }
    float offset() const { return m_offset; }

private:
    engine::Node* m_container = nullptr;  // the panel's row layer, which outlives its rows
    engine::RefPtr<engine::Dictionary> m_record;
    int m_index = 0;
    int m_kind = kPlaced;
    int m_state = 0, m_confirm = 0, m_orderUser = 0, m_receiveUser = 0, m_licence = 0;
    std::string m_nickName, m_makeStartTime;
    std::int64_t m_siteId = 0;
    engine::Point m_logical, m_initial;
    std::int64_t m_remaining = 0;
    bool m_finished = false;
    float m_offset = 0, m_limit = 0;
    engine::RefPtr<engine::Sprite> m_box, m_button, m_icon;
    engine::RefPtr<engine::Node> m_photo;
    engine::RefPtr<engine::LabelTTF> m_caption, m_status, m_text;
};

class CPannelOrderManage : public ui::TakesTouches<PivBaseLayer> {
public:
    static constexpr int kOrderLimit = 30;
    static constexpr engine::Rect kDragArea{0, 4, 480, 252};

    void initWithScene(GameScene* scene);
    void showOrderManage();
    // Counts the open orders of both lists (placed, accepted or being sewn).
    int TotalOrderCount();
    int getTotal() const { return m_total; }
    void ResetDpList();
    void RemoveDPList();
    void setOrderLicense();
    void setTime();
    void BackToGamePlay() override;
    void RemoveSpritesFromScene();

    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchEndedButtonWithLocation(engine::Point point);

    const std::vector<engine::RefPtr<CPannelOrderManageDP>>& rows() const { return m_rows; }
    engine::LabelTTF* countLabel() const { return m_count.get(); }

private:
    void OrderManageSpritesUI();
    void onOtherTab();
    void onClose();
    void onHelp();
    void onRowButton(CPannelOrderManageDP& row, int button);
    bool isVisiting() const;

    std::vector<engine::RefPtr<engine::Dictionary>> m_placed, m_received;
    int m_total = 0;
    std::vector<engine::RefPtr<CPannelOrderManageDP>> m_rows;
    bool m_dragging = false;
    engine::Point m_lastTouch;
    bool m_friendAdded = false;
    engine::RefPtr<CPannelOrderManageLayer> m_container;
    engine::RefPtr<engine::Sprite> m_back, m_top, m_close, m_help, m_otherTab, m_otherCaption;
    engine::RefPtr<engine::LabelTTF> m_count;
};
