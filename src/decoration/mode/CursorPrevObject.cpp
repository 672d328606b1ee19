// The preview of the last bought item and its touch, which picks the item again.
#include "decoration/mode/CursorPrevObject.h"

#include <algorithm>

#include "app/PivUtility.h"
#include "decoration/catalogue/CPannelDP.h"
#include "decoration/list/GameSceneDecoList.h"
#include "decoration/mode/GameSceneDeco.h"
#include "map/CFurnitureData.h"
#include "map/CIsometricMap.h"
#include "shopscene/GameScene.h"
#include "ui/Layering.h"

namespace {

constexpr float kPreviewScale = 2;
constexpr engine::Point kPreviewAt{25, 80};
// "Kembali" stands at the window's lower left corner, 20 points high; the preview keeps this much room above it,
// since the piece's picture is drawn down to its foot and would seem to stand on the button.
constexpr float kBackButtonTop = 20, kGapOverBack = 4;
// Points, in the preview's own size, between the preview's top and the foot of the arrow that points down at it.
constexpr float kArrowGap = 1;

}  // namespace

CursorPrevObject::~CursorPrevObject() {
    if (m_spArrow) m_spArrow->removeFromParentAndCleanup(true);
    if (m_spObject && m_spObject->getParent()) m_spObject->removeFromParentAndCleanup(true);
}

bool CursorPrevObject::init(engine::Texture2D* texture, unsigned objectNum, unsigned tileSize, unsigned placeKind) {
    m_pGameScene = PivUtility::getGameScenePtr();
    m_spObject = texture ? engine::Sprite::createWithTexture(texture) : engine::Sprite::create();
    m_spObject->setScale(kPreviewScale);
    m_nObjectNum = objectNum;
    m_nTileSize = tileSize;
    m_nPlaceKind = placeKind;
    return true;
}

void CursorPrevObject::showCursorPrevObject() {
    initSprite();
    if (m_pGameScene && !m_spObject->getParent()) m_pGameScene->addChild(m_spObject.get(), ZOrder::Top);
    m_isShown = true;
}

void CursorPrevObject::initSprite() {
    const engine::Size size = m_spObject->getContentSize();
    if (!m_spArrow) {
        m_spArrow = PivUtility::initSprite("relocate_arrow", "Image_UI_ShopDeco/phone/");
        if (m_spArrow) {
            // The arrow stands over the piece and points down at it: over the picture's top right it would hide
            // the piece it offers.
            const float arrowHalf = m_spArrow->getContentSize().height / 2;
            m_spArrow->setPosition({size.width / 2, size.height + kArrowGap + arrowHalf});
            m_spObject->addChild(m_spArrow.get());
        }
    }
    // Twice the size of its list picture, the preview would stand half off the window's left edge where its place
    // puts it, and on "Kembali" below it: it goes right and up by as much as it takes to lie whole on the screen,
    // clear of the button.
    const float halfWidth = size.width * m_spObject->getScaleX() / 2;
    const float halfHeight = size.height * m_spObject->getScaleY() / 2;
    m_spObject->setPosition(
        {std::max(kPreviewAt.x, halfWidth), std::max(kPreviewAt.y, kBackButtonTop + kGapOverBack + halfHeight)});
}

bool CursorPrevObject::touchBeganCursorPrev(engine::Point point) {
    // A preview that is not on screen cannot be touched: it would hand out another copy of the item.
    if (!m_isShown || !m_spObject->getParent()) return false;
    if (!PivUtility::getRect(m_spObject.get()).contains(point)) return false;
    GameScene* scene = m_pGameScene;
    GameSceneDeco* deco = scene ? scene->getM_gameDeco() : nullptr;
    GameSceneDecoListSub* sub = scene ? scene->getM_gameDecoListSub() : nullptr;
    if (!deco) return false;
    const int listKind = CFurnitureData::getListKind(int(m_nObjectNum));
    bool limited = false;
    if (sub) {
        if (listKind == CatalogueKind::SewingMachine)
            limited = sub->isLimitOverSewingMachine();
        else if (listKind == CatalogueKind::Hanger)
            limited = sub->isLimitOverHanger();
        else if (listKind == CatalogueKind::DressingRoom)
            limited = sub->isLimitOverDressRoom();
        else if (listKind == CatalogueKind::Mannequin && m_nPlaceKind == PlaceClass::Mannequin)
            limited = sub->isLimitOverMannequin();
    }
    if (limited) return false;
    if (deco->getM_dragItem()) return false;
    engine::RefPtr<GameSceneDeco> keep(deco);
    if (listKind == CatalogueKind::Mannequin && m_nPlaceKind == PlaceClass::Mannequin &&
        scene->getM_isometricManager()) {
        const engine::Point window = scene->getM_isometricManager()->getMannequinBottomPosition();
        if (window.x != 0 && window.y != 0) {
            deco->setNewItem(m_nObjectNum, m_nTileSize, m_nPlaceKind);
            deco->setM_isPlaceable(true);
            deco->generateObject({0, 0}, int(window.x), int(window.y), true);
            return true;
        }
    }
    deco->generateDragItem(m_spObject.get());
    deco->setNewItem(m_nObjectNum, m_nTileSize, m_nPlaceKind);
    deco->setM_isPlaceable(true);
    return true;
}
