// The shop's side of the mannequin panel: a tap on a mannequin opens it on that mannequin, and the pieces of the
// outfit being edited get their cloth pictures for the pose the outfit gives the body.
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "map/CFurnitureMng.h"
#include "map/CIsometricMap.h"
#include "map/CMannequin.h"
#include "production/ClicenseData.h"
#include "quests/CPannelTutorial.h"
#include "shopfloor/mannequin/CPannelMannequin.h"
#include "shopscene/GameScene.h"
#include "shopscene/GameSceneTouch.h"
#include "shopscene/hud/GameSceneUI.h"

namespace {

constexpr unsigned kMannequinTutorialStep = 7;

// The cloth picture of a piece: chest pieces by the top pose, hip pieces by the bottom pose.
int clothPose(int subtype) {
    const auto& pose = CPannelMannequin::m_POSE;
    if (subtype == 2) return pose[3] >= 0 && pose[3] <= 2 ? 2 + 2 * pose[3] : 0;
    if (subtype == 1) return pose[2] >= 0 && pose[2] <= 2 ? 1 + 2 * pose[2] : 0;
    return 0;
}

}  // namespace

bool GameSceneTouch::tapMannequin() {
    PivSoundManager::sharedData()->PlaySoundEffec(PivSoundManager::kClick);
    engine::log("input 1 ");
    if (m_scene->getM_isTutorialMode()) {
        CPannelTutorial* tutorial = m_scene->getM_isPannelTutorial();
        if (m_scene->getM_isCurrTutorialStep() != kMannequinTutorialStep || !tutorial ||
            !tutorial->takeMannequinPermission())
            return true;
    }
    engine::log("input 2");
    if (GameSceneUI* hud = m_scene->getGameUI()) {
        hud->removeTargetTouchDelegate();
        engine::log("input 3 ");
        hud->removeMainMenuTouchDelegate();
    }
    engine::log("input 4 ");
    m_scene->onstartMannequin();
    engine::log("input 5 ");
    SetSelectedMannequin();
    engine::log("input 6 ");
    return true;
}

void GameSceneTouch::SetSelectedMannequin() {
    CIsometricMap* map = m_scene->getM_isometricManager();
    CMannequin* mannequin = map ? map->getMannequin(unsigned(SelectedMannequin())) : nullptr;
    CPannelMannequin* panel = m_scene->getPannelMannequin();
    if (!mannequin || !panel) return;
    auto settings = engine::Array::create();
    if (engine::Array* own = mannequin->getM_userSetting()) settings->addObjectsFromArray(*own);
    engine::RefPtr<engine::Array> offers = m_scene->getCanDPwithMannequin(mannequin);
    for (const auto& entry : *offers)
        if (auto* record = dynamic_cast<engine::Dictionary*>(entry.get()))
            map->loadClothWithLicense(PivUtility::valueForKeyInt("LicenseNum", record));
    engine::log("input SetSelectedMannequin 1 ");
    panel->setVariableWithID(SelectedMannequin(), settings.get(), offers.get(), mannequin->getM_sex(),
                             m_scene->getM_isGameLicenses());
    engine::log("input SetSelectedMannequin 2 ");
    m_scene->addMannequinBitmap();
    engine::log("input SetSelectedMannequin 3 ");
    panel->indicateMannequinState();
    engine::log("input SetSelectedMannequin 4 ");
    map->setM_isFurnitureSelected(false);
    engine::log("input SetSelectedMannequin 5 ");
}

void GameScene::addMannequinBitmap() {
    engine::Array* choice = CPannelMannequin::m_userSetting.get();
    if (!choice) return;
    CPannelMannequin::setMannequinPose();
    if (choice->empty() && m_gameUI) m_gameUI->setM_isMannequinNoticeRequest(true);
    CFurnitureMng* furniture = CFurnitureMng::sharedMng();
    if (!furniture) return;
    for (const auto& entry : *choice) {
        auto* item = dynamic_cast<engine::Dictionary*>(entry.get());
        if (!item) continue;
        const int licence = PivUtility::valueForKeyInt("LicenseNum", item);
        if (engine::Texture2D* picture =
                furniture->getManequinClothBitmap(licence, clothPose(ClicenseData::getSubtypeByLicense(licence))))
            item->setObject(engine::RefPtr<engine::Object>(picture), "MQitemBitmap");
    }
}

bool GameScene::isMannequinSettingEmpty() {
    // Only an outfit that the panel has saved counts: before the panel was ever opened there is nothing to hint at.
    const engine::Array* choice = CPannelMannequin::m_userSetting.get();
    return choice && choice->empty();
}
