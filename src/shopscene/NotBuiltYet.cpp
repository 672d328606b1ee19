// The shop scene's operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "shopscene/GameSceneTouch.h"

bool GameSceneTouch::tapCoordinationCustomer(GCharacter&) {
    NOT_BUILT();
    return false;
}
