// Setting the map up, loading the mall and the shop's tile records, drawing tiles and furniture, decoration
// mode's tile edits and taking the sprites away again.
#include <string>

#include "app/PivGameData.h"
#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "map/AStar.h"
#include "map/CFurnitureMng.h"
#include "map/CFurnitureUtil.h"
#include "map/CIsometricMap.h"
#include "map/CTileMng.h"
#include "map/Furniture.h"
#include "shopscene/GameScene.h"

namespace {

// TileCreate watches for these two cells and keeps their sprites as m_topBoundTile and
// m_bottomBoundTile.
constexpr MapCell kTopBoundCell{0, 10};
constexpr MapCell kBottomBoundCell{20, 67};
// The first two malls let the player scroll further up and down.
constexpr float kTopBoundRaise = 206;
// Subtracted from y, while the raise above is added, so the two bound tiles move apart.
constexpr float kBottomBoundDrop = 15;
// A fitting room's picture stands lower on its cell (retina points).
constexpr float kFittingRoomDrop = 13.5f;
// setWallAll passes this for the panels it builds and drawWalk passes kFurnitureZOrder. The value
// only counts when furnitureCreate gives a sprite its first parent.
constexpr int kWallZOrder = 14;
constexpr int kFurnitureZOrder = 4;

// Turns retina points into the units sprites are placed in: kFittingRoomDrop stays 13.5 on a
// retina display and becomes 27 elsewhere.
float retinaScale() {
    return PivUtility::isRetinaDisplay() ? 1.0f : 2.0f;
}

}  // namespace

// Puts every field into its starting state and always returns true, even without a scene or a tile
// manager, so later methods test those pointers themselves.
bool CIsometricMap::init(GameScene* scene, int columns, int rows, float tileWidth, float tileHeight) {
    m_winSize = engine::Director::shared().getWinSize();
    m_scene = scene;
    m_layerMap = scene ? scene->getLayerMap() : nullptr;
    m_tileWidth = tileWidth;
    m_tileHeight = tileHeight;
    // Walks over the map run up to m_width and m_height, so a larger request is cut here to keep
    // them within kWidth by kHeight.
    m_width = std::min(columns, kWidth);
    m_height = std::min(rows, kHeight);
    m_startTileX = m_startTileY = 0;
    m_tileDataList = engine::Array::create();
    MapDataInit();
    m_tileMng = engine::make<CTileMng>();
    // A manager that fails to start is dropped, and the null pointer then makes MapDataLoad,
    // TileCreate and Tileload return early.
    if (!m_tileMng->init()) m_tileMng = nullptr;
    m_arrayTiles = engine::Array::create();
    m_arrayShopTiles = engine::Array::create();
    // The furniture manager is shared and not owned by this map, yet its init runs again each time
    // a map is set up.
    m_furnitureMng = CFurnitureMng::sharedMng();
    m_furnitureMng->init();
    for (auto& stack : m_furnitureArray) stack.fill(-1);
    m_doorWallType = m_preDoorWallType = m_doorObjectID = m_doorOpenPosX = m_doorOpenPosY = 0;
    m_isPreWallExist = m_tileClicked = false;
    m_preWallObjectID = m_preWallTileX = m_preWallTileY = 0;
    m_doorWallTexture = nullptr;
    m_characterMng = nullptr;
    m_arrayFurnitureSprites = engine::Array::create();
    m_doorTargets = engine::Array::create();
    m_mannequinTargets = engine::Array::create();
    m_dressRoomTargets = engine::Array::create();
    m_sewingTargets = engine::Array::create();
    m_hangerTargets = engine::Array::create();
    m_etcTargets = engine::Array::create();
    m_isFurnitureSelected = false;
    m_selectedFurnitureID = 0;
    m_isFurnitureclicked = false;
    m_preMouseX = m_preMouseY = m_preTileKind = 0;
    m_furnitureSetState = true;
    m_firstFurnitureTileX = m_firstFurnitureTileY = m_firstFurnitureDirection = 0;
    m_selectedFurnitureTileX = m_selectedFurnitureTileY = 0;
    m_selectedFurnitureSize = 1;
    m_selectedFurnitureDirection = m_selectedLinkTileX = m_selectedLinkTileY = m_bindPreTileKind = 0;
    m_floorKind = kFloorKind;
    m_wallKind = kWallKind;
    m_pointBoard1 = m_pointBoard2 = m_pointBoard3 = m_pointBoard4 = {};
    m_topBoundTile = m_bottomBoundTile = nullptr;
    return true;
}

