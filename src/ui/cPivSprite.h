// The game's plain sprite: when it goes, its image leaves the texture cache with it (sprites still showing the
// same image keep their own texture; the next load of the file makes a new cache entry).
#pragma once

#include "engine/Engine.h"

class cPivSprite : public engine::Sprite {
public:
    ~cPivSprite() override {
        if (auto* texture = getTexture()) engine::TextureCache::shared().removeTexture(texture);
    }
};
