#include "shopscene/CPannelPopupReward.h"

#include "shopscene/GameScene.h"

void CPannelPopupReward::initWithScene(GameScene* scene) {
    m_scene = scene;
}

void CPannelPopupReward::BackToGamePlay() {
    engine::RefPtr<CPannelPopupReward> self(this);
    if (getParent()) removeFromParentAndCleanup(true);
}

void GameScene::onStartPopupReward() {
    auto panel = engine::make<CPannelPopupReward>();
    m_isPopupReward = panel;
    addPanel(panel.get(), ShopChild::PopupReward);
    panel->initWithScene(this);
}

CPannelPopupReward* GameScene::getM_isPopupReward() {
    // A panel that has gone back to play is no longer the scene's, whoever still holds it.
    auto* panel = dynamic_cast<CPannelPopupReward*>(m_isPopupReward.get());
    if (panel && panel->getParent() != this) {
        m_isPopupReward = nullptr;
        return nullptr;
    }
    return panel;
}
