#include "rewards/boxes/CPannelMBox.h"

#include "app/PivGameData.h"
#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "map/CIsometricMap.h"
#include "net/PivSendData.h"
#include "shopscene/GameScene.h"
#include "shopscene/GameSceneTouch.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"

namespace {
constexpr int kGiftBoxZ = 4;
}  // namespace

CPannelMBox* GameScene::getM_pannelMBox() {
    if (!m_pannelMBox) {
        auto box = engine::make<CPannelMBox>();
        box->init(this);
        m_pannelMBox = box;
    }
    return dynamic_cast<CPannelMBox*>(m_pannelMBox.get());
}

void GameScene::hideGiftBox() {
    if (CPannelMBox* box = getM_pannelMBox()) box->hideBoxUI();
}

bool GameSceneTouch::tapGiftBox(engine::Point point) {
    CPannelMBox* box = m_scene ? m_scene->getM_pannelMBox() : nullptr;
    return box && box->tapWithLocation(point);
}

bool CPannelMBox::init(GameScene* scene) {
    m_scene = scene;
    m_winSize = engine::Director::shared().getWinSize();
    m_tileX = m_tileY = 0;
    return true;
}

void CPannelMBox::generateSprites() {
    if (!m_scene || m_scene->getM_isVisiting() || m_isOpened) return;
    // A box still held from before a friend's visit was hidden by the visit's loading screen and stands where the
    // old map was: it is built again on the map of now.
    removeSpriteFromScene();
    m_giftBox = PivUtility::initPivSprite("Image_UI/phone/giftbox");
    if (!m_giftBox) return;
    m_giftBox->setAnchorPoint({0, 0});
    m_tileX = kTileX;
    m_tileY = kTileY;
    if (CIsometricMap* map = m_scene->getM_isometricManager()) {
        if (engine::Array* tiles = map->getM_arrayTiles()) {
            for (const auto& entry : *tiles) {
                auto* tile = dynamic_cast<PivSpriteMap*>(entry.get());
                if (tile && int(tile->getM_tileX()) == m_tileX && int(tile->getM_tileY()) == m_tileY) {
                    m_giftBox->setPosition(tile->getPosition());
                    break;
                }
            }
        }
    }
    if (engine::Node* layer = m_scene->getLayerMap()) layer->addChild(m_giftBox.get(), kGiftBoxZ);
}

void CPannelMBox::showBoxUI() {
    if (!m_giftBox) return;
    m_giftBox->setVisible(!(m_scene && m_scene->getM_isVisiting()));
}

void CPannelMBox::hideBoxUI() {
    if (m_giftBox) m_giftBox->setVisible(false);
}

void CPannelMBox::removeSpriteFromScene() {
    if (m_giftBox) m_giftBox->removeFromParentAndCleanup(true);
    m_giftBox = nullptr;
}

bool CPannelMBox::tapWithLocation(engine::Point point) {
    // A hidden box (decoration mode, a friend's shop) takes nothing.
    if (!m_giftBox || !m_giftBox->isVisible() || !m_scene) return false;
    if (!PivUtility::getRectInMap(m_giftBox.get()).contains(point)) return false;
    // Nothing is given in the tutorial or in a friend's shop, but the box still keeps the tap from what lies under
    // it.
    if (m_scene->getM_isTutorialMode() || m_scene->getM_isVisiting()) return true;
    engine::RefPtr<CPannelMBox> self(this);
    if (GameSceneUI* hud = m_scene->getGameUI(); hud && hud->getM_isFriendListOpened()) hud->BackToFriendList();
    removeSpriteFromScene();
    m_isOpened = true;
    // The limit is the fixed 20 here, not the limit the sign-in reported.
    if (PivGameData::sharedData()->getM_goldKey() < kKeyLimit)
        PivSendData::callSaveGoldKey();
    else
        PopupManager::sharedManager()->pushPopupOneButton(OneButton::KeysFull);
    return true;
}
