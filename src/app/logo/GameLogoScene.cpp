/*
 * Shows the logo centred in the window and, when the timer fires, releases it and moves on to the
 * unpacking scene. `scene` builds the layer and calls `init`, which must store the window size
 * before `showIntro` computes the centre from it.
 */
#include "app/logo/GameLogoScene.h"

#include "app/PivGameData.h"
#include "app/logo/IntroSprite.h"
#include "app/logo/SceneScale.h"
#include "app/logo/UnzipApkScene.h"
#include "ui/Layering.h"

namespace {}

engine::RefPtr<engine::Scene> GameLogoScene::scene() {
    auto scene = engine::Scene::create();
    auto layer = engine::make<GameLogoScene>();
    layer->init();
    applySceneScale(layer.get());
    scene->addChild(layer.get(), 0, kLayerTag);
    engine::Director::shared().resume();
    return scene;
}

bool GameLogoScene::init() {
    setTouchEnabled(true);  // touches are taken and ignored
    m_winSize = engine::Director::shared().getWinSize();
    PivGameData::sharedData()->setM_isNewUser(false);
    showIntro();
    return true;
}

void GameLogoScene::showIntro() {
    if (!m_intro) {
        m_intro = initSpriteWithFileName("intro_ci", {m_winSize.width / 2, m_winSize.height / 2}, IntroFolder::Intro);
        addChild(m_intro.get(), ZOrder::Top);
    }
    schedule(&GameLogoScene::onIntroDone, kShowSeconds);
}

void GameLogoScene::onIntroDone(float) {
    // Unscheduling first makes this a one-time step.
    unschedule(&GameLogoScene::onIntroDone);
    if (m_intro) {
        // The texture is reached through the sprite, so it leaves the cache before the sprite is
        // released.
        if (auto* texture = m_intro->getTexture()) engine::TextureCache::shared().removeTexture(texture);
        m_intro->removeFromParentAndCleanup(true);
        m_intro.reset();
    }
    engine::Director::shared().replaceScene(UnzipApkScene::scene().get());
}
