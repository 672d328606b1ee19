/*
 * Scrolls rows by moving one inner layer: y 0 shows the start, and y grows as later rows come into
 * view. touchMoved feeds finger steps to moveScroll, which also loads and unloads rows around the
 * current line. On release touchEnded either marks a fling or lets updatePosition choose a snap,
 * and updateAcceleration, on its timer, then carries out the motion through moveScroll. These
 * methods share the target distance, the distance done, the speed and the state, so
 * finishAccelerator clears them together.
 */
#include "ui/lists/cUITextScroll.h"

#include <algorithm>
#include <cmath>

#include "app/PivUtility.h"
#include "ui/Layering.h"
#include "ui/lists/ListRows.h"
#include "ui/lists/cUIScrollitem.h"

float text_accel_weight = 40;

namespace {
// Where the vertical list takes touches, whatever its position.
constexpr engine::Point kTouchOrigin{5, 4};
}  // namespace

// m_clipSize is computed from m_size, so m_size has to stay declared before it.
cUITextScroll::cUITextScroll(int width, int height)
    : m_size{float(width), float(height)}, m_clipSize(ui::lists::clipSizeFor(m_size)) {}

cUITextScroll::~cUITextScroll() {
    removeAllItems();
    m_itemList.clear();
}

// Comes before addItem and setItem, which need the inner layer made here.
bool cUITextScroll::initScroll(int viewLines, int lineCount, int itemsPerLine, float itemHeight) {
    setContentSize(m_size);
    SetItemBoxHeight(itemHeight);
    setAnchorPoint({0, 0});
    m_viewLines = viewLines;
    m_lineCnt = lineCount;
    // At least 1, since resizeScroll and checkEndUp divide by it.
    m_itemsPerLine = std::max(itemsPerLine, 1);
    m_touchRect = {kTouchOrigin, m_size};
    schedule(&cUITextScroll::updateAcceleration, kTickSeconds);
    m_layerScroll = engine::Layer::create();
    m_layerScroll->setAnchorPoint({0, 0});
    addChild(m_layerScroll.get());
    return true;
}

void cUITextScroll::addItem(cUIScrollitem* item) {
    if (!item || m_itemList.size() >= kMaxItems) return;
    m_layerScroll->addChild(item);
    m_itemList.emplace_back(item);
}

cUIScrollitem* cUITextScroll::getItemIdx(int index) const {
    if (index < 0 || index >= int(m_itemList.size())) return nullptr;
    return m_itemList[std::size_t(index)].get();
}

void cUITextScroll::setItem(int index) {
    if (index < 0 || index >= int(m_itemList.size())) return;
    m_layerScroll->setPositionY(float(index) * m_itemHeight);
    m_curIndex = m_curLine = index;
}

// The row height is cleared too; until SetItemBoxHeight gives a new one, setItem would place each
// row at 0.
void cUITextScroll::resetSize(int width, int height) {
    m_size = {float(width), float(height)};
    m_clipSize = ui::lists::clipSizeFor(m_size);
    m_isTouchIn = false;
    m_curIndex = 0;
    m_itemHeight = 0;
}

void cUITextScroll::resizeScroll(int itemCount, bool) {
    for (auto& item : m_itemList) {
        item->removeSprites();
        m_layerScroll->removeChild(item.get(), true);
    }
    // Kept rows would leak: the list always gives up its references, whatever `release` says.
    m_itemList.clear();
    // Cleared by hand, because finishAccelerator returns early on the list that was just emptied.
    m_accelState = kAccelNone;
    m_velocity = 0;
    m_accelTarget = m_accelMove = {};
    m_isAccel = false;
    m_lineCnt = itemCount / m_itemsPerLine;
    m_curLine = 0;
    m_layerScroll->setPosition(0, 0);
}

void cUITextScroll::removeAllItems() {
    for (auto& item : m_itemList) {
        if (m_layerScroll) m_layerScroll->removeChild(item.get(), true);
        item->removeSprites();
    }
}

