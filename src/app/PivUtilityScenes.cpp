// The running shop and title scenes, the popup state behind them, and the material drop.
#include "app/PivMath.h"
#include "app/PivUtility.h"
#include "net/PivSendData.h"
#include "production/CMtrlDropTable.h"
#include "shopscene/GameScene.h"
#include "shopscene/effects/EffectManager.h"

namespace {

// Finds the shop scene and the title layer as tagged children of the running scene and works on
// whatever it finds. Every call looks again, so a change of scene needs no update here, and the
// callers in this group do nothing or return a neutral value when the shop is not running.
engine::Node* runningSceneChild(int tag) {
    engine::Scene* running = engine::Director::shared().getRunningScene();
    return running ? running->getChildByTag(tag) : nullptr;
}

}  // namespace

GameScene* PivUtility::getGameScene() {
    // The cast gives null as well when the child with that tag is of another type.
    return dynamic_cast<GameScene*>(runningSceneChild(SceneTag::ShopScene));
}

GameScene* PivUtility::getGameScenePtr() {
    return getGameScene();
}

engine::Node* PivUtility::getMenuScene() {
    return runningSceneChild(SceneTag::TitleLayer);
}

int PivUtility::getGamePopupState() {
    GameScene* scene = getGameScenePtr();
    // 0 is returned without a shop scene too, so it does not prove that a shop is open.
    return scene ? int(scene->getGamePopupState()) : 0;
}

void PivUtility::setGamePopupState(int state, bool updateHud, bool showHud) {
    engine::log(">> _nGamePopupState = %d", state);
    if (GameScene* scene = getGameScenePtr()) scene->setGamePopupState(unsigned(state), updateHud, showHud);
}

bool PivUtility::IsGamePlaying() {
    GameScene* scene = getGameScenePtr();
    return scene && scene->getGameState() != GameState::Leaving;
}

void PivUtility::generateRandomMtrl(int percent, int count, engine::Node* sprite) {
    // The roll is 0 to 99 and drops on roll <= percent, so even a percent of 0 drops once in a hundred.
    const int roll = PivMath::sharedMath()->randomWithMinMax(0, 100);
    if (roll > percent) return;
    CMtrlDropTable* drops = CMtrlDropTable::sharedData();
    if (!drops) return;
    // The table is shaken once per drop, before the first code is drawn from it.
    drops->shakeMtrlRandom();
    auto materials = engine::Array::create();
    for (int i = 0; i < count; ++i) {
        const int code = drops->getRandomMtrlCD();
        GameScene* scene = getGameScenePtr();
        // The code has already been drawn at this point, but without a scene it is neither shown
        // nor sent.
        if (!scene) continue;
        auto pair = engine::Array::create();
        // Each entry is a pair of texts, the code and the amount "1"; two equal codes stay two
        // entries.
        pair->addObject(engine::String::create(std::to_string(code)));
        pair->addObject(engine::String::create("1"));
        materials->addObject(pair);
        if (sprite) {
            if (EffectManager* effects = EffectManager::sharedMng()) {
                effects->addEffectActionMoveMtrl(scene, code, sprite->getPosition());
            }
        }
    }
    // The whole drop goes out in one request, and an empty one sends nothing.
    if (materials->count() > 0) PivSendData::callMaterialFree(materials, 1);
}
