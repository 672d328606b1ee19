// Walking: planning a path over the tile grid, stepping the avatar from tile to tile at its speed, facing the way
// it goes, and handing control back to the behaviour when a walk or a wait ends.
#include <cmath>
#include <cstdlib>

#include "app/PivMath.h"
#include "characters/GCharacter.h"
#include "characters/GCharacterManager.h"
#include "characters/ai/AIState.h"
#include "characters/ai/GameSceneAI.h"
#include "characters/ai/SceneShopFloor.h"
#include "characters/ai/ShopFloor.h"
#include "map/AStar.h"
#include "map/CIsometricMap.h"
#include "map/IntPoint.h"
#include "shopscene/GameScene.h"

namespace {

// The grid is 21 columns by 68 rows; a goal outside it is never planned.
constexpr unsigned kLastColumn = 20, kLastRow = 67;
// Both multiply the base speed: staff with wings move at 1.5 × 0.5 = 0.75 of it, everyone else at
// 0.5.
constexpr float kRunFactor = 1.5f, kRetinaFactor = 0.5f;
constexpr double kSnap = 0.0001;

// The animation numbers for one direction, one for each way of walking; setMovingAnimationID picks
// among them.
struct WalkAnimations {
    int plain, carrying, bag, running, runningCarrying;
};
// By direction 0-7; mirrored directions share their partner's numbers.
constexpr WalkAnimations kWalk[] = {
    {2, 32, 137, 37, 62}, {2, 32, 137, 37, 62}, {4, 34, 139, 39, 64}, {0, 30, 135, 35, 60},
    {3, 33, 138, 38, 63}, {3, 33, 138, 38, 63}, {1, 31, 136, 36, 61}, {1, 31, 136, 36, 61},
};
// Rows 0 and 1, 4 and 5, 6 and 7 of kWalk are equal, and the second of each pair is drawn flipped.
// Directions 2 and 3 have rows of their own.
bool isMirrored(unsigned direction) {
    return direction == 1 || direction == 5 || direction == 7;
}

// The current tile must be up to date before this is called, because the direction is measured
// from it. The direction in turn is set before the animation and the speed, which both read it.
void headFor(GCharacter& c, ShopFloor& floor, const IntPoint& tile, bool keepDirectionWhenFar) {
    const engine::Point p = floor.tilePosition(unsigned(tile.x), unsigned(tile.y));
    c.setNextPath(p.x, p.y);
    const unsigned direction = GameSceneAI::getDirection(c, unsigned(tile.x), unsigned(tile.y));
    // In the middle of a walk, a tile that is no neighbour keeps the old facing. On the first step
    // there is no facing worth keeping, so kNoDirection is stored.
    if (!(keepDirectionWhenFar && direction == kNoDirection)) c.setM_direction(direction);
    c.setM_nextTileX(unsigned(tile.x));
    c.setM_nextTileY(unsigned(tile.y));
    GameSceneAI::setMovingAnimationID(c, floor);
    GameSceneAI::setMovingSpeed(c, floor);
}

IntPoint* lastPathEntry(GCharacter& c) {
    return dynamic_cast<IntPoint*>(c.getM_pathList()->lastObject());
}

// Two kinds of failure differ here. A goal off the grid or not walkable leaves the character in
// PlanPath, so planning is tried again at its next step; a goal that the search cannot reach goes
// to handleNoPath.
void plan(GCharacter& c, ShopFloor& floor) {
    auto& path = *c.getM_pathList();
    path.removeAllObjects();
    if (c.getM_targetX() > kLastColumn || c.getM_targetY() > kLastRow) return;
    c.getM_start()->init(int(c.getM_currTileX()), int(c.getM_currTileY()));
    c.getM_goal()->init(int(c.getM_targetX()), int(c.getM_targetY()));
    if (!floor.map().isWalkable(c.getM_goal()->x, c.getM_goal()->y)) return;
    auto finder = engine::make<AStar>();
    finder->init(&floor.map(), c.getM_start(), c.getM_goal());
    auto solved = finder->getSolve();
    if (!solved || solved->empty()) return GameSceneAI::handleNoPath(c, floor);
    // The answer runs goal first and repeats the first step at its end.
    for (std::size_t i = 0; i + 1 < solved->count(); ++i) {
        // Leaving out the last entry drops the repeat. For an answer of goal, B, A, A the path
        // becomes goal, B, A, and steps are then taken from the end: A first, the goal last. An
        // answer with one entry leaves the path empty.
        if (auto* p = solved->at<IntPoint>(i)) path.addObject(IntPoint::create(p->x, p->y));
    }
    // Held by a RefPtr because the entry is removed from the list before headFor uses it; the same
    // goes for the lookup in walk.
    engine::RefPtr<IntPoint> next(lastPathEntry(c));
    if (!next) {
        // The goal is the tile it stands on.
        c.setM_state(MoveState::Arrived);
        return;
    }
    path.removeLastObject();
    c.setM_state(MoveState::Walk);
    headFor(c, floor, *next, false);
}

// One step towards the next tile. The heading is worked out afresh each time, so rounding in one
// step is corrected by the next.
void walk(GCharacter& c, ShopFloor& floor, PivMath& math) {
    const double dx = c.getM_nextPathX() - c.getM_mapPosX(), dy = c.getM_nextPathY() - c.getM_mapPosY();
    const double a = std::atan2(std::fabs(dy), std::fabs(dx)) * 180.0 / M_PI;
    // Degrees where 0 lowers y and 90 raises x. For dx = 2 and dy = 1, a is about 26.6 and the
    // heading 116.6, which is cut to 116 for the whole-degree lookup.
    double heading;
    if (dy > 0)
        heading = dx > 0 ? a + 90 : 270 - a;
    else
        heading = dx > 0 ? 90 - a : a + 270;
    const auto h = unsigned(heading);
    c.setM_mapPosX(c.getM_mapPosX() + float(math.getSin(h)) * c.getM_speed());
    c.setM_mapPosY(c.getM_mapPosY() - float(math.getCos(h)) * c.getM_speed());
    floor.moveAvatar(c);

    double ex = std::fabs(c.getM_mapPosX() - c.getM_nextPathX()), ey = std::fabs(c.getM_mapPosY() - c.getM_nextPathY());
    if (ex < kSnap) ex = 0;
    if (ey < kSnap) ey = 0;
    if (!GameSceneAI::isReachedNextTile(c, floor, ex, ey)) return;
    // Landing exactly on the tile's position keeps small errors from adding up over a long path.
    // The avatar is then moved again to show it.
    c.setM_mapPosX(c.getM_nextPathX());
    c.setM_mapPosY(c.getM_nextPathY());
    floor.moveAvatar(c);
    if (engine::RefPtr<IntPoint> next = lastPathEntry(c)) {
        // Up to this point the current tile was the one being left. It has to change before
        // headFor, or the direction would be measured from the wrong tile.
        c.setM_currTileX(c.getM_nextTileX());
        c.setM_currTileY(c.getM_nextTileY());
        c.getM_pathList()->removeLastObject();
        headFor(c, floor, *next, true);
    } else {
        c.setM_state(MoveState::Arrived);
        c.setM_currTileX(unsigned(c.getM_goal()->x));
        c.setM_currTileY(unsigned(c.getM_goal()->y));
    }
}

}  // namespace