// Prefers the scene handed to init, then the global one. Without a character layer the map layer
// is used, and that can be null, so the caller has to check the result.
engine::Node* CIsometricMap::objectLayer() const {
    GameScene* scene = m_scene ? m_scene : PivUtility::getGameScenePtr();
    if (scene && scene->getM_characterLayer()) return scene->getM_characterLayer();
    return m_layerMap;
}

// Resets the grids only; sprites already drawn stay where they are. An empty furniture slot is -1,
// the id furnitureCreate skips, while the character stacks use 0.
void CIsometricMap::MapDataInit() {
    engine::log(">> MapDataInit()");
    m_tileKind.fill(0);
    m_shopTile.fill(0);
    m_accessDenyTile.fill(0);
    m_shopWall.fill(0);
    for (auto& stack : m_furnitureArray) stack.fill(-1);
    for (auto& stack : m_characterArray) stack.fill(0);
}

// Works in a fixed order: make the tile sheet, hang it in the map layer, register the mall's tile
// numbers, then run the mall's own tile and building settings. A mall outside 0 to 3 gets its
// sheet but no tiles or buildings.
void CIsometricMap::MapDataLoad(int mall) {
    engine::log(">> MapDataLoad(%d) start", mall);
    if (!m_tileMng) return;
    m_tileMng->initBatchNodeBackground(mall);
    engine::SpriteBatchNode* sheet = m_tileMng->getM_batchNodeBackground();
    // A sheet that already has a parent means the mall is loaded, so a repeated call stops here
    // and does not run the registration and settings again.
    if (!sheet || sheet->getParent()) return;
    if (m_layerMap) m_layerMap->addChild(sheet, 0);
    engine::log(">> MapDataLoad() #1");
    // TileCreate refuses numbers that are not registered, so this has to happen before the mall's
    // tiles are drawn.
    mapTileload(mall);
    engine::log(">> MapDataLoad() #2");
    switch (mall) {
        case 0:
            MultiplexTileSetting();
            MultiplexBuildingSetting();
            break;
        case 1:
            LuxurymallTileSetting();
            LuxurymallBuildingSetting();
            break;
        case 2:
            MilanoTileSetting();
            MilanoBuildingSetting();
            break;
        case 3:
            NewYorkTileSetting();
            NewYorkBuildingSetting();
            break;
        default: break;
    }
    engine::log(">>MapDataLoad() end");
}

// Copies the loaded tile records into the kind grid without drawing anything. DrawAllTile or
// reloadShopTiles turns the grid into pictures afterwards.
void CIsometricMap::ShopTileSetting() {
    engine::log("CIsometricMap::ShopTileSetting()Tile count : %d", int(m_tileDataList->count()));
    for (const auto& item : *m_tileDataList) {
        auto* record = static_cast<PivTileData*>(item.get());
        const int x = int(record->m_tileX), y = int(record->m_tileY);
        if (!isInGrid(x, y)) continue;
        // Outside the real shop cells only the plain floor or a kind above 199 is accepted. A
        // record of kind 250 is kept on any grid cell, while one of kind 120 is kept outside the
        // shop only if that is the floor kind.
        if (isRealShopTile(x, y) || record->m_tileType == m_floorKind || record->m_tileType > 199)
            setNewTile(x, y, record->m_tileType);
    }
    // The records are used up once they are in the grid, so a second call changes nothing until
    // the list is filled again.
    m_tileDataList->removeAllObjects();
}

