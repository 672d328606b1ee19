// The scene's multi-touch routing: reward drops first, then pinch zoom and one-finger scrolling of the map, and
// at the end of a touch the drops, cleaning, the map objects and the HUD in a fixed order.
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/PivGameData.h"
#include "decoration/mode/GameSceneDeco.h"
#include "map/CIsometricMap.h"
#include "shopscene/GameScene.h"
#include "shopscene/GameSceneTouch.h"
#include "shopscene/cleaning/CleaningController.h"
#include "shopscene/effects/EffectManager.h"
#include "shopscene/hud/GameSceneUI.h"

namespace {

// A move longer than this between two move events makes the touch a drag, not a tap.
constexpr float kDragThreshold = 5;
// Stored as the last touch point once a touch has ended. It is a different marker from the (0, 0)
// that isSet treats as empty for the two start points.
constexpr engine::Point kNoTouch{-100, -100};

bool isSet(engine::Point point) {
    return point.x != 0 || point.y != 0;
}

// Popup states in which the map reacts to fingers, in the player's own shop as well as a friend's.
// Some steps below are narrower and ask for Playing alone.
bool isPlaying(unsigned popupState) {
    return popupState == PopupState::Playing || popupState == PopupState::FriendShopPlaying;
}

}  // namespace

// The a points are the fingers now, the b points where they were before. Fingers going from 100 to
// 150 apart at scale 1 give 1.5, which a maximum of 1.2 cuts to 1.2.
float GameScene::pinchScale(float scale, engine::Point a1, engine::Point a2, engine::Point b1, engine::Point b2,
                            float minScale, float maxScale) {
    const float now = std::hypot(a2.x - a1.x, a2.y - a1.y);
    const float before = std::hypot(b2.x - b1.x, b2.y - b1.y);
    // Two fingers on one spot would divide by zero or shrink the map to nothing, so a zero
    // distance leaves the scale unchanged apart from the limits.
    const float factor = (now == 0 || before == 0) ? 1.0f : now / before;
    return std::clamp(scale * factor, minScale, maxScale);
}

// Also guarantees that m_gameUI is set, which routePlayTap relies on when it asks the HUD about
// its menus without a null test.
bool GameScene::touchesAllowed() const {
    return !m_isNetworkLock && isPlaying(m_gamePopupState) && m_gameUI && !m_gameUI->getM_isLoadingShown();
}

void GameScene::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

void GameScene::touchesBegan(const engine::TouchList& touches, engine::TouchEvent*) {
    if (!touchesAllowed() || touches.empty()) return;
    // Remembers which touches were accepted. touchesEnded ignores any other, so a finger put down
    // while input was locked does nothing when it lifts. The ids are noted before the early
    // returns below, so those touches can still end normally.
    for (engine::Touch* touch : touches) m_touchesBegunHere.push_back(touch->getId());
    if (m_isFirstFrame) return;
    PivGameData::sharedData()->setM_lastTouchPoint(touches.front()->getLocation());
    EffectManager* drops = EffectManager::sharedMng();
    // The drops see the touch in every game state, but in decoration mode a touch they take still
    // goes on to the editor.
    if (drops && drops->touchBeganWithLocation(touches.front()->getLocation()) && m_gameState != GameState::Decoration)
        return;
    for (engine::Touch* touch : touches) {
        const engine::Point point = touch->getLocation();
        // The first free place takes the touch; a third finger overwrites the second start point.
        // A filled second point is what stops scrolling in touchesMoved.
        if (!isSet(m_firstTouchStart))
            m_firstTouchStart = point;
        else
            m_secondTouchStart = point;
        if (m_gameState == GameState::Playing && m_isGameSceneTouch)
            m_isGameSceneTouch->touchBeganGameTouch(point);
        else if (m_gameState == GameState::Decoration && getM_gameDeco())
            getM_gameDeco()->touchBegan(point);
    }
}

void GameScene::touchesMoved(const engine::TouchList& touches, engine::TouchEvent*) {
    if (!touchesAllowed() || !m_layerMap) return;
    // A pinch needs both fingers in the same event. It compares each with its previous location,
    // so the zoom builds up step by step and the start points are not used.
    if (touches.size() == 2) {
        if (m_isTutorialMode) return;
        const float scale =
            pinchScale(m_layerMap->getScale(), touches[0]->getLocation(), touches[1]->getLocation(),
                       touches[0]->getPreviousLocation(), touches[1]->getPreviousLocation(), m_minScale, m_maxScale);
        m_layerMap->setScale(scale);
        // The new scale must be set first, since the position and the visible tiles are then
        // adjusted to it.
        if (m_isometricManager) {
            m_isometricManager->SetMapLayerPositionByScale();
            m_isometricManager->SetIsometricMapVisiblility();
        }
        if (m_isGameSceneTouch) m_isGameSceneTouch->touchMovedGameTouch();
        return;
    }
    // Once a second finger has been down, scrolling stays off until a touch ends and clears both
    // points. A finger still resting then has no start point and does not scroll either.
    if (touches.size() != 1 || !isSet(m_firstTouchStart) || isSet(m_secondTouchStart)) return;

    const engine::Point point = touches.front()->getLocation();
    // Stands before the tutorial test, so moving a piece in the editor works in the tutorial while
    // scrolling does not.
    if (m_gameState == GameState::Decoration && getM_gameDeco() && getM_gameDeco()->isDisableMapTileMove()) {
        getM_gameDeco()->touchMoved(point);
        return;
    }
    if (m_isTutorialMode) return;
    const engine::Point delta{point.x - m_firstTouchStart.x, point.y - m_firstTouchStart.y};
    if (m_isometricManager) {
        // The map may shorten the step, for instance to nothing, and only the allowed part is
        // added to the layer's position.
        const engine::Point allowed = m_isometricManager->GetModifiedPointWithMovedPoint(delta);
        const engine::Point at = m_layerMap->getPosition();
        m_layerMap->setPosition({at.x + allowed.x, at.y + allowed.y});
    }
    // Measures the finger's own step, not the part the map allowed, so pulling against a limit is
    // still a drag. A step of (3, 4) is exactly 5 and remains a tap; (4, 4) is about 5.7 and does
    // not.
    if (std::hypot(delta.x, delta.y) > kDragThreshold && m_isGameSceneTouch) m_isGameSceneTouch->touchMovedGameTouch();
    // The start point follows the finger, so the next delta covers only the newest step.
    m_firstTouchStart = point;
    if (m_isometricManager) m_isometricManager->SetIsometricMapVisiblility();
}

