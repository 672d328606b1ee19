// The shop map: the whole mall as a grid of 21 x 68 staggered isometric cells with the player's shop drawn in.
//
// For every cell it keeps the tile kind, whether the cell is shop floor or shop wall at the current level,
// whether a path search to it has failed, and stacks of up to seven furniture objects and seven characters.
// Beside the grid it keeps the free lists of the furniture that customers use, the door, decoration mode's
// selection, and the links to the scene, the map layer and the managers. One map exists at a time
// (CIsometricMap::sInstance); the shop scene owns it.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Engine.h"
#include "map/FurnitureKind.h"

class GameScene;
class GCharacterManager;
class CTileMng;
class CFurnitureMng;
class CMannequin;
class IntPoint;
class CSewingMachine;
class PivSpriteMap;

// One tile record of the player's shop, held until ShopTileSetting applies it.
class PivTileData : public engine::Object {
public:
    PivTileData(unsigned x, unsigned y, int type) : m_tileX(x), m_tileY(y), m_tileType(type) {}
    unsigned m_tileX = 0;
    unsigned m_tileY = 0;
    int m_tileType = 0;
};

class CIsometricMap : public engine::Object {
public:
    static constexpr int kWidth = 21;   // tile columns
    static constexpr int kHeight = 68;  // tile rows; odd rows lie half a tile further right
    static constexpr int kCellCount = kWidth * kHeight;
    static constexpr int kStackDepth = 7;  // furniture or characters on one cell
    static constexpr int kFloorKind = 21200;
    static constexpr int kWallKind = 20100;

    CIsometricMap();
    ~CIsometricMap() override;
    // Null while no shop map exists.
    static CIsometricMap* sInstance;

    bool init(GameScene* scene, int columns, int rows, float tileWidth, float tileHeight);
    void SetScreenPosWithPosX(float x, float y);
    void setCharacterManager(GCharacterManager* manager);

    // --- the grid ---
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    bool isWalkable(int x, int y);
    bool isFurnitureEmptyArea(int x, int y);
    bool isWallTile(int x, int y);
    bool isShopArea(int x, int y);
    bool isRealShopTile(int x, int y);
    bool isRealShopWall(int x, int y);
    bool isRealShopTile2(int x, int y);
    // --- which character stands where, and the free lists of the items characters reserve ---
    PivSpriteMap* getTileSprite(int x, int y);
    PivSpriteMap* getShopTilePivSpriteMap(int x, int y);
    void setCharacterObjectIDFromTile(int index, int x, int y, bool keepOld);
    int deleteCharacterInfo(int x, int y, int index);
    bool isCharacterExist(int x, int y);
    bool isCharacterInShop(int x, int y);
    int getItemTarget(int type, bool takeLast);
    void returnTarget(int type, int id, int spot);
    // The free list of an item type: object ids as text of the pieces nobody has reserved.
    engine::Array* targets(int type) const;
    // The tile in front of a free item of that type, (0, 0) when none is free; nothing is reserved.
    engine::RefPtr<IntPoint> getItemPosition(int type, int* outIndex);
    int getAllShopTileNum();
    void initBasicUsershop();
    void initDataStruct();

    // --- reachability ---
    bool checkAccessableTile(int startX, int startY, int goalX, int goalY);
    void initAccessableTile();
    void checkAccessDenyHanger(bool useStart, engine::Point start);

    // --- positions ---
    // Where a character standing on the cell is drawn, in map-layer points.
    engine::RefPtr<IntPoint> getNextMapPosFromTilePos(IntPoint* cell);
    // The on-screen position of a map object's sprite: its position through the map layer's scale and position.
    engine::Point GetRealPositionWithMapObject(engine::Node* sprite);