// Unlike ShopTileSetting, this takes each record as it stands, without filtering by shop cell or
// kind, and then empties the same list.
void CIsometricMap::FriendShopTileSetting() {
    for (const auto& item : *m_tileDataList) {
        auto* record = static_cast<PivTileData*>(item.get());
        setNewTile(int(record->m_tileX), int(record->m_tileY), record->m_tileType);
    }
    m_tileDataList->removeAllObjects();
}

// --- tiles ---

void CIsometricMap::DrawAllTile() {
    // Sprites from an earlier draw are not removed here, and each call adds new ones to the tile
    // lists. Clear them with RemoveSpriteAllTileFurniture before drawing the whole map again.
    m_startTileX = m_startTileY = 0;
    for (int r = 0; r < m_height; ++r)
        for (int c = m_startTileX; c < m_startTileX + m_width; ++c) {
            const engine::Point at = getCellPosition(c, r);
            TileCreate(getTileKind(c, r), at.x, at.y, 0, 0, true, c, r);
        }
}

// Builds one tile sprite for cell (c, r) at (x, y). The unnamed parameters are ignored. Dummy,
// unregistered and non-positive kinds draw nothing, so such a cell has no sprite for getTileSprite
// to find.
void CIsometricMap::TileCreate(int kind, float x, float y, int, unsigned, bool, int c, int r) {
    if (!m_tileMng || m_tileMng->isDummyTile(kind) || m_tileMng->getTileKind(kind) == PivTile::Unregistered || kind < 1)
        return;
    // Even a sheet tile needs a bitmap in the manager; without one the cell is left undrawn and
    // the kind is logged.
    engine::Sprite* picture = m_tileMng->getTileBitmap(kind);
    if (!picture) {
        engine::log(" tempSprite Null Typd : %d", kind);
        return;
    }
    auto tile = engine::make<PivSpriteMap>(nullptr);
    if (m_tileMng->getTileKind(kind) == PivTile::SheetFrame) {
        // A sheet tile is cut from the mall's sheet by frame name, such as Tile132.png, and hangs
        // under the batch node, whose children must share its texture.
        if (!tile->initWithSpriteFrameName("Tile" + std::to_string(kind) + ".png")) return;
        if (engine::SpriteBatchNode* sheet = m_tileMng->getM_batchNodeBackground()) sheet->addChild(tile.get());
    } else {
        engine::log(" TileCreate 1 : %d  ", kind);
        // A tile with its own image file has a different texture from the sheet, so it goes
        // straight into the map layer and not into the batch node.
        if (!tile->initWithTexture(picture->getTexture())) return;
        engine::log(" TileCreate 2 ");
        if (m_layerMap) m_layerMap->addChild(tile.get());
        engine::log(" TileCreate 3 ");
    }
    m_arrayTiles->addObject(tile);
    // A shop tile is in both lists as the same sprite, so anything that walks both lists meets it
    // twice.
    if (isShopArea(c, r)) m_arrayShopTiles->addObject(tile);
    tile->setPosition({x, y});
    if (tile->getTexture()) tile->getTexture()->setAntiAliasTexParameters();
    tile->setM_tileX(unsigned(c));
    tile->setM_tileY(unsigned(r));
    const bool tallMall = mallType() == 0 || mallType() == 1;
    // Only the picture is shifted; the cell numbers stored on the sprite stay the same. In malls 0
    // and 1 a top tile at y 500 ends up at 706, and a bottom tile at y 100 at 85.
    if (MapCell{c, r} == kTopBoundCell) {
        m_topBoundTile = tile.get();
        if (tallMall) tile->setPositionY(y + kTopBoundRaise);
    } else if (MapCell{c, r} == kBottomBoundCell) {
        m_bottomBoundTile = tile.get();
        if (tallMall) tile->setPositionY(y - kBottomBoundDrop);
    }
}

