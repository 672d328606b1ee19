#include "ui/buttons/cPivSprite.h"

engine::RefPtr<cPivSprite> cPivSprite::create() {
    auto sprite = engine::make<cPivSprite>();
    sprite->init();
    return sprite;
}

cPivSprite::~cPivSprite() {
    if (auto* texture = getTexture()) engine::TextureCache::shared().removeTexture(texture);
}
