// Movement: planning a path to the goal tile, walking along it, and arriving.
#include <cmath>

#include "app/PivGameData.h"
#include "app/PivMath.h"
#include "app/PivUtility.h"
#include "characters/GCharacter.h"
#include "characters/GCharacterManager.h"
#include "characters/GameSceneAI.h"
#include "characters/avatar/CpivCharacter.h"
#include "map/AStar.h"
#include "map/CIsometricMap.h"
#include "map/IntPoint.h"
#include "shopscene/GameScene.h"

// Moves a character across the shop's staggered tile grid, one small step per call of movePlayer.
// A character in PlanPath gets a tile list from AStar, then Walk follows it towards one tile after
// another, and Arrived hands over to the behaviour by copying the next AI state into the current
// one. When the search finds nothing, a table of follow-up states decides how the errand ends.
// Progress is kept in the character itself (move state, path list, current and next tile, speed),
// while the wing bonus and the walking speeds are shared by the whole shop.
bool GameSceneAI::m_isEmptyHangerCall = false;
unsigned GameSceneAI::m_buyRatePerMil = 1000;
unsigned GameSceneAI::m_coordiRate = 0;

namespace {

// The grid is 21 columns by 68 rows: a goal outside it is never planned.
constexpr unsigned kLastColumn = 20, kLastRow = 67;
constexpr float kRunFactor = 1.5f;
constexpr float kRetinaFactor = 0.5f;
constexpr double kSnap = 0.0001;
// Has to stay equal to AIState::ServingDecision.
constexpr unsigned kWaitingClerkState = 49;

// Walking animations by direction: normal, carrying, carrying a bag, running clerk, running clerk carrying.
struct Walk {
    int normal, carrying, bag, running, runningCarrying;
};
// Indexed by the result of getDirection, so both must keep the same numbering. Directions that are
// mirror images share a row: 0 with 1, 4 with 5, 6 with 7.
constexpr Walk kWalks[8] = {
    {2, 32, 137, 37, 62}, {2, 32, 137, 37, 62}, {4, 34, 139, 39, 64}, {0, 30, 135, 35, 60},
    {3, 33, 138, 38, 63}, {3, 33, 138, 38, 63}, {1, 31, 136, 36, 61}, {1, 31, 136, 36, 61},
};
// A mirrored direction plays the negated animation number. Animation 0 could not be mirrored this
// way, as -0 is 0; it belongs to direction 3, which is not mirrored.
constexpr bool kMirrored[8] = {false, true, false, false, false, true, false, true};

// Next states when no path is found: arrive at once and go on as the table says.
namespace NoPath {
// These values must match AIState, though the names differ: 80 is WaitForMannequin there, 100 is
// LookAtMannequin, 77 is CarryToHanger and 79 is PutDownMade. Compare the numbers, not the names,
// when changing either list.
inline constexpr unsigned CarryToHanger = 79, MannequinLook = 80, MannequinWalk = 100, CallClerk = 10,
                          FittingRoom = 110, Leaving = 9, DressToMannequin = 56, GiveUp = 46, Enter = 5,
                          MadeItemsToHanger = 77, SewingIdle = 70;
}

GameScene* scene() {
    return GameScene::sInstance;
}
// Null while no scene exists, so callers check the result.
CIsometricMap* shopMap() {
    GameScene* s = scene();
    return s ? s->getM_isometricManager() : nullptr;
}

// Drops the fraction of the cell position, so walks aim at whole coordinates: 12.7 becomes 12.
// Without a map the result is (0, 0).
engine::Point tilePosition(unsigned x, unsigned y) {
    CIsometricMap* map = shopMap();
    const engine::Point at = map ? map->getCellPosition(int(x), int(y)) : engine::Point{};
    return {float(int(at.x)), float(int(at.y))};
}

// The next tile of the path is its last entry.
void takeNextTile(GCharacter* c, bool keepDirectionOnNone) {
    // The list must not be empty here, because count() - 1 would wrap around. plan and walk both
    // make sure of that before calling.
    auto* next = c->getM_pathList()->at<IntPoint>(c->getM_pathList()->count() - 1);
    if (!next) return;
    const engine::Point at = tilePosition(unsigned(next->x), unsigned(next->y));
    c->setNextPath(at.x, at.y);
    const unsigned direction = GameSceneAI::getDirection(c, unsigned(next->x), unsigned(next->y));
    // During a walk an unknown direction keeps the previous one, so speed and animation carry on.
    // At the start of a walk it is stored as it is, and the speed and animation setters then leave
    // their values alone.
    if (!keepDirectionOnNone || direction != GameSceneAI::kNoDirection) c->setM_direction(direction);
    c->setM_nextTileX(unsigned(next->x));
    c->setM_nextTileY(unsigned(next->y));
    c->getM_pathList()->removeLastObject();
}

// A mannequin the character can no longer reach goes back to the free list.
void giveMannequinBack(GCharacter* c) {
    if (c->getM_usingTargetKind() == TargetKind::Mannequin) {
        if (CIsometricMap* map = shopMap())
            map->returnTarget(int(TargetKind::Mannequin), int(c->getM_usingTarget()), 0);
    }
    // Cleared for every kind of target, so the same mannequin can't be returned a second time
    // through this character.
    c->setM_usingTarget(0);
    c->setM_usingTargetKind(TargetKind::None);
}

// Setting Arrived here takes effect within the same movePlayer call, which then moves the next AI
// state into the current one. A case that redirects the character must therefore set the next
// state before returning.
void handleNoPath(GCharacter* c) {
    switch (c->getM_nextAIState()) {
        case NoPath::CarryToHanger:
        case NoPath::MannequinLook:
        case NoPath::CallClerk: c->setM_state(MoveState::Arrived); break;
        case NoPath::MannequinWalk:
            giveMannequinBack(c);
            c->setM_state(MoveState::Arrived);
            c->setM_nextAIState(NoPath::MannequinLook);
            break;
        case NoPath::FittingRoom:
            c->setM_state(MoveState::Arrived);
            c->setM_nextAIState(NoPath::Leaving);
            break;
        case NoPath::MadeItemsToHanger:
            if (GameScene* s = scene(); s && s->getMakingItem()) {
                engine::Array* making = s->getMakingItem();
                for (std::size_t i = 0; i < making->count(); ++i) {
                    const auto* record = making->at<engine::Dictionary>(i);
                    // Drops the record of the item this clerk was carrying. The loop stops at the
                    // first match, since removal shifts the later entries.
                    if (record && PivUtility::valueForKeyInt("ClerkID", record) == int(c->getM_charIndex())) {
                        making->removeObjectAtIndex(i);
                        break;
                    }
                }
            }
            c->setM_state(MoveState::Arrived);
            c->setM_nextAIState(NoPath::SewingIdle);
            break;
        case NoPath::DressToMannequin:
            giveMannequinBack(c);
            // The display request is given up with the walk, so that later errands take the next one.
            if (c->getM_workList() && !c->getM_workList()->empty()) c->getM_workList()->removeObjectAtIndex(0);
            c->setM_state(MoveState::Arrived);
            c->setM_nextAIState(NoPath::GiveUp);
            break;
        case NoPath::Leaving:
        case NoPath::Enter:
            if (GameScene* s = scene()) s->deletePlayer(int(c->getM_charIndex()));
            break;
        default: break;  // planned again next step
    }
}

void plan(GCharacter* c) {
    engine::Array* path = c->getM_pathList();
    path->removeAllObjects();
    const unsigned tx = c->getM_targetX(), ty = c->getM_targetY();
    // This return and the one for an unwalkable goal leave the state at PlanPath with an empty
    // path, so the goal is tested again on the next step. handleNoPath runs only after an actual
    // search.
    if (tx > kLastColumn || ty > kLastRow) return;
    c->setStartTile();
    c->getM_start()->x = int(c->getM_currTileX());
    c->getM_start()->y = int(c->getM_currTileY());
    c->getM_goal()->x = int(tx);
    c->getM_goal()->y = int(ty);
    CIsometricMap* map = shopMap();
    if (!map || !map->isWalkable(int(tx), int(ty))) return;
    auto finder = engine::make<AStar>();
    finder->init(map, c->getM_start(), c->getM_goal());
    const engine::RefPtr<engine::Array> solved = finder->getSolve();
    // Since the first step is repeated, a usable answer has at least two entries, even for a
    // neighbouring tile.
    if (!solved || solved->count() < 2) {
        handleNoPath(c);
        return;
    }
    // The answer runs from the goal to the first step and repeats the first step at its end.
    for (std::size_t i = 0; i + 1 < solved->count(); ++i) {
        const auto* step = solved->at<IntPoint>(i);
        if (step) path->addObject(IntPoint::create(step->x, step->y));
    }
    takeNextTile(c, false);
    c->setM_state(MoveState::Walk);
    GameSceneAI::setMovingAnimationID(c);
    GameSceneAI::setMovingSpeed(c);
}

void walk(GCharacter* c) {
    const float dx = c->getM_nextPathX() - c->getM_mapPosX();
    const float dy = c->getM_nextPathY() - c->getM_mapPosY();
    // The angle is between 0 and 90 degrees; the signs of dx and dy then place it in the right
    // quadrant.
    const double a = std::atan2(std::fabs(double(dy)), std::fabs(double(dx))) * 180.0 / M_PI;
    double heading;
    if (dy > 0 && dx > 0) {
        heading = a + 90;
    } else if (dy > 0) {
        heading = 270 - a;
    } else if (dx > 0) {
        heading = 90 - a;
    } else {
        heading = a + 270;
    }
    // Headings are whole degrees: 0 lowers y, 90 raises x, 180 raises y and 270 lowers x. With dx
    // = dy = 10 the angle is 45 and the heading 135, which raises both. The remainder is by 361
    // because straight towards lower y gives 90 + 270 = 360, which must stay valid.
    const unsigned h = unsigned(heading) % 361;
    PivMath* math = PivMath::sharedMath();
    c->setM_mapPosX(c->getM_mapPosX() + float(math->getSin(h)) * c->getM_speed());
    c->setM_mapPosY(c->getM_mapPosY() - float(math->getCos(h)) * c->getM_speed());
    CpivCharacter* avatar = c->getM_pivCharacter();
    if (avatar) avatar->setPosition(c->getM_mapPosX(), c->getM_mapPosY());
    if (GameScene* s = scene(); s && avatar) s->reorderObjectByMove(avatar);

    float ex = std::fabs(c->getM_mapPosX() - c->getM_nextPathX());
    float ey = std::fabs(c->getM_mapPosY() - c->getM_nextPathY());
    if (ex < kSnap) ex = 0;
    if (ey < kSnap) ey = 0;
    if (!GameSceneAI::isReachedNextTile(c, ex, ey)) return;
    // Snapping to the exact tile position keeps the rounding of the heading from adding up over a
    // long path.
    c->setM_mapPosX(c->getM_nextPathX());
    c->setM_mapPosY(c->getM_nextPathY());
    if (avatar) avatar->setPosition(c->getM_mapPosX(), c->getM_mapPosY());
    if (!c->getM_pathList()->empty()) {
        // The current tile changes only on arrival, and must do so before takeNextTile, which
        // measures the new direction from it.
        c->setM_currTileX(c->getM_nextTileX());
        c->setM_currTileY(c->getM_nextTileY());
        takeNextTile(c, true);
        GameSceneAI::setMovingAnimationID(c);
        GameSceneAI::setMovingSpeed(c);
    } else {
        c->setM_state(MoveState::Arrived);
        // The goal is the one stored by plan, so a target changed during the walk doesn't affect
        // the tile recorded here.
        c->setM_currTileX(unsigned(c->getM_goal()->x));
        c->setM_currTileY(unsigned(c->getM_goal()->y));
    }
}

}  // namespace

