// Decoration mode's operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "decoration/CPannelDP.h"
#include "decoration/GameSceneDeco.h"
#include "decoration/GameSceneDecoList.h"
#include "decoration/GameSceneDecoPopup.h"
#include "decoration/GameSceneDecoProcess.h"
#include "ui/lists/cUICustomScroll.h"

void GameSceneDeco::setM_mode(int) {
    NOT_BUILT();
}
int GameSceneDeco::getM_popupCategoryLocation() {
    NOT_BUILT();
    return 0;
}
int GameSceneDeco::getM_pendingPopup() {
    NOT_BUILT();
    return 0;
}
void GameSceneDeco::setM_pendingPopup(int) {
    NOT_BUILT();
}
int GameSceneDeco::getM_selectedCategory() {
    NOT_BUILT();
    return 0;
}
int GameSceneDeco::getM_selectedItemCode() {
    NOT_BUILT();
    return 0;
}
int GameSceneDeco::getM_selectedFurnitureType() {
    NOT_BUILT();
    return 0;
}
GameSceneDecoPopup* GameSceneDeco::getM_itemWindow() {
    NOT_BUILT();
    return nullptr;
}
void GameSceneDeco::exitDecoMode() {
    NOT_BUILT();
}
GameSceneDecoProcess* GameSceneDeco::getM_decoProcess() {
    NOT_BUILT();
    return nullptr;
}
void GameSceneDecoProcess::processSelectLimitOverFurniture(int, bool) {
    NOT_BUILT();
}
void GameSceneDecoPopup::processTouchPopupBuySell(int) {
    NOT_BUILT();
}
cUICustomScroll* GameSceneDecoList::getScroller() {
    NOT_BUILT();
    return nullptr;
}
int GameSceneDecoList::getM_extendLevel() {
    NOT_BUILT();
    return 0;
}
unsigned GameSceneDecoList::getM_extendSizeValue() {
    NOT_BUILT();
    return 0;
}
int GameSceneDecoList::getM_slotCode() {
    NOT_BUILT();
    return 0;
}
void GameSceneDecoList::BackToGamePlay() {
    NOT_BUILT();
}
int GameSceneDecoList::getM_curPage() {
    NOT_BUILT();
    return 0;
}
void GameSceneDecoList::ResetDPList() {
    NOT_BUILT();
}
void GameSceneDecoList::processAfterSelectShopOrInven() {
    NOT_BUILT();
}
engine::Array* GameSceneDeco::getM_arrFurnituresToDelete() {
    NOT_BUILT();
    return nullptr;
}
void GameSceneDeco::deleteAndDrawShopFruniture() {
    NOT_BUILT();
}
void GameSceneDeco::initBottomLabelTTF() {}

void GameSceneDecoList::initWithScene(GameScene*) {
    NOT_BUILT();
}

void GameSceneDeco::touchBegan(engine::Point) {
    NOT_BUILT();
}
void GameSceneDeco::touchMoved(engine::Point) {
    NOT_BUILT();
}
void GameSceneDeco::touchEnded(engine::Point, int, int) {
    NOT_BUILT();
}
bool GameSceneDeco::isDisableMapTileMove() {
    NOT_BUILT();
    return false;
}

bool GameSceneDeco::init(CIsometricMap*) {
    NOT_BUILT();
    return false;
}
void GameSceneDeco::setM_IsSpinMode(bool) {
    NOT_BUILT();
}
void GameSceneDeco::setM_popupCategoryLocation(int) {
    NOT_BUILT();
}
void GameSceneDeco::createCircleCursor() {
    NOT_BUILT();
}
void GameSceneDecoList::LoadDPList() {
    NOT_BUILT();
}
void GameSceneDecoList::DecoPopupAction() {
    NOT_BUILT();
}
void GameSceneDecoList::RemoveThemeTap() {
    NOT_BUILT();
}
void GameSceneDecoList::setCategoryTabVisibility() {
    NOT_BUILT();
}
void GameSceneDecoList::processAfterSelectBesides() {
    NOT_BUILT();
}
void GameSceneDecoList::showShopExtend() {
    NOT_BUILT();
}
void GameSceneDecoListSub::initWithScene(GameScene*) {
    NOT_BUILT();
}
