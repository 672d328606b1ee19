// The sprite of a map object (a tile, a piece of furniture, an effect) with its tile position, by which the map
// finds its tile sprites again.
#pragma once

#include "characters/GameIsoSprite.h"

class PivSpriteMap : public GameIsoSprite {
public:
    explicit PivSpriteMap(GameObject* object);

    unsigned getM_tileX() const { return m_tileX; }
    void setM_tileX(unsigned x) { m_tileX = x; }
    unsigned getM_tileY() const { return m_tileY; }
    void setM_tileY(unsigned y) { m_tileY = y; }
    bool getM_flag() const { return m_flag; }
    void setM_flag(bool flag) { m_flag = flag; }

private:
    bool m_flag = false;
    unsigned m_tileX = 0;  // set by the map before use
    unsigned m_tileY = 0;
};