void GameSceneAI::initVariable() {
    m_buyRatePerMil = 1000;
    const PivGameData* data = PivGameData::sharedData();
    // A creation time of 30 gives 200 per mille, or one customer in five; from 150 upwards the
    // value reaches 1000 or more.
    m_coordiRate = data ? unsigned(data->getM_createClientTime() / 0.15) : 0;
}

void GameSceneAI::processAfterReachedGoalWithCharacter(GCharacter* c) {
    c->setM_state(MoveState::Wait);
    // The next AI state is not reset, so another arrival enters the same state again unless the
    // behaviour has set a new one.
    c->setM_AIState(c->getM_nextAIState());
}

// Odd rows sit half a tile further right, so the diagonal neighbours depend on the row's parity,
// and the tile straight above or below is two rows away. From (5, 4), direction 4 leads to (5, 3);
// from (5, 5) it leads to (6, 4). Signed values keep column 0 minus 1 from wrapping. The
// character's own tile gives kNoDirection.
unsigned GameSceneAI::getDirection(GCharacter* c, unsigned x, unsigned y) {
    const int cx = int(c->getM_currTileX()), cy = int(c->getM_currTileY());
    const int nx = int(x), ny = int(y);
    const bool odd = cy % 2 != 0;
    if (nx == cx + 1 && ny == cy) return 0;
    if (nx == cx - 1 && ny == cy) return 1;
    if (nx == cx && ny == cy - 2) return 2;
    if (nx == cx && ny == cy + 2) return 3;
    if (nx == (odd ? cx + 1 : cx) && ny == cy - 1) return 4;
    if (nx == (odd ? cx : cx - 1) && ny == cy - 1) return 5;
    if (nx == (odd ? cx + 1 : cx) && ny == cy + 1) return 6;
    if (nx == (odd ? cx : cx - 1) && ny == cy + 1) return 7;
    return kNoDirection;
}

