// Frame animations cut from one picture: equal cells, row by row from the top left.
#pragma once

#include <vector>

#include "engine/Engine.h"

namespace ui {
// The cells of a columns x rows grid; a cell's size is the picture's size in pixels divided by the grid,
// truncated to whole pixels. Empty for a null texture.
std::vector<engine::RefPtr<engine::SpriteFrame>> cutFrames(engine::Texture2D* texture, int columns, int rows);
}  // namespace ui
