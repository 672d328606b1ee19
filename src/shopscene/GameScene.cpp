// Building the shop scene, its set-up steps and leaving it for the title scene.
#include "shopscene/GameScene.h"

#include <array>

#include "app/PivGameData.h"
#include "app/PivMath.h"
#include "app/PivSoundManager.h"
#include "app/WZUserData.h"
#include "app/title/MenuScene.h"
#include "characters/GCharacterManager.h"
#include "characters/ai/GameSceneAI.h"
#include "decoration/catalogue/ThemeItemManager.h"
#include "decoration/popularity/DecoPop.h"
#include "map/AStar.h"
#include "map/CFurnitureMng.h"
#include "map/CIsometricMap.h"
#include "net/PivSendData.h"
#include "production/CmyMtrlInven.h"
#include "production/GameSceneLicenses.h"
#include "production/sewing/CPannelSewing.h"
#include "replies/PivCallBack.h"
#include "replies/cMsgFurnitureData.h"
#include "replies/cMsgTileMap.h"
#include "rewards/minigame/CmainProccess.h"
#include "shopscene/GameSceneTouch.h"
#include "shopscene/cleaning/CleaningController.h"
#include "shopscene/effects/CIconCollectingMng.h"
#include "shopscene/effects/EffectManager.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/questions/PopupTwoButton.h"

// Brings a shop layer up in stages and takes it down again. node() and init() prepare what needs
// no parent; initVariable() then expects the layer to sit in its scene beside the map layer,
// publishes it in sInstance and runs the smaller set-up steps in a fixed order, while the HUD
// follows separately in initUI(). Both ways back to the title scene share tearDownShop(), which
// empties the map, the lists and the process-wide managers before the scene is replaced. The
// material inventory is static, so it is tied to no single GameScene object and lives until a
// teardown frees it.
GameScene* GameScene::sInstance = nullptr;
CmyMtrlInven* GameScene::m_myMtrlInven = nullptr;

namespace {
// Owns the material inventory that m_myMtrlInven points at, from its first use until the shop is left.
std::unique_ptr<CmyMtrlInven> s_materialInventory;
}  // namespace

void GameScene::getOneTimeMtrlInfo() {
    engine::log("GameScene::getOneTimeMtrlInfo() start");
    // The inventory is made on the first call only, but the load request below goes out on every
    // call, so a repeated call refreshes the same object and pointers to it stay valid.
    if (!s_materialInventory) {
        s_materialInventory = std::make_unique<CmyMtrlInven>();
        m_myMtrlInven = s_materialInventory.get();
    }
    PivSendData::callMyMtrlLoad();
    engine::log("GameScene::getOneTimeMtrlInfo() end");
}

namespace {

// Preloaded when the scene is built and unloaded, in the same order, when it goes.
constexpr std::array kSceneSounds = {
    "Sound/Mobile_finish01.mp3",
    "Sound/Mobile_itemdrop01.mp3",
    "Sound/Mobile_itemclick01.mp3",
    "Sound/Mobile_getmaterial01.mp3",
    "Sound/Mobile_Camera.mp3",
    "Sound/get_license.mp3",
    "Sound/rotate_furniture.mp3",
    "Sound/buy.mp3",
    "Sound/option.mp3",
    "Sound/flist_page.mp3",
    "Sound/thank_you.mp3",
    "Sound/why.mp3",
    "Sound/sorry.mp3",
    "Sound/yes_sir.mp3",
    "Sound/door.mp3",
    "Sound/putout.mp3",
    "Sound/cash.mp3",
    "Sound/hey.mp3",
    "Sound/good.mp3",
    "Sound/i_like_it.mp3",
    "Sound/excellent.mp3",
    "Sound/perfect.mp3",
    "Sound/ahoh.mp3",
    "Sound/sewing.mp3",
    "Sound/putin.mp3",
    "Sound/yes.mp3",
    "Sound/complete.mp3",
    "Sound/pung.mp3",
    "Sound/dingdong.mp3",
    "Sound/laugh.mp3",
    "Sound/complain01.mp3",
    "Sound/Mobile_click01.mp3",
    "Sound/Mobile_getmoney01.mp3",
    "Sound/Mobile_getexp01.mp3",
    "Sound/Mobile_clean01.mp3",
    "Sound/Mobile_notice01.mp3",
    "Sound/Mobile_allclean.mp3",
    "Sound/woo.mp3",
    "Sound/uhm.mp3",
    "Sound/wow.mp3",
};
// The array's size is deduced from the list, so adding or removing a sound stops the build until
// this count is changed too.
static_assert(kSceneSounds.size() == 40);

// Map zoom: the scale the shop opens at and the pinch limits. The display always runs at content scale 2.
constexpr float kStartScale = 1.1f, kMaxScale = 1.7f, kMinScale = 0.7f;
constexpr float kTileWidth = 44, kTileHeight = 22;  // points
constexpr int kEntranceTileX = 0, kEntranceTileY = 41;
// Left behind as the last touch point when a scene goes. It is a different marker from the (0, 0)
// that means "none" for the scene's own touch start points.
constexpr engine::Point kNoTouch{-100, -100};

}  // namespace

