// The bubbles and gauges shown over characters and furniture: a state bubble over a character, the progress
// gauge over a fitting room in use and the sewing gauge over a clerk at the machine.
#pragma once

#include "engine/Engine.h"

class CStateBalloon : public engine::Node {
public:
    // Counts the bubble's life down; false once it is over.
    bool isLive();
};

class CStateDressRoom : public engine::Node {
public:
    void removeSprite();
};

class CStateSewing : public engine::Node {
public:
    void removeSprite();
};
