/*
 * Draws one gold pack as a card and turns a short touch on it into the cell's command. The pack's
 * data comes from the exchange's table by index, and the sprites are built once, until
 * removeSprites clears the loaded flag.
 */
#include "rewards/currency/CPannelAddCashGoldDP.h"

#include <cmath>

#include "app/PivUtility.h"
#include "rewards/currency/CPannelAddCashGold.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"

namespace {
constexpr engine::Color3B kAmountBlue{26, 143, 198};
constexpr float kTapDistance = 5;  // points a tap may move
}  // namespace

void CPannelAddCashGoldDP::initBox(engine::Point at, int index, eCASH_DP_TYPE type) {
    m_nIndex = index;
    m_type = type;
    setPosition(at);
}

void CPannelAddCashGoldDP::loadSprite() {
    // The flag is set even if the background picture fails to load, so a failed card is not tried
    // again before removeSprites.
    if (m_isLoaded) return;
    m_isLoaded = true;
    m_background = ui::addPicture(*this, "Image_UI_AP/box", {0, 0}, ui::Anchor::BottomLeft, ZOrder::Top);
    initGold();
}

void CPannelAddCashGoldDP::initGold() {
    const auto& pack = CPannelAddCashGold::pack(m_nIndex);
    // Price and amount are stored before the background is tested, so their getters answer even
    // for a card without a picture.
    m_nGoldPrice = pack.cash;
    m_nGoldAmount = pack.gold;
    if (!m_background) return;
    auto& card = *m_background;
    const auto size = card.getContentSize();
    const engine::Point middle{size.width / 2, size.height / 2};
    ui::addPicture(card, MakeStr("Image_UI_gold_cash/gold_%d", m_nIndex + 1), {middle.x, middle.y + 20});
    ui::addPicture(card, "Image_UI/phone/cash", {53, 19});
    ui::addLabel(card, pack.name, {middle.x, 219}, 11, ui::kBrown, ui::Anchor::Centre, {size.width - 8, 30});
    ui::addLabel(card, MakeStr("+%d emas", m_nGoldAmount), {middle.x, middle.y - 60}, 13, kAmountBlue);
    // The price starts at x 70, to the right of the cash picture centred at 53.
    ui::addLabel(card, MakeStr("%d", m_nGoldPrice), {53 + 5 + 12, 19}, 12, ui::kBrown, ui::Anchor::Left);
}

void CPannelAddCashGoldDP::removeSprites() {
    if (m_background) m_background->removeFromParentAndCleanup(true);
    m_background = nullptr;
    m_isLoaded = false;
}

int CPannelAddCashGoldDP::touchBeganWithLocation(engine::Point point) {
    m_touchBegan = point;
    return 0;  // the list keeps the touch, so that a drag still pages it
}

int CPannelAddCashGoldDP::touchEndedWithLocation(engine::Point point) {
    if (!m_enable || !m_background || !PivUtility::PtInRectToSpace(m_background.get(), point)) return 0;
    // A move of 3 across and 4 down measures exactly 5 and still counts as a tap; 4 and 4 measures
    // about 5.7 and is taken as a drag.
    if (std::hypot(point.x - m_touchBegan.x, point.y - m_touchBegan.y) > kTapDistance) return 0;
    onCallFn();
    return 1;
}
