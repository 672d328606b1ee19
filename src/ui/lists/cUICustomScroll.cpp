/*
 * Runs a horizontal list of rows on an inner layer whose x position is the scroll offset, zero at
 * the start and negative further on. Touches go to the rows first; those no row takes become
 * drags, and a drag released with speed becomes a fling that a timer plays out. Drags, flings and
 * bounces all move the layer through moveScroll, which derives the current page, loads and unloads
 * rows and updates the page indicator. Call initScroll before adding rows or the indicator, since
 * it creates the layer and the page counts.
 */
#include "ui/lists/cUICustomScroll.h"

#include <algorithm>
#include <cmath>

#include "app/PivUtility.h"
#include "ui/Layering.h"
#include "ui/lists/ListRows.h"
#include "ui/lists/cUISCroll.h"
#include "ui/lists/cUIScrollitem.h"

cUICustomScroll::cUICustomScroll(int width, int height, int)
    : m_size{float(width), float(height)}, m_clipSize(ui::lists::clipSizeFor(m_size)) {}

cUICustomScroll::~cUICustomScroll() {
    for (auto& item : m_itemList)
        if (item) item->removeSprites();
    m_itemList.clear();
}

bool cUICustomScroll::initScroll(int viewPages, int itemCount, int itemsPerPage, engine::Point position) {
    setContentSize(m_size);
    setPosition(position);
    setAnchorPoint({0, 0});
    m_viewPages = viewPages;
    // At least 1, because this value divides the item count here and in resizeScroll.
    m_itemsPerPage = std::max(itemsPerPage, 1);
    // Whole pages: 10 items at 4 a page give 2.
    m_pageCount = itemCount / m_itemsPerPage;
    m_touchRect = {position.x, position.y, m_size.width, m_size.height};
    schedule(&cUICustomScroll::updateAcceleration, kTickSeconds);
    m_rowsInset = engine::Node::create();
    m_rowsInset->setAnchorPoint({0, 0});
    addChild(m_rowsInset.get());
    m_layerScroll = engine::Layer::create();
    m_layerScroll->setAnchorPoint({0, 0});
    m_rowsInset->addChild(m_layerScroll.get());
    return true;
}

void cUICustomScroll::setUseSubScroll(bool, bool wide) {
    m_subScroll = engine::make<cUISCroll>();
    // The last range the indicator can show: 10 pages with 3 in view give 6. resizeScroll uses the
    // same formula, so change both together.
    m_subScroll->initScroll(m_size, m_pageCount - m_viewPages - 1, wide);
    m_subScroll->setCommand(this, [this](engine::Object* sender) { callBackChangeSubScrollRange(sender); });
    m_subScroll->setCmdOff(0);
    addChild(m_subScroll.get());
}

void cUICustomScroll::setSubScrollVisible(bool visible) {
    if (m_subScroll) m_subScroll->setVisible(visible);
}

void cUICustomScroll::addItem(cUIScrollitem* item) {
    // Rows are found by the order in which they are added, so add them in page order.
    if (!item) return;
    m_layerScroll->addChild(item);
    m_itemList.emplace_back(item);
}

cUIScrollitem* cUICustomScroll::getItemIdx(int index) const {
    if (index < 0 || index >= int(m_itemList.size())) return nullptr;
    return m_itemList[std::size_t(index)].get();
}

void cUICustomScroll::setItemEnable(bool enable) {
    for (auto& item : m_itemList) item->setEnable(enable);
}

void cUICustomScroll::setMoveCurrentIndex(int page) {
    if (page < 0 || page >= m_pageCount) return;
    m_curPage = page;
    // The page's first row takes the place of the list's first row, keeping the room its panel leaves at the left.
    auto* cell = getItemIdx(page * m_itemsPerPage);
    auto* first = getItemIdx(0);
    // With 2 rows a page, page 3 starts at row 6; if that row stands at 310 and the first at 10,
    // the layer moves to -300. This moves the layer directly, so it loads no rows.
    m_layerScroll->setPositionX(cell && first ? first->getPositionX() - cell->getPositionX() : 0);
}

void cUICustomScroll::callBackChangeSubScrollRange(engine::Object*) {
    if (!m_subScroll) return;
    setMoveCurrentIndex(m_subScroll->getCurrentRange());
    // The locked reference keeps the owner alive during the callback; if the owner is already
    // gone, the callback is skipped.
    auto owner = m_ownerTarget.lock();
    if (owner && m_ownerCallback) m_ownerCallback();
}

void cUICustomScroll::loadItemFn(engine::Object* target, std::function<void()> callback) {
    m_ownerTarget = target;
    m_ownerCallback = std::move(callback);
}

void cUICustomScroll::SetVisitPosition(float x, float y) {
    m_visitPos = {x, y};
    m_hasVisitPos = true;
}