void cUITextScroll::loadItemFn(engine::Object* target, std::function<void()> callback) {
    m_ownerTarget = target;
    m_ownerCallback = std::move(callback);
}

void cUITextScroll::SetVisitPosition(float x, float y) {
    m_visitPos = {x, y};
    m_hasVisitPos = true;
}

engine::Rect cUITextScroll::clipRectInDesignPixels() const {
    return ui::lists::clipRect(*this, m_hasVisitPos, m_visitPos, m_clipSize);
}

void cUITextScroll::visit() {
    ui::lists::drawClipped(*this, clipRectInDesignPixels(), [this] { engine::Layer::visit(); });
}

bool cUITextScroll::touchBegan(engine::Touch* touch, engine::TouchEvent*) {
    if (!m_isEnable) return false;
    m_isTouchIn = false;
    const auto point = touch->getLocation();
    if (m_touchRect.contains(point)) {
        m_lastTouch = point;
        m_isTouchIn = true;
        finishAccelerator();
    }
    return true;
}

void cUITextScroll::touchMoved(engine::Touch* touch, engine::TouchEvent*) {
    if (!m_isEnable || !m_isDragEnable) return;
    const auto point = touch->getLocation();
    const auto delta = point - m_lastTouch;
    if (std::fabs(delta.y) <= kMaxJump) {
        m_velocity = delta.y;
        moveScroll(delta);
    }
    // Updated after a refused jump too, so the next step is measured from here: 150 in one step
    // moves nothing, 20 more then scrolls by 20.
    m_lastTouch = point;
}

void cUITextScroll::touchEnded(engine::Touch*, engine::TouchEvent*) {
    if (!m_isEnable) return;
    if (std::fabs(m_velocity) > 0) {
        m_accelState = kAccelFling;
        m_isAccel = true;
    } else if (updatePosition()) {
        m_isAccel = true;
    }
}

cUIScrollitem* cUITextScroll::clampedItem(int index) const {
    return ui::lists::clampedItem(m_itemList, index);
}

void cUITextScroll::loadRange(int first, int last) {
    ui::lists::loadRange(m_itemList, first, last);
}

void cUITextScroll::unloadRange(int first, int last) {
    ui::lists::unloadRange(m_itemList, first, last);
}

void cUITextScroll::moveScroll(engine::Point delta) {
    m_layerScroll->setPositionY(m_layerScroll->getPositionY() + delta.y);
    const int old = m_curLine;
    const float y = m_layerScroll->getPositionY();
    // At y 0 or below the last line number is kept, and a first row of height 0 is never divided
    // by.
    if (!m_itemList.empty() && y > 0 && m_itemList.front()->getItemHeight() > 0)
        m_curLine = int(y / float(m_itemList.front()->getItemHeight()));
    m_scrollY = y;

    const int c = m_curLine, o = old, k = m_itemsPerLine, n = int(m_itemList.size());
    // With 20 lines and 5 in view, nothing is loaded or unloaded once the line passes 15.
    if (c == o || c > m_lineCnt - m_viewLines) return;
    if (delta.y >= 0) {
        if (c >= 0) {
            const int a = k * o + 10;
            loadRange(a, std::min(k * c + 10 + k - 1, n - 1));
            const int t = a - k;
            if (c > 0 && t >= 8 && c - k >= 0) unloadRange(c - k, t - 9);
        }
    } else {
        loadRange(k * c, k * o - 1);
        if (c > 1) {
            const int s = std::min(k * (k * o) + 10 - k, n);
            unloadRange(k * c + k + 10, s + k - 1);
        }
    }
}

