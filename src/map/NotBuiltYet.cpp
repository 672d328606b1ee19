// The shop map's operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "characters/GCharacterManager.h"
#include "map/CFurnitureData.h"
#include "map/CFurnitureMng.h"
#include "map/CFurnitureUtil.h"
#include "map/CIsometricMap.h"
#include "map/CMannequin.h"
#include "map/IntPoint.h"

// A static data member needs one definition outside its class. It starts null, and neither the
// constructor nor the destructor below changes it.
CIsometricMap* CIsometricMap::sInstance = nullptr;

CIsometricMap::CIsometricMap() {
    NOT_BUILT();
}
CIsometricMap::~CIsometricMap() {
    NOT_BUILT();
}
// return {} value-initialises the result, here to false, so a caller that tests it sees init fail
// whatever it passed in. None of the arguments is kept.
bool CIsometricMap::init(GameScene* scene, int columns, int rows, float tileWidth, float tileHeight) {
    NOT_BUILT();
    return {};
}
void CIsometricMap::SetScreenPosWithPosX(float x, float y) {
    NOT_BUILT();
}
void CIsometricMap::setCharacterManager(GCharacterManager* manager) {
    NOT_BUILT();
}
// Answers false for every cell, the entrance included.
bool CIsometricMap::isWalkable(int x, int y) {
    NOT_BUILT();
    return {};
}
// Also false everywhere, so no cell counts as empty, just as none counts as walkable.
bool CIsometricMap::isFurnitureEmptyArea(int x, int y) {
    NOT_BUILT();
    return {};
}
bool CIsometricMap::isWallTile(int x, int y) {
    NOT_BUILT();
    return {};
}
bool CIsometricMap::isShopArea(int x, int y) {
    NOT_BUILT();
    return {};
}
bool CIsometricMap::isRealShopTile(int x, int y) {
    NOT_BUILT();
    return {};
}
bool CIsometricMap::isRealShopWall(int x, int y) {
    NOT_BUILT();
    return {};
}
bool CIsometricMap::isRealShopTile2(int x, int y) {
    NOT_BUILT();
    return {};
}
// Yields 0, in line with isRealShopTile, which accepts no cell.
int CIsometricMap::getAllShopTileNum() {
    NOT_BUILT();
    return {};
}
void CIsometricMap::initBasicUsershop() {
    NOT_BUILT();
}
void CIsometricMap::initDataStruct() {
    NOT_BUILT();
}
// False for every pair, even when start and goal are the same cell.
bool CIsometricMap::checkAccessableTile(int startX, int startY, int goalX, int goalY) {
    NOT_BUILT();
    return {};
}
void CIsometricMap::initAccessableTile() {
    NOT_BUILT();
}
void CIsometricMap::checkAccessDenyHanger(bool useStart, engine::Point start) {
    NOT_BUILT();
}
// Returns a default-constructed handle and creates no IntPoint, unlike getItemPosition further
// down, which returns a real one at (0, 0).
engine::RefPtr<IntPoint> CIsometricMap::getNextMapPosFromTilePos(IntPoint* cell) {
    NOT_BUILT();
    return {};
}
// The sprite is not read, so a null argument gives the same value-initialised point as any other.
engine::Point CIsometricMap::GetRealPositionWithMapObject(engine::Node* sprite) {
    NOT_BUILT();
    return {};
}
void CIsometricMap::setMouseTilePos(int x, int y) {
    NOT_BUILT();
}
bool CIsometricMap::isChangeMousePos(int x, int y) {
    NOT_BUILT();
    return {};
}
bool CIsometricMap::isFurnitureMoved() {
    NOT_BUILT();
    return {};
}
void CIsometricMap::setPreBindTile(int objectId) {
    NOT_BUILT();
}
void CIsometricMap::setSelectedFurnitureOpacity(unsigned char opacity) {
    NOT_BUILT();
}
// out is neither cleared nor filled: whatever the caller had in the array is still there
// afterwards. SearchAllShopFurniture, getAllHangerType and getAllSewingMachine treat theirs the
// same way.
void CIsometricMap::SerchAllShopTile(engine::Array* out) {
    NOT_BUILT();
}
void CIsometricMap::SearchAllShopFurniture(engine::Array* out) {
    NOT_BUILT();
}
void CIsometricMap::patchShopTile() {
    NOT_BUILT();
}
void CIsometricMap::PatchShopFurniture() {
    NOT_BUILT();
}
engine::RefPtr<engine::Array> CIsometricMap::searchAllShopDecoFurniture() {
    NOT_BUILT();
    return {};
}
engine::RefPtr<engine::Array> CIsometricMap::searchAllShopDecoFurnitureObjectNum() {
    NOT_BUILT();
    return {};
}
void CIsometricMap::checkCityType(unsigned unused) {
    NOT_BUILT();
}
void CIsometricMap::checkShopLevel(int x, int y) {
    NOT_BUILT();
}
void CIsometricMap::MultiplexBuildingSetting() {
    NOT_BUILT();
}
void CIsometricMap::LuxurymallBuildingSetting() {
    NOT_BUILT();
}
void CIsometricMap::MilanoBuildingSetting() {
    NOT_BUILT();
}
void CIsometricMap::NewYorkBuildingSetting() {
    NOT_BUILT();
}
void CIsometricMap::setCheckTile(unsigned level) {
    NOT_BUILT();
}
void CIsometricMap::ShopEdgeWithLevle(unsigned level) {
    NOT_BUILT();
}
void CIsometricMap::ShopEdgeRemove(unsigned level) {
    NOT_BUILT();
}
bool CIsometricMap::ShopExtendWithLevel(unsigned level) {
    NOT_BUILT();
    return {};
}
// Zero for every level, as in ExtendMapSizeY. The type is unsigned, so a caller subtracting from
// the result wraps round to a huge value instead of going negative.
unsigned CIsometricMap::ExtendMapSizeX(unsigned level) {
    NOT_BUILT();
    return {};
}
unsigned CIsometricMap::ExtendMapSizeY(unsigned level) {
    NOT_BUILT();
    return {};
}
void CIsometricMap::setTileAll(unsigned itemCode) {
    NOT_BUILT();
}
void CIsometricMap::setWallAll(unsigned itemCode) {
    NOT_BUILT();
}
engine::RefPtr<engine::Array> CIsometricMap::getDoorsObjectID() {
    NOT_BUILT();
    return {};
}
void CIsometricMap::makeDoorWall(int index) {
    NOT_BUILT();
}
void CIsometricMap::DrawAllTile() {
    NOT_BUILT();
}
void CIsometricMap::drawAllFurniture() {
    NOT_BUILT();
}
void CIsometricMap::RemoveSpriteAllTileFurniture(bool all) {
    NOT_BUILT();
}
void CIsometricMap::SetIsometricMapVisiblility() {
    NOT_BUILT();
}
void CIsometricMap::getAllHangerType(engine::Array* out) {
    NOT_BUILT();
}
void CIsometricMap::getAllSewingMachine(engine::Array* out) {
    NOT_BUILT();
}
// Gives 0 for every number, so the result does not tell a known object from an unknown one.
int CIsometricMap::getFurnitureType(unsigned objectNumber) {
    NOT_BUILT();
    return {};
}
// Value-initialising a pointer gives null, so callers must test the result before using it.
CMannequin* CIsometricMap::getMannequin(unsigned objectId) {
    NOT_BUILT();
    return {};
}

