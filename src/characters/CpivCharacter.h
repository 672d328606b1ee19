// The layered avatar sprite of a character: body parts with their animation frames.
#pragma once

#include "engine/Engine.h"

class CpivCharacter : public engine::Sprite {
public:
    // Moves the running animation on by the frame time.
    void updateAniFrame(float dt);
    int getAnimationID();
    // The carrying pose of a clerk with clothes in its arms.
    void setLift(int pose);
    // Plays an animation; a negative number plays it mirrored.
    void setAnimation(int animation, int facing);
    // Puts the avatar at a map position (points of the map layer).
    void setCoord(float x, float y);
    // Dresses the avatar: the items of the head, hair, top, bottom, shoes and one-piece slots.
    void setSetClothes(int slot0, int slot1, int slot2, int slot9, int slot10, int slot6);
};
