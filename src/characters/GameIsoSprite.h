// An engine sprite that keeps the map object it shows.
#pragma once

#include "engine/Engine.h"
#include "map/GameObject.h"

class GameIsoSprite : public engine::Sprite {
public:
    explicit GameIsoSprite(GameObject* object) : m_object(object) {}
    GameObject* getGameObject() const { return m_object; }

private:
    GameObject* m_object = nullptr;  // the object owns its sprite, not the other way round
};
