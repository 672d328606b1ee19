/*
 * Builds cPivSprite objects, empty or from a PNG-style name, a JPG name or a folder and file, and
 * drops their texture from the shared cache when they die. The PivUtility helpers return null on
 * failure, so callers test the pointer before use.
 */
#include "ui/buttons/cPivSprite.h"

#include "app/PivUtility.h"

engine::RefPtr<cPivSprite> cPivSprite::create() {
    auto sprite = engine::make<cPivSprite>();
    sprite->init();
    return sprite;
}

cPivSprite::~cPivSprite() {
    // A sprite from create() may never have been given an image, hence the null test.
    if (auto* texture = getTexture()) engine::TextureCache::shared().removeTexture(texture);
}

// The loading helpers that make the game's own sprite class live beside it.

engine::RefPtr<cPivSprite> PivUtility::initPivSprite(const std::string& name) {
    auto sprite = engine::make<cPivSprite>();
    return PivUtility::initSpriteWithFile(sprite.get(), name) ? sprite : nullptr;
}

engine::RefPtr<cPivSprite> PivUtility::initPivSpriteJpg(const std::string& name) {
    auto sprite = engine::make<cPivSprite>();
    return PivUtility::initSpriteWithFileJpg(sprite.get(), name) ? sprite : nullptr;
}

engine::RefPtr<cPivSprite> PivUtility::initPivSprite(const std::string& file, const std::string& folder) {
    if (!isSafeFileName(folder, file)) return nullptr;
    // Plain joining: the folder must bring its own trailing slash.
    return initPivSprite(folder + file);
}

engine::RefPtr<cPivSprite> PivUtility::makePivSprite(const std::string& file, const std::string& folder,
                                                     engine::Point position, engine::Point anchor) {
    auto sprite = initPivSprite(file, folder);
    if (!sprite) return nullptr;
    sprite->setPosition(position);
    sprite->setAnchorPoint(anchor);
    return sprite;
}