bool GameSceneAI::isClerkAndRun(GCharacter* c) {
    const PivGameData* data = PivGameData::sharedData();
    return data && data->getM_remainWing() > 0 && c->getM_peopleType() == PeopleType::Staff;
}

void GameSceneAI::setMovingSpeed(GCharacter* c) {
    const unsigned direction = c->getM_direction();
    if (direction == kNoDirection) return;
    GameScene* s = scene();
    const GCharacterManager* pool = s ? s->getM_charManager() : nullptr;
    const float vertical = pool ? pool->getVerticalSpeed() : GCharacterManager::kVerticalSpeed;
    const float other = pool ? pool->getOtherSpeed() : GCharacterManager::kOtherSpeed;
    // Directions 2 and 3 are the straight moves across two rows. With the default speeds a running
    // clerk moves 2.8 * 1.5 = 4.2 vertically and 3.7 * 1.5 = 5.55 otherwise, and half of that on a
    // retina display.
    float speed = direction == 2 || direction == 3 ? vertical : other;
    if (isClerkAndRun(c)) speed *= kRunFactor;
    if (PivUtility::isRetinaDisplay()) speed *= kRetinaFactor;
    c->setM_speed(speed);
}

void GameSceneAI::setMovingAnimationID(GCharacter* c) {
    const unsigned direction = c->getM_direction();
    CpivCharacter* avatar = c->getM_pivCharacter();
    if (direction >= 8 || !avatar) return;
    const Walk& walk = kWalks[direction];
    int animation;
    if (isClerkAndRun(c)) {
        // A running clerk has no separate bag animation, so the shopping bag matters only at
        // normal pace.
        animation = c->getM_isLift() ? walk.runningCarrying : walk.running;
    } else if (c->getM_isLift()) {
        animation = c->getM_isShoppingBag() ? walk.bag : walk.carrying;
    } else {
        animation = walk.normal;
    }
    avatar->setAnimationById(kMirrored[direction] ? -animation : animation);
}

