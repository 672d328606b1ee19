// The reward, currency and option panels' operations that are still to come; each logs its name once and does
// nothing.
#include "app/NotBuilt.h"
#include "rewards/CPannelLevelUp.h"
#include "rewards/CmainProccess.h"

void CPannelLevelUp::init(GameScene*) {
    NOT_BUILT();
}
void CPannelLevelUp::showLevelUp(int) {
    NOT_BUILT();
}

void CmainProccess::UpdateDPGameExp() {
    NOT_BUILT();
}

void CmainProccess::initWithScene(GameScene*) {
    NOT_BUILT();
}