// The tile and furniture records are filled in by the sign-in reply.
GameScene::GameScene()
    : m_tileMapMsg(std::make_shared<cMsgTileMap>()), m_furnitureMsg(std::make_shared<cMsgFurnitureData>()) {}

GameScene::~GameScene() {
    // Only the scene that is still the published one clears the pointer; if a newer scene has
    // already run initVariable(), its entry must survive the old one's destruction.
    if (sInstance == this) sInstance = nullptr;
    // BackToMenuSceneLogin() does not stop the music itself, so on that path it ends here.
    engine::Audio::shared().stopBackgroundMusic();
    for (const char* sound : kSceneSounds) PivSoundManager::sharedData()->unloadEffect(sound);
    PivGameData::sharedData()->setM_lastTouchPoint(kNoTouch);
}

engine::RefPtr<engine::Scene> GameScene::scene() {
    return engine::Scene::create();
}

engine::RefPtr<GameScene> GameScene::node() {
    // The layer has no parent yet while init() runs, so whatever needs the map layer has to wait
    // for initVariable().
    auto scene = engine::make<GameScene>();
    if (!scene->init()) return {};
    return scene;
}

bool GameScene::init() {
    m_ownLicense = engine::Array::create();
    m_stackHanger = nullptr;
    m_cleaningController = nullptr;
    m_gameUI = nullptr;
    m_pannelLicCollection = m_pannelCollectionList = m_pannelCollection = nullptr;
    m_pannelSewing = m_gameHanger = m_pannelMannequin = nullptr;
    m_friendShopUI = nullptr;
    setTouchEnabled(true);
    m_isNetworkOK = true;
    m_isNetworkPopupShown = false;

    for (const char* sound : kSceneSounds) PivSoundManager::sharedData()->preloadEffect(sound);
    auto& defaults = engine::UserDefault::shared();
    // Reading the option as text tells "never stored" apart from a stored "off", which a plain
    // bool read could not. Nothing stored: on is saved and the music plays; stored on: it plays;
    // stored off: silence.
    if (defaults.getStringForKey(PivSoundManager::kMusicOption).empty()) {
        defaults.setBoolForKey(PivSoundManager::kMusicOption, true);
        defaults.flush();
        engine::Audio::shared().playBackgroundMusic(PivSoundManager::kBackgroundMusic, true);
    } else if (defaults.getBoolForKey(PivSoundManager::kMusicOption)) {
        engine::Audio::shared().playBackgroundMusic(PivSoundManager::kBackgroundMusic, true);
    }
    m_isPannelTutorial = nullptr;
    m_passerByCount = 0;
    return true;
}

void GameScene::initVariable() {
    sInstance = this;
    engine::log(">> GameScene::initVariable() start");
    m_isFirstFrame = true;
    scheduleUpdate();
    m_math = PivMath::sharedMath();
    m_gameDeco = nullptr;
    m_stateBalloons = engine::Array::create();
    scheduleStateBalloon();
    m_gameDecoList = nullptr;
    m_gameDecoListSub = nullptr;

    // A borrowed pointer: the parent scene owns the map layer. Without a parent or a map layer it
    // is null, the character layer is then attached to nothing, and the scaling further down is
    // skipped.
    m_layerMap = getParent() ? getParent()->getChildByTag(SceneTag::MapLayer) : nullptr;
    m_characterLayer = engine::Layer::create();
    if (m_layerMap) m_layerMap->addChild(m_characterLayer.get(), ShopZOrder::CharacterLayer);
    m_isNetworkLock = false;

    // The order matters: initTouch() sets the scale applied to the map layer below, and initMap()
    // must come before initCharacter(), which hands the character manager to the map.
    initGameVariable();
    initTouch();
    initMap();
    initFurniture();
    initItem();
    initObjectTouch();
    initEtc();
    initCharacter();
    // The behaviour's shared rates (purchases, coordination requests) start from the player state.
    GameSceneAI::initVariable();

    if (m_layerMap) m_layerMap->setScale(m_currentScale);
    m_gameState = GameState::FirstFrame;
    // With the HUD not built yet, this sets only the popup state and the remembered old one; there
    // is nothing to show or hide.
    setGamePopupState(PopupState::Playing, true, true);

    m_isTutorialMode = false;
    m_isTutoNotice = false;
    m_isInteriorMode = m_isRelocateMode = false;
    m_isInitPopulation = false;
    m_isFixedLook = false;
    m_fixedClothType = m_fixedSex = 0;
    m_isOpenDecoForMap = false;
    m_pannelDP = nullptr;
    m_isGameLicenses = nullptr;
    GameSceneLicenses::getAllLicense();
    m_isDaily = true;

    m_dressRoomGauges = engine::Array::create();
    m_sewingGauges = engine::Array::create();
    m_pannelInbox = nullptr;
    m_isSewingStarted = false;
    m_isEventAlert = false;
    m_eventAlertKind = 0;
    m_eventAlertUrl = m_eventAlertTitle = m_eventAlertText = nullptr;

    initCleaningMode();
    m_isVisitRequested = false;
    m_passerByCount = 0;
}

