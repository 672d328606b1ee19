// The game's plain sprite: destroying it also drops its image from the texture cache, so that a panel's pictures
// leave memory with the panel. Sprites still showing the same image keep their own texture; the next load of the
// file makes a new cache entry.
#pragma once

#include "engine/Engine.h"

class cPivSprite : public engine::Sprite {
public:
    static engine::RefPtr<cPivSprite> create();
    ~cPivSprite() override;
};
