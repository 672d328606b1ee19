// What the paged list and the vertical list share: loading and dropping the sprites of their rows as they come
// into and go out of view, and drawing clipped to their own rectangle.
#pragma once

#include <vector>

#include "engine/Engine.h"

class cUIScrollitem;

namespace ui::lists {

// Design pixels a point.
constexpr float kPixelsPerPoint = 2;

using Rows = std::vector<engine::RefPtr<cUIScrollitem>>;

// The row at the index, clamped to the first and last row; nothing when there are no rows.
cUIScrollitem* clampedItem(const Rows& rows, int index);
// Builds the sprites of the rows first to last (clamped) and marks them loaded.
void loadRange(const Rows& rows, int first, int last);
// Drops the sprites of the loaded rows first to last (clamped) and marks them unloaded.
void unloadRange(const Rows& rows, int first, int last);

// The clip of a list of the size in points, in design pixels: doubled on a retina display.
engine::Size clipSizeFor(engine::Size size);
// The clip in design pixels: from the visit position when the owner set one, else where the list stands.
engine::Rect clipRect(const engine::Node& list, bool hasVisitPos, engine::Point visitPos, engine::Size clipSize);

// A full-screen panel's frame runs round the screen's edge, its stitched seam (a point wide, 3.5 points in) ending
// this many points inside it: no list draws over it, wherever its own rectangle reaches.
constexpr float kScreenFrameBorder = 4;
// The screen less its frame, in design pixels.
engine::Rect insideScreenFrame();
// How many points right of where its list places them a horizontal list draws its rows, given its clip in design
// pixels: a list whose window begins under the screen's frame lays its rows out from the frame's inside, so that the
// row at its start, or at the page it is moved to, is drawn whole. Rows that their panel already places `margin`
// points inside the list's left side need that much less.
float rowsInsetFromScreenFrame(const engine::Rect& clip, float margin = 0);

// Draws a visible list through `draw`, clipped to `clip` and to the inside of the screen's frame.
template <class Draw>
void drawClipped(const engine::Node& list, const engine::Rect& clip, Draw&& draw) {
    if (!list.isVisible()) return;
    engine::gl::ScissorScope frame(insideScreenFrame());
    engine::gl::ScissorScope scissor(clip);
    draw();
}

}  // namespace ui::lists