void cUICustomScroll::resizeScroll(int itemCount) {
    for (auto& item : m_itemList) {
        item->removeSprites();
        m_layerScroll->removeChild(item.get(), true);
    }
    m_itemList.clear();
    // Any fling still running is dropped with the rows, so the timer does not push the new ones
    // away from the start.
    m_accelState = kAccelNone;
    m_velocity = 0;
    m_accelTarget = m_accelMove = {};
    m_isAccel = false;
    m_pageCount = itemCount / m_itemsPerPage;
    m_curPage = 0;
    if (m_subScroll) {
        m_subScroll->setMaxRange(m_pageCount - m_viewPages - 1);
        m_subScroll->setCurrentRange(0);
    }
    m_layerScroll->setPosition(0, 0);
}

engine::Rect cUICustomScroll::clipRectInDesignPixels() const {
    return ui::lists::clipRect(*this, m_hasVisitPos, m_visitPos, m_clipSize);
}

void cUICustomScroll::visit() {
    const engine::Rect clip = clipRectInDesignPixels();
    // The scrolling itself (pages, bounces, moves to a page) counts from the inner layer's own place.
    if (m_rowsInset) m_rowsInset->setPositionX(ui::lists::rowsInsetFromScreenFrame(clip, m_rowsMargin));
    ui::lists::drawClipped(*this, clip, [this] { engine::Layer::visit(); });
}

// Offers a touch to the rows around the current page, skipping missing and unloaded ones.
template <class Fn>
bool cUICustomScroll::offerToWindow(Fn&& offer) {
    // These are row indices: current page 5 offers rows 3 to 9. The upper end needs no clamp, as
    // getItemIdx returns null past the last row.
    for (int i = std::max(m_curPage - 2, 0); i <= m_curPage + 4; ++i) {
        auto* item = getItemIdx(i);
        if (!item || item->m_isUnloaded) continue;
        // Keeps the row alive while its handler runs, even if that handler empties the list.
        engine::RefPtr<cUIScrollitem> held(item);
        if (offer(item)) return true;
    }
    return false;
}

bool cUICustomScroll::touchBegan(engine::Touch* touch, engine::TouchEvent*) {
    if (!m_isEnable || !m_subScroll) return false;
    m_isDrag = false;
    const auto point = touch->getLocation();
    m_beginTouchX = point.x;
    // When a row takes the touch, m_isDrag stays false, and later moves go to the rows instead of
    // scrolling.
    if (offerToWindow([&](cUIScrollitem* item) { return item->touchBeganWithLocation(point) != 0; })) return true;
    if (!m_touchRect.contains(point)) return false;
    m_lastTouch = point;
    m_isDrag = true;
    finishAccelerator();
    return true;
}

void cUICustomScroll::touchMoved(engine::Touch* touch, engine::TouchEvent*) {
    if (!(m_viewPages < int(m_itemList.size()) && m_isEnable && m_isDragEnable)) return;
    const auto point = touch->getLocation();
    // Returns without updating m_lastTouch, so the first move that counts carries the whole
    // distance since the touch began.
    if (std::fabs(m_beginTouchX - point.x) < kMinMove) return;
    if (!m_isDrag) {
        if (offerToWindow([&](cUIScrollitem* item) { return item->touchMovedWithLocation(point) != 0; })) return;
    } else {
        const auto delta = point - m_lastTouch;
        if (std::fabs(delta.x) <= kMaxJump) {
            m_velocity = delta.x;
            moveScroll(delta);
        }
    }
    // Also updated after an ignored jump, so the next move is measured from the new point.
    m_lastTouch = point;
}

void cUICustomScroll::touchEnded(engine::Touch* touch, engine::TouchEvent*) {
    if (!m_isEnable) return;
    if (std::fabs(m_velocity) > 0 && m_isDrag) {
        const int r = engine::Random::shared().nextRaw() % 100;
        // A speed of 20 with r at 50 gives 130 points and a first step of 13. Steps shrinking by
        // kFriction from a tenth of the distance add up to just that distance.
        const float distance = float(600 + r) * std::fabs(m_velocity) / 100;
        m_accelTarget = {distance, 0};
        m_velocity = std::copysign(distance / 10, m_velocity);
        m_accelState = kAccelFling;
        m_isAccel = true;
        return;
    }
    const auto point = touch->getLocation();
    // The size is read again on each pass, since a row's handler may change the list.
    for (std::size_t i = 0; i < m_itemList.size(); ++i) {
        engine::RefPtr<cUIScrollitem> item = m_itemList[i];
        if (!item || item->m_isUnloaded) continue;
        if (item->touchEndedWithLocation(point) != 0) break;
    }
}

cUIScrollitem* cUICustomScroll::clampedItem(int index) const {
    return ui::lists::clampedItem(m_itemList, index);
}

