// Decoration mode's operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "decoration/CPannelDP.h"
#include "decoration/DecoPop.h"
#include "decoration/GameSceneDeco.h"
#include "decoration/GameSceneDecoList.h"
#include "decoration/GameSceneDecoPopup.h"
#include "decoration/GameSceneDecoProcess.h"

CPannelDP::CPannelDP() {
    NOT_BUILT();
}
CPannelDP::~CPannelDP() {
    NOT_BUILT();
}
bool CPannelDP::initWithLevel(int, int, const std::string&, int, int, int, unsigned) {
    NOT_BUILT();
    return false;
}
int CPannelDP::getCapacityWithHangers(engine::Array*) {
    NOT_BUILT();
    return 0;
}
int CPannelDP::getAddedAPWithSMs(engine::Array*) {
    NOT_BUILT();
    return 0;
}

DecoPop::DecoPop() {
    NOT_BUILT();
}
DecoPop::~DecoPop() {
    NOT_BUILT();
}
int DecoPop::getCurrentPopPoint() {
    NOT_BUILT();
    return 0;
}
int DecoPop::getPopPointMax() {
    NOT_BUILT();
    return 0;
}
float DecoPop::getPopPointPercent() {
    NOT_BUILT();
    return 0;
}
DecoPopPoint* DecoPop::getM_decoPopPoint() {
    NOT_BUILT();
    return nullptr;
}

DecoPopPoint::DecoPopPoint() {
    NOT_BUILT();
}
DecoPopPoint::~DecoPopPoint() {
    NOT_BUILT();
}
int DecoPopPoint::getMaxPopularPoint() {
    NOT_BUILT();
    return 0;
}
void DecoPopPoint::hideUI() {
    NOT_BUILT();
}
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

bool DecoPop::init() {
    NOT_BUILT();
    return false;
}
DecoPopBonus* DecoPop::getM_decoPopBonus() {
    NOT_BUILT();
    return nullptr;
}
void DecoPopBonus::updateFrame(float) {
    NOT_BUILT();
}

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

int CPannelDP::getAbilityWithNum(int) {
    NOT_BUILT();
    return 0;
}
void DecoPopPoint::setPopPointWithShopDeco() {
    NOT_BUILT();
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
void CPannelDP::setM_listMode(int) {
    NOT_BUILT();
}
void DecoPopPoint::showUI() {
    NOT_BUILT();
}