void GameScene::initGameVariable() {
    m_isVisiting = false;
    m_isNewPlayer = false;
    m_isNewPlayerShopMade = false;
    // The sign-in reply sets this flag, so these resets have to run before that reply is handled
    // or a pending level-up would be lost.
    m_isLevelUpPending = false;
    m_isTutorialModeReady = false;
    m_isCleaning = false;
    m_isDecoBonus = false;
}

void GameScene::initTouch() {
    m_firstTouchStart = m_secondTouchStart = engine::Point{};
    m_currentScale = kStartScale;
    m_maxScale = kMaxScale;
    m_minScale = kMinScale;
}

void GameScene::initMap() {
    engine::log(">> initMap() start");
    m_mapColumns = CIsometricMap::kWidth;
    m_mapRows = CIsometricMap::kHeight;
    m_tileWidth = kTileWidth;
    m_tileHeight = kTileHeight;
    // With 44 by 22 point tiles the start position is x = 44 * 4 + 24 = 200 and y = 22 * 5.5 =
    // 121.
    m_ScreenStartPosX = m_tileWidth * 4 + 24;
    m_ScreenStartPosY = m_tileHeight * 5.5f;
    m_isometricManager = engine::make<CIsometricMap>();
    // A map that fails to initialise is dropped, so m_isometricManager may be null from here on
    // and its users have to check it.
    if (!m_isometricManager->init(this, int(m_mapColumns), int(m_mapRows), m_tileWidth, m_tileHeight))
        m_isometricManager = nullptr;
    if (m_isometricManager) m_isometricManager->SetScreenPosWithPosX(m_ScreenStartPosX, m_ScreenStartPosY);
    engine::log(">> initMap() end");
}

void GameScene::initFurniture() {
    // Each list is replaced by a new one, not emptied, so an array pointer fetched through a
    // getter before this call no longer refers to the scene's list.
    m_mustDisplay = engine::Array::create();
    m_stackHanger = engine::Array::create();
    m_dpInfoList = engine::Array::create();
    m_WorkingSewing = engine::Array::create();
    m_sewingMachineData = engine::Array::create();
    m_allSewingMachine = engine::Array::create();
    m_furnitureSpare = engine::Array::create();
}

void GameScene::initItem() {
    m_makingItem = engine::Array::create();
    m_mustServe = engine::Array::create();
    m_itemSpare = engine::Array::create();
}

void GameScene::initObjectTouch() {
    auto touch = engine::make<GameSceneTouch>();
    // When init() fails, the local reference is the last one and the handler is destroyed on
    // return, leaving the member null.
    m_isGameSceneTouch = touch->init(this) ? touch : nullptr;
}

void GameScene::initEtc() {
    m_currSewingPage = 0;
    m_currSewingKind = 0;
}

void GameScene::initCharacter() {
    auto manager = engine::make<GCharacterManager>();
    m_charManager = manager->init(this) ? manager : nullptr;
    // The map receives null when the character manager failed to initialise. Were this run before
    // initMap(), the new map would never be given the manager.
    if (m_isometricManager) m_isometricManager->setCharacterManager(m_charManager.get());
    if (m_charManager) m_charManager->setEntranceTile(kEntranceTileX, kEntranceTileY);
    m_staffList = engine::Array::create();
    m_deleteQueue = engine::Array::create();
    m_clerkBaseTileX = 9;
    m_clerkBaseTileY = 31;
}

void GameScene::initCleaningMode() {
    m_cleaningController = nullptr;
    m_isCleaning = false;
}

void GameScene::initUI() {
    m_friendShopUI = nullptr;
    PivGameData::sharedData()->CheckApplipromoBtnShow();
    m_gameUI = engine::make<GameSceneUI>();
    // The HUD joins the scene before initWithScene(), the same order the reward panel uses, so it
    // already has its parent during its own set-up.
    addChild(m_gameUI.get(), ShopZOrder::Panel, ShopChild::Hud);
    m_gameUI->initWithScene(this);
    // Only created and held here; it is not added to the scene at this point.
    m_twoButtonPopup = engine::make<PopupTwoButton>();
}

