// What the host's scripts see of the screen: a listing of the texts and pictures shown, and screenshots.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "../core/DrawnNodes.h"
#include "QuadBatcher.h"
#include "engine/Director.h"
#include "engine/Draw.h"
#include "engine/Effects.h"
#include "engine/HostInterface.h"
#include "engine/Label.h"
#include "engine/Log.h"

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

// The listing being made; only the main thread draws.
std::string* g_listing = nullptr;

// One line for a label or a picture that draws itself: its rectangle in points, cut to the scissor in force. What
// the scissor hides entirely is not listed.
void noteDrawn(const Node& node) {
    if (node.getOpacity() == 0) return;
    std::string text;
    if (const auto* label = dynamic_cast<const LabelTTF*>(&node)) {
        text = label->getString();
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        text = sprite->sourceName();
    }
    Rect box{0, 0, node.getContentSize().width, node.getContentSize().height};
    if (text.empty()) {
        text = node.automationText();
        box = node.automationBox();
    }
    if (text.empty()) return;
    Rect shown = node.nodeToWorldTransform().apply(box);
    if (Rect clip; gl::scissorInForce(clip)) {
        const float scale = Director::shared().getContentScaleFactor();
        const Rect clipPoints{clip.origin.x / scale, clip.origin.y / scale, clip.size.width / scale,
                              clip.size.height / scale};
        shown = intersection(shown, clipPoints);
        if (shown.size.width <= 0 || shown.size.height <= 0) return;
    }
    char numbers[128];
    std::snprintf(numbers, sizeof numbers, "\t%.1f\t%.1f\t%.1f\t%.1f\n", shown.origin.x, shown.origin.y,
                  shown.size.width, shown.size.height);
    *g_listing += node.kindName();
    *g_listing += '\t';
    *g_listing += oneLine(text);
    *g_listing += numbers;
}

// Draws the scene once, off the screen, and lists what drew itself, in drawing order.
std::string describe(Scene& scene) {
    std::string listing;
    render::QuadBatcher::OutOfFrame between;
    auto target = RenderTexture::createForScreen();
    if (target) target->beginWithClear(Color4F{0, 0, 0, 1});
    g_listing = &listing;
    detail::g_drawnNodeSink = noteDrawn;
    gl::pushMatrix();
    scene.visit();
    gl::popMatrix();
    detail::g_drawnNodeSink = nullptr;
    g_listing = nullptr;
    if (target) target->end();
    return listing;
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
