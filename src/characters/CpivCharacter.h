// The layered avatar sprite of a character: body parts with their animation frames.
#pragma once

#include "engine/Engine.h"

class CpivCharacter : public engine::Sprite {
public:
    // Moves the running animation on by the frame time.
    void updateAniFrame(float dt);
    int getAnimationID();
};