bool GameSceneAI::isReachedNextTile(GCharacter* c, float dx, float dy) {
    // The distances are those left after the step, and both must be within one step's length.
    // Otherwise the manager decides whether the character has gone past the tile.
    if (dx <= c->getM_speed() && dy <= c->getM_speed()) return true;
    GameScene* s = scene();
    GCharacterManager* pool = s ? s->getM_charManager() : nullptr;
    return pool && pool->isOverMoved(c, dx, dy);
}

int GameSceneAI::countWaitingClerk() {
    GameScene* s = scene();
    if (!s || !s->getM_staffList() || !s->getM_charManager()) return 0;
    int waiting = 0;
    for (std::size_t i = 0; i < s->getM_staffList()->count(); ++i) {
        const auto* record = s->getM_staffList()->at<engine::Dictionary>(i);
        if (!record) continue;
        const int index = PivUtility::valueForKeyInt("ID", record);
        GCharacter* clerk = index < 0 ? nullptr : s->getM_charManager()->characterAt(unsigned(index));
        if (!clerk) continue;
        engine::log(">> GameSceneAI::countWaitingClerk() -> AIState = %d", int(clerk->getM_AIState()));
        if (clerk->getM_AIState() == kWaitingClerkState) ++waiting;
    }
    return waiting;
}

void GameSceneAI::movePlayer(GCharacter* c) {
    if (!c) return;
    switch (c->getM_state()) {
        case MoveState::Wait:
            // The end time stays after a wait, so a later pass through here with it ends at once.
            if (c->getM_delayTime() > 0 && PivUtility::getCurrentTime() >= c->getM_delayTime()) {
                c->setM_state(MoveState::Arrived);
            }
            break;
        case MoveState::PlanPath: plan(c); break;
        case MoveState::Walk: walk(c); break;
        default: break;
    }
    // Tested after the switch, so a walk, wait or failed search that ends in this call reaches the
    // behaviour without losing a step.
    if (c->getM_state() == MoveState::Arrived) processAfterReachedGoalWithCharacter(c);
}
