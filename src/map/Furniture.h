// A placed piece of furniture on the shop map: its kind, tile, object id, picture and the dirt mark of cleaning.
#pragma once

#include <string>

#include "app/PivSpriteMap.h"
#include "engine/Engine.h"
#include "map/GameObject.h"

class Furniture : public GameObject {
public:
    unsigned getIso_Y() override { return m_tileY; }
    engine::Node* getIso_Sprite() override { return m_sprite.get(); }
    int getObjectType() override { return ObjectType::Furniture; }
    engine::Point getTilePos() override { return {float(m_tileX), float(m_tileY)}; }

    int getKind() const { return m_kind; }
    unsigned getM_tileX() const { return m_tileX; }
    unsigned getM_tileY() const { return m_tileY; }
    int getM_objectID() const { return m_objectID; }
    PivSpriteMap* getM_sprite() const { return m_sprite.get(); }
    const std::string& getImageName() const { return m_imageName; }
    // Cleaning puts dirt on a hanger or mannequin only once while the piece exists.
    bool isDirty() const { return m_isDirty; }
    void setDirty() { m_isDirty = true; }

private:
    int m_kind = 0;
    unsigned m_tileX = 0, m_tileY = 0;
    int m_objectID = 0;
    engine::RefPtr<PivSpriteMap> m_sprite;
    std::string m_imageName;
    bool m_isDirty = false;
};
