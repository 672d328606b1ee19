// The characters' operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "characters/CStateBalloon.h"
#include "characters/CpivCharacter.h"
#include "characters/GCharacter.h"
#include "characters/GCharacterManager.h"
#include "characters/GameSceneAI.h"

int CpivCharacter::getAnimationID() {
    NOT_BUILT();
    return 0;
}

void CpivCharacter::setAnimation(int, int) {
    NOT_BUILT();
}
void CpivCharacter::setCoord(float, float) {
    NOT_BUILT();
}


