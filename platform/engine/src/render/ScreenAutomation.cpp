// What the host's scripts see of the screen: a listing of the texts and pictures shown, and screenshots.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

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

void describe(const Node& node, std::string& out) {
    if (!node.isVisible()) return;  // nor anything below it
    const auto& children = node.getChildren();
    std::size_t i = 0;
    // The drawing order: children behind, the node itself, children in front.
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i) describe(*children[i], out);
    if (node.getOpacity() > 0) {
        std::string text;
        if (const auto* label = dynamic_cast<const LabelTTF*>(&node)) {
            text = label->getString();
        } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
            text = sprite->sourceName();
        }
        if (!text.empty()) {
            const Size size = node.getContentSize();
            const Rect world = node.nodeToWorldTransform().apply(Rect{0, 0, size.width, size.height});
            char numbers[128];
            std::snprintf(numbers, sizeof numbers, "\t%.1f\t%.1f\t%.1f\t%.1f\n", world.origin.x, world.origin.y,
                          world.size.width, world.size.height);
            out += node.kindName();
            out += '\t';
            out += oneLine(text);
            out += numbers;
        }
    }
    for (; i < children.size(); ++i) describe(*children[i], out);
}

}  // namespace
}  // namespace engine

extern "C" {

JNIEXPORT std::size_t glimoraEngineDescribeScreen(char* buffer, std::size_t capacity) {
    std::string listing;
    if (engine::Scene* scene = engine::Director::shared().getRunningScene()) engine::describe(*scene, listing);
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
