// A placed piece of furniture on the shop map: its furniture kind (FurnitureKind), catalogue object number, tile,
// size, direction and map sprite. A piece of two tiles is two objects, its main part and a second part.
#pragma once

#include "engine/Engine.h"
#include "map/GameObject.h"

class Furniture : public GameObject {
public:
    unsigned getIso_Y() override { return unsigned(m_tileY); }
    engine::Node* getIso_Sprite() override { return m_sprite.get(); }
    int getObjectType() override { return ObjectType::Furniture; }
    engine::Point getTilePos() override { return {float(m_tileX), float(m_tileY)}; }

    int getKind() const { return m_kind; }
    void setKind(int kind) { m_kind = kind; }
    // The catalogue object number ("ObjectNum").
    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }
    int getSize() const { return m_size; }
    int getDirection() const { return m_direction; }
    int getM_tileX() const { return m_tileX; }
    int getM_tileY() const { return m_tileY; }
    void setTile(int column, int row) {
        m_tileX = column;
        m_tileY = row;
    }
    int getM_objectID() const { return m_objectID; }
    engine::Node* getM_sprite() const { return m_sprite.get(); }
    void setM_sprite(engine::Node* sprite) { m_sprite = sprite; }
    bool isMainFurniture() const { return m_isMain; }

    // Whether customers can reach the piece; written only by the popularity point.
    unsigned char m_isAccessible = 0;
    // Set when the piece was removed from the map and remains only as a record.
    unsigned char m_isDeleted = 0;

protected:
    int m_kind = 0;
    int m_type = 0;
    int m_size = 1;
    int m_direction = 0;
    int m_tileX = 0;
    int m_tileY = 0;
    int m_objectID = 0;
    bool m_isMain = true;
    engine::RefPtr<engine::Node> m_sprite;
};

// Plain furniture: neither a mannequin nor a sewing machine.
class CFurniture : public Furniture {};
