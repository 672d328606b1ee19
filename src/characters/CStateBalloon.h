// The bubbles and gauges shown over characters and furniture: a state bubble over a character, the progress
// gauge over a fitting room in use and the sewing gauge over a clerk at the machine.
#pragma once

#include "engine/Engine.h"

class GCharacter;

class CStateBalloon : public engine::Node {
public:
    // Shows the bubble of that kind over the character.
    void BalloonWithKind(int kind, GCharacter* character);
    // Counts the bubble's life down; false once it is over.
    bool isLive();
};

class CStateDressRoom : public engine::Node {
public:
    void AddDressRoomEffect(engine::Sprite* fittingRoom, bool flag);
    // One tick of the gauge.
    void DeleteDressRoom();
    void removeSprite();
};

class CStateSewing : public engine::Node {
public:
    void AddSewingEffect(GCharacter* clerk);
    // One tick of the gauge.
    void DeleteSewing();
    void removeSprite();
};