// Searches the drawn sprites one by one and returns the first match, or null if the cell was never
// drawn. The cost grows with the number of tiles, so avoid calling it for every cell.
PivSpriteMap* CIsometricMap::getTileSprite(int x, int y) {
    if (!m_arrayTiles) return nullptr;
    for (const auto& item : *m_arrayTiles) {
        auto* tile = static_cast<PivSpriteMap*>(item.get());
        if (int(tile->getM_tileX()) == x && int(tile->getM_tileY()) == y) return tile;
    }
    return nullptr;
}

// The same search over the shorter shop list, so a cell that was outside the shop area when drawn
// gives null even if it has a sprite.
PivSpriteMap* CIsometricMap::getShopTilePivSpriteMap(int x, int y) {
    if (!m_arrayShopTiles) return nullptr;
    for (const auto& item : *m_arrayShopTiles) {
        auto* tile = static_cast<PivSpriteMap*>(item.get());
        if (int(tile->getM_tileX()) == x && int(tile->getM_tileY()) == y) return tile;
    }
    return nullptr;
}

// Reads the sprite's position and not the grid's, so a bound tile in malls 0 and 1 reports its
// shifted place. A cell without a sprite gives a default point, which callers cannot tell from a
// real position of that value.
engine::Point CIsometricMap::getTilePoint(int x, int y) {
    PivSpriteMap* tile = getTileSprite(x, y);
    return tile ? tile->getPosition() : engine::Point{};
}

// --- furniture ---

void CIsometricMap::drawWalk(bool shopOnly) {
    m_startTileX = m_startTileY = 0;
    for (int r = 0; r < m_height; ++r)
        for (int c = m_startTileX; c < m_startTileX + m_width; ++c) {
            // The shop-only walk takes wall cells as well as floor cells, because the wall panels
            // are furniture too.
            if (shopOnly && !isRealShopTile(c, r) && !isRealShopWall(c, r)) continue;
            const engine::Point at = getCellPosition(c, r);
            // All slots of the stack are tried, since furnitureCreate skips the empty ones itself.
            for (int k = 0; k < kStackDepth; ++k)
                furnitureCreate(getElementFurnitureArray(c, r, k), at.x, at.y, 0, kFurnitureZOrder, c, r);
        }
}

// Also records in m_isFurnitureDrawn that the whole map has been drawn; drawShopFurniture leaves
// that flag alone.
bool CIsometricMap::drawAllFurniture() {
    drawWalk(false);
    m_isFurnitureDrawn = true;
    return true;
}

bool CIsometricMap::drawShopFurniture() {
    drawWalk(true);
    return true;
}

