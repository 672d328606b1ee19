// The popularity point: which decorations customers can reach, their points, the warning signs over the others,
// and the gauge of decoration mode.
#include "decoration/popularity/DecoPopPoint.h"

#include <algorithm>
#include <string>

#include "app/PivGameData.h"
#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "decoration/popularity/DecoPop.h"
#include "decoration/popularity/DecoPopPointUI.h"
#include "map/AStar.h"
#include "map/CFurnitureData.h"
#include "map/CFurnitureMng.h"
#include "map/CIsometricMap.h"
#include "map/Furniture.h"
#include "map/FurnitureKind.h"
#include "map/IntPoint.h"
#include "shopscene/GameScene.h"
#include "shopscene/effects/EffectManager.h"

namespace {

constexpr int kGaugeZOrder = 2;
constexpr int kGaugeTag = 103;
constexpr int kSignZOrder = 0;
constexpr float kBubbleTouchMinimum = 10;

// The shop scene's map, as the popularity point reads it.
class MapDecoFloor : public DecoFloor {
public:
    // Null without a map: getAllDecoFurnitures turns that into an empty list,
    // removeSignToNotAccessableFurniture returns at once.
    engine::RefPtr<engine::Array> decorations() override {
        CIsometricMap* map = mapOf();
        return map ? map->searchAllShopDecoFurniture() : nullptr;
    }
    bool isShopFloor(int column, int row) override {
        CIsometricMap* map = mapOf();
        return map && map->isRealShopTile(column, row);
    }
    int stackLength(int column, int row) override {
        CIsometricMap* map = mapOf();
        return map ? map->getLengthFurnitureArray(column, row) : 0;
    }
    // The map knows only the object id at a layer; the furniture manager turns that id into the
    // piece, so both must exist.
    Furniture* stackObject(int column, int row, int layer) override {
        CIsometricMap* map = mapOf();
        CFurnitureMng* furniture = CFurnitureMng::sharedMng();
        return (map && furniture) ? furniture->getFurniture(map->getFurnitureObjectID(column, row, layer)) : nullptr;
    }
    bool isReachable(int fromColumn, int fromRow, int toColumn, int toRow) override {
        CIsometricMap* map = mapOf();
        return map && map->checkAccessableTile(fromColumn, fromRow, toColumn, toRow);
    }
    engine::Point doorFront() override {
        CIsometricMap* map = mapOf();
        engine::RefPtr<IntPoint> front =
            map ? map->getItemPosition(ItemType::Door, static_cast<engine::Object*>(nullptr)) : nullptr;
        return front ? engine::Point{float(front->x), float(front->y)} : engine::Point{};
    }
    // AStar keeps its walkability grid and found paths until it is reset, so a search after a
    // layout change would otherwise still run on the old grid. Its reset is static and happens
    // even without a map; the map's own tile record is cleared beside it.
    void forgetPaths() override {
        AStar::resetMapInfo();
        if (CIsometricMap* map = mapOf()) map->initAccessableTile();
    }
    bool isFurnitureMoved() override {
        CIsometricMap* map = mapOf();
        return map && map->isFurnitureMoved();
    }
    engine::Point screenPosition(engine::Node* sprite) override {
        CIsometricMap* map = mapOf();
        return map ? map->GetRealPositionWithMapObject(sprite) : engine::Point{};
    }
    // Compares the piece itself, not just its id: when the manager now holds another object under
    // the same id, the cached one counts as removed. Without a manager every piece does. The id is
    // read from the piece, so it must still be alive; the cached array's references see to that.
    bool isRemoved(Furniture* piece) override {
        CFurnitureMng* furniture = CFurnitureMng::sharedMng();
        return !furniture || furniture->getFurniture(piece->getM_objectID()) != piece;
    }

private:
    // Looked up anew on each call, so no map pointer is kept here past the life of its scene.
    static CIsometricMap* mapOf() {
        GameScene* scene = PivUtility::getGameScene();
        return scene ? scene->getM_isometricManager() : nullptr;
    }
};

// Null for an empty entry or an object of another class, so callers test the result.
Furniture* furnitureOf(const engine::RefPtr<engine::Object>& item) {
    return dynamic_cast<Furniture*>(item.get());
}

}  // namespace

