// The shop scene's operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "app/PivIcon.h"
#include "characters/GCharacterManager.h"
#include "map/CIsometricMap.h"
#include "shopscene/GameScene.h"
#include "shopscene/effects/CIconCollectingMng.h"
#include "shopscene/effects/EffectManager.h"
#include "shopscene/hud/GameSceneUI.h"

GameScene* GameScene::sInstance = nullptr;
CmyMtrlInven* GameScene::m_myMtrlInven = nullptr;

GameScene::GameScene() {
    NOT_BUILT();
}
GameScene::~GameScene() {
    NOT_BUILT();
}
engine::RefPtr<engine::Scene> GameScene::scene() {
    NOT_BUILT();
    return {};
}
engine::RefPtr<GameScene> GameScene::node() {
    NOT_BUILT();
    return {};
}
bool GameScene::init() {
    NOT_BUILT();
    return false;
}
void GameScene::initVariable() {
    NOT_BUILT();
}
void GameScene::initGameVariable() {
    NOT_BUILT();
}
void GameScene::initTouch() {
    NOT_BUILT();
}
void GameScene::initMap() {
    NOT_BUILT();
}
void GameScene::initFurniture() {
    NOT_BUILT();
}
void GameScene::initItem() {
    NOT_BUILT();
}
void GameScene::initCharacter() {
    NOT_BUILT();
}
void GameScene::initObjectTouch() {
    NOT_BUILT();
}
void GameScene::initEtc() {
    NOT_BUILT();
}
void GameScene::initCleaningMode() {
    NOT_BUILT();
}
void GameScene::initUI() {
    NOT_BUILT();
}
void GameScene::downloadCompleteLoadResource() {
    NOT_BUILT();
}
void GameScene::initAfterDBLoad() {
    NOT_BUILT();
}
void GameScene::processAfterLoadTile() {
    NOT_BUILT();
}
void GameScene::downloadCompleteLoadResourceNewUser() {
    NOT_BUILT();
}
void GameScene::BackToMenuScene() {
    NOT_BUILT();
}
void GameScene::BackToMenuSceneLogin() {
    NOT_BUILT();
}
void GameScene::update(float) {
    NOT_BUILT();
}
void GameScene::gameLoop(float) {
    NOT_BUILT();
}
void GameScene::gameStageProc(float) {
    NOT_BUILT();
}
void GameScene::gameDecoModeProc() {
    NOT_BUILT();
}
void GameScene::AIProcess() {
    NOT_BUILT();
}
void GameScene::playerMove() {
    NOT_BUILT();
}
void GameScene::TimerTickAP(float) {
    NOT_BUILT();
}
void GameScene::TimerTickXP(float) {
    NOT_BUILT();
}
void GameScene::TimerTickUI(float) {
    NOT_BUILT();
}
void GameScene::TimerTickPopularity(float) {
    NOT_BUILT();
}
void GameScene::TimerTickOrderPopup(float) {
    NOT_BUILT();
}
void GameScene::TimerTickInboxNoticeHide(float) {
    NOT_BUILT();
}
void GameScene::TimerTickInboxNoticeUpdate(float) {
    NOT_BUILT();
}
void GameScene::touchesBegan(const engine::TouchList&, engine::TouchEvent*) {
    NOT_BUILT();
}
void GameScene::touchesMoved(const engine::TouchList&, engine::TouchEvent*) {
    NOT_BUILT();
}
void GameScene::touchesEnded(const engine::TouchList&, engine::TouchEvent*) {
    NOT_BUILT();
}
void GameScene::registerWithTouchDispatcher() {
    NOT_BUILT();
}
UIFriendShop* GameScene::getFriendShopUI() {
    NOT_BUILT();
    return nullptr;
}
void GameScene::setFriendShopUI(UIFriendShop*) {
    NOT_BUILT();
}
void GameScene::setGamePopupState(unsigned state, bool updateHud, bool showHud) {
    m_gameOldPopupState = m_gamePopupState;  // always, also when the state does not change
    m_gamePopupState = state;
    if (!updateHud || !showHud || !m_gameUI) return;
    if ((state == PopupState::Playing || state == PopupState::Tutorial) && !m_isInteriorMode) {
        m_gameUI->hideSubUI();
        m_gameUI->showTopUI();
    } else if (state != PopupState::Screenshot && state != PopupState::OneButtonPopup &&
               state != PopupState::TwoButtonPopup) {
        m_gameUI->setVisibleAllUI(false);
    }
}
bool GameScene::isEndPopup() {
    NOT_BUILT();
    return false;
}
void GameScene::setNetworkLock(bool) {
    NOT_BUILT();
}
void GameScene::notDrawCharacterAndMap(bool, bool) {
    NOT_BUILT();
}
void GameScene::onStartAddAngel() {
    NOT_BUILT();
}
void GameScene::onStartAddAP() {
    NOT_BUILT();
}
void GameScene::onStartAddCashGold(bool) {
    NOT_BUILT();
}
void GameScene::onStartCashShop() {
    NOT_BUILT();
}
void GameScene::onStartDecoShop() {
    NOT_BUILT();
}
void GameScene::onStartDecoShopForMap() {
    NOT_BUILT();
}
void GameScene::onStartDecoShopSub() {
    NOT_BUILT();
}
void GameScene::onStartEmployee() {
    NOT_BUILT();
}
void GameScene::onStartHanger() {
    NOT_BUILT();
}
void GameScene::onStartOption() {
    NOT_BUILT();
}
void GameScene::onStartMetetial() {
    NOT_BUILT();
}
void GameScene::onStartQuest() {
    NOT_BUILT();
}
void GameScene::onstartMannequin() {
    NOT_BUILT();
}
void GameScene::onStartLicenses(bool, int, int) {
    NOT_BUILT();
}
bool GameScene::onStartSewing() {
    NOT_BUILT();
    return false;
}
void GameScene::onStartCharacScene() {
    NOT_BUILT();
}
void GameScene::onStartNPCPromotion() {
    NOT_BUILT();
}
void GameScene::onStartPopupReward() {
    NOT_BUILT();
}
void GameScene::onStartTutorial() {
    NOT_BUILT();
}
void GameScene::CashGoldLayerRemove() {
    NOT_BUILT();
}
void GameScene::removeChildPannelInbox() {
    NOT_BUILT();
}
void GameScene::releaseDeco() {
    NOT_BUILT();
}
void GameScene::reorderObjectInShop(bool) {
    NOT_BUILT();
}
void GameScene::allUserCreate(bool, unsigned) {
    NOT_BUILT();
}
void GameScene::visitFriendShopWithSiteID() {
    NOT_BUILT();
}
void GameScene::openVisitBonus() {
    NOT_BUILT();
}
void GameScene::alertView(int) {
    NOT_BUILT();
}
void GameScene::setEventSystemAlert(const std::string&, const std::string&, int) {
    NOT_BUILT();
}
void GameScene::showEventSystemAlert() {
    NOT_BUILT();
}
engine::RefPtr<engine::String> GameScene::GetCharClothByDBformWithIdx(int) {
    NOT_BUILT();
    return {};
}
engine::Array* GameScene::getStackHanger() {
    NOT_BUILT();
    return nullptr;
}
void GameScene::getOneTimeMtrlInfo() {
    NOT_BUILT();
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
GLIMORA_NOT_BUILT_GETTER(GameSceneTouch, getM_isGameSceneTouch)
GLIMORA_NOT_BUILT_GETTER(CPannelDP, getM_pannelDP)
GLIMORA_NOT_BUILT_GETTER(GameSceneDeco, getM_gameDeco)
GLIMORA_NOT_BUILT_GETTER(GameSceneDecoList, getM_gameDecoList)
GLIMORA_NOT_BUILT_GETTER(GameSceneDecoListSub, getM_gameDecoListSub)
GLIMORA_NOT_BUILT_GETTER(CPannelSewing, getPannelSewing)
GLIMORA_NOT_BUILT_GETTER(GameSceneHanger, getM_gameHanger)
GLIMORA_NOT_BUILT_GETTER(CPannelMannequin, getPannelMannequin)
GLIMORA_NOT_BUILT_GETTER(GameSceneLicenses, getM_isGameLicenses)
GLIMORA_NOT_BUILT_GETTER(CPannelAddCashGold, getM_isAddCashGold)
GLIMORA_NOT_BUILT_GETTER(CPannelPopupReward, getM_isPopupReward)
GLIMORA_NOT_BUILT_GETTER(CPannelTutorial, getM_isPannelTutorial)
GLIMORA_NOT_BUILT_GETTER(GameSceneMTRL, getM_isGameSceneMTRL)
GLIMORA_NOT_BUILT_GETTER(GameSceneCharac, getM_isGameCharac)
GLIMORA_NOT_BUILT_GETTER(CleaningController, getM_cleaningController)
GLIMORA_NOT_BUILT_GETTER(DecoPop, getM_decoPop)
GLIMORA_NOT_BUILT_GETTER(CPannelOrder, getM_pannelOrder)
GLIMORA_NOT_BUILT_GETTER(CPannelOrderMessage, getM_pannelOrderMessage)
GLIMORA_NOT_BUILT_GETTER(CPannelOrderManage, getM_pannelOrderManage)
GLIMORA_NOT_BUILT_GETTER(CPannelOrderCheck, getM_pannelOrderCheck)
GLIMORA_NOT_BUILT_GETTER(CPannelOrderCompleteO, getM_pannelOrderCompleteO)
GLIMORA_NOT_BUILT_GETTER(CPannelOrderCompleteR, getM_pannelOrderCompleteR)
GLIMORA_NOT_BUILT_GETTER(CPannelInbox, getM_pannelInbox)
GLIMORA_NOT_BUILT_GETTER(PopupTwoButton, getM_twoButtonPopup)
GLIMORA_NOT_BUILT_GETTER(CmainProccess, getM_mainProccess)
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
int GameScene::addPlayer(unsigned peopleType, unsigned tileX, unsigned tileY, unsigned sex, unsigned clothType,
                         unsigned jobType) {
    NOT_BUILT();
    return -1;
}
void GameScene::deletePlayer(int index) {
    NOT_BUILT();
}
void GameScene::characterDelete() {
    NOT_BUILT();
}
void GameScene::deleteAllPlayer() {
    NOT_BUILT();
}
void GameScene::clerkCreate() {
    NOT_BUILT();
}
void GameScene::AddPasserByStand() {
    NOT_BUILT();
}
void GameScene::reorderObjectByMove(engine::Node* sprite) {
    NOT_BUILT();
}
