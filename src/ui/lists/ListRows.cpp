/*
 * Loads and unloads ranges of list rows and works out the rectangles that lists are clipped to.
 * Both range functions go through clampedItem, so callers may pass indices beyond either end.
 */
#include "ui/lists/ListRows.h"

#include <algorithm>

#include "app/PivUtility.h"
#include "ui/lists/cUIScrollitem.h"

namespace ui::lists {

cUIScrollitem* clampedItem(const Rows& rows, int index) {
    // With no rows the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (rows.empty()) return nullptr;
    index = std::clamp(index, 0, int(rows.size()) - 1);
    return rows[std::size_t(index)].get();
}

void loadRange(const Rows& rows, int first, int last) {
    // With 10 rows, the range 8 to 11 visits rows 8, 9, 9, 9, so loadSprite can run repeatedly on
    // one row.
    for (int i = first; i <= last; ++i) {
        if (auto* item = clampedItem(rows, i)) {
            item->loadSprite();
            item->m_isUnloaded = false;
        }
    }
}

void unloadRange(const Rows& rows, int first, int last) {
    for (int i = first; i <= last; ++i) {
        auto* item = clampedItem(rows, i);
        if (item && !item->m_isUnloaded) {
            item->removeSprites();
            item->m_isUnloaded = true;
        }
    }
}

engine::Size clipSizeFor(engine::Size size) {
    return PivUtility::isRetinaDisplay() ? size * kPixelsPerPoint : size;
}

engine::Rect clipRect(const engine::Node& list, bool hasVisitPos, engine::Point visitPos, engine::Size clipSize) {
    const auto origin = hasVisitPos ? visitPos : list.convertToWorldSpace({0, 0}) * kPixelsPerPoint;
    return {origin, clipSize};
}

engine::Rect insideScreenFrame() {
    const engine::Size screen = engine::Director::shared().getWinSize() * kPixelsPerPoint;
    const float border = kScreenFrameBorder * kPixelsPerPoint;
    return {border, border, screen.width - 2 * border, screen.height - 2 * border};
}

float rowsInsetFromScreenFrame(const engine::Rect& clip, float margin) {
    // With the clip at x 0 the frame's inside starts at 8 pixels, giving 4 points; a margin of 1.5
    // leaves 2.5.
    const float under = (insideScreenFrame().origin.x - clip.origin.x) / kPixelsPerPoint - margin;
    return std::clamp(under, 0.0f, kScreenFrameBorder);
}

}  // namespace ui::lists
