#include "ui/script/UIScriptMgr.h"

#include <pugixml.hpp>

#include "app/PivUtility.h"

namespace {
constexpr float kMissingPosition = -100000;
constexpr int kDesignWidth = 960, kDesignHeight = 640;
}  // namespace

UIResource::UIResource(const pugi::xml_node& node, eUIType kind) : type(kind) {
    id = node.attribute("id").as_string("");
    const float x = node.attribute("openglX").as_float(kMissingPosition);
    const float y = node.attribute("openglY").as_float(kMissingPosition);
    if (x == kMissingPosition || y == kMissingPosition) {
        engine::log("UI Xml Parser(position) Error");
        return;
    }
    position = util::convertFromRetinaDisplay(x, y);
}

SpriteResource* UIResource::toSpriteResource() {
    return type == UI_TYPE_SPRITE ? static_cast<SpriteResource*>(this) : nullptr;
}
const SpriteResource* UIResource::toSpriteResource() const {
    return type == UI_TYPE_SPRITE ? static_cast<const SpriteResource*>(this) : nullptr;
}

SpriteResource::SpriteResource(const pugi::xml_node& node) : UIResource(node, UI_TYPE_SPRITE) {
    img = util::replacePath(node.attribute("img").as_string(""));
}

UIScriptMgr* UIScriptMgr::getInstance() {
    static UIScriptMgr instance;
    return &instance;
}

UIContiner* UIScriptMgr::get(const std::string& name) {
    if (auto found = m_cache.find(name); found != m_cache.end()) return found->second.get();
    return load(name);
}

std::unique_ptr<SpriteResource> UIScriptMgr::loadResource(const pugi::xml_node& node) {
    if (node.attribute("type").as_int(0) != UI_TYPE_SPRITE) return nullptr;
    return std::make_unique<SpriteResource>(node);
}

UIContiner* UIScriptMgr::load(const std::string& name) {
    engine::log("UI xml Load Try : %s", (PivUtility::resourceRoot() + name).c_str());
    auto text = engine::FileUtils::shared().getFileText(name);
    pugi::xml_document document;
    if (!text || !document.load_buffer(text->data(), text->size())) {
        engine::log("UI xml Load Error : %s", name.c_str());
        return nullptr;
    }
    auto scene = document.child("scene");
    if (!scene) {
        engine::log("UI xml Load Error : %s", name.c_str());
        return nullptr;
    }
    ++m_parseCount;
    engine::log("UI xml Load OK : %s", name.c_str());

    auto container = std::make_unique<UIContiner>();
    container->m_size = {float(scene.attribute("width").as_int(kDesignWidth)) / 2,
                         float(scene.attribute("height").as_int(kDesignHeight)) / 2};
    // The scene's own attributes read as one more entry without a position; it produces nothing.
    if (scene.first_attribute()) engine::log("UI Xml Parser(position) Error");
    for (auto child : scene.children()) {
        if (child.type() != pugi::node_element) continue;
        auto resource = loadResource(child);
        if (!resource) continue;
        UIResource* entry = resource.get();
        if (!entry->id.empty())
            container->m_idMap.emplace(entry->id, entry);
        else
            container->m_nonameList.push_back(entry);
        container->m_resourceList.push_back(entry);
        container->m_owned.push_back(std::move(resource));
    }
    auto* result = container.get();
    m_cache[name] = std::move(container);
    return result;
}
