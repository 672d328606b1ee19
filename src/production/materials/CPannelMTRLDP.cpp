/*
 * Holds one material's data and draws it as a boxed cell in a scrolling list. setRow only stores
 * the row and its numbers; loadSprite later builds the pictures from them, once, when the list
 * asks for that cell. A touch inside the drawn box then runs the command set on the cell.
 */
#include "production/materials/CPannelMTRLDP.h"

#include "app/PivUtility.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"

void CPannelMTRLDP::setRow(engine::Dictionary* row, int display, int gold, int cashOrCount) {
    m_row = row;
    // A null row gives code -1, and loadSprite then draws nothing.
    m_code = row ? PivUtility::valueForKeyInt("m_cd", row) : -1;
    m_display = display;
    m_gold = gold;
    m_value = cashOrCount;
}

int CPannelMTRLDP::getItemNeedCash() const {
    return m_row ? PivUtility::valueForKeyInt("buyCash", m_row.get()) : 0;
}

int CPannelMTRLDP::getItemNeedGold() const {
    return m_row ? PivUtility::valueForKeyInt("buyGold", m_row.get()) : 0;
}

std::string CPannelMTRLDP::valueText() const {
    switch (m_display) {
        // A count of 7 reads "7 buah"; both prices are bare numbers.
        case kCount: return MakeStr("%d buah", m_value);
        case kGoldPrice: return MakeStr("%d", m_gold);
        default: return MakeStr("%d", m_value);
    }
}

void CPannelMTRLDP::loadSprite() {
    if (m_isLoaded || !m_row) return;
    m_box = ui::addPicture(*this, "Image_UI/phone/npc_box", {0, 0}, ui::Anchor::BottomLeft, ZOrder::Top);
    if (!m_box) return;
    const engine::Size size = m_box->getContentSize();
    const engine::Point centre{size.width / 2, size.height / 2};
    ui::addPicture(*m_box, "Mtrl/" + m_row->valueForKey("ImageName"), {centre.x, centre.y + 5}, ui::Anchor::Centre,
                   ZOrder::Top);
    ui::addFittedLabel(*m_box, m_row->valueForKey("m_nm"), {centre.x, centre.y + 47}, kNameRoom, 9, ui::kBrown,
                       ZOrder::Top);
    if (m_display == kCount) {
        ui::addLabel(*m_box, valueText(), {centre.x, 14}, 11, ui::kBrown, ui::Anchor::Centre, {}, ZOrder::Top);
    } else {
        ui::addPicture(*m_box, m_display == kGoldPrice ? "Image_UI/phone/gold_s" : "Image_UI/phone/cash_s",
                       {centre.x - 14, 14}, ui::Anchor::Centre, ZOrder::Top);
        // The coin is centred 14 points left of the middle and the number starts 2 points right of
        // it, so longer prices grow rightwards, away from the coin.
        ui::addLabel(*m_box, valueText(), {centre.x + 2, 14}, 11, ui::kBrown, ui::Anchor::Left, {}, ZOrder::Top);
    }
    m_isLoaded = true;
}

int CPannelMTRLDP::touchEndedWithLocation(engine::Point point) {
    // Until loadSprite has made the box there is nothing to hit, and the touch is refused.
    if (!m_box || !PivUtility::PtInRectToSpace(m_box.get(), point)) return 0;
    m_isCmdOff = 0;
    onCallFn();
    return 1;
}
