// A placed piece of furniture on the shop map: its kind, tile, object id, picture and the dirt mark of cleaning.
#pragma once

#include <cstdint>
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

// A sewing machine: the production it runs, piece by piece, and the ability that its catalogue entry gives.
class CSewingMachine : public Furniture {
public:
    int getObjectType() override { return ObjectType::SewingMachine; }

    int getM_serverID() const { return m_serverID; }
    void setM_serverID(int id) { m_serverID = id; }
    // Milliseconds of the game clock at which the piece being made was started.
    std::int64_t getM_makingStartTime() const { return m_makingStartTime; }
    void setM_makingStartTime(std::int64_t ms) { m_makingStartTime = ms; }
    engine::Array* getM_makingList() const { return m_makingList.get(); }
    bool getM_isMaking() const { return m_isMaking; }
    void setM_isMaking(bool making) { m_isMaking = making; }
    int getM_ability() const { return m_ability; }
    void setM_ability(int ability) { m_ability = ability; }

private:
    int m_serverID = 0;
    std::int64_t m_makingStartTime = 0;
    engine::RefPtr<engine::Array> m_makingList = engine::Array::create();
    bool m_isMaking = false;
    int m_ability = 0;
};