void cUITextScroll::updateAcceleration(float) {
    if (!m_isEnable || !m_isAccel || m_itemList.empty()) return;
    // Only a fling tests the ends; either check turns it into a bounce, so the next ticks go on
    // with the same target.
    if (m_accelState == kAccelFling && !checkEndUp()) checkEndDown();
    bool stop = false;
    // The last step is cut to the distance left. A fling inside the list has target 0, so its rest
    // is 0 and the motion ends without moving.
    if (m_accelMove.y + std::fabs(m_velocity) > m_accelTarget.y) {
        const float rest = m_accelTarget.y - m_accelMove.y;
        m_velocity = m_velocity > 0 ? rest : -rest;
        stop = true;
    }
    moveScroll({0, m_velocity});
    m_accelMove.y += std::fabs(m_velocity);
    const float weight = text_accel_weight;
    m_velocity = m_velocity * (weight - 1) / weight;
    // The floor keeps short glides moving: 20 to go at speed 2 takes steps of 2, 5, 5, 5 and a
    // last 3.
    if (std::fabs(m_velocity) < kMinSpeed) m_velocity = m_velocity > 0 ? kMinSpeed : -kMinSpeed;
    if (stop) finishAccelerator();
}

bool cUITextScroll::checkEndUp() {
    const int n = int(m_itemList.size());
    const auto p = m_layerScroll->getPosition() - engine::Point{0, float((n - 1) / m_itemsPerLine) * m_itemHeight};
    if (m_velocity != 0 && p.y > 0) {
        // 30 past the last line gives target -30 and speed 3. As 3 is already above -30,
        // updateAcceleration takes the whole -30 as its step and the list is back in one tick.
        m_accelTarget = {p.x, -p.y};
        m_velocity = p.y / 10;
        m_accelState = kAccelBounceStart;
        m_accelMove = {};
        return true;
    }
    return false;
}

bool cUITextScroll::checkEndDown() {
    const float y = m_layerScroll->getPositionY();
    if (m_velocity != 0 && y < 0) {
        // At y -100 the target is 100 and the speed 10, so the list glides back over several
        // ticks: 10, then 9.75 and so on.
        m_accelTarget = {0, -y};
        m_velocity = -y / 10;
        m_accelState = kAccelBounceStart;
        m_accelMove = {};
        return true;
    }
    return false;
}

void cUITextScroll::finishAccelerator() {
    if (m_itemList.empty()) return;
    m_accelState = kAccelNone;
    m_velocity = 0;
    m_accelTarget = m_accelMove = {};
    m_isAccel = false;
}

bool cUITextScroll::updatePosition() {
    const float y = m_layerScroll->getPositionY();
    const float h = m_itemHeight;
    const float e = y - float(int(m_itemList.size()) - 1) * h;
    if (e > 0) {
        m_accelTarget = {m_layerScroll->getPositionX(), e};
        m_velocity = -e / 10;
        m_accelState = kAccelBounceStart;
        return true;
    }
    if (y < 0) {
        m_accelTarget = {0, -y};
        m_velocity = -y / 10;
        m_accelState = kAccelBounceEnd;
        return true;
    }
    const int iy = int(y), ih = int(h);
    if (ih == 0) return false;
    // With height 100, an offset of 60 glides on by 40 to the next row, 80 jumps there, 40 glides
    // back by 40 and 20 jumps back.
    const int r = iy % ih;
    if (r == 0) return false;
    m_curIndex = iy / ih;
    if (r > int(0.5f * h)) {
        if (r <= int(0.7f * h)) {
            m_accelTarget = m_accelTarget + engine::Point{0, h - float(r)};
            m_velocity = m_accelTarget.y / 10;
            m_accelState = kAccelBounceStart;
        } else {
            m_curIndex += 1;
            m_layerScroll->setPositionY(float(m_curIndex) * h);
        }
        return true;
    }
    if (r >= int(0.3f * h)) {
        m_accelTarget = m_accelTarget + engine::Point{0, float(r)};
        m_velocity = -(m_accelTarget.y / 10);
        m_accelState = kAccelBounceEnd;
    } else {
        m_layerScroll->setPositionY(float(m_curIndex) * h);
    }
    return true;
}

int cUITextScroll::touchPriority() const {
    return TouchPriority::list(PivUtility::getGamePopupState(), TouchPriority::TextListOffset);
}