// Null rather than an empty array: a caller has to check before asking for a count or an element.
engine::Array* CMannequin::getSettedList() {
    NOT_BUILT();
    return nullptr;
}
engine::RefPtr<engine::Array> CMannequin::getCurrentList() {
    NOT_BUILT();
    return nullptr;
}
// Stays 0 whatever setDisplayId was given, so a value set there cannot be read back.
int CMannequin::getDisplayId() {
    NOT_BUILT();
    return 0;
}
void CMannequin::setDisplayId(int) {
    NOT_BUILT();
}

void CIsometricMap::SetMapLayerPositionByScale() {
    NOT_BUILT();
}
// Does not pass its argument through: every input gives the same value-initialised point.
engine::Point CIsometricMap::GetModifiedPointWithMovedPoint(engine::Point) {
    NOT_BUILT();
    return {};
}

engine::Array* CMannequin::getM_userSetting() const {
    NOT_BUILT();
    return nullptr;
}
void CMannequin::removeThisItem(int) {
    NOT_BUILT();
}
void CMannequin::updateMannequin() {
    NOT_BUILT();
}
// The flag is ignored and the result is 0, which agrees with getM_coordiScore.
int CMannequin::CheckCoordiPoint(bool) {
    NOT_BUILT();
    return 0;
}
int CMannequin::getM_coordiScore() const {
    NOT_BUILT();
    return 0;
}
void CMannequin::SetPerfectCoordiEffectEnable(bool) {
    NOT_BUILT();
}
void CIsometricMap::changeMannequinCloth(int, int, int, int) {
    NOT_BUILT();
}
// Creates nothing and returns null on every call. Calling a member function through that pointer
// is undefined behaviour, so callers must test it first.
CFurnitureMng* CFurnitureMng::sharedMng() {
    NOT_BUILT();
    return nullptr;
}
// Null for every id. applyBuildingRows tests for this: it skips setTile and still records the id
// in the cell.
Furniture* CFurnitureMng::getFurniture(int) const {
    NOT_BUILT();
    return nullptr;
}
void CFurnitureMng::setHangerFillState(int) {
    NOT_BUILT();
}

