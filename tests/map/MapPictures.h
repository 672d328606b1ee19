// Flat pictures for the drawing tests, drawn into images: floor diamonds, wall slabs, door strips, boxes standing
// on a cell, and a mall sheet with its frame list. Sizes are in pixels at content scale 2 (a cell is 88 x 44).
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace maptest {

struct Px {
    float x, y;
};

// Fills a polygon (pixel corners, y down) with one colour.
void fillPolygon(engine::Image& image, const std::vector<Px>& corners, engine::Color4B colour);
// A floor diamond of one cell with a darker rim.
engine::RefPtr<engine::Image> floorDiamond(engine::Color4B colour);
// A wall slab standing on its cell along the wall line (the left wall; the map mirrors it on the right).
engine::RefPtr<engine::Image> wallSlab(engine::Color4B colour, int heightPx = 140);
// A box of the given height standing on one cell, its bottom corner at the picture's bottom.
engine::RefPtr<engine::Image> isoBox(engine::Color4B top, int heightPx, int widthPx = 88);
// A strip of five door frames, each w x h.
engine::RefPtr<engine::Image> doorStrip(int w, int h);

}  // namespace maptest
