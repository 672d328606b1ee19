// The shop map: the whole mall as a grid of 21 x 68 staggered isometric cells with the player's shop drawn in.
//
// For every cell it keeps the tile kind, whether the cell is shop floor or shop wall at the current level,
// whether a path search to it has failed, and stacks of up to seven furniture objects and seven characters.
// Beside the grid it keeps the free lists of the furniture that customers use, the door, decoration mode's
// selection, and the links to the scene, the map layer and the managers. One map exists at a time
// (CIsometricMap::sInstance); the shop scene owns it.
//
// A cell outside the grid reads as empty, not walkable and not shop, and writes to it do nothing: the neighbours
// that the placement rules compute for a border cell may lie outside.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/Engine.h"
#include "map/FurnitureKind.h"

class GameScene;
class GCharacterManager;
class CTileMng;
class CFurnitureMng;
class CMannequin;
class CSewingMachine;
class Furniture;
class IntPoint;
class PivSpriteMap;

// A cell of the grid, or one just outside it.
struct MapCell {
    int x = 0, y = 0;
    constexpr bool operator==(const MapCell&) const = default;
};

// The four edge neighbours of a cell; odd rows lie half a cell further right.
constexpr MapCell upLeftOf(int x, int y) {
    return {x - 1 + (y & 1), y - 1};
}
constexpr MapCell upRightOf(int x, int y) {
    return {x + (y & 1), y - 1};
}
constexpr MapCell downLeftOf(int x, int y) {
    return {x - 1 + (y & 1), y + 1};
}
constexpr MapCell downRightOf(int x, int y) {
    return {x + (y & 1), y + 1};
}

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
    static constexpr int kLastClosedRow = 23;  // rows 0 to 23 lie above the shop
    static constexpr int kNoObject = 10000;    // decoration mode's empty selection
    static constexpr int kMarkerTile = 20, kMovingMarkerTile = 21;
    static constexpr int kFirstFloorDesign = 200;
    static constexpr int kCentreColumn = 9;  // columns up to this belong to the left wall's side
    static constexpr int kLeftSide = 0, kRightSide = 1;

    CIsometricMap();
    ~CIsometricMap() override;
    // Null while no shop map exists.
    static CIsometricMap* sInstance;

    bool init(GameScene* scene, int columns, int rows, float tileWidth, float tileHeight);
    void SetScreenPosWithPosX(float x, float y);
    void setCharacterManager(GCharacterManager* manager);
    GameScene* getScene() const { return m_scene; }
    // The node that holds the map's tiles and the mall's sheet; init takes the scene's map layer.
    engine::Node* getLayerMap() const { return m_layerMap; }
    void setLayerMap(engine::Node* layer) { m_layerMap = layer; }
    // The layer that holds furniture sprites: the scene's object layer, else the map layer.
    engine::Node* objectLayer() const;
    float getTileWidth() const { return m_tileWidth; }
    float getTileHeight() const { return m_tileHeight; }
    engine::Point getScreenPos() const { return m_screenPos; }
    engine::Size getWinSize() const { return m_winSize; }

    // --- the grid ---
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    bool isInGrid(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    bool isWalkable(int x, int y);
    bool isFurnitureEmptyArea(int x, int y);
    bool isWallTile(int x, int y);
    bool isShopArea(int x, int y);
    bool isRealShopTile(int x, int y);
    bool isRealShopWall(int x, int y);
    bool isRealShopTile2(int x, int y);
    // Whether what stands on the cell is seen whole: the cell lies two cells or more from the back walls, whose
    // tops and corner posts are drawn over a head near them and whose height would put a bubble over the head
    // under a text along the screen's top, and no piece stands on the two rows of cells in front, drawn over it.
    bool isOpenTile(int x, int y);
    int getAllShopTileNum();
    void initBasicUsershop();
    void initDataStruct();
    int getTileKind(int x, int y) const;
    int getM_floorKind() const { return m_floorKind; }
    int getM_wallKind() const { return m_wallKind; }

    // --- reachability ---
    bool checkAccessableTile(int startX, int startY, int goalX, int goalY);
    void initAccessableTile();
    void checkAccessDenyHanger(bool useStart, engine::Point start);

    // --- positions ---
    // Where a character standing on the cell is drawn, in map-layer points.
    engine::RefPtr<IntPoint> getNextMapPosFromTilePos(IntPoint* cell);
    // The map-layer point of a cell: the same as CFurnitureUtil::getScreenPos.
    engine::Point getCellPosition(int x, int y) const;

    // --- decoration-mode pointer tracking ---
    void setMouseTilePos(int x, int y);
    int getPreMouseX() const { return m_preMouseX; }
    int getPreMouseY() const { return m_preMouseY; }
    bool isChangeMousePos(int x, int y);
    bool isFurnitureMoved();
    void setPreBindTile(int objectId);

    // --- saving and repairing the layout ---
    // One [x, y, kind] record of "%d" texts per shop cell that is not a wall.
    void SerchAllShopTile(engine::Array* out);
    // One seven-text record per saved piece of furniture.
    void SearchAllShopFurniture(engine::Array* out);
    void patchShopTile();
    void PatchShopFurniture();
    engine::RefPtr<engine::Array> searchAllShopDecoFurniture();
    engine::RefPtr<engine::Array> searchAllShopDecoFurnitureObjectNum();

    // --- the shop's shape and the mall ---
    void checkCityType(unsigned unused);
    void checkShopLevel(int x, int y);
    int getTempShopLevelX(int x, int y);
    void MultiplexTileSetting();
    void LuxurymallTileSetting();
    void MilanoTileSetting();
    void NewYorkTileSetting();
    void MultiplexBuildingSetting();
    void LuxurymallBuildingSetting();
    void MilanoBuildingSetting();
    void NewYorkBuildingSetting();
    // The building layout of a mall type (3 NewYork, 2 Milano, 1 Luxurymall, anything else Multiplex).
    void buildingSettingForMall(int mallType);
    void setCheckTile(unsigned level);
    void ShopEdgeWithLevle(unsigned level);
    void ShopEdgeRemove(unsigned level);
    bool ShopExtendWithLevel(unsigned level);
    unsigned ExtendMapSizeX(unsigned level);
    unsigned ExtendMapSizeY(unsigned level);
    void setTileAll(unsigned itemCode);
    void setWallAll(unsigned itemCode);
    // The map cells of the shop of side n: diamond cell (i, j), the left wall cell i and the right wall cell j.
    static MapCell diamondCell(int i, int j);
    static MapCell leftWallCell(int i);
    static MapCell rightWallCell(int j);

    // --- doors, walls and windows ---
    bool setNewFurnitureDoor(int x, int y, int objectId);
    // "%d" indices of the doors (kind 5), or null without a furniture list.
    engine::RefPtr<engine::Array> getDoorsObjectID();
    int getDoorCount();
    void makeDoorWall(int objectId);
    bool ChangeDoorWallToOriginal(int objectId);
    bool setNewFurnitureWall(int x, int y, int objectId, int direction, int kind, bool force);
    bool setNewFurnitureWindow(int x, int y, int objectId);
    void doorOpenPosReg(int x, int y);
    int getM_doorOpenPosX() const { return m_doorOpenPosX; }
    int getM_doorOpenPosY() const { return m_doorOpenPosY; }
    int getM_doorObjectID() const { return m_doorObjectID; }
    int getM_doorWallType() const { return m_doorWallType; }
    void doorAniStart();

    // --- furniture stacks ---
    void pushFurnitureArray(int x, int y, int id);
    void unshiftFurnitureArray(int x, int y, int id);
    int popFurnitureArray(int x, int y);
    int shiftFurnitureArray(int x, int y);
    int spliceFurnitureArray(int x, int y, int slot);
    void removeFurnitureArray(int x, int y, int id);
    int getLengthFurnitureArray(int x, int y);
    int getElementFurnitureArray(int x, int y, int slot);
    int getFurnitureObjectID(int x, int y, int slot) { return getElementFurnitureArray(x, y, slot); }
    int getObjectIDAtFurnitureArray(int x, int y, int slot) { return getElementFurnitureArray(x, y, slot); }
    int getFurnitureIdxWithTileXY(int x, int y, int slot) { return getElementFurnitureArray(x, y, slot); }
    Furniture* getFurnitureWithTileXY(int x, int y, int slot);
    void setFurnitureArray(int x, int y, int slot, int id);
    bool isSameFurnitureExgist(int x, int y, int id);

    // --- placement (every placement is a toggle: on a cell where the piece stands it lifts it) ---
    bool setNewFurniture(int x, int y, int id, int direction, bool flag);
    bool setNewFurnitureEtc(int x, int y, int id, int direction, int kind, bool flag);
    bool setNewFurnitureSewing(int x, int y, int id, int direction, bool flag);
    bool setNewFurnitureShowWindow(int x, int y, int id, int direction, bool flag);
    bool setNewFurnitureMannequin(int x, int y, int id, int direction, bool flag);
    bool setNewFurnitureOnTile(int x, int y, int id, int direction, bool flag);
    bool setNewFurnitureByObjectID(int x, int y, int id, int direction);
    bool setNewFurnitureOnlyPosSet(int x, int y, int id, int direction, int size, bool flag);
    int setNewFurnitureByType(int x, int y, int type, int direction, int size, int kind, bool flag,
                              bool onlyIfRotatable);
    int setNewFurnitureByTypeInMemory(int x, int y, int type, int direction, int size, int kind, bool flag);
    void furnitureSettingFirst(int x, int y, int type, int direction, int kind, int size);
    void furnitureSettingMiddle(int x, int y, int type, int direction, int kind, int size);
    void furnitureSettingSecond(int x, int y, int type, int direction, int kind, int size);

    // --- turning ---
    void changeDirection(int id, int direction, bool checkKind, bool onlyIfRotatable);
    bool isRotatable(int x, int y);
    bool isChangeDirectionFurniture(int id);
    void setSelectedFurnitureDirection();
    void resetSelectedFurnitureDirection();

    // --- lookups and removal ---
    int getFurnitureType(unsigned objectNumber);
    int getFurnitureSize(int id);
    CFurnitureMng* getM_furnitureMng() const { return m_furnitureMng; }
    engine::Array* getM_arrayTiles() const { return m_arrayTiles.get(); }
    void registerTarget(int type, int id);
    void deleteObjectPos(int id, int x, int y, int type);
    void removeFurnitureProcessing(Furniture* furniture, bool fromBackground);
    void removeFurnitureSpriteFromMap(engine::Node* sprite);
    int loadFurniture(int kind, int type, int imageNumber, int size);
    int loadFurnitureDownloadResource(int kind, int type, int imageNumber, int size, bool reserve,
                                      engine::Object* target, std::function<void()> callback);
    bool loadClothWithLicense(int licence);
    bool loadClothWithLicenseDownload(int licence, bool reserve, engine::Object* target,
                                      std::function<void()> callback);

    // --- item targets and characters ---
    int getItemTarget(int type, bool takeLast);
    // Takes the free mannequin at that position of the free list; 0 when there is none.
    int getItemTargetAt(unsigned index);
    void returnTarget(int type, int id, int spot);
    bool setMannequinTarget(int id);
    int getItemHangerPosition(int type, IntPoint* point, engine::Array* out, int cx, int cy);
    engine::RefPtr<IntPoint> getItemPosition(int type, engine::Object* outIndex);
    engine::RefPtr<IntPoint> getItemPosition(int type, int* outIndex);
    engine::RefPtr<IntPoint> GetMannequinPos(int id);
    CMannequin* getMannequin(unsigned objectId);
    CSewingMachine* getSewingMachine(unsigned objectId);
    int getAllMannequin(engine::Array* out);
    int getAllSewingMachine(engine::Array* out);
    int getAllHangerType(engine::Array* out);
    void changeMannequinCloth(int id, int itemType, int part, int pose);
    int getHangerCount();
    int getSewingCount();
    int getDressRoomCount();
    int getMannequinCount();
    void aniStart(int id);
    void dressRoomAniStart(int id) { aniStart(id); }
    engine::Array* targets(int type) const;
    void setCharacterObjectIDFromTile(int index, int x, int y, bool keepOld);
    void pushCharacterArray(int x, int y, int index);
    int popCharacterArray(int x, int y);
    int spliceCharacterArray(int x, int y, int slot);
    int shiftCharacterArray(int x, int y);
    int getLengthCharacterArray(int x, int y);
    int getElementCharacterArray(int x, int y, int slot);
    int deleteCharacterInfo(int x, int y, int index);
    bool isCharacterExist(int x, int y);
    bool isCharacterInShop(int x, int y);

    // --- loading and drawing ---
    void MapDataInit();
    void MapDataLoad(int mallType);
    engine::Array* getM_tileDataList() const { return m_tileDataList.get(); }
    void ShopTileSetting();
    void FriendShopTileSetting();
    void DrawAllTile();
    void TileCreate(int tileKind, float x, float y, int a, unsigned b, bool c, int column, int row);
    bool drawAllFurniture();
    bool drawShopFurniture();
    void furnitureCreate(int objectId, float x, float y, int a, int zOrder, int column, int row);
    PivSpriteMap* getTileSprite(int x, int y);
    PivSpriteMap* getShopTilePivSpriteMap(int x, int y);
    engine::Point getTilePoint(int x, int y);
    void setNewTile(int x, int y, int kind);
    void setPreTileKind(int x, int y);
    int getPreTileKind() const { return m_preTileKind; }
    void setBindPreTileKind(int x, int y, int objectId);
    void setBindTile(int x, int y, int objectId, int kind);
    bool isShopTileArea(int x, int y);
    void reloadShopTiles();
    void deleteShopFurnitures();
    void RemoveSpriteAllTileFurniture(bool all);
    bool getM_isFurnitureDrawn() const { return m_isFurnitureDrawn; }
    // Cleared by the shop load so that depth sorting waits for the next drawAllFurniture.
    void setM_isFurnitureDrawn(bool drawn) { m_isFurnitureDrawn = drawn; }
    void SetPointB1X(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    engine::Point GetPointBoard1() const { return m_pointBoard1; }
    engine::Point GetPointBoard2() const { return m_pointBoard2; }
    engine::Point GetPointBoard3() const { return m_pointBoard3; }
    engine::Point GetPointBoard4() const { return m_pointBoard4; }
    void SetPointBoardWithBoardX(int x, int y) { m_pointBoard = {float(x), float(y)}; }
    engine::Point GetPointBoard() const { return m_pointBoard; }

    // --- the tile image registry ---
    CTileMng* getM_tileMng() const { return m_tileMng.get(); }
    void Tileload();
    void mapTileload(int mallType);
    int loadTile(int number);
    bool loadTileResourceDownload(int number, bool reserve, engine::Object* target, std::function<void()> callback);
    void defaultResourceDownload();

    // --- the view ---
    // The on-screen position of a map object's sprite: its position through the map layer's scale and position.
    engine::Point GetRealPositionWithMapObject(engine::Node* sprite);
    engine::Point GetRealPositionWithCharacter(engine::Node* sprite);
    bool isSpriteInVisibleArea(engine::Node* sprite);
    bool isSpriteInVisibleAreaCharac(engine::Node* sprite);
    void SetIsometricMapVisiblility();
    void SetMapLayerPositionByScale();
    engine::Point GetModifiedPointWithMovedPoint(engine::Point delta);
    engine::Sprite* getTopBoundTile() const { return m_topBoundTile; }
    engine::Sprite* getBottomBoundTile() const { return m_bottomBoundTile; }
    // Moves the map layer so that the shop floor stands in the middle of the window, as far as the mall's
    // bounds let it; a floor taller than the window keeps its back edge `topMargin` points below the window's
    // top. Nothing without shop floor or bounds.
    void CentreLayerOnShop(float topMargin);

    // --- decoration mode's selection ---
    bool isFurnitureSet(int x, int y, int id, int size);
    bool isCanFurnitureSetAtTile(int x, int y);
    void setSelectFurniture(int id, bool allowAny);
    // In decoration mode, the opacity of the selected furniture's image.
    void setSelectedFurnitureOpacity(unsigned char opacity);
    int getMainFurniture(int id);
    int selectedMannequin2();
    int selectedSewingMachine2();
    engine::Point getMannequinBottomPosition();
    bool getM_isFurnitureSelected() const { return m_isFurnitureSelected; }
    void setM_isFurnitureSelected(int selected) { m_isFurnitureSelected = selected != 0; }
    int getM_selectedFurnitureID() const { return m_selectedFurnitureID; }
    void setM_selectedFurnitureID(int id) { m_selectedFurnitureID = id; }
    bool getM_isFurnitureclicked() const { return m_isFurnitureclicked; }
    void setM_isFurnitureclicked(bool clicked) { m_isFurnitureclicked = clicked; }
    unsigned getM_selectedFurnitureTileX() const { return unsigned(m_selectedFurnitureTileX); }
    void setM_selectedFurnitureTileX(unsigned x) { m_selectedFurnitureTileX = int(x); }
    unsigned getM_selectedFurnitureTileY() const { return unsigned(m_selectedFurnitureTileY); }
    void setM_selectedFurnitureTileY(unsigned y) { m_selectedFurnitureTileY = int(y); }
    unsigned getM_selectedFurnitureSize() const { return unsigned(m_selectedFurnitureSize); }
    void setM_selectedFurnitureSize(unsigned size) { m_selectedFurnitureSize = int(size); }
    unsigned getM_selectedFurnitureDirection() const { return unsigned(m_selectedFurnitureDirection); }
    void setM_selectedFurnitureDirection(unsigned d) { m_selectedFurnitureDirection = int(d); }
    unsigned getM_firstFurnitureTileX() const { return unsigned(m_firstFurnitureTileX); }
    void setM_firstFurnitureTileX(unsigned x) { m_firstFurnitureTileX = int(x); }
    unsigned getM_firstFurnitureTileY() const { return unsigned(m_firstFurnitureTileY); }
    void setM_firstFurnitureTileY(unsigned y) { m_firstFurnitureTileY = int(y); }
    bool getM_furnitureSetState() const { return m_furnitureSetState; }
    void setM_furnitureSetState(bool on) { m_furnitureSetState = on; }
    bool getM_tileClicked() const { return m_tileClicked; }
    void setM_tileClicked(bool on) { m_tileClicked = on; }
    bool getM_isPreWallExist() const { return m_isPreWallExist; }
    void setM_isPreWallExist(bool on) { m_isPreWallExist = on; }
    // Decoration mode's undo of a move and of a wall preview.
    unsigned getM_firstFurnitureDirection() const { return unsigned(m_firstFurnitureDirection); }
    void setM_firstFurnitureDirection(unsigned d) { m_firstFurnitureDirection = int(d); }
    int getM_preWallObjectID() const { return m_preWallObjectID; }
    int getM_preWallTileX() const { return m_preWallTileX; }
    int getM_preWallTileY() const { return m_preWallTileY; }
    void setM_doorWallType(int type) { m_doorWallType = type; }
    int getM_preDoorWallType() const { return m_preDoorWallType; }
    void setM_preDoorWallType(int type) { m_preDoorWallType = type; }

private:
    using CellInts = std::array<int, kCellCount>;
    using CellStacks = std::array<std::array<int, kStackDepth>, kCellCount>;
    using Stack = std::array<int, kStackDepth>;

    static int cellIndex(int x, int y) { return y * kWidth + x; }
    // The cell's furniture or character stack; null outside the grid.
    Stack* stackAt(int x, int y);
    Stack* charactersAt(int x, int y);
    int kindAt(int x, int y, int slot);  // the furniture kind in that slot, -1 when empty
    int firstKind(int x, int y) { return kindAt(x, y, 0); }
    void setCellFlag(CellInts& cells, int x, int y, int value);
    int cellFlag(const CellInts& cells, int x, int y) const;
    bool isOwnShop() const;
    int mallType() const;
    // Folds the direction of a piece that cannot face four ways: 2 counts as 1 and 3 as 0.
    static int foldDirection(int direction) { return direction == 2 ? 1 : direction == 3 ? 0 : direction; }
    MapCell linkCell(int x, int y, int objectId);
    void putBackPreWall();
    void applyBuildingRows(int mallType);
    void drawWalk(bool shopOnly);

    engine::Point m_pointBoard;
    engine::Size m_winSize;              // points, taken at init
    GameScene* m_scene = nullptr;        // owns the map
    engine::Node* m_layerMap = nullptr;  // the scene's map layer
    engine::Point m_screenPos;           // the negation of the point given to SetScreenPosWithPosX
    int m_width = kWidth, m_height = kHeight;
    float m_tileWidth = 44, m_tileHeight = 22;  // points
    int m_startTileX = 0, m_startTileY = 0;
    engine::RefPtr<CTileMng> m_tileMng;
    engine::RefPtr<engine::Array> m_arrayTiles;
    engine::RefPtr<engine::Array> m_arrayShopTiles;
    CellInts m_tileKind{};        // 0: no tile
    CellInts m_shopTile{};        // 1: shop floor at the current level
    CellInts m_accessDenyTile{};  // 1: a path search here failed since the last initAccessableTile
    engine::RefPtr<engine::Array> m_tileDataList;
    engine::Sprite* m_topBoundTile = nullptr;     // held by m_arrayTiles
    engine::Sprite* m_bottomBoundTile = nullptr;  // held by m_arrayTiles
    CFurnitureMng* m_furnitureMng = nullptr;      // the process-wide furniture manager
    CellStacks m_furnitureArray{};                // object ids packed from slot 0, -1 in every empty slot
    CellInts m_shopWall{};                        // 1: on the shop's wall line at the current level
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
