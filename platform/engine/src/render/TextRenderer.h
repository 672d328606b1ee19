// Lays text out in lines and draws it into a picture: white glyphs whose alpha is the coverage, so that a label's
// colour tints them. Each run of characters that one font of the chain has is drawn with that font.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Label.h"
#include "engine/Texture.h"

namespace engine::render {

struct TextStyle {
    std::string font;
    float sizePixels = 0;
    // 0 x 0: as large as the text. A width wraps the text at word boundaries; a height fixes the picture's
    // height, the text aligned inside it (and cut when it is taller).
    Size boxPixels;
    TextHAlignment hAlignment = TextHAlignment::Center;
    TextVAlignment vAlignment = TextVAlignment::Top;
};

// Null when there is nothing to draw (no text, or no font at all).
RefPtr<Image> renderText(const std::string& utf8, const TextStyle& style);

// The size in pixels that the text needs in that style without being cut: its widest line, or its widest word when
// a word is wider than the box (the box breaks it between letters), by all its lines.
Size measureText(const std::string& utf8, const TextStyle& style);

}  // namespace engine::render