unsigned GameSceneAI::getDirection(const GCharacter& c, unsigned x, unsigned y) {
    // Signed, so that a step left from column 0 compares as -1 instead of wrapping round.
    const int cx = int(c.getM_currTileX()), cy = int(c.getM_currTileY()), tx = int(x), ty = int(y);
    const bool odd = cy % 2 != 0;
    struct Step {
        int oddX, evenX, dy;
    };
    // The index is the direction number that kWalk, isMirrored and setMovingSpeed rely on, so the
    // order is fixed. Rows are staggered, which is why the column change depends on the row:
    // direction 5 leads from (5, 10) to (4, 9), but from (5, 11) to (5, 10).
    constexpr Step kSteps[] = {{1, 1, 0},  {-1, -1, 0}, {0, 0, -2}, {0, 0, 2},
                               {1, 0, -1}, {0, -1, -1}, {1, 0, 1},  {0, -1, 1}};
    for (unsigned d = 0; d < 8; ++d) {
        const Step& s = kSteps[d];
        if (tx == cx + (odd ? s.oddX : s.evenX) && ty == cy + s.dy) return d;
    }
    return kNoDirection;
}

bool GameSceneAI::isClerkAndRun(GCharacter& c, ShopFloor& floor) {
    return floor.hasWings() && floor.isStaff(c);
}

void GameSceneAI::setMovingSpeed(GCharacter& c, ShopFloor& floor) {
    const unsigned d = c.getM_direction();
    // Without a direction the previous speed stays; setMovingAnimationID likewise keeps the
    // running animation.
    if (d >= 8) return;
    float speed = (d == 2 || d == 3) ? GCharacterManager::kVerticalSpeed : GCharacterManager::kOtherSpeed;
    if (isClerkAndRun(c, floor)) speed *= kRunFactor;
    speed *= kRetinaFactor;  // the display always runs at content scale 2
    c.setM_speed(speed);
}

void GameSceneAI::setMovingAnimationID(GCharacter& c, ShopFloor& floor) {
    const unsigned d = c.getM_direction();
    if (d >= 8) return;
    const WalkAnimations& w = kWalk[d];
    int animation;
    // Running is tested first, so staff with wings never show the bag. The bag also needs
    // m_isLift: without it the plain walk is used.
    if (isClerkAndRun(c, floor))
        animation = c.getM_isLift() ? w.runningCarrying : w.running;
    else if (c.getM_isLift())
        animation = c.getM_isShoppingBag() ? w.bag : w.carrying;
    else
        animation = w.plain;
    floor.animate(c, animation, isMirrored(d) ? -1 : 1);
}

bool GameSceneAI::isReachedNextTile(GCharacter& c, ShopFloor& floor, double dx, double dy) {
    // The second test catches a step that went past the tile and ended further away than one step,
    // which the distances alone would miss.
    return (dx <= c.getM_speed() && dy <= c.getM_speed()) || floor.isOverMoved(c);
}

void GameSceneAI::movePlayer(GCharacter* character) {
    GameScene* scene = GameScene::sInstance;
    if (!character || !scene || !scene->getM_isometricManager()) return;
    SceneShopFloor floor(*scene);
    movePlayer(*character, floor);
}

void GameSceneAI::movePlayer(GCharacter& c, ShopFloor& floor) {
    switch (c.getM_state()) {
        case MoveState::Wait:
            // A delay of 0 means no deadline, and such a character stays in Wait until something
            // else moves it on.
            if (c.getM_delayTime() > 0 && floor.now() >= c.getM_delayTime()) c.setM_state(MoveState::Arrived);
            break;
        case MoveState::PlanPath: plan(c, floor); break;
        case MoveState::Walk: walk(c, floor, *PivMath::sharedMath()); break;
        default: break;
    }
    // Handled in the same call that produced it, whether by an ended wait, a finished walk, a plan
    // with nowhere to go or an earlier switchTo. It puts the character back in Wait with its next
    // state current, ready for processAI.
    if (c.getM_state() == MoveState::Arrived) processAfterReachedGoalWithCharacter(&c);
}
