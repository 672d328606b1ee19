// The shop scene's operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "app/PivIcon.h"
#include "characters/GCharacterManager.h"
#include "map/CIsometricMap.h"
#include "shopscene/GameScene.h"
#include "shopscene/effects/CIconCollectingMng.h"
#include "shopscene/cleaning/CleaningController.h"
#include "shopscene/GameSceneTouch.h"
#include "shopscene/cleaning/CPannelAllClean.h"
#include "shopscene/cleaning/CleaningController.h"
#include "shopscene/cleaning/CleaningView.h"
#include "shopscene/effects/EffectManager.h"
#include "shopscene/hud/GameSceneUI.h"

UIFriendShop* GameScene::getFriendShopUI() {
    NOT_BUILT();
    return nullptr;
}
void GameScene::setFriendShopUI(UIFriendShop*) {
    NOT_BUILT();
}
void GameScene::onStartOption() {
    NOT_BUILT();
}
void GameScene::onStartPopupReward() {
    NOT_BUILT();
}
engine::RefPtr<engine::String> GameScene::GetCharClothByDBformWithIdx(int) {
    NOT_BUILT();
    return {};
}
void GameScene::setM_friendList(UIFriendList*) {
    NOT_BUILT();
}
void GameScene::setM_pannelDP(CPannelDP*) {
    NOT_BUILT();
}

#define GLIMORA_NOT_BUILT_GETTER(Type, name) \
    Type* GameScene::name() {                \
        NOT_BUILT();                         \
        return nullptr;                      \
    }
GLIMORA_NOT_BUILT_GETTER(UIFriendList, getM_friendList)
GLIMORA_NOT_BUILT_GETTER(CPannelPopupReward, getM_isPopupReward)
GLIMORA_NOT_BUILT_GETTER(CPannelOrder, getM_pannelOrder)
GLIMORA_NOT_BUILT_GETTER(CPannelOrderMessage, getM_pannelOrderMessage)
GLIMORA_NOT_BUILT_GETTER(CPannelOrderManage, getM_pannelOrderManage)
GLIMORA_NOT_BUILT_GETTER(CPannelOrderCheck, getM_pannelOrderCheck)
GLIMORA_NOT_BUILT_GETTER(CPannelOrderCompleteO, getM_pannelOrderCompleteO)
GLIMORA_NOT_BUILT_GETTER(CPannelOrderCompleteR, getM_pannelOrderCompleteR)
GLIMORA_NOT_BUILT_GETTER(CPannelInbox, getM_pannelInbox)
GLIMORA_NOT_BUILT_GETTER(CPannelLicCollection, getM_pannelLicCollection)
GLIMORA_NOT_BUILT_GETTER(CPannelCollectionList, getM_pannelCollectionList)
GLIMORA_NOT_BUILT_GETTER(CPannelCollection, getM_pannelCollection)
GLIMORA_NOT_BUILT_GETTER(CPannelMagicBox, getM_pannelMagicBox)
GLIMORA_NOT_BUILT_GETTER(CPannelMagicBoxItem, getM_pannelMagicBoxItem)
GLIMORA_NOT_BUILT_GETTER(CPannelMBox, getM_pannelMBox)
#undef GLIMORA_NOT_BUILT_GETTER

GameSceneUI::GameSceneUI() {
    NOT_BUILT();
}
GameSceneUI::~GameSceneUI() {
    NOT_BUILT();
}
void GameSceneUI::initWithScene(GameScene*) {
    NOT_BUILT();
}
void GameSceneUI::initIcons() {
    NOT_BUILT();
}
void GameSceneUI::addIconsToScene() {
    NOT_BUILT();
}
void GameSceneUI::initTopMenuIcons() {
    NOT_BUILT();
}
void GameSceneUI::LabelTTF() {
    NOT_BUILT();
}
void GameSceneUI::LabelTTFWithGold() {
    NOT_BUILT();
}
void GameSceneUI::LabelTTFWithCash() {
    NOT_BUILT();
}
void GameSceneUI::LabelTTFWithLevel() {
    NOT_BUILT();
}
void GameSceneUI::LabelTTFWithExp() {
    NOT_BUILT();
}
void GameSceneUI::LabelTTFWithAP() {
    NOT_BUILT();
}
void GameSceneUI::LabelTTFWithAPCharge() {
    NOT_BUILT();
}
void GameSceneUI::LabelTTFWithHanger() {
    NOT_BUILT();
}
void GameSceneUI::LabelTTFWithPopularity() {
    NOT_BUILT();
}
void GameSceneUI::LabelTTFWithHeart() {
    NOT_BUILT();
}
std::string GameSceneUI::LabelTTFWithHangerTime(int) {
    NOT_BUILT();
    return {};
}
void GameSceneUI::UpdateDecoPointGauge(float) {
    NOT_BUILT();
}
void GameSceneUI::setPopularityHeart() {
    NOT_BUILT();
}
void GameSceneUI::WingGauge() {
    NOT_BUILT();
}
void GameSceneUI::resetMyProfilePic(engine::Texture2D*) {
    NOT_BUILT();
}
void GameSceneUI::showUserPhoto() {
    NOT_BUILT();
}
void GameSceneUI::switchCashIcon() {
    NOT_BUILT();
}
void GameSceneUI::ShowUI() {
    NOT_BUILT();
}
void GameSceneUI::showTopUI() {
    NOT_BUILT();
}
void GameSceneUI::showMainUI() {
    NOT_BUILT();
}
void GameSceneUI::hideTopMyUI() {
    NOT_BUILT();
}
void GameSceneUI::hideMainUI() {
    NOT_BUILT();
}
void GameSceneUI::hideSubUI() {
    NOT_BUILT();
}
void GameSceneUI::hideSubUIAction() {
    NOT_BUILT();
}
void GameSceneUI::hideShopDecoSubUI() {
    NOT_BUILT();
}
void GameSceneUI::hideAPGageUI() {
    NOT_BUILT();
}
void GameSceneUI::hideXPGaugeUI() {
    NOT_BUILT();
}
void GameSceneUI::hidePopularityGaugeUI() {
    NOT_BUILT();
}
void GameSceneUI::setVisibleAllUI(bool) {
    NOT_BUILT();
}
void GameSceneUI::addMainMenuTouchDelegate() {
    NOT_BUILT();
}
void GameSceneUI::removeTargetTouchDelegate() {
    NOT_BUILT();
}
void GameSceneUI::BackToFriendList() {
    NOT_BUILT();
}
void GameSceneUI::showQuestArrow() {
    NOT_BUILT();
}
void GameSceneUI::hideQuestArrow() {
    NOT_BUILT();
}
void GameSceneUI::ShowInbox() {
    NOT_BUILT();
}
void GameSceneUI::HideInbox() {
    NOT_BUILT();
}
void GameSceneUI::RemoveOrderPopup() {
    NOT_BUILT();
}
void GameSceneUI::showLoadingUI(int) {
    NOT_BUILT();
}
void GameSceneUI::hideLoadingUI(int) {
    NOT_BUILT();
}
void GameSceneUI::setM_loadingIcon(cPivIcon*) {
    NOT_BUILT();
}