// Places the one sprite the manager keeps for this id instead of making a new one. Calling it
// again for the same piece therefore moves and turns the sprite but adds no copy.
void CIsometricMap::furnitureCreate(int id, float x, float y, int, int zOrder, int c, int r) {
    if (id == -1 || !m_furnitureMng || m_furnitureMng->getCFurnitureType(id) < 0) return;
    Furniture* piece = m_furnitureMng->getFurniture(id);
    engine::Sprite* sprite = m_furnitureMng->getFurnitureBitmap(id);
    if (!piece || !sprite || !sprite->getTexture()) return;
    // With the sprite anchored at its centre, this lines its bottom edge up with the bottom of the
    // tile. A picture 200 high on a tile 40 high is centred 80 above y, so it reaches down to y -
    // 20, half a tile below the cell's centre.
    float standY = y + (sprite->getContentSize().height - m_tileHeight) * 0.5f;
    if (piece->getKind() == FurnitureKind::FittingRoom) standY -= kFittingRoomDrop * retinaScale();
    sprite->setPosition({x, standY});
    sprite->getTexture()->setAntiAliasTexParameters();
    if (auto* mapSprite = dynamic_cast<PivSpriteMap*>(sprite)) {
        mapSprite->setM_tileX(unsigned(c));
        mapSprite->setM_tileY(unsigned(r));
    }
    piece->setM_tileX(unsigned(c));
    piece->setM_tileY(unsigned(r));
    // The check for an existing entry keeps a redrawn piece from being listed twice. This list is
    // what deleteShopFurnitures works through.
    if ((isShopTileArea(c, r) || isRealShopWall(c, r)) && !m_arrayFurnitureSprites->containsObject(sprite))
        m_arrayFurnitureSprites->addObject(engine::RefPtr<engine::Object>(sprite));
    // A sprite that already has a parent keeps its layer and z order, whatever zOrder is passed.
    // Mall buildings join the tile sheet's batch node and other pieces go to the object layer.
    if (!sprite->getParent()) {
        engine::Node* layer = piece->getKind() == FurnitureKind::MallBuilding && m_tileMng
                                  ? static_cast<engine::Node*>(m_tileMng->getM_batchNodeBackground())
                                  : objectLayer();
        if (layer) layer->addChild(sprite, zOrder);
    }
    // One picture serves two facings: directions 1 and 3 show it mirrored, 0 and 2 as drawn. Child
    // sprites are mirrored too, as flipping the parent does not flip them.
    const int direction = m_furnitureMng->getCFurnitureDirection(id);
    const bool mirrored = direction == 1 || direction == 3;
    sprite->setFlipX(mirrored);
    if (mirrored)
        for (const auto& child : sprite->getChildren())
            if (auto* layer = dynamic_cast<engine::Sprite*>(child.get())) layer->setFlipX(true);
    // Wall panels right of the centre column are mirrored whatever their direction says.
    if (c > kCentreColumn && piece->getKind() == FurnitureKind::WallPanel) sprite->setFlipX(true);
    // This comes last on purpose of order: a mall building or its trim takes the flip stored with
    // it, which replaces the one worked out from the direction.
    if (piece->getKind() == FurnitureKind::MallBuilding || piece->getKind() == FurnitureKind::MallBuildingTrim)
        sprite->setFlipX(m_furnitureMng->getCFurnitureFlipX(id));
}

// --- decoration mode's tile edits ---

void CIsometricMap::setNewTile(int x, int y, int kind) {
    // Changes the grid only. The tile on screen keeps its old picture until reloadShopTiles or a
    // new draw.
    setCellFlag(m_tileKind, x, y, kind);
}

void CIsometricMap::setPreTileKind(int x, int y) {
    m_preTileKind = getTileKind(x, y);
}

// Finds the other cell of a two-cell piece. The main half looks up and its partner looks down
// along the same diagonal: in direction 0 the main half gives the up-right cell, and from there
// the partner gives down-left, back to the start.
MapCell CIsometricMap::linkCell(int x, int y, int objectId) {
    // This changes the selected direction itself, not a copy, so callers see the folded value
    // after the call.
    if (!m_furnitureMng->isFourDirectionFurniture(objectId))
        m_selectedFurnitureDirection = foldDirection(m_selectedFurnitureDirection);
    const Furniture* piece = m_furnitureMng->getFurniture(objectId);
    const int d = m_selectedFurnitureDirection;
    const bool firstPair = d == 0 || d == 3;
    if (piece && piece->isMainFurniture()) return firstPair ? upRightOf(x, y) : upLeftOf(x, y);
    return firstPair ? downLeftOf(x, y) : downRightOf(x, y);
}

// Remembers the floor under the second half of the selected piece. The link cell is worked out
// before the size test, so the direction is folded even for a one-cell piece.
void CIsometricMap::setBindPreTileKind(int x, int y, int objectId) {
    if (objectId == kNoObject) return;
    const MapCell link = linkCell(x, y, objectId);
    if (!m_furnitureMng->getFurniture(objectId) || m_selectedFurnitureSize <= 1) return;
    const int kind = getTileKind(link.x, link.y);
    // A marker is only laid over the floor while decorating. Saving its number would lose the
    // floor kind that was remembered, so the earlier value is kept.
    if (kind != kMarkerTile && kind != kMovingMarkerTile) m_bindPreTileKind = kind;
}

// Writes the given kind under the second half of a piece larger than one cell, using the same link
// cell as setBindPreTileKind. Call that one first if the old floor is still needed.
void CIsometricMap::setBindTile(int x, int y, int objectId, int kind) {
    const MapCell link = linkCell(x, y, objectId);
    if (m_selectedFurnitureSize <= 1 || !m_furnitureMng->getFurniture(objectId)) return;
    setNewTile(link.x, link.y, kind);
}

