// The characters' operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "characters/CStateBalloon.h"
#include "characters/CpivCharacter.h"
#include "characters/GCharacter.h"
#include "characters/GCharacterManager.h"

GCharacter::GCharacter() {
    NOT_BUILT();
}
GCharacter::~GCharacter() {
    NOT_BUILT();
}
bool GCharacter::init(unsigned index, unsigned sex, unsigned peopleType, unsigned clothType, unsigned jobType) {
    NOT_BUILT();
    return {};
}
engine::Node* GCharacter::getIso_Sprite() {
    NOT_BUILT();
    return {};
}
CpivCharacter* GCharacter::getM_pivCharacter() const {
    NOT_BUILT();
    return {};
}
void GCharacter::setNextPath(float x, float y) {
    NOT_BUILT();
}
void GCharacter::setStartTile() {
    NOT_BUILT();
}
void GCharacter::setCharClothType(unsigned type) {
    NOT_BUILT();
}
void GCharacter::SetIdleAnimation() {
    NOT_BUILT();
}
void GCharacter::setEnableWingAni(bool on) {
    NOT_BUILT();
}
void GCharacter::setEnableZZZAni(bool on) {
    NOT_BUILT();
}
void GCharacter::setEnableNoteAni(bool on) {
    NOT_BUILT();
}
void GCharacter::setEnableTouchAni(bool on) {
    NOT_BUILT();
}
void GCharacter::removeWingAnimation() {
    NOT_BUILT();
}
void GCharacter::removeZZZAnimation() {
    NOT_BUILT();
}
void GCharacter::removeNoteAnimation() {
    NOT_BUILT();
}
void GCharacter::removeTouchAnimation() {
    NOT_BUILT();
}
GCharacterManager::GCharacterManager() {
    NOT_BUILT();
}
GCharacterManager::~GCharacterManager() {
    NOT_BUILT();
}
bool GCharacterManager::init(GameScene* scene) {
    NOT_BUILT();
    return {};
}
int GCharacterManager::addChar(unsigned peopleType, unsigned sex, unsigned clothType, unsigned tileX, unsigned tileY,
                               unsigned jobType) {
    NOT_BUILT();
    return {};
}
void GCharacterManager::deleteChar(unsigned index) {
    NOT_BUILT();
}
void GCharacterManager::removeSpriteFromScene(unsigned index) {
    NOT_BUILT();
}
void GCharacterManager::hideAllCharacter() {
    NOT_BUILT();
}
void GCharacterManager::showAllCharacter() {
    NOT_BUILT();
}
bool GCharacterManager::isToDeleteCharacter(GCharacter* character) {
    NOT_BUILT();
    return {};
}
void GCharacterManager::adjustPositionSewingClerk(GCharacter* character) {
    NOT_BUILT();
}
unsigned GCharacterManager::getClothTypeForGuest(unsigned sex) {
    NOT_BUILT();
    return {};
}
void GCharacterManager::createDelivery(unsigned type) {
    NOT_BUILT();
}
void GCharacterManager::gobackDelivery(unsigned kind) {
    NOT_BUILT();
}
void GCharacterManager::createDesigner() {
    NOT_BUILT();
}
void GCharacterManager::gobackDesigner() {
    NOT_BUILT();
}
void GCharacterManager::createAllClerk() {
    NOT_BUILT();
}
void GCharacterManager::attachWingAnimation() {
    NOT_BUILT();
}
void GCharacterManager::detachWingAnimation() {
    NOT_BUILT();
}
engine::RefPtr<engine::Sprite> GCharacterManager::copyCharacterWithIndex(unsigned index) {
    NOT_BUILT();
    return {};
}
bool GCharacterManager::isOverMoved(GCharacter* character, float x, float y) {
    NOT_BUILT();
    return {};
}

void CpivCharacter::updateAniFrame(float) {
    NOT_BUILT();
}
int CpivCharacter::getAnimationID() {
    NOT_BUILT();
    return 0;
}

bool CStateBalloon::isLive() {
    NOT_BUILT();
    return false;
}
void CStateDressRoom::removeSprite() {
    NOT_BUILT();
}
void CStateSewing::removeSprite() {
    NOT_BUILT();
}

void CpivCharacter::setAnimation(int, int) {
    NOT_BUILT();
}
void CpivCharacter::setCoord(float, float) {
    NOT_BUILT();
}
void CpivCharacter::setSetClothes(int, int, int, int, int, int) {
    NOT_BUILT();
}

void CpivCharacter::setLift(int) {
    NOT_BUILT();
}

void CStateBalloon::BalloonWithKind(int, GCharacter*) {
    NOT_BUILT();
}
void CStateDressRoom::AddDressRoomEffect(engine::Sprite*, bool) {
    NOT_BUILT();
}
void CStateDressRoom::DeleteDressRoom() {
    NOT_BUILT();
}
void CStateSewing::AddSewingEffect(GCharacter*) {
    NOT_BUILT();
}
void CStateSewing::DeleteSewing() {
    NOT_BUILT();
}
