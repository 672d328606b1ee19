// The level-up panel's operations that are still to come; each logs its name once and does
// nothing.
#include "app/NotBuilt.h"
#include "rewards/CPannelLevelUp.h"

void CPannelLevelUp::init(GameScene*) {
    NOT_BUILT();
}
void CPannelLevelUp::showLevelUp(int) {
    NOT_BUILT();
}
