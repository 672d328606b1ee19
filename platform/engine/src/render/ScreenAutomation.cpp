// What the host's scripts see of the screen: a listing of the texts and pictures shown, and screenshots.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "../core/DrawnNodes.h"
#include "QuadBatcher.h"
#include "TextRenderer.h"
#include "engine/Director.h"
#include "engine/Draw.h"
#include "engine/Effects.h"
#include "engine/HostInterface.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Texture.h"

namespace engine {
namespace {

// Tabs and line breaks separate the listing's fields and lines, so a text shows them as spaces.
std::string oneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

Rect intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    const float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    return Rect{x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

// Where a label's letters stand in its own space, in points: a boxed label aligns its lines across its box as it
// draws them, and a text that needs more room than the box (more lines than its height, a word wider than it)
// reaches outside it. Up and down the lines stand as the label aligns them: at the box's top, its middle or its
// foot.
Rect lettersOf(const LabelTTF& label) {
    const Size box = label.getContentSize();
    const Size dimensions = label.getDimensions();
    if (dimensions.width <= 0 && dimensions.height <= 0) return Rect{0, 0, box.width, box.height};
    const float scale = Director::shared().getContentScaleFactor();
    render::TextStyle style;
    style.font = label.getFontName();
    style.sizePixels = label.getFontSize() * scale;
    style.boxPixels = dimensions * scale;
    const Size pixels = render::measureText(label.getString(), style);
    const Size need{pixels.width / scale, pixels.height / scale};
    float x = 0;
    if (label.getHorizontalAlignment() == TextHAlignment::Center) x = (box.width - need.width) / 2;
    if (label.getHorizontalAlignment() == TextHAlignment::Right) x = box.width - need.width;
    float y = (box.height - need.height) / 2;  // points count up from the box's foot
    if (label.getVerticalAlignment() == TextVAlignment::Top) y = box.height - need.height;
    if (label.getVerticalAlignment() == TextVAlignment::Bottom) y = 0;
    return Rect{x, y, need.width, need.height};
}

// The listing being made, and the nodes of its lines when they are wanted; only the main thread draws.
std::string* g_listing = nullptr;
std::vector<const Node*>* g_listedNodes = nullptr;

// One line for a label or a picture that draws itself: its rectangle in points, cut to the scissor in force, and
// for a label then the rectangle of its letters, cut alike. What the scissor hides entirely is not listed.
void noteDrawn(const Node& node) {
    if (node.getOpacity() == 0) return;
    std::string text;
    if (const auto* label = dynamic_cast<const LabelTTF*>(&node)) {
        text = label->getString();
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        text = sprite->sourceName();
        // A frame of a sheet is named after the sheet's file: "sheet.png Frame.png".
        if (!text.empty() && !sprite->frameName().empty()) text += " " + sprite->frameName();
    }
    Rect box{0, 0, node.getContentSize().width, node.getContentSize().height};
    if (text.empty()) {
        text = node.automationText();
        box = node.automationBox();
    }
    if (text.empty()) return;
    const auto* label = dynamic_cast<const LabelTTF*>(&node);
    Rect shown = node.nodeToWorldTransform().apply(box);
    const Rect whole = shown;
    Rect letters = label ? node.nodeToWorldTransform().apply(lettersOf(*label)) : shown;
    if (Rect clip; gl::scissorInForce(clip)) {
        const float scale = Director::shared().getContentScaleFactor();
        const Rect clipPoints{clip.origin.x / scale, clip.origin.y / scale, clip.size.width / scale,
                              clip.size.height / scale};
        shown = intersection(shown, clipPoints);
        letters = intersection(letters, clipPoints);
        if (shown.size.width <= 0 || shown.size.height <= 0) return;
    }
    char numbers[128];
    std::snprintf(numbers, sizeof numbers, "\t%.1f\t%.1f\t%.1f\t%.1f", shown.origin.x, shown.origin.y, shown.size.width,
                  shown.size.height);
    *g_listing += node.kindName();
    *g_listing += '\t';
    *g_listing += oneLine(text);
    *g_listing += numbers;
    // A label also tells where its letters are, so that a text cut by its box can be seen; a picture that the scissor
    // cuts tells its whole rectangle, where its own edges are.
    if (label) {
        std::snprintf(numbers, sizeof numbers, "\t%.1f\t%.1f\t%.1f\t%.1f", letters.origin.x, letters.origin.y,
                      letters.size.width, letters.size.height);
        *g_listing += numbers;
    } else if (shown != whole) {
        std::snprintf(numbers, sizeof numbers, "\t%.1f\t%.1f\t%.1f\t%.1f", whole.origin.x, whole.origin.y,
                      whole.size.width, whole.size.height);
        *g_listing += numbers;
    }
    *g_listing += '\n';
    if (g_listedNodes) g_listedNodes->push_back(&node);
}

// Draws the scene once, off the screen, and lists what drew itself, in drawing order. The listing is made of the
// nodes' own places and of the clipping in force, never of the pixels, so the drawing goes into a target of a
// single point: as large as the screen, its clearing, filling and making cost more than the rest of a look.
std::string describe(Scene& scene, std::vector<const Node*>* nodes = nullptr) {
    std::string listing;
    render::QuadBatcher::OutOfFrame between;
    auto target = RenderTexture::create(1, 1);
    if (target) target->beginWithClear(Color4F{0, 0, 0, 1});
    g_listing = &listing;
    g_listedNodes = nodes;
    detail::g_drawnNodeSink = noteDrawn;
    gl::pushMatrix();
    scene.visit();
    gl::popMatrix();
    detail::g_drawnNodeSink = nullptr;
    g_listedNodes = nullptr;
    g_listing = nullptr;
    if (target) target->end();
    return listing;
}

// The scene drawn as the screen shows it, read back; `undrawn` (if any) walked through without drawing itself.
// Only the part `area` (design pixels) is filled: the rest of the screen is not looked at.
RefPtr<Image> drawnScreen(Scene& scene, const Node* undrawn, const Rect& area) {
    render::QuadBatcher::OutOfFrame between;
    auto target = RenderTexture::createForScreen();
    if (!target) return nullptr;
    target->beginWithClear(Color4F{0, 0, 0, 1});
    detail::g_undrawnNode = undrawn;
    {
        gl::ScissorScope scissor(area);
        gl::pushMatrix();
        scene.visit();
        gl::popMatrix();
    }
    detail::g_undrawnNode = nullptr;
    target->end();
    return target->newImage();
}

// Whether the two pictures differ within `radius` pixels of a pixel: where the item left out of one shows.
bool differNear(const Image& a, const Image& b, int px, int py, int radius) {
    constexpr int kChannels = 4, kVisibleDifference = 24;  // summed over the colour channels
    for (int y = std::max(py - radius, 0); y <= std::min(py + radius, a.height() - 1); ++y)
        for (int x = std::max(px - radius, 0); x <= std::min(px + radius, a.width() - 1); ++x) {
            const std::size_t at = (std::size_t(y) * a.width() + x) * kChannels;
            int difference = 0;
            for (int c = 0; c < 3; ++c) difference += std::abs(int(a.data()[at + c]) - int(b.data()[at + c]));
            if (difference >= kVisibleDifference) return true;
        }
    return false;
}

}  // namespace
}  // namespace engine

extern "C" {

JNIEXPORT std::size_t glimoraEngineDescribeScreen(char* buffer, std::size_t capacity) {
    std::string listing;
    if (engine::Scene* scene = engine::Director::shared().getRunningScene()) listing = engine::describe(*scene);
    if (buffer && capacity > 0) {
        const std::size_t n = std::min(listing.size(), capacity - 1);
        std::memcpy(buffer, listing.data(), n);
        buffer[n] = '\0';
    }
    return listing.size();
}

JNIEXPORT std::size_t glimoraEngineShownPoints(std::size_t item, const float* points, std::size_t count,
                                               unsigned char* shown) {
    engine::Scene* scene = engine::Director::shared().getRunningScene();
    if (!scene) return 0;
    std::vector<const engine::Node*> nodes;
    engine::describe(*scene, &nodes);
    if (item >= nodes.size()) return 0;
    if (count == 0) return 0;
    // A fingertip's reach round each point: a point between the strokes of a letter still touches the letter.
    constexpr int kReachPixels = 2;
    const float scale = engine::Director::shared().getContentScaleFactor();
    float x0 = points[0], y0 = points[1], x1 = x0, y1 = y0;
    for (std::size_t i = 1; i < count; ++i) {
        x0 = std::min(x0, points[2 * i]), x1 = std::max(x1, points[2 * i]);
        y0 = std::min(y0, points[2 * i + 1]), y1 = std::max(y1, points[2 * i + 1]);
    }
    const float margin = 2 * kReachPixels;
    const engine::Rect area{x0 * scale - margin, y0 * scale - margin, (x1 - x0) * scale + 2 * margin,
                            (y1 - y0) * scale + 2 * margin};
    const auto whole = engine::drawnScreen(*scene, nullptr, area);
    const auto without = engine::drawnScreen(*scene, nodes[item], area);
    if (!whole || !without || whole->width() != without->width() || whole->height() != without->height()) return 0;
    std::size_t found = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const int px = int(points[2 * i] * scale), py = whole->height() - 1 - int(points[2 * i + 1] * scale);
        shown[i] = engine::differNear(*whole, *without, px, py, kReachPixels) ? 1 : 0;
        found += shown[i];
    }
    return found;
}

JNIEXPORT bool glimoraEngineSaveScreenshot(const char* path) {
    engine::Scene* scene = engine::Director::shared().getRunningScene();
    if (!path || !scene) return false;
    engine::render::QuadBatcher::OutOfFrame between;
    auto target = engine::RenderTexture::createForScreen();
    if (!target) return false;
    target->beginWithClear(engine::Color4F{0, 0, 0, 1});
    engine::gl::pushMatrix();
    scene->visit();
    engine::gl::popMatrix();
    target->end();
    const bool saved = target->saveToFile(path);
    if (!saved) engine::log("Screenshot: cannot save %s", path);
    return saved;
}
}