    // --- decoration-mode pointer tracking ---
    void setMouseTilePos(int x, int y);
    int getPreMouseX() const { return m_preMouseX; }
    int getPreMouseY() const { return m_preMouseY; }
    bool isChangeMousePos(int x, int y);
    bool isFurnitureMoved();
    void setPreBindTile(int objectId);
    // In decoration mode, the opacity of the selected furniture's image.
    void setSelectedFurnitureOpacity(unsigned char opacity);
    bool getM_isFurnitureSelected() const { return m_isFurnitureSelected; }
    void setM_isFurnitureSelected(bool selected) { m_isFurnitureSelected = selected; }
    // Picks the object for relocation and dims the one before; a mannequin only when allowAny is set.
    void setSelectFurniture(int id, bool allowAny);
    // The object id in one of a cell's seven furniture slots, negative when empty.
    int getFurnitureObjectID(int x, int y, int slot);
    // The occupied slots of a cell, counted from the bottom.
    int getLengthFurnitureArray(int x, int y);
    CFurnitureMng* getM_furnitureMng() const { return m_furnitureMng; }
    engine::Point GetPointBoard1() const { return m_pointBoard1; }
    engine::Point GetPointBoard2() const { return m_pointBoard2; }
    engine::Point GetPointBoard3() const { return m_pointBoard3; }
    engine::Point GetPointBoard4() const { return m_pointBoard4; }
    int getM_selectedFurnitureID() const { return m_selectedFurnitureID; }
    void setM_selectedFurnitureID(int id) { m_selectedFurnitureID = id; }

    // --- saving and repairing the layout ---
    // One [x, y, kind] record of "%d" texts per shop cell that is not a wall.
    void SerchAllShopTile(engine::Array* out);
    // One seven-text record per saved piece of furniture.
    void SearchAllShopFurniture(engine::Array* out);
    void patchShopTile();
    // --- loading a shop ---
    void Tileload();
    int loadTile(int number);
    // The piece's pictures; an object while they are still downloading, else null.
    int loadFurniture(int kind, int type, int imageNumber, int size);
    bool loadClothWithLicense(int licence);
    // The three ordered placement passes of a loaded shop's furniture.
    void furnitureSettingFirst(int x, int y, int type, int direction, int kind, int size);
    void furnitureSettingMiddle(int x, int y, int type, int direction, int kind, int size);
    void furnitureSettingSecond(int x, int y, int type, int direction, int kind, int size);
    // The tile records waiting for ShopTileSetting, which lays out the own shop (FriendShopTileSetting a friend's).
    engine::Array* getM_tileDataList() const;
    int getM_wallKind() const { return m_wallKind; }
    void ShopTileSetting();
    void FriendShopTileSetting();
    int getAllMannequin(engine::Array* out);
    void PatchShopFurniture();
    engine::RefPtr<engine::Array> searchAllShopDecoFurniture();
    engine::RefPtr<engine::Array> searchAllShopDecoFurnitureObjectNum();

    // --- the shop's shape and the mall ---
    void checkCityType(unsigned unused);
    void checkShopLevel(int x, int y);
    void MultiplexBuildingSetting();
    void LuxurymallBuildingSetting();
    void MilanoBuildingSetting();
    void NewYorkBuildingSetting();
    void setCheckTile(unsigned level);
    void ShopEdgeWithLevle(unsigned level);
    void ShopEdgeRemove(unsigned level);
    bool ShopExtendWithLevel(unsigned level);
    unsigned ExtendMapSizeX(unsigned level);
    unsigned ExtendMapSizeY(unsigned level);
    void setTileAll(unsigned itemCode);
    void setWallAll(unsigned itemCode);
    // "%d" indices of the doors (kind 5) not marked as removed, or null without a furniture list.
    engine::RefPtr<engine::Array> getDoorsObjectID();
    void makeDoorWall(int index);

    // --- drawing ---
    void DrawAllTile();
    void drawAllFurniture();
    void RemoveSpriteAllTileFurniture(bool all);
    // Forgets the loaded shop's tiles, furniture and marks, before leaving it or loading another.
    void MapDataInit();
    void deleteShopFurnitures();
    void SetIsometricMapVisiblility();
    // True while a shop is loaded and drawn; the scene depth-sorts the shop only then.
    bool getM_isMapLoaded() const;
    void setM_isMapLoaded(bool loaded);
    // Re-places the map layer after a zoom.
    void SetMapLayerPositionByScale();
    // The part of a scroll by delta that keeps the shop in view.
    engine::Point GetModifiedPointWithMovedPoint(engine::Point delta);