// Remains false even after setM_isMapLoaded(true), so code that waits for true keeps waiting.
bool CIsometricMap::getM_isMapLoaded() const {
    NOT_BUILT();
    return false;
}
void CIsometricMap::setM_isMapLoaded(bool) {
    NOT_BUILT();
}

void CIsometricMap::MapDataInit() {
    NOT_BUILT();
}
void CIsometricMap::deleteShopFurnitures() {
    NOT_BUILT();
}

void CIsometricMap::setCharacterObjectIDFromTile(int, int, int, bool) {
    NOT_BUILT();
}
int CIsometricMap::deleteCharacterInfo(int, int, int) {
    NOT_BUILT();
    return 0;
}
// False even for a cell just passed to setCharacterObjectIDFromTile, which stores nothing.
bool CIsometricMap::isCharacterExist(int, int) {
    NOT_BUILT();
    return false;
}
bool CIsometricMap::isCharacterInShop(int, int) {
    NOT_BUILT();
    return false;
}
int CIsometricMap::getItemTarget(int, bool) {
    NOT_BUILT();
    return 0;
}
void CIsometricMap::returnTarget(int, int, int) {
    NOT_BUILT();
}
// Returns a real point, so callers may read it without a null test, but (0, 0) is also a valid map
// cell. The int behind the pointer is not written, so the caller must initialise it before the
// call.
engine::RefPtr<IntPoint> CIsometricMap::getItemPosition(int, int*) {
    NOT_BUILT();
    return IntPoint::create(0, 0);
}

void CIsometricMap::setSelectFurniture(int, bool) {
    NOT_BUILT();
}
// Returns -1 rather than 0, so the answer cannot be confused with an id counted from 0.
int CIsometricMap::getFurnitureObjectID(int, int, int) {
    NOT_BUILT();
    return -1;
}
// A length of 0 fits the -1 above: a loop over the entries of a cell ends before it asks for an
// id.
int CIsometricMap::getLengthFurnitureArray(int, int) {
    NOT_BUILT();
    return 0;
}
// Neither this test nor the one by alpha ever reports a hit, and the piece is not dereferenced, so
// null is accepted.
bool CFurnitureUtil::isTouchFurniture(Furniture*, engine::Point, int) {
    NOT_BUILT();
    return false;
}
bool CFurnitureUtil::isTouchFurnitureByAlpha(Furniture*, engine::Point, int) {
    NOT_BUILT();
    return false;
}

PivSpriteMap* CIsometricMap::getTileSprite(int, int) {
    NOT_BUILT();
    return nullptr;
}
PivSpriteMap* CIsometricMap::getShopTilePivSpriteMap(int, int) {
    NOT_BUILT();
    return nullptr;
}

// Null, not an empty list, for every argument.
engine::Array* CIsometricMap::targets(int) const {
    NOT_BUILT();
    return nullptr;
}

CSewingMachine* CIsometricMap::getSewingMachine(unsigned) {
    NOT_BUILT();
    return nullptr;
}

void CIsometricMap::Tileload() {
    NOT_BUILT();
}
// 0 for every argument, as with loadFurniture; loadClothWithLicense answers false.
int CIsometricMap::loadTile(int) {
    NOT_BUILT();
    return 0;
}
int CIsometricMap::loadFurniture(int, int, int, int) {
    NOT_BUILT();
    return 0;
}
bool CIsometricMap::loadClothWithLicense(int) {
    NOT_BUILT();
    return false;
}
void CIsometricMap::furnitureSettingFirst(int, int, int, int, int, int) {
    NOT_BUILT();
}
void CIsometricMap::furnitureSettingMiddle(int, int, int, int, int, int) {
    NOT_BUILT();
}
void CIsometricMap::furnitureSettingSecond(int, int, int, int, int, int) {
    NOT_BUILT();
}
engine::Array* CIsometricMap::getM_tileDataList() const {
    NOT_BUILT();
    return nullptr;
}
void CIsometricMap::ShopTileSetting() {
    NOT_BUILT();
}
void CIsometricMap::FriendShopTileSetting() {
    NOT_BUILT();
}
// Returns 0 and leaves the array alone, so the count matches the contents only if the caller
// passed an empty array.
int CIsometricMap::getAllMannequin(engine::Array*) {
    NOT_BUILT();
    return 0;
}

// 0 for every argument, so all inputs share one image number.
int CFurnitureData::getImgNum(int) {
    NOT_BUILT();
    return 0;
}

void CFurnitureMng::furnitureload() {
    NOT_BUILT();
}
