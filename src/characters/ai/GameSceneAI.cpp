// The behaviour's shared values, the arrival hand-over and what a character does when its goal has no path.
#include "characters/ai/GameSceneAI.h"

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "characters/GCharacter.h"
#include "characters/ai/AIState.h"
#include "characters/ai/Handovers.h"
#include "characters/ai/SceneShopFloor.h"
#include "characters/ai/ShopFloor.h"
#include "engine/Log.h"
#include "map/CIsometricMap.h"
#include "map/FurnitureKind.h"
#include "shopscene/GameScene.h"

bool GameSceneAI::m_isEmptyHangerCall = false;
int GameSceneAI::m_buyRatePerMil = 1000;
unsigned GameSceneAI::m_coordiRate = 0;

void GameSceneAI::initVariable() {
    m_buyRatePerMil = 1000;
    m_coordiRate = unsigned(PivGameData::sharedData()->getM_createClientTime() / 0.15);
}

void GameSceneAI::processAI(GCharacter* character) {
    GameScene* scene = GameScene::sInstance;
    if (!character || !scene || !scene->getM_isometricManager()) return;
    SceneShopFloor floor(*scene);
    processAI(*character, floor);
}

void GameSceneAI::processAfterReachedGoalWithCharacter(GCharacter* character) {
    character->setM_state(MoveState::Wait);
    character->setM_AIState(character->getM_nextAIState());
}

void GameSceneAI::handleNoPath(GCharacter& character, ShopFloor& floor) {
    using namespace AIState;
    auto giveMannequinBack = [&] {
        if (character.getM_usingTargetKind() == TargetKind::Mannequin)
            floor.map().returnTarget(ItemType::Mannequin, int(character.getM_usingTarget()), 0);
        character.setM_usingTarget(0);
        character.setM_usingTargetKind(TargetKind::None);
    };
    switch (character.getM_nextAIState()) {
        case PutDownMade:
        case WaitForMannequin:
        case CallClerk: character.setM_state(MoveState::Arrived); break;
        case LookAtMannequin:
            // The mannequin it cannot reach goes back to the free list before the customer waits for another.
            giveMannequinBack();
            ai::switchTo(character, WaitForMannequin);
            break;
        case EnterFittingRoom:
            // The piece it was going to try on goes back to the stock; the room comes back when it is removed.
            ai::putPieceBackInStock(character, floor);
            ai::switchTo(character, Leave);
            break;
        case CarryToHanger: {
            auto& making = floor.makingItems();
            for (std::size_t i = 0; i < making.count(); ++i) {
                auto* record = ai::recordAt(making, i);
                if (record && unsigned(ai::intOf(*record, "ClerkID")) == character.getM_charIndex()) {
                    making.removeObjectAtIndex(i);
                    break;
                }
            }
            ai::switchTo(character, MachineIdle);
            break;
        }
        case DressMannequin:
            // The clerk hangs the piece back; the request it could not finish is dropped from its jobs.
            giveMannequinBack();
            if (!character.getM_workList()->empty()) character.getM_workList()->removeObjectAtIndex(0);
            ai::switchTo(character, FindHangerForPiece);
            break;
        case Leave:
        case ToEntrance: floor.deletePlayer(character.getM_charIndex()); break;
        default: break;  // planning is tried again at the next step
    }
}

unsigned GameSceneAI::countWaitingClerk() {
    GameScene* scene = GameScene::sInstance;
    if (!scene) return 0;
    SceneShopFloor floor(*scene);
    return floor.waitingClerkCount();
}