DecoPopPoint::DecoPopPoint() = default;

DecoPopPoint::~DecoPopPoint() {
    removeAllDecoFurnitures();
}

// The owner is kept as a plain pointer and may be null: the maximum then falls away and the gauge
// methods do nothing.
bool DecoPopPoint::init(DecoPop* owner) {
    m_pDecoPop = owner;
    return true;
}

// Leaves the cached decorations as they are; those read through the previous view stay until
// forgetDecorations. Setting null brings the default map view back on the next use.
void DecoPopPoint::setFloor(std::unique_ptr<DecoFloor> floor) {
    m_floor = std::move(floor);
}

// The piece's own flag is tested first; the floor is asked only about pieces that are not flagged.
bool DecoPopPoint::isGone(Furniture* piece) {
    return piece->m_isDeleted || floor().isRemoved(piece);
}

DecoFloor& DecoPopPoint::floor() {
    if (!m_floor) m_floor = std::make_unique<MapDecoFloor>();
    return *m_floor;
}

// A null list is replaced by an empty one, so callers can loop without a test. The empty one is
// cached too: the map is not asked again before removeAllDecoFurnitures. The pointer belongs to
// the cache and must not be kept beyond that call.
engine::Array* DecoPopPoint::getAllDecoFurnitures() {
    if (!m_arrAllDecoFurniture) {
        m_arrAllDecoFurniture = floor().decorations();
        if (!m_arrAllDecoFurniture) m_arrAllDecoFurniture = engine::Array::create();
    }
    return m_arrAllDecoFurniture.get();
}

void DecoPopPoint::removeAllDecoFurnitures() {
    m_arrAllDecoFurniture.reset();
}

// A piece on (4, 2) gives (3, 1), (4, 1), (3, 3) and (4, 3); on the odd row, (4, 3) gives (4, 2),
// (5, 2), (4, 4) and (5, 4). The cells may lie outside the shop, which isAccessibleTile sorts out.
// No piece gives an empty array.
engine::RefPtr<engine::Array> DecoPopPoint::getArroundPoints(Furniture* furniture) {
    auto points = engine::Array::create();
    if (!furniture) return points;
    const int x = furniture->getM_tileX();
    const int y = furniture->getM_tileY();
    // Odd rows lie half a tile further right, so their diagonal neighbours are one column further right.
    const int shift = (y % 2 != 0) ? 1 : 0;
    points->addObject(IntPoint::create(x - 1 + shift, y - 1));
    points->addObject(IntPoint::create(x + shift, y - 1));
    points->addObject(IntPoint::create(x - 1 + shift, y + 1));
    points->addObject(IntPoint::create(x + shift, y + 1));
    return points;
}

// The stack must hold exactly one object: a rug with a chair on it has length 2 and blocks the
// tile. An empty tile is false here too and is let through by isAccessibleTile.
bool DecoPopPoint::isAlwaysAccessibleFurniture(IntPoint* tile) {
    if (!tile || floor().stackLength(tile->x, tile->y) != 1) return false;
    Furniture* only = floor().stackObject(tile->x, tile->y, 0);
    if (!only) return false;
    return only->getKind() == FurnitureKind::Window || only->getKind() == FurnitureKind::Door ||
           CFurnitureData::isRug(only->getType());
}

bool DecoPopPoint::isAccessibleTile(IntPoint* tile) {
    if (!tile || !floor().isShopFloor(tile->x, tile->y)) return false;
    return floor().stackLength(tile->x, tile->y) == 0 || isAlwaysAccessibleFurniture(tile);
}

