// Decoration mode's operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "decoration/CPannelDP.h"
#include "decoration/DecoPop.h"
#include "decoration/GameSceneDeco.h"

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
void DecoPopPoint::setFurnitureAccessibleFlag() {
    NOT_BUILT();
}
engine::Array* DecoPopPoint::getAllDecoFurnitures() {
    NOT_BUILT();
    return nullptr;
}
engine::Array* GameSceneDeco::getM_arrFurnituresToDelete() {
    NOT_BUILT();
    return nullptr;
}
void GameSceneDeco::deleteAndDrawShopFruniture() {
    NOT_BUILT();
}
