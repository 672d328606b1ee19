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

// Gives these GameScene members bodies that return at once, so calls to them link and run on
// without effect on the shop.
void GameScene::onStartPopupReward() {
    NOT_BUILT();
}
// Writes a getter that returns null, so a caller has to test the pointer before using it.
#define GLIMORA_NOT_BUILT_GETTER(Type, name) \
    Type* GameScene::name() {                \
        NOT_BUILT();                         \
        return nullptr;                      \
    }
GLIMORA_NOT_BUILT_GETTER(CPannelPopupReward, getM_isPopupReward)
#undef GLIMORA_NOT_BUILT_GETTER
bool GameScene::isMannequinSettingEmpty() {
    NOT_BUILT();
    // The answer is fixed: callers take the path for a setting that is not empty, whatever the
    // mannequins hold.
    return false;
}
void GameScene::getShopOwnerBitmapWithID(const std::string&, int) {
    NOT_BUILT();
}