// The results live in the pieces' m_isAccessible; m_isAccessibleFlagSet only says that the pass is
// done. Pieces added or moved later are not looked at until resetFurnitureAccessibleFlag.
void DecoPopPoint::setFurnitureAccessibleFlag() {
    if (m_isAccessibleFlagSet) return;
    engine::Array* decorations = getAllDecoFurnitures();
    const engine::Point start = floor().doorFront();
    if (start.x < 0 || start.y < 0) return;  // tried again on the next call
    for (const auto& item : *decorations) {
        if (!item) break;
        Furniture* piece = furnitureOf(item);
        // Skipped pieces keep whatever m_isAccessible they had, so the methods that read the flag
        // repeat these tests first.
        if (!piece || isGone(piece) || !floor().isShopFloor(piece->getM_tileX(), piece->getM_tileY())) continue;
        // A window counts without any path to it.
        if (piece->getKind() == FurnitureKind::Window) {
            piece->m_isAccessible = 1;
            continue;
        }
        // Cleared first because the piece may still carry a 1 from an earlier layout.
        piece->m_isAccessible = 0;
        const auto neighbours = getArroundPoints(piece);
        for (const auto& point : *neighbours) {
            auto* neighbour = static_cast<IntPoint*>(point.get());
            // The tile test comes first, so a path is searched only to tiles that can be stood on.
            // One reachable neighbour is enough and ends the search for this piece.
            if (isAccessibleTile(neighbour) &&
                floor().isReachable(int(start.x), int(start.y), neighbour->x, neighbour->y)) {
                piece->m_isAccessible = 1;
                break;
            }
        }
    }
    m_isAccessibleFlagSet = true;
}

engine::RefPtr<engine::Array> DecoPopPoint::accessibleDecoObjectNums() {
    setFurnitureAccessibleFlag();
    auto numbers = engine::Array::create();
    for (const auto& item : *getAllDecoFurnitures()) {
        Furniture* piece = furnitureOf(item);
        if (piece && !isGone(piece) && floor().isShopFloor(piece->getM_tileX(), piece->getM_tileY()) &&
            piece->m_isAccessible)
            numbers->addObject(engine::String::create(std::to_string(piece->getType())));
    }
    return numbers;
}

// Two pieces of the same type add their points twice. Points of 40, 50 and 40 make 130, stored as
// 100 under a maximum of 100. Without an owner the sum is its own maximum and stays uncapped.
void DecoPopPoint::setPopPointWithShopDeco() {
    int sum = 0;
    const auto numbers = accessibleDecoObjectNums();
    for (const auto& item : *numbers) {
        auto* number = dynamic_cast<engine::String*>(item.get());
        if (!number) break;
        sum += CFurnitureData::getDecoPopPoint(number->intValue());
    }
    const int maximum = m_pDecoPop ? m_pDecoPop->getPopPointMax() : sum;
    m_decoPoint = std::min(sum, maximum);
}

// Uses the stored m_decoPoint, so setPopPointWithShopDeco must have run since the last change. The
// cap is applied again because clothes come on top: with a maximum of 100, 70 and 20 give 90, but
// 95 and 20 give 100.
int DecoPopPoint::getMaxPopularPoint() {
    const int sum = m_decoPoint + m_ClerkClothPopularPoint;
    const int maximum = m_pDecoPop ? m_pDecoPop->getPopPointMax() : sum;
    return std::min(sum, maximum);
}

// Does not look for a sign already there, so updatePoint removes the old ones first. The cast to
// CFurniture leaves pieces of other classes without a sign.
void DecoPopPoint::addSignToNotAccessableFurniture() {
    setFurnitureAccessibleFlag();
    GameScene* scene = PivUtility::getGameScene();
    for (const auto& item : *getAllDecoFurnitures()) {
        auto* piece = dynamic_cast<CFurniture*>(item.get());
        if (!piece || isGone(piece) || piece->m_isAccessible ||
            !floor().isShopFloor(piece->getM_tileX(), piece->getM_tileY()))
            continue;
        engine::Node* sprite = piece->getM_sprite();
        if (!sprite) continue;
        if (auto sign = PivUtility::initSprite("decopop_x", "Image_UI_Popularity/")) {
            // The sign is a child of the sprite, so its position counts from the sprite's own
            // corner: a 60 by 40 sprite has it at (30, 20). The tag is how the removal finds it
            // again.
            const engine::Size size = sprite->getContentSize();
            sign->setPosition({size.width * 0.5f, size.height * 0.5f});
            sprite->addChild(sign.get(), kSignZOrder, kSignTag);
        }
        if (EffectManager* effects = EffectManager::sharedMng())
            effects->addEffectDecoWarning(scene, floor().screenPosition(sprite));
    }
}

