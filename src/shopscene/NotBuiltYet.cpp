// The shop scene's operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "app/PivIcon.h"
#include "characters/GCharacterManager.h"
#include "map/CIsometricMap.h"
#include "shopscene/GameScene.h"
#include "shopscene/GameSceneTouch.h"
#include "shopscene/cleaning/CPannelAllClean.h"
#include "shopscene/cleaning/CleaningController.h"
#include "shopscene/cleaning/CleaningView.h"
#include "shopscene/effects/CIconCollectingMng.h"
#include "shopscene/effects/EffectManager.h"
#include "shopscene/hud/GameSceneUI.h"

void GameScene::onStartOption() {
    NOT_BUILT();
}
void GameScene::onStartPopupReward() {
    NOT_BUILT();
}
#define GLIMORA_NOT_BUILT_GETTER(Type, name) \
    Type* GameScene::name() {                \
        NOT_BUILT();                         \
        return nullptr;                      \
    }
GLIMORA_NOT_BUILT_GETTER(CPannelPopupReward, getM_isPopupReward)
GLIMORA_NOT_BUILT_GETTER(CPannelInbox, getM_pannelInbox)
GLIMORA_NOT_BUILT_GETTER(CPannelLicCollection, getM_pannelLicCollection)
GLIMORA_NOT_BUILT_GETTER(CPannelCollectionList, getM_pannelCollectionList)
GLIMORA_NOT_BUILT_GETTER(CPannelCollection, getM_pannelCollection)
GLIMORA_NOT_BUILT_GETTER(CPannelMagicBox, getM_pannelMagicBox)
GLIMORA_NOT_BUILT_GETTER(CPannelMagicBoxItem, getM_pannelMagicBoxItem)
GLIMORA_NOT_BUILT_GETTER(CPannelMBox, getM_pannelMBox)
#undef GLIMORA_NOT_BUILT_GETTER
void GameScene::addMannequinBitmap() {
    NOT_BUILT();
}
engine::Node* GameScene::idleSewingMachineSprite(int) {
    NOT_BUILT();
    return nullptr;
}
bool GameScene::firstMannequin(engine::Node*&, bool&) {
    NOT_BUILT();
    return false;
}
bool GameScene::isMannequinSettingEmpty() {
    NOT_BUILT();
    return false;
}
bool GameScene::hasMannequins() {
    NOT_BUILT();
    return false;
}
bool GameSceneTouch::tapGiftBox(engine::Point) {
    NOT_BUILT();
    return false;
}
bool GameSceneTouch::tapDesigner(GCharacter&) {
    NOT_BUILT();
    return false;
}
bool GameSceneTouch::tapCoordinationCustomer(GCharacter&) {
    NOT_BUILT();
    return false;
}
bool GameSceneTouch::tapMannequin() {
    NOT_BUILT();
    return true;
}
bool GameSceneTouch::tapMapBoard() {
    NOT_BUILT();
    return true;
}
void GameScene::getShopOwnerBitmapWithID(const std::string&, int) {
    NOT_BUILT();
}
void GameScene::hideGiftBox() {
    NOT_BUILT();
}
