/*
 * Moves the player from the shop on screen to a friend's: it clears the old screen, stores whose
 * shop comes next, brings up the loading state and schedules the visit.
 */
#include "social/visit/VisitRoad.h"

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "shopscene/hud/GameSceneUI.h"
#include "social/list/UIFriendList.h"
#include "social/visit/UIFriendShop.h"

namespace visitroad {

void startVisit(const std::string& memberNo, int userID) {
    GameScene* scene = PivUtility::getGameScenePtr();
    if (!scene) return;
    // Holds the scene while windows are removed from it and their leaving code runs.
    engine::RefPtr<GameScene> keep(scene);
    scene->removeChildByTag(UIFriendList::kTag, true);
    if (scene->getM_isVisiting()) {
        // Straight on to the next friend: the bar goes without handing the screen back to the own shop.
        if (auto* bar = dynamic_cast<UIFriendShop*>(scene->getChildByTag(UIFriendShop::kTag))) {
            engine::RefPtr<UIFriendShop> held(bar);
            // Set before the removal, because the bar reads it while leaving; otherwise the screen
            // would fall back to Playing and the own top bar.
            bar->setM_isKeepPopupState(true);
            scene->removeChild(bar, true);
        }
    } else {
        scene->setM_isVisiting(true);
    }
    PivGameData* state = PivGameData::sharedData();
    // Both ids are stored before the visit is scheduled; the friend's bar later reads the social
    // id.
    state->setCurrentFriendSocialID(memberNo);
    state->setCurrentFriendServerID(userID);
    if (GameSceneUI* hud = scene->getGameUI()) hud->showLoadingUI(1);
    scene->setGamePopupState(PopupState::FriendShopLoading, true, true);
    scene->scheduleOnce(&GameScene::visitFriendShopWithSiteID, kVisitDelay);
}

}  // namespace visitroad