// --- leaving ---

void GameScene::tearDownShop() {
    engine::log("BackToMenuScene 111");
    // Gauges and bubbles are created for characters, so they go while the characters still exist,
    // ahead of deleteAllPlayer().
    DeleteSwingGuage();
    DeleteDressRoomGuage();
    DeleteStateBalloonForce();
    m_gameState = GameState::Leaving;
    // Does nothing unless cleaning mode is on, so it can be called on every way out.
    finishCleaning();
    deleteAllPlayer();
    m_passerByCount = 0;
    engine::log("BackToMenuScene 222");

    if (m_isometricManager) {
        m_isometricManager->MapDataInit();
        AStar::resetMapInfo();
        m_isometricManager->RemoveSpriteAllTileFurniture(true);
    }
    // The next shop shown starts from an empty furniture manager and path-finder grid.
    CFurnitureMng::sharedMng()->furnitureInit();
    engine::log("BackToMenuScene 333");

    InitStackHanger();
    // The lists are emptied but kept, so the getters still return usable arrays after the
    // teardown. The null check covers a scene that is left before its lists were made.
    for (auto* list : {m_mustServe.get(), m_mustDisplay.get(), m_dpInfoList.get(), m_furnitureSpare.get(),
                       m_sewingMachineData.get(), m_allSewingMachine.get(), m_WorkingSewing.get()})
        if (list) list->removeAllObjects();
    // The owner and the borrowed static pointer must be cleared together, or get_myMtrlInven()
    // would return a freed object. The next getOneTimeMtrlInfo() then builds a new inventory.
    s_materialInventory.reset();
    m_myMtrlInven = nullptr;
    engine::log("BackToMenuScene 444");

    // This pointer is good only until removesharedData() below, so the owner check and the shop
    // level have to be read before that call.
    auto* state = PivGameData::sharedData();
    if (WZUserData::sharedWZUserData()->getSocialID() != state->getCurrentFriendSocialID())
        m_isVisiting = true;
    else if (m_isometricManager)
        m_isometricManager->ShopEdgeWithLevle(unsigned(state->getM_shopExtendedLevel()));
    engine::log("BackToMenuScene 555");

    CIconCollectingMng::DeleteIconAll();
    if (m_isometricManager) {
        m_isometricManager->initDataStruct();
        m_isometricManager->deleteShopFurnitures();
    }
    // Frees only textures that nothing refers to any more, so it has to follow the removal of the
    // characters, icons and furniture.
    engine::TextureCache::shared().removeUnusedTextures();
    engine::log("BackToMenuScene 666");

    // The next shop takes the theme list and the sewing panel's choices afresh: they belong to this sign-in.
    ThemeItemManager::sharedData()->removeData();
    CPannelSewing::forgetChoices();
    PivCallBack::removeShardData();
    PivGameData::removesharedData();
    EffectManager::releaseSharedMng();
    PopupManager::sharedManager()->removeAllPopupWindow();
    engine::log("BackToMenuScene 777");
}

void GameScene::BackToMenuScene() {
    engine::log("BackToMenuScene");
    engine::Audio::shared().stopBackgroundMusic();
    // Paused before the teardown so that scheduled updates do not run on a shop that is already
    // emptied.
    engine::Director::shared().pause();
    tearDownShop();
    engine::Director::shared().replaceScene(MenuScene::scene().get());
    // Must come after tearDownShop(): the teardown drops the shared player state, and a flag set
    // earlier would go with it.
    PivGameData::sharedData()->setM_isBackToMenu(true);
    engine::log("BackToMenuScene 999");
}

void GameScene::BackToMenuSceneLogin() {
    engine::log("BackToMenuScene");
    engine::Director::shared().pause();
    tearDownShop();
    // The difference from BackToMenuScene(): the title scene comes from resetScene(), for the
    // return to sign-in.
    engine::Director::shared().replaceScene(MenuScene::resetScene().get());
    PivGameData::sharedData()->setM_isBackToMenu(true);
    engine::log("BackToMenuScene 999");
}

// --- cleaning mode ---

void GameScene::startCleaning() {
    m_isCleaning = true;
    // The controller is made and bound to the scene once, then reused by later calls until
    // initCleaningMode() drops it.
    if (!m_cleaningController) {
        m_cleaningController = engine::make<CleaningController>();
        m_cleaningController->initWithScene(this);
    }
}

void GameScene::finishCleaning() {
    if (!m_isCleaning) return;
    // Cleared before the controller is told, so a call back into finishCleaning() from there
    // returns at once.
    m_isCleaning = false;
    if (m_cleaningController) m_cleaningController->finishCleaningMode();
}
