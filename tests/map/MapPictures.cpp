/*
 * Draws simple isometric pictures in memory for the map's drawing tests. Each shape is made of
 * flat polygons passed to fillPolygon, with shade giving darker tones of one base colour for rims
 * and sides. Polygons drawn later cover earlier ones, so the order of the calls decides what is
 * seen.
 */
#include "MapPictures.h"

#include <algorithm>
#include <cmath>

namespace maptest {

namespace {

// Scales the three colour channels and clamps them to 0 to 255, leaving alpha as it is.
engine::Color4B shade(engine::Color4B c, float f) {
    auto s = [f](std::uint8_t v) { return std::uint8_t(std::clamp(float(v) * f, 0.0f, 255.0f)); };
    return {s(c.r), s(c.g), s(c.b), c.a};
}

}  // namespace

void fillPolygon(engine::Image& image, const std::vector<Px>& corners, engine::Color4B colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Tests the middle of the pixel, so that corners on whole coordinates do not fall
            // exactly on a sample.
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            bool inside = false;
            for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                const Px a = corners[i], b = corners[j];
                // Counts the edges crossed to the right of the point; an odd number means inside.
                // The first condition also rules out level edges, so the division is never by
                // zero.
                if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) inside = !inside;
            }
            if (inside) image.setPixel(x, y, colour);
        }
}

engine::RefPtr<engine::Image> floorDiamond(engine::Color4B colour) {
    auto image = engine::Image::create(88, 44);
    // The darker full diamond goes first and the smaller one over it, which leaves the rim.
    fillPolygon(*image, {{44, 0}, {88, 22}, {44, 44}, {0, 22}}, shade(colour, 0.85f));
    fillPolygon(*image, {{44, 2}, {84, 22}, {44, 42}, {4, 22}}, colour);
    return image;
}

engine::RefPtr<engine::Image> wallSlab(engine::Color4B colour, int heightPx) {
    // The wall line runs down-left by half a cell a row; the slab's foot follows it through the cell's middle.
    auto image = engine::Image::create(88, heightPx);
    const float h = float(heightPx), foot = h - 22;
    // At the default height of 140 the foot is at 118 and the rise is 80. A height of 60 or less
    // leaves no wall.
    const float rise = h - 60;
    fillPolygon(*image, {{22, foot + 11}, {66, foot - 11}, {66, foot - 11 - rise}, {22, foot + 11 - rise}}, colour);
    fillPolygon(*image, {{22, foot + 11 - rise}, {66, foot - 11 - rise}, {66, foot - 17 - rise}, {22, foot + 5 - rise}},
                shade(colour, 0.7f));
    return image;
}

engine::RefPtr<engine::Image> isoBox(engine::Color4B top, int heightPx, int widthPx) {
    auto image = engine::Image::create(widthPx, heightPx);
    const float w = float(widthPx), h = float(heightPx), half = w / 4;
    // For a box 88 wide and 140 high, half is 22 and rise 96, which puts the top corner at y 0. A
    // height below half the width would make rise negative.
    const float rise = h - 2 * half;
    const Px bottom{w / 2, h}, left{0, h - half}, right{w, h - half};
    fillPolygon(*image, {left, bottom, {bottom.x, bottom.y - rise}, {left.x, left.y - rise}}, shade(top, 0.75f));
    fillPolygon(*image, {bottom, right, {right.x, right.y - rise}, {bottom.x, bottom.y - rise}}, shade(top, 0.6f));
    fillPolygon(
        *image,
        {{left.x, left.y - rise}, {bottom.x, bottom.y - rise}, {right.x, right.y - rise}, {w / 2, h - 2 * half - rise}},
        top);
    return image;
}

engine::RefPtr<engine::Image> doorStrip(int w, int h) {
    auto image = engine::Image::create(5 * w, h);
    for (int i = 0; i < 5; ++i) {
        const float x0 = float(i * w);
        fillPolygon(*image,
                    {{x0 + 4, float(h)}, {x0 + float(w) - 4, float(h) - 12}, {x0 + float(w) - 4, 8}, {x0 + 4, 20}},
                    {120, 70, 50, 255});
        fillPolygon(*image,
                    {{x0 + 8, float(h) - 6},
                     {x0 + float(w) / 2 - float(i) * 2, float(h) - 12},
                     {x0 + float(w) / 2 - float(i) * 2, 24},
                     {x0 + 8, 28}},
                    {250, 230, 200, 255});
    }
    return image;
}

}  // namespace maptest