// A cell counts when it is flagged as shop and now carries a floor kind. The two marker tiles
// count as well, so a cell does not leave the shop while a piece is held over it.
bool CIsometricMap::isShopTileArea(int x, int y) {
    if (cellFlag(m_shopTile, x, y) == 0) return false;
    const int kind = getTileKind(x, y);
    return kind >= m_floorKind || kind > 199 || kind == kMarkerTile || kind == kMovingMarkerTile;
}

// Brings the shop floor into line with the grid by swapping textures on the existing sprites,
// which keep their places and parents. Cells without a sprite or a bitmap are passed over.
void CIsometricMap::reloadShopTiles() {
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            if (!isShopTileArea(x, y)) continue;
            PivSpriteMap* tile = getShopTilePivSpriteMap(x, y);
            engine::Sprite* picture = m_tileMng ? m_tileMng->getTileBitmap(getTileKind(x, y)) : nullptr;
            if (tile && picture && picture->getTexture()) tile->setTexture(picture->getTexture());
        }
}

// The grid has to be written first, because reloadShopTiles reads the new kinds from it. If the
// code has no bitmap, the grid changes but the old picture stays.
void CIsometricMap::setTileAll(unsigned itemCode) {
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (isRealShopTile(x, y)) setNewTile(x, y, int(itemCode));
    reloadShopTiles();
}

// Replaces the panel on each real shop wall cell. A cell behind a matching show window only has
// the new wall noted on the window, and a door on the left side gets its wall made anew.
void CIsometricMap::setWallAll(unsigned itemCode) {
    using namespace FurnitureKind;
    const int wallKind = int(itemCode);
    for (int r = 0; r < m_height; ++r)
        for (int c = 0; c < m_width; ++c) {
            if (!isRealShopWall(c, r)) continue;
            // Columns up to the centre form the left wall, with panels in direction 0 and the shop
            // to their down-right. The rest form the right wall, with direction 1 and the shop to
            // the down-left.
            const bool left = c <= kCentreColumn;
            const MapCell front = left ? downRightOf(c, r) : downLeftOf(c, r);
            bool behindShowWindow = false;
            for (int k = 0; k < getLengthFurnitureArray(front.x, front.y); ++k) {
                Furniture* piece = getFurnitureWithTileXY(front.x, front.y, k);
                // The first show window in the stack settles the matter, even if it faces the
                // other way; then the wall is rebuilt as usual.
                if (!piece || piece->getKind() != ShowWindow) continue;
                if (piece->getDirection() == (left ? 0 : 1)) {
                    piece->setOriginalWall(itemCode);
                    behindShowWindow = true;
                }
                break;
            }
            if (behindShowWindow) continue;
            // The old panel sits in slot 0 and has to go before the new one is created in the same
            // cell.
            if (Furniture* old = getFurnitureWithTileXY(c, r, 0)) removeFurnitureProcessing(old, false);
            const int id = setNewFurnitureByType(c, r, wallKind, left ? 0 : 1, 1, WallPanel, true, false);
            const engine::Point at = CFurnitureUtil::getScreenPosForFurniture(c, r);
            furnitureCreate(id, at.x, at.y, 0, kWallZOrder, c, r);
            if (!left) continue;
            // Doors are looked for on the left wall only. makeDoorWall comes after furnitureCreate
            // so that it works with the new panel.
            const MapCell doorCell = downRightOf(c, r);
            for (int k = 0; k < getLengthFurnitureArray(doorCell.x, doorCell.y); ++k)
                if (Furniture* piece = getFurnitureWithTileXY(doorCell.x, doorCell.y, k);
                    piece && piece->getKind() == Door) {
                    makeDoorWall(piece->getM_objectID());
                    break;
                }
        }
}

// --- taking the sprites away ---

