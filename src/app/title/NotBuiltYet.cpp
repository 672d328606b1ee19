// The title scene's operations that are still to come; each logs its name once and does nothing.
#include "app/NotBuilt.h"
#include "app/title/MenuScene.h"

void MenuScene::showUiforRSP(int) {
    NOT_BUILT();
}
