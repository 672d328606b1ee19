#include "ui/script/uiutil.h"

#include "app/PivUtility.h"

namespace uiutil {

engine::RefPtr<engine::Sprite> SpriteWithResource(const SpriteResource* resource) {
    if (!resource || resource->img.empty()) return nullptr;
    auto sprite = PivUtility::spriteWithFile(resource->img);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(resource->position);
    return sprite;
}

engine::RefPtr<cPivSprite> SpritePivWithResource(const SpriteResource* resource) {
    if (!resource || resource->img.empty()) return nullptr;
    auto sprite = PivUtility::initPivSprite(resource->img);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(resource->position);
    return sprite;
}

engine::RefPtr<engine::ProgressTimer> progressTimerWithResource(const SpriteResource* resource) {
    if (!resource || resource->img.empty()) return nullptr;
    auto bar = PivUtility::progressWithFile(resource->img);
    if (!bar) return nullptr;
    const auto size = bar->getContentSize();
    bar->setPosition(resource->position + engine::Point{size.width / 2, size.height / 2});
    return bar;
}

const SpriteResource* findSprite(const Map* map, const std::string& id) {
    if (!map) return nullptr;
    auto found = map->find(id);
    return found == map->end() ? nullptr : found->second->toSpriteResource();
}

engine::Point getPositionByIdName(const Map* map, const std::string& id) {
    auto* resource = findSprite(map, id);
    return resource ? resource->position : engine::Point{};
}

const char* getResourcePathByIdName(const Map* map, const std::string& id) {
    auto* resource = findSprite(map, id);
    return resource ? resource->img.c_str() : nullptr;
}

engine::RefPtr<cPivSprite> SpritePivWithResource(const Map* map, const std::string& id) {
    return SpritePivWithResource(findSprite(map, id));
}

template <class Button>
static engine::RefPtr<Button> placedButton(const SpriteResource* resource, engine::RefPtr<Button> button) {
    button->setPosition(resource->position);
    button->setAnchorPoint({0, 0});
    return button;
}

engine::RefPtr<cUIButton> createSpriteButton(const Map* map, const std::string& id, const char* label, int fontSize,
                                             engine::Color3B colour) {
    auto* resource = findSprite(map, id);
    if (!resource) return nullptr;
    return placedButton(resource, cUIButton::createButton(resource->img.c_str(), label, fontSize, colour));
}

engine::RefPtr<cUIButtonAction> createSpriteButtonAction(const Map* map, const std::string& id, const char* label,
                                                         int fontSize, engine::Color3B colour) {
    auto* resource = findSprite(map, id);
    if (!resource) return nullptr;
    return placedButton(resource, cUIButtonAction::createButton(resource->img.c_str(), label, fontSize, colour));
}

engine::RefPtr<cUIButtonTab> CreateSpriteTabButton(const Map* map, const std::string& id) {
    auto* resource = findSprite(map, id);
    if (!resource) return nullptr;
    auto tab = cUIButtonTab::createButton(resource->img.c_str());
    tab->setPosition(resource->position);
    return tab;
}

engine::RefPtr<cUIButtonTab> CreateSpriteTabButton(const Map* map, const std::string& iconId,
                                                   const std::string& tabId) {
    auto* icon = findSprite(map, iconId);
    auto* tab = findSprite(map, tabId);
    if (!icon || !tab) return nullptr;
    auto button = cUIButtonTab::createButton(icon->img.c_str(), tab->img.c_str());
    button->setPosition(tab->position);
    if (auto* iconSprite = button->getIcon()) {
        iconSprite->setAnchorPoint({0, 0});
        iconSprite->setPosition(icon->position);
    }
    return button;
}

engine::RefPtr<cUIButtonToggle> CreateSpriteToggleButton(const Map* map, bool on, const std::string& knobId,
                                                         const std::string& backId) {
    auto* knob = findSprite(map, knobId);
    auto* back = findSprite(map, backId);
    if (!knob || !back) return nullptr;
    auto toggle = cUIButtonToggle::createButton(on, knob->img.c_str(), back->img.c_str());
    toggle->setPosition(back->position);
    return toggle;
}

}  // namespace uiutil