void cUICustomScroll::loadRange(int first, int last) {
    ui::lists::loadRange(m_itemList, first, last);
}

void cUICustomScroll::unloadRange(int first, int last) {
    ui::lists::unloadRange(m_itemList, first, last);
}

void cUICustomScroll::moveScroll(engine::Point delta) {
    m_layerScroll->setPositionX(m_layerScroll->getPositionX() + delta.x);
    const int old = m_curPage;
    const float x = m_layerScroll->getPositionX();
    // A page is one width of the first row: x at -250 with rows 100 wide is page 2. At zero or
    // right of it the page is left as it was.
    if (x < 0 && !m_itemList.empty() && m_itemList.front()->getItemWidth() > 0)
        m_curPage = int(std::fabs(x) / float(m_itemList.front()->getItemWidth()));

    const int c = m_curPage, P = m_itemsPerPage, V = m_viewPages;
    if (m_isLazyLoad && c != old && c < m_pageCount - V) {
        // With 2 rows a page and 3 pages in view, moving on to page 2 loads rows 12 to 15 and
        // unloads rows 2 and 3. Moving back to page 2 loads rows 4 and 5 and unloads 16 and 17.
        if (delta.x >= 0) {
            if (c >= 0) loadRange(c * P, c * P + P - 1);
            if (1 < c && c < m_pageCount - 2 - V) unloadRange((V + 3 + c) * P, (V + 3 + c) * P + P - 1);
        } else {
            loadRange((c + V + 1) * P, (c + V + 1) * P + 2 * P - 1);
            if (c > 1) unloadRange((c - 1) * P, (c - 1) * P + P - 1);
        }
    }
    if (m_subScroll && m_curPage != old) m_subScroll->setCurrentRange(m_curPage);
}

void cUICustomScroll::updateAcceleration(float) {
    if (!m_isEnable || !m_isAccel) return;
    // The ends are tested during a fling and not during a bounce, which would otherwise be
    // restarted on each tick.
    if (m_accelState == kAccelFling && !checkEndLeft()) checkEndRight();
    bool stop = false;
    // The last step is cut to what remains, so the layer lands on the target instead of passing
    // it.
    if (m_accelMove.x + std::fabs(m_velocity) > m_accelTarget.x) {
        const float rest = m_accelTarget.x - m_accelMove.x;
        m_velocity = m_velocity > 0 ? rest : -rest;
        stop = true;
    }
    moveScroll({m_velocity, 0});
    m_accelMove.x += std::fabs(m_velocity);
    m_velocity *= kFriction;
    // Friction alone would creep towards the target without reaching it; below 1 point the step
    // becomes 3, in the same direction.
    if (std::fabs(m_velocity) < 1) m_velocity = m_velocity > 0 ? kMinSpeed : -kMinSpeed;
    if (stop) finishAccelerator();
}

bool cUICustomScroll::checkEndLeft() {
    const float x = m_layerScroll->getPositionX();
    if (m_velocity > 0 && x + m_velocity > 0) {
        // The glide is seen coming before it passes the start, so the layer may still stand left of it: the
        // bounce covers the distance to the start, on whichever side the layer stands.
        m_accelTarget = {std::fabs(x), 0};
        // From x -5 this moves right by 5 in all, from x 5 left by 5; either way the layer ends at
        // 0.
        m_velocity = -(x / 10);
        m_accelState = kAccelBounceStart;
        m_accelMove = {};  // the bounce covers its own distance, not what the fling covered
        return true;
    }
    return false;
}

bool cUICustomScroll::checkEndRight() {
    if (m_itemList.empty()) return false;
    auto* last = m_itemList.back().get();
    const float w = float(m_viewPages * last->getItemWidth());
    const float e = last->getPositionX() + m_layerScroll->getPositionX();
    // With 3 pages in view and a last row 100 wide, w is 300. If that row has reached 280, the
    // bounce moves it back 20 points, starting at 2 a tick.
    if (m_velocity < 0 && e < w) {
        m_accelTarget = {w - e, 0};
        m_velocity = (w - e) / 10;
        m_accelState = kAccelBounceEnd;
        m_accelMove = {};
        return true;
    }
    return false;
}

void cUICustomScroll::finishAccelerator() {
    // The page is taken from the bounce state, so this must come before the state is cleared.
    // touchBegan also calls this to stop a glide when a drag starts.
    if (m_accelState == kAccelBounceStart) m_curPage = 0;
    if (m_accelState == kAccelBounceEnd) m_curPage = m_pageCount - m_viewPages;
    m_accelState = kAccelNone;
    m_velocity = 0;
    m_accelTarget = m_accelMove = {};
    m_isAccel = false;
}

int cUICustomScroll::touchPriority() const {
    return TouchPriority::list(PivUtility::getGamePopupState(), TouchPriority::ListOffset);
}
