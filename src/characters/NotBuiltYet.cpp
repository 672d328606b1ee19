// The characters' operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "characters/GameSceneAI.h"

void GameSceneAI::processAI(GCharacter* character) {
    NOT_BUILT();
}