// Takes a fresh list and leaves the cache alone. Reachable pieces are visited as well, since one
// that has just become reachable may still carry its sign.
void DecoPopPoint::removeSignToNotAccessableFurniture() {
    engine::RefPtr<engine::Array> fresh = floor().decorations();
    if (!fresh) return;
    for (const auto& item : *fresh) {
        auto* piece = dynamic_cast<CFurniture*>(item.get());
        if (!piece || piece->m_isDeleted) continue;
        engine::Node* sprite = piece->getM_sprite();
        if (sprite && sprite->getChildrenCount() > 0) sprite->removeChildByTag(kSignTag, true);
    }
}

// The order matters: paths are forgotten before reachability is worked out again, and the cached
// decorations before the points are summed, or the old layout would be counted. The gauge follows
// the new sum.
void DecoPopPoint::updatePoint(engine::Node* sprite, bool onlyWhenMoved) {
    if (onlyWhenMoved && !floor().isFurnitureMoved()) return;
    floor().forgetPaths();
    PivGameData* state = PivGameData::sharedData();
    // Read before the recount, so that the difference at the end shows what the change brought:
    // from 12 to 15 guests the effect gets 3, from 15 to 12 it gets -3.
    const int before = int(state->getGuestMaxNumberPerHour());
    forgetDecorations();
    setPopPointWithShopDeco();
    if (m_pDecoPop && m_pDecoPop->getM_decoPopPointUI())
        m_pDecoPop->getM_decoPopPointUI()->UpdateDecoPointGauge(m_pDecoPop->getPopPointPercent());
    removeSignToNotAccessableFurniture();
    addSignToNotAccessableFurniture();
    const int after = int(state->getGuestMaxNumberPerHour());
    if (after != before)
        if (EffectManager* effects = EffectManager::sharedMng())
            effects->addEffectGuest(PivUtility::getGameScene(), after - before, floor().screenPosition(sprite));
}

void DecoPopPoint::showUI() {
    DecoPopPointUI* gauge = m_pDecoPop ? m_pDecoPop->getM_decoPopPointUI() : nullptr;
    engine::Scene* running = engine::Director::shared().getRunningScene();
    if (!gauge || !running) return;
    // A gauge that already has a parent stays where it is, so a repeated call only shows the
    // bubble and refreshes the numbers.
    if (!gauge->getParent()) running->addChild(gauge, kGaugeZOrder, kGaugeTag);
    gauge->showPopularityInfoBubble();
    gauge->UpdateDecoPointGauge(m_pDecoPop->getPopPointPercent());
}

void DecoPopPoint::hideUI() {
    DecoPopPointUI* gauge = m_pDecoPop ? m_pDecoPop->getM_decoPopPointUI() : nullptr;
    if (gauge && gauge->getParent()) gauge->removeFromParentAndCleanup(true);
}

// False without a gauge, with the bubble already hidden, or when the tap misses it. The 0 passed
// on is ignored by the gauge.
bool DecoPopPoint::touchPopPointEnded(engine::Point point) {
    DecoPopPointUI* gauge = m_pDecoPop ? m_pDecoPop->getM_decoPopPointUI() : nullptr;
    engine::Sprite* bubble = gauge ? gauge->getInfoBubble() : nullptr;
    if (!bubble || !bubble->isVisible()) return false;
    if (!PivUtility::getRect(bubble, kBubbleTouchMinimum).contains(point)) return false;
    gauge->hidePopularityInfoBubble(0);
    return true;
}