void CIsometricMap::deleteShopFurnitures() {
    // Drops the textures from the cache and detaches the sprites, but leaves the Furniture records
    // and the grid untouched, so drawShopFurniture can still find the pieces by id.
    if (!m_arrayFurnitureSprites) return;
    for (const auto& item : *m_arrayFurnitureSprites) {
        auto* sprite = static_cast<engine::Sprite*>(item.get());
        if (sprite->getTexture()) engine::TextureCache::shared().removeTexture(sprite->getTexture());
        if (sprite->getParent()) sprite->removeFromParentAndCleanup(true);
    }
    m_arrayFurnitureSprites->removeAllObjects();
}

// With all false the tile registry and the sheet survive, and the map can be drawn again at once.
// With all true the sheet goes too, and MapDataLoad is needed to bring a mall back.
void CIsometricMap::RemoveSpriteAllTileFurniture(bool all) {
    for (engine::Array* list : {m_arrayTiles.get(), m_arrayShopTiles.get()}) {
        if (!list) continue;
        for (const auto& item : *list) {
            auto* tile = static_cast<engine::Sprite*>(item.get());
            if (tile->getTexture()) engine::TextureCache::shared().removeTexture(tile->getTexture());
            // Shop tiles turn up in both lists, and the parent test lets the second visit pass
            // without detaching them again.
            if (tile->getParent()) tile->removeFromParentAndCleanup(true);
        }
        list->removeAllObjects();
    }
    // The sprites these two point to have just been released from the lists, so the pointers must
    // not outlive them.
    m_topBoundTile = m_bottomBoundTile = nullptr;
    // The manager's own list also reaches pieces outside the shop, which m_arrayFurnitureSprites
    // does not hold.
    if (m_furnitureMng && m_furnitureMng->getM_furnitureObjectIDList())
        for (const auto& item : *m_furnitureMng->getM_furnitureObjectIDList()) {
            engine::Sprite* sprite = static_cast<Furniture*>(item.get())->getM_sprite();
            if (!sprite) continue;
            if (sprite->getTexture()) engine::TextureCache::shared().removeTexture(sprite->getTexture());
            if (sprite->getParent()) sprite->removeFromParentAndCleanup(true);
        }
    deleteShopFurnitures();
    if (!all || !m_tileMng) return;
    m_tileMng->resetSlots();
    // Resetting the slots also forgets the shared tiles, so they are registered again here. The
    // mall's own numbers return through mapTileload.
    Tileload();
    // The sheet is taken out of the scene before the manager lets go of it.
    if (engine::SpriteBatchNode* sheet = m_tileMng->getM_batchNodeBackground())
        if (sheet->getParent()) sheet->removeFromParentAndCleanup(true);
    m_tileMng->removeBatchNodeBackground();
}

void CIsometricMap::SetPointB1X(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    m_pointBoard1 = {float(x1), float(y1)};
    m_pointBoard2 = {float(x2), float(y2)};
    m_pointBoard3 = {float(x3), float(y3)};
    m_pointBoard4 = {float(x4), float(y4)};
}

// --- the tile image registry ---

namespace {

// Both ends are included, so {132, 150} stands for 19 tiles. The table below is indexed by mall
// number, and gaps such as 151 to 153 are never registered for that mall.
struct TileRange {
    int from, to;
};
// The pavement tiles of each mall's sheet.
const std::vector<TileRange> kMallTiles[] = {
    {{132, 150}, {154, 162}},
    {{22, 69}},
    {{78, 102}},
    {{103, 117}},
};
constexpr int kSharedTiles[] = {1000, 21062, 21063};

}  // namespace

// Registers the tiles that do not depend on the mall, each from its own image file.
void CIsometricMap::Tileload() {
    engine::log(">> Tileload()");
    if (!m_tileMng) return;
    for (int number : kSharedTiles)
        m_tileMng->tileAdd(number, "Furniture" + std::to_string(number), PivTile::ImageFile);
    for (int number : {kMarkerTile, kMovingMarkerTile})
        m_tileMng->tileAdd(number, "Tile" + std::to_string(number), PivTile::ImageFile);
    // Extensions and repairs lay the plain floor whatever the tile records hold.
    loadTile(kFloorKind);
}

