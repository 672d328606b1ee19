#include "ui/scripted/FrameStrip.h"

namespace ui {
std::vector<engine::RefPtr<engine::SpriteFrame>> cutFrames(engine::Texture2D* texture, int columns, int rows) {
    std::vector<engine::RefPtr<engine::SpriteFrame>> frames;
    if (!texture || columns <= 0 || rows <= 0) return frames;
    const auto pixels = texture->getContentSizeInPixels();
    const int cellWidth = int(pixels.width) / columns, cellHeight = int(pixels.height) / rows;
    // Frames are cut in pixels and handed to the engine in points.
    const float scale = engine::Director::shared().getContentScaleFactor();
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            frames.push_back(engine::SpriteFrame::create(
                texture, engine::Rect{float(column * cellWidth) / scale, float(row * cellHeight) / scale,
                                      float(cellWidth) / scale, float(cellHeight) / scale}));
    return frames;
}
}  // namespace ui
