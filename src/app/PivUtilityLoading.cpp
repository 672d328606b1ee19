// Sprites, textures, frames and particles by resource name, with the image extension added when missing.
#include "app/PivUtility.h"

namespace {

// Completes resource names with an extension and hands them to the engine's loaders and shared
// caches. The extension is looked for anywhere in the name, so a name that already contains it
// stays unchanged. The forms with a folder first put both parts through isSafeFileName and then
// join them without adding a separator.
std::string withExtension(std::string name, const char* extension) {
    if (name.find(extension) == std::string::npos) name += extension;
    return name;
}

}  // namespace

std::string PivUtility::getImageFileFullPath(std::string name) {
    return withExtension(std::move(name), ".png");
}

std::string PivUtility::getImageFileFullPathJpg(std::string name) {
    // Only the wanted extension is looked for: "photo" becomes "photo.jpg", and "photo.png"
    // becomes "photo.png.jpg".
    return withExtension(std::move(name), ".jpg");
}

bool PivUtility::initSpriteWithFile(engine::Sprite* sprite, const std::string& name) {
    // A null sprite gives false before the file is touched, so one result covers both a missing
    // sprite and a failed load.
    return sprite && sprite->initWithFile(getImageFileFullPath(name));
}

bool PivUtility::initSpriteWithFileJpg(engine::Sprite* sprite, const std::string& name) {
    return sprite && sprite->initWithFile(getImageFileFullPathJpg(name));
}

engine::RefPtr<engine::Sprite> PivUtility::initSprite(const std::string& file, const std::string& folder) {
    if (!isSafeFileName(folder, file)) return nullptr;
    // The folder must bring its own trailing slash: "ui/" and "button" load "ui/button.png".
    return engine::Sprite::create(getImageFileFullPath(folder + file));
}

engine::RefPtr<engine::Sprite> PivUtility::makeSprite(const std::string& file, const std::string& folder,
                                                      engine::Point position, engine::Point anchor) {
    auto sprite = initSprite(file, folder);
    // Null stands for a refused name as well as for an image that did not load, so callers must
    // test the result before using it.
    if (!sprite) return nullptr;
    sprite->setPosition(position);
    sprite->setAnchorPoint(anchor);
    return sprite;
}

engine::RefPtr<engine::Sprite> PivUtility::spriteWithFile(const std::string& name) {
    return engine::Sprite::create(getImageFileFullPath(name));
}

engine::RefPtr<engine::ProgressTimer> PivUtility::progressWithFile(const std::string& name) {
    auto sprite = spriteWithFile(name);
    // The timer is built around the sprite, so without a sprite there is no timer either.
    if (!sprite) return nullptr;
    return engine::ProgressTimer::create(sprite);
}

engine::Texture2D* PivUtility::initTexture(const std::string& name) {
    // The texture comes from the shared cache as a plain pointer, unlike the counted references
    // returned for sprites. A caller that keeps it has to hold its own reference.
    return engine::TextureCache::shared().addImage(getImageFileFullPath(name));
}

engine::Texture2D* PivUtility::initTextureJpg(const std::string& name) {
    return engine::TextureCache::shared().addImage(getImageFileFullPathJpg(name));
}

engine::Texture2D* PivUtility::initTexture(const std::string& file, const std::string& folder) {
    if (!isSafeFileName(folder, file)) return nullptr;
    return initTexture(folder + file);
}

engine::RefPtr<engine::SpriteBatchNode> PivUtility::batchNodeWithFile(const std::string& name) {
    return engine::SpriteBatchNode::create(getImageFileFullPath(name));
}

void PivUtility::addSpriteFrames(const std::string& name) {
    // The frames go into the shared frame cache and nothing is returned; "shop" reads
    // "shop.plist".
    engine::SpriteFrameCache::shared().addSpriteFramesWithFile(withExtension(name, ".plist"));
}

engine::RefPtr<engine::ParticleSystem> PivUtility::particleWithFile(const std::string& name) {
    return engine::ParticleSystem::create(withExtension(name, ".plist"));
}

engine::RefPtr<engine::Image> PivUtility::initWithImageFile(const std::string& name) {
    return engine::Image::createWithFile(getImageFileFullPath(name));
}
