// The logo scene still to come.
#include "app/NotBuilt.h"
#include "app/logo/GameLogoScene.h"

engine::RefPtr<engine::Scene> GameLogoScene::scene() {
    NOT_BUILT();
    return nullptr;
}