    // --- furniture on the map ---
    void getAllHangerType(engine::Array* out);
    void getAllSewingMachine(engine::Array* out);
    int getFurnitureType(unsigned objectNumber);
    CMannequin* getMannequin(unsigned objectId);
    CSewingMachine* getSewingMachine(unsigned objectId);
    // Shows clothing type in a mannequin's cloth slot and pose; type -1 takes the slot's cloth off.
    void changeMannequinCloth(int id, int itemType, int part, int pose);

private:
    using CellInts = std::array<int, kCellCount>;
    using CellStacks = std::array<std::array<int, kStackDepth>, kCellCount>;

    engine::Point m_pointBoard;
    engine::Size m_winSize;              // points, taken at init
    GameScene* m_scene = nullptr;        // owns the map
    engine::Node* m_layerMap = nullptr;  // the scene's map layer
    engine::Point m_screenPos;           // the negation of the point given to SetScreenPosWithPosX
    int m_width = kWidth, m_height = kHeight;
    float m_tileWidth = 44, m_tileHeight = 22;  // points
    int m_startTileX = 0, m_startTileY = 0;
    CTileMng* m_tileMng = nullptr;
    engine::RefPtr<engine::Array> m_arrayTiles;
    engine::RefPtr<engine::Array> m_arrayShopTiles;
    CellInts m_tileKind{};        // 0: no tile
    CellInts m_shopTile{};        // 1: shop floor at the current level
    CellInts m_accessDenyTile{};  // 1: a path search here failed since the last initAccessableTile
    engine::RefPtr<engine::Array> m_tileDataList;
    engine::Sprite* m_topBoundTile = nullptr;
    engine::Sprite* m_bottomBoundTile = nullptr;
    CFurnitureMng* m_furnitureMng = nullptr;  // the process-wide furniture manager
    CellStacks m_furnitureArray{};            // object ids packed from slot 0, -1 in every empty slot
    CellInts m_shopWall{};                    // 1: on the shop's wall line at the current level
    int m_doorWallType = 0, m_preDoorWallType = 0;
    int m_doorObjectID = 0;
    int m_doorOpenPosX = 0, m_doorOpenPosY = 0;
    int m_preWallObjectID = 0, m_preWallTileY = 0, m_preWallTileX = 0;
    engine::RefPtr<engine::Texture2D> m_doorWallTexture;
    bool m_isPreWallExist = false;
    bool m_tileClicked = false;
    engine::RefPtr<engine::Array> m_arrayFurnitureSprites;
    GCharacterManager* m_characterMng = nullptr;
    CellStacks m_characterArray{};
    engine::RefPtr<engine::Array> m_doorTargets, m_mannequinTargets, m_dressRoomTargets, m_sewingTargets,
        m_hangerTargets, m_etcTargets;
    bool m_isFurnitureSelected = false;
    int m_selectedFurnitureID = 0;
    bool m_isFurnitureclicked = false;
    int m_preMouseX = 0, m_preMouseY = 0;
    int m_preTileKind = 0;
    bool m_furnitureSetState = true;
    int m_firstFurnitureTileX = 0, m_firstFurnitureTileY = 0, m_firstFurnitureDirection = 0;
    int m_selectedFurnitureTileX = 0, m_selectedFurnitureTileY = 0;
    int m_selectedFurnitureSize = 1;
    int m_selectedFurnitureDirection = 0;
    int m_selectedLinkTileX = 0, m_selectedLinkTileY = 0;
    int m_bindPreTileKind = 0;
    int m_floorKind = kFloorKind;
    int m_wallKind = kWallKind;
    engine::Point m_pointBoard1, m_pointBoard2, m_pointBoard3, m_pointBoard4;
    bool m_isFurnitureDrawn = false;
};
