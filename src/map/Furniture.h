// A piece of furniture on the shop map, or a building of the mall around it: its kind (FurnitureKind), catalogue
// object number, size, direction, tile, object id and map sprite. A piece of two tiles is two objects, its main
// part and a second part; a sewing machine and a show window record the extra pieces that stand with them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "map/GameObject.h"

class CFurnitureMng;
class PivSpriteMap;

// How full a hanger shows itself.
enum HangerFillState { HANGER_FILL_EMPTY = 0, HANGER_FILL_HALF = 1, HANGER_FILL_FULL = 2 };

class Furniture : public GameObject {
public:
    // The five frames of a door or fitting-room strip, shown 0.1 s each.
    static constexpr int kStripFrames = 5;
    // The plain wall a show window records until it is placed against one.
    static constexpr int kDefaultDisplacedWall = 1200;

    Furniture();
    ~Furniture() override;

    unsigned getIso_Y() override { return m_tileY; }
    engine::Node* getIso_Sprite() override;
    int getObjectType() override { return ObjectType::Furniture; }
    engine::Point getTilePos() override { return {float(m_tileX), float(m_tileY)}; }
    virtual bool isMannequin() { return false; }

    // Sets up a fresh object; loads its picture unless withoutPicture (buildings always load theirs).
    bool init(const std::string& name, int kind, int size, bool withoutPicture, bool flipX, float scale);
    // The picture "<name>.png" of the furniture folder; doors and fitting rooms as five-frame strips.
    void bitmapLoader(const std::string& name);
    // A mall building: the frame "<name>.png" of the mall's sheet.
    void bitmapBackgroundBuildingLoader(const std::string& name);
    // A shop-edge or trim piece: "BackGroundBuilding/<name>.png".
    void bitmapBackgroundBuildingEtcLoader(const std::string& name);
    // A hanger shows its stock with the "A" pictures; anything else ignores it.
    void changeHangerFillState(HangerFillState state);

    int getKind() const { return m_kind; }
    void changeKind(int kind) { m_kind = kind; }
    void setKind() { m_kind = 100; }
    int getType() const { return m_type; }
    int getM_type() const { return m_type; }
    int getSize() const { return m_size; }
    int getDirection() const { return m_direction; }
    void setDirection(int direction) { m_direction = direction; }
    unsigned getM_tileX() const { return m_tileX; }
    void setM_tileX(unsigned x) { m_tileX = x; }
    unsigned getM_tileY() const { return m_tileY; }
    void setM_tileY(unsigned y) { m_tileY = y; }
    void setTile(unsigned column, unsigned row) {
        m_tileX = column;
        m_tileY = row;
    }
    int getM_objectID() const { return m_objectID; }
    PivSpriteMap* getM_sprite() const { return m_sprite.get(); }
    void setM_sprite(PivSpriteMap* sprite);
    bool getM_flipX() const { return m_flipX; }
    float getM_scale() const { return m_scale; }
    const std::string& getImageName() const { return m_imageName; }
    engine::Action* getM_animateDoor() const { return m_animateDoor.get(); }
    engine::Action* getM_animateDressroom() const { return m_animateDressroom.get(); }

    bool isMainFurniture() const { return m_isMain; }
    unsigned getMainFurniture() const { return m_mainId; }
    unsigned getSubFurniture2() const { return m_secondId; }
    void setSubFurniture2(unsigned id) {
        m_secondId = id;
        m_isMain = true;
    }
    void setMainFurniture(unsigned id) {
        m_mainId = id;
        m_isMain = false;
    }
    void setSewingChair(unsigned desk, unsigned chair) {
        m_deskNumber = desk;
        m_chairNumber = chair;
    }
    unsigned getSewingDesk() const { return m_deskNumber; }
    unsigned getSewingChair() const { return m_chairNumber; }
    int getSewingDeskId() const { return m_deskId; }
    void setSewingDeskId(int id) { m_deskId = id; }
    void setMannequinTable(unsigned wall, unsigned roof) {
        m_showWindowWall = wall;
        m_showWindowRoof = roof;
    }
    unsigned getManenquinWall() const { return m_showWindowWall; }
    unsigned getManenquinRoof() const { return m_showWindowRoof; }
    void setOriginalWall(unsigned type) { m_displacedWall = type; }
    unsigned getOriginalWall() const { return m_displacedWall; }
    void bindMannequin(bool bound) { m_mannequinBound = bound; }
    bool isMannequinBind() const { return m_mannequinBound; }
    bool isOneEmptySpace() const { return m_firstSpotFree; }
    void setOneEmptySpace(bool free) { m_firstSpotFree = free; }
    bool isTwoEmptySpace() const { return m_secondSpotFree; }
    void setTwoEmptySpace(bool free) { m_secondSpotFree = free; }
    HangerFillState getFillState() const { return m_fillState; }
    bool isDirty() const { return m_isDirty; }
    void setDirty() { m_isDirty = true; }
    void SetAniType(int, int) {}

