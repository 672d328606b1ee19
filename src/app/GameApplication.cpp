#include "app/GameApplication.h"

#include <jni.h>

#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/StorageNotice.h"
#include "app/logo/GameLogoScene.h"
#include "engine/Audio.h"
#include "engine/HostInterface.h"
#include "engine/JniHelper.h"
#include "engine/Storage.h"
#include "engine/Texture.h"
#include "map/CIsometricMap.h"
#include "net/PivSendData.h"
#include "net/WZSocialMain.h"
#include "replies/PivCallBack.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"

namespace {
constexpr float kDesignWidth = 480;
constexpr float kDesignHeight = 320;
constexpr float kContentScale = 2.0f;
constexpr double kRetinaFrameInterval = 1.0 / 30;
constexpr double kFrameInterval = 1.0 / 60;
}  // namespace

engine::RefPtr<engine::Scene> firstScene() {
    return GameLogoScene::scene();
}

bool GameApplication::onInitInstance() {
    PivCallBack::sharedCallBack()->m_bReentry = false;
    return true;
}

bool GameApplication::onLaunch() {
    engine::Director& director = engine::Director::shared();
    director.setOpenGLView(&engine::GLView::shared());
    director.setContentScaleFactor(kContentScale);
    director.enableRetinaDisplay(true);
    director.setDepthTest(false);
    director.setProjection2D();
    director.setAnimationInterval(PivUtility::isRetinaDisplay() ? kRetinaFrameInterval : kFrameInterval);
    m_inBackground = false;
    StorageNotice::listen();
    director.runWithScene(firstScene().get());
    return true;
}

void GameApplication::onEnterBackground() {
    engine::Director& director = engine::Director::shared();
    director.stopAnimation();
    engine::Audio::shared().pauseBackgroundMusic();
    director.pause();
    engine::TextureCache::shared().removeUnusedTextures();
    m_inBackground = true;
}

void GameApplication::onEnterForeground() {
    if (!m_inBackground) return;
    m_inBackground = false;
    PivGameData* gameData = PivGameData::sharedData();
    gameData->setM_isResuming(true);
    engine::Director& director = engine::Director::shared();
    director.resume();
    director.startAnimation();

    // The music comes back only in a shop that is really playing: not on the title scene, not in the tutorial,
    // not while a new player's shop is being set up.
    GameScene* shop = PivUtility::getGameScenePtr();
    if (!shop || shop->getM_isTutorialMode()) return;
    const bool ownShop = !shop->getM_isVisiting();
    if (ownShop) {
        if (shop->getM_isNewPlayer()) return;
        PivSendData::callAppEnterForeground();
    }
    engine::Audio::shared().resumeBackgroundMusic();
    gameData->setM_isResuming(false);

    PivSoundManager* sound = PivSoundManager::sharedData();
    if (engine::UserDefault::shared().getBoolForKey(PivSoundManager::kMusicOption, false)) {
        sound->PlaySoundBGM(PivSoundManager::kBackgroundMusic, true);
    } else {
        sound->StopSoundBGM();
    }
    if (ownShop && shop->getGamePopupState() == PopupState::CashGold) {
        WZSocialMain::sharedWZSocialMain()->socialLikesChk();
    }
}

void GameApplication::reloadAllTexturesEnd() {
    CIsometricMap* map = CIsometricMap::sInstance;
    if (!map) return;
    engine::RefPtr<engine::Array> doors = map->getDoorsObjectID();
    if (!doors) return;
    for (std::size_t i = 0; i < doors->count(); ++i) {
        if (const auto* number = doors->at<engine::String>(i)) map->makeDoorWall(number->intValue());
    }
}

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

// Each time the renderer's surface is made. The first call starts the game; a later one means the GL context
// was lost and made again, so only the textures and what is drawn from them come back.
JNIEXPORT void JNICALL Java_org_glimora_engine_GameRenderer_nativeInit(JNIEnv*, jobject, jint width, jint height) {
    engine::Director& director = engine::Director::shared();
    if (director.getOpenGLView()) {
        engine::TextureCache::shared().reloadAllTextures();
        if (auto* application = engine::Application::shared()) application->reloadAllTexturesEnd();
        director.setGLDefaultValues();
        return;
    }
    engine::GLView& view = engine::GLView::shared();
    view.setFrameSize(float(width), float(height));
    view.setDesignResolutionSize(kDesignWidth, kDesignHeight);
    view.setReady(true);
    director.setOpenGLView(&view);
    director.setGLDefaultValues();
    // Lives as long as the process: the engine reaches it through Application::shared().
    static auto* application = new GameApplication();
    application->run();
}

}  // extern "C"
