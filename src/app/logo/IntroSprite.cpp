/*
 * Loads a start-up sprite by short name: "intro_ci" with IntroFolder::Intro becomes
 * "Intro/phone/intro_ci.png".
 */
#include "app/logo/IntroSprite.h"

namespace {

const char* folderOf(IntroFolder kind) {
    return kind == IntroFolder::Ui ? "Image_UI/phone/" : "Intro/phone/";
}

}  // namespace

engine::RefPtr<engine::Sprite> initSpriteWithFileName(const std::string& name, engine::Point position,
                                                      IntroFolder kind) {
    auto sprite = engine::Sprite::create(std::string(folderOf(kind)) + name + ".png");
    // The empty sprite lets the position be set and callers use the result without a null check.
    if (!sprite) sprite = engine::Sprite::create();
    sprite->setPosition(position);
    return sprite;
}