void CIsometricMap::mapTileload(int mall) {
    engine::log("CIsometricMap::mapTileload(%d) start", mall);
    // The table has four rows, so the range test keeps any other mall number from reading past it.
    if (m_tileMng && mall >= 0 && mall <= 3)
        for (TileRange range : kMallTiles[mall])
            for (int n = range.from; n <= range.to; ++n)
                m_tileMng->tileAdd(n, "Tile" + std::to_string(n), PivTile::SheetFrame);
    engine::log("CIsometricMap::mapTileload() end");
}

// Registers a floor the player can lay, by its item number, and passes on the manager's answer, or
// 0 if there is no manager.
int CIsometricMap::loadTile(int number) {
    return m_tileMng ? m_tileMng->tileAdd(number, "Furniture" + std::to_string(number), PivTile::ImageFile) : 0;
}

// The answer is turned round: true means isExistResourceFile said no for this picture. The file
// name matches the one loadTile registers, with .png added.
bool CIsometricMap::loadTileResourceDownload(int number, bool reserve, engine::Object* target,
                                             std::function<void()> callback) {
    return !PivUtility::isExistResourceFile("/Tile", "Furniture" + std::to_string(number) + ".png", reserve, target,
                                            std::move(callback), false);
}

void CIsometricMap::defaultResourceDownload() {
    engine::log("defaultResourceDownload");
    // Files are asked for in the order written, which is why the same folder appears more than
    // once.
    static const std::pair<const char*, std::vector<const char*>> kDefaults[] = {
        {"/Tile",
         {"Furniture1000.png", "Furniture21200.png", "Furniture21062.png", "Furniture21063.png", "Tile20.png",
          "Tile21.png"}},
        {"/Icon/CharacItem",
         {"Icon_eye_006.png", "Icon_eye_007.png", "Icon_eye_011.png", "Icon_eye_043.png", "Icon_eye_045.png",
          "Icon_eye_047.png"}},
        {"/Furniture",
         {"Furniture22022.png", "Furniture27254.png", "Furniture20014.png", "Furniture836.png", "Furniture25037.png",
          "Furniture25035.png", "Furniture23039.png", "Furniture27255.png", "Furniture14642.png", "Furniture14643.png",
          "Furniture12670.png", "Furniture12670A.png", "Furniture12672.png", "Furniture12673.png"}},
        {"/Icon/CharacItem",
         {"Icon_eye_001.png", "Icon_eye_002.png", "Icon_eye_016.png", "Icon_eye_025.png", "Icon_eye_026.png",
          "Icon_eye_126.png"}},
        {"/Furniture",
         {"Furniture22021.png", "Furniture27251.png", "Furniture20013.png", "Furniture23042.png", "Furniture622.png",
          "Furniture25036.png", "Furniture2000.png", "Furniture27252.png", "Furniture1583.png", "Furniture1584.png",
          "Furniture12676.png", "Furniture12676A.png", "Furniture12678.png", "Furniture12679.png", "Furniture1200.png",
          "Furniture1201.png", "Furniture20100.png", "Furniture24013.png", "Furniture24014.png"}},
        {"/Manequin/body/female",
         {"M_head_0.png", "M_chest_0_a.png", "M_hip_0_a.png", "M_chest_0_b.png", "M_hip_0_b.png", "M_chest_0_c.png",
          "M_hip_0_c.png"}},
        {"/Manequin/body/male",
         {"M_m_head_1.png", "M_m_chest_1_a.png", "M_m_hip_1_a.png", "M_m_chest_1_b.png", "M_m_hip_1_b.png"}},
    };
    // Only the request matters here: the results are ignored, and no target or callback is given,
    // so nothing in this class is told when a file arrives.
    for (const auto& [folder, files] : kDefaults)
        for (const char* file : files) PivUtility::isExistResourceFile(folder, file, true, nullptr, {}, false);
}