EffectManager* EffectManager::sharedMng() {
    NOT_BUILT();
    return nullptr;
}
void EffectManager::releaseSharedMng() {
    NOT_BUILT();
}
void EffectManager::addEffectActionSocialPoint(GameScene*, float, engine::Point) {
    NOT_BUILT();
}
void EffectManager::addEffectActionMoveMtrl(GameScene*, int, engine::Point) {
    NOT_BUILT();
}
void EffectManager::addEffectActionGoldPocket(GameScene*, float, engine::Point) {
    NOT_BUILT();
}
void EffectManager::addEffectDecoWarning(GameScene*, engine::Point) {
    NOT_BUILT();
}
void EffectManager::addEffectGuest(GameScene*, int, engine::Point) {
    NOT_BUILT();
}

void CIconCollectingMng::DeleteIconAll() {
    NOT_BUILT();
}
void CIconCollectingMng::createIconCollecting(int, engine::Node*, int, int) {
    NOT_BUILT();
}
void GameSceneUI::RemoveMNoticeBubble() {
    NOT_BUILT();

}
bool EffectManager::touchBeganWithLocation(engine::Point) {
    NOT_BUILT();
    return false;
}
bool EffectManager::touchEndedWithLocation(engine::Point) {
    NOT_BUILT();
    return false;
}
void EffectManager::addEffectActionGold(GameScene*, int, engine::Point, engine::Point) {
    NOT_BUILT();
}
void EffectManager::addEffectActionExp(GameScene*, int, engine::Point, engine::Point) {
    NOT_BUILT();
}
void EffectManager::addEffectActionBonusGold(GameScene*, int, engine::Point, engine::Point) {
    NOT_BUILT();
}
void GameSceneUI::HideOrderPopup() {
    NOT_BUILT();
}
void GameSceneUI::NoticeBubble() {
    NOT_BUILT();
}
void GameSceneUI::initAniLoadingGauge() {
    NOT_BUILT();
}
void EffectManager::addEffectActionMtrl(GameScene*, int, engine::Point, engine::Point) {
    NOT_BUILT();
}
bool GameSceneUI::touchEnded(engine::Point) {
    NOT_BUILT();
    return false;
}

void GameScene::UpdatePopularPoint() {
    NOT_BUILT();
}
void GameSceneUI::removeMainMenuTouchDelegate() {
    NOT_BUILT();
}
void GameSceneUI::showFriendList() {
    NOT_BUILT();
}
bool GameSceneTouch::tapGiftBox(engine::Point) {
    NOT_BUILT();
    return false;
}
bool GameSceneTouch::tapCareBalloons(engine::Point) {
    NOT_BUILT();
    return false;
}
bool GameSceneTouch::tapReceivedOrderCourier(GCharacter&) {
    NOT_BUILT();
    return false;
}
bool GameSceneTouch::tapPlacedOrderCourier(GCharacter&) {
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
void GameSceneUI::showOrderNotice() {
    NOT_BUILT();
}
void GameSceneUI::showOrderPopup() {
    NOT_BUILT();
}
void GameSceneUI::MBoxVisible(bool) {
    NOT_BUILT();
}
void GameSceneUI::UpdateLoadingGauge(int) {
    NOT_BUILT();
}
void GameSceneUI::setAniLoadingGauge(int, int, float, int) {
    NOT_BUILT();
}
void GameScene::getShopOwnerBitmapWithID(const std::string&, int) {
    NOT_BUILT();
}
void GameSceneUI::RemoveSNoticeBubble() {
    NOT_BUILT();
}
void GameSceneUI::unscheduleAllUI() {
    NOT_BUILT();
}
void GameScene::hideGiftBox() {
    NOT_BUILT();
}
void GameScene::ProcessReward_Profile() {
    NOT_BUILT();
}
void GameSceneUI::hideOrderBubble() {
    NOT_BUILT();
}