    // Whether customers can reach the piece; written by the decoration popularity count.
    unsigned char m_isAccessible = 0;
    // Objects of the manager's list are always live; kept for the callers that test it.
    unsigned char m_isDeleted = 0;

protected:
    // Where a made object stands, what it is and which manager made it.
    void place(int objectId, int type, unsigned tileX, unsigned tileY, CFurnitureMng* manager);

    engine::RefPtr<PivSpriteMap> m_sprite;
    engine::RefPtr<engine::Texture2D> m_textureDoor, m_textureDressroom;
    int m_kind = 0;
    unsigned m_tileX = 0, m_tileY = 0;
    int m_objectID = 0;
    int m_direction = 0;
    int m_size = 1;
    unsigned m_secondId = 0, m_mainId = 0;
    bool m_isMain = true;
    unsigned m_deskNumber = 0, m_chairNumber = 0;
    int m_deskId = 0;
    unsigned m_showWindowWall = 0, m_showWindowRoof = 0;
    int m_type = -1;
    unsigned m_displacedWall = kDefaultDisplacedWall;
    HangerFillState m_fillState = HANGER_FILL_EMPTY;
    bool m_mannequinBound = false;
    bool m_isDirty = false;
    bool m_firstSpotFree = true, m_secondSpotFree = true;
    bool m_flipX = false;
    float m_scale = 1;
    std::string m_imageName;
    engine::RefPtr<engine::Action> m_animateDoor, m_animateDressroom;
    CFurnitureMng* m_manager = nullptr;  // the manager that made the object and outlives it
};

// Plain furniture and the mall's buildings.
class CFurniture : public Furniture {
public:
    bool init(int objectId, const std::string& name, int kind, int type, unsigned tileX, unsigned tileY,
              CFurnitureMng* manager, int size, bool withoutPicture, bool flipX, float scale);
};

// A sewing machine: what the staff member at it is making and since when.
class CSewingMachine : public Furniture {
public:
    int getObjectType() override { return ObjectType::SewingMachine; }
    bool init(int objectId, const std::string& name, int kind, int type, unsigned tileX, unsigned tileY,
              CFurnitureMng* manager, int size, bool flipX, float scale);

    int getM_serverID() const { return m_serverID; }
    void setM_serverID(int id) { m_serverID = id; }
    std::int64_t getM_makingStartTime() const { return m_makingStartTime; }
    void setM_makingStartTime(std::int64_t ms) { m_makingStartTime = ms; }
    engine::Array* getM_makingList() const { return m_makingList.get(); }
    bool getM_isMaking() const { return m_isMaking; }
    void setM_isMaking(bool making) { m_isMaking = making; }
    bool getM_isSecondFlag() const { return m_secondFlag; }
    void setM_isSecondFlag(bool on) { m_secondFlag = on; }
    int getM_ability() const { return m_ability; }
    void setM_ability(int ability) { m_ability = ability; }

private:
    int m_serverID = 0;
    std::int64_t m_makingStartTime = 0;  // milliseconds of the running clock (PivUtility::getRunningTime)
    engine::RefPtr<engine::Array> m_makingList;
    bool m_isMaking = false;
    bool m_secondFlag = false;
    int m_ability = 0;
};
