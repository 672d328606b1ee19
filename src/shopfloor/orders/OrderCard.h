// What a card of the received-order and courier lists has in every list: the order's record and its place in the
// list, the licence's name over the card and its icon, and the photo of the other player of the order.
#pragma once

#include "shopfloor/orders/OrderCells.h"
#include "ui/lists/cUIScrollitem.h"

class OrderCard : public cUIScrollitem {
public:
    static constexpr int kWidth = 158;

    ~OrderCard() override;
    void initBox(engine::Node* parent, engine::Point position, int index);
    void setLicense(engine::Dictionary* record) { m_record = record; }
    engine::Dictionary* getRecord() const { return m_record.get(); }
    int getItemWidth() override { return kWidth; }
    void removeSprites() override;

    int getOrderID() const;
    int getLicenseNum() const;
    int getIndex() const { return m_index; }
    // The licence's icon has been downloaded: shown again while the card's panel is up.
    void finishDownloadIconResource();

protected:
    // `popupState` is that of the panel the card belongs to; `iconHeights` where its licence icon and the loading
    // mark before it stand.
    explicit OrderCard(unsigned popupState, orders::IconHeights iconHeights = kIconY)
        : m_popupState(popupState), m_iconHeights(iconHeights) {}

    // The licence's name over the card.
    void addLicenceName(engine::Node& box);
    // The licence's icon, or the loading mark while it downloads, in place of the one shown.
    void addLicenceIcon(engine::Node& box);
    // The hidden frame that marks the photo's place, and the face of `user`.
    void addPhoto(engine::Node& box, int user);

    engine::RefPtr<engine::Dictionary> m_record;
    int m_index = 0;
    engine::RefPtr<engine::Sprite> m_box;
    engine::RefPtr<engine::Node> m_icon;

private:
    static constexpr float kIconY = 155;  // the icon is centred across the card

    unsigned m_popupState;
    orders::IconHeights m_iconHeights;
};