void GameScene::touchesEnded(const engine::TouchList& ended, engine::TouchEvent*) {
    engine::log("GameScene::onTouchesEnded() start");
    engine::TouchList touches;
    // Ids are removed even if input has been locked meanwhile, so none stay behind in the list.
    // Only touches that began here are kept for routing.
    for (engine::Touch* touch : ended)
        if (std::erase(m_touchesBegunHere, touch->getId()) > 0) touches.push_back(touch);
    if (!touchesAllowed() || touches.empty()) return;
    engine::Touch* touch = touches.front();
    PivGameData::sharedData()->setM_lastTouchPoint(kNoTouch);
    const engine::Point point = touch->getLocation();
    // Clears both start points whichever finger lifted, ready for the next touch.
    m_firstTouchStart = m_secondTouchStart = engine::Point{};
    engine::log("GameScene::onTouchesEnded() #1");

    EffectManager* drops = EffectManager::sharedMng();
    if (m_gameState == GameState::Decoration) {
        if (drops && drops->touchEndedWithLocation(point)) {
            engine::log("GameScene::onTouchesEnded() #5");
            return;
        }
        engine::log(">> touch->id() = %d", touch->getId());
        if (getM_gameDeco()) getM_gameDeco()->touchEnded(point, int(touches.size()), touch->getId());
    } else if (m_gameState == GameState::Playing) {
        routePlayTap(point, touches.size(), touch->getId());
    }
    engine::log("GameScene::onTouchesEnded() end");
}

void GameScene::touchesCancelled(const engine::TouchList& touches, engine::TouchEvent*) {
    // Forgetting the id is enough to make a later end of the same touch count for nothing.
    for (engine::Touch* touch : touches) std::erase(m_touchesBegunHere, touch->getId());
}

// Each stage that takes the tap returns, so one tap does not both collect a drop and clean or open
// something.
void GameScene::routePlayTap(engine::Point point, std::size_t touchCount, int touchId) {
    // Needed on the paths that skip touchEndedGameTouch, which otherwise clears the relocation
    // point itself.
    auto resetRelocation = [this] {
        if (m_isGameSceneTouch) m_isGameSceneTouch->resetRelocateModeValue();
    };
    if (EffectManager* drops = EffectManager::sharedMng(); drops && drops->touchEndedWithLocation(point)) {
        resetRelocation();
        engine::log("GameScene::onTouchesEnded() #2");
        return;
    }
    if (m_isCleaning && m_cleaningController && m_cleaningController->touchCleanEndedWithLocation(point)) {
        resetRelocation();
        engine::log("GameScene::onTouchesEnded() #3");
        return;
    }
    // An open menu holds the map back here, so the HUD gets the tap first and can close it.
    const bool menusClosed = !m_gameUI->getM_isSubMenuOpened() && !m_gameUI->getM_isShopDecoSubMenuOpened() &&
                             !m_gameUI->getM_isFriendListOpened();
    if (menusClosed && touchCount == 1 && isPlaying(m_gamePopupState) && m_isGameSceneTouch &&
        m_isGameSceneTouch->touchEndedGameTouch(point))
        return;
    // In a friend's shop the HUD is not offered the tap, and the second try at the map is skipped
    // as well.
    if (m_gamePopupState == PopupState::Playing) {
        resetRelocation();
        m_gameUI->touchEnded(point);
    }
    // The HUD may just have closed its menu: then the same tap reaches the map after all.
    if (!m_gameUI->getM_isSubMenuOpened() && touchCount == 1 && touchId == 0 &&
        m_gamePopupState == PopupState::Playing && m_isGameSceneTouch && m_isGameSceneTouch->touchEndedGameTouch(point))
        engine::log("GameScene::onTouchesEnded() #4");
}

GameSceneDeco* GameScene::getM_gameDeco() {
    // Gives null when no decoration mode is held or the held object is of another type, so callers
    // test the result.
    return dynamic_cast<GameSceneDeco*>(m_gameDeco.get());
}
