// The map as the player sees it through the scene's map layer: screen positions under the layer's offset and
// zoom, which sprites are worth drawing, and how far the layer may be dragged and zoomed.
#include <algorithm>

#include "app/PivUtility.h"
#include "map/CFurnitureMng.h"
#include "map/CIsometricMap.h"
#include "map/Furniture.h"

namespace {

// A character's sprite is tested at its body, this far right of and above its position.
constexpr engine::Point kCharacterBody{50, 62};

}  // namespace

// Zooming happens around the layer's anchor, so the anchor stays put and everything else moves
// towards or away from it. With a layer 1000 wide, the anchor in its middle and a zoom of 0.5, a
// sprite at 300 appears at 400 plus the layer's own offset. At zoom 1 it is simply the two
// positions added. Without a layer the sprite's own position is returned, without a sprite 0,0.
engine::Point CIsometricMap::GetRealPositionWithMapObject(engine::Node* sprite) {
    if (!sprite) return {};
    const engine::Point p = sprite->getPosition();
    if (!m_layerMap) return p;
    const engine::Point l = m_layerMap->getPosition();
    const engine::Size s = m_layerMap->getContentSize();
    const engine::Point a = m_layerMap->getAnchorPoint();
    const float ox = s.width * a.x - p.x, oy = s.height * a.y - p.y;
    const float x = float(double(p.x) + double(ox) * (1.0 - double(m_layerMap->getScaleX())));
    const float y = float(double(p.y) + double(oy) * (1.0 - double(m_layerMap->getScaleY())));
    return {l.x + x, l.y + y};
}

// The body offset is added before the zoom, so it shrinks with the picture: at zoom 0.5 the body
// is 25 to the right and 31 up.
engine::Point CIsometricMap::GetRealPositionWithCharacter(engine::Node* sprite) {
    if (!sprite) return {};
    const engine::Point p = sprite->getPosition();
    if (!m_layerMap) return {p.x + kCharacterBody.x, p.y + kCharacterBody.y};
    const engine::Point body{p.x + kCharacterBody.x, p.y + kCharacterBody.y};
    const engine::Point l = m_layerMap->getPosition();
    const engine::Size s = m_layerMap->getContentSize();
    const engine::Point a = m_layerMap->getAnchorPoint();
    const float ox = s.width * a.x - body.x, oy = s.height * a.y - body.y;
    const float x = float(double(body.x) + double(ox) * (1.0 - double(m_layerMap->getScaleX())));
    const float y = float(double(body.y) + double(oy) * (1.0 - double(m_layerMap->getScaleY())));
    return {l.x + x, l.y + y};
}

namespace {

// Scales with the zoom, as the sprites do: a base of 88 at zoom 0.5 gives 44.
float margin(engine::Node* layer) {
    const double base = PivUtility::isRetinaDisplay() ? 44 : 88;
    return float(base * double(layer ? layer->getScale() : 1.0f));
}

}  // namespace

// Tests a single point, the sprite's position. The margin keeps sprites whose position is just
// outside the window but whose picture may still reach into it.
bool CIsometricMap::isSpriteInVisibleArea(engine::Node* sprite) {
    const engine::Point at = GetRealPositionWithMapObject(sprite);
    const float m = margin(m_layerMap);
    return -m < at.x && at.x < m_winSize.width + m && -m < at.y && at.y < m_winSize.height + m;
}

bool CIsometricMap::isSpriteInVisibleAreaCharac(engine::Node* sprite) {
    const engine::Point at = GetRealPositionWithMapObject(sprite);
    const double m = double(margin(m_layerMap));
    const double x = at.x, y = at.y;
    // The limits are moved left and down, because a character's body lies to the right of and
    // above its position. With a margin of 88, x may run from -70.4 to 35.2 short of the right
    // edge.
    return x > -0.8 * m && x < double(m_winSize.width) - 0.4 * m && y > -1.3 * m &&
           y < double(m_winSize.height) - 0.2 * m;
}

// Visibility is stored on the nodes, so this has to run again after the layer has moved or zoomed.
// Characters are not covered here.
void CIsometricMap::SetIsometricMapVisiblility() {
    if (m_arrayTiles)
        for (const auto& item : *m_arrayTiles) {
            auto* tile = static_cast<engine::Node*>(item.get());
            if (tile) tile->setVisible(isSpriteInVisibleArea(tile));
        }
    if (m_furnitureMng && m_furnitureMng->getM_furnitureObjectIDList())
        for (const auto& item : *m_furnitureMng->getM_furnitureObjectIDList())
            if (engine::Node* sprite = static_cast<Furniture*>(item.get())->getIso_Sprite())
                sprite->setVisible(isSpriteInVisibleArea(sprite));
}

// Closes any gap that a zoom opens between the map's bounds and the window. In a window 640 high,
// a top bound at 600 moves the layer up by 40. Each axis gets one correction, and the top tile has
// priority if both sides are open.
void CIsometricMap::SetMapLayerPositionByScale() {
    if (!m_topBoundTile || !m_bottomBoundTile || !m_layerMap) return;
    const engine::Point top = GetRealPositionWithMapObject(m_topBoundTile);
    const engine::Point bottom = GetRealPositionWithMapObject(m_bottomBoundTile);
    const float w = m_winSize.width, h = m_winSize.height;
    auto shift = [this](float dx, float dy) {
        const engine::Point at = m_layerMap->getPosition();
        m_layerMap->setPosition({at.x + dx, at.y + dy});
    };
    if (top.y < h)
        shift(0, h - top.y);
    else if (bottom.y > 0)
        shift(0, -bottom.y);
    if (top.x > 0)
        shift(-top.x, 0);
    else if (bottom.x < w)
        shift(w - bottom.x, 0);
}

// Filters a drag without moving the layer. A step that would pull a bound into the window is
// dropped whole, not shortened: with the top bound at 650 in a window 640 high, -20 becomes 0. The
// axes are judged separately, so a slanted drag still slides along an edge.
engine::Point CIsometricMap::GetModifiedPointWithMovedPoint(engine::Point delta) {
    if (!m_topBoundTile || !m_bottomBoundTile) return {};
    const engine::Point top = GetRealPositionWithMapObject(m_topBoundTile);
    const engine::Point bottom = GetRealPositionWithMapObject(m_bottomBoundTile);
    float dx = delta.x, dy = delta.y;
    if ((dy < 0 && top.y + dy < m_winSize.height) || (dy > 0 && bottom.y + dy > 0)) dy = 0;
    if ((dx > 0 && top.x + dx > 0) || (dx < 0 && bottom.x + dx < m_winSize.width)) dx = 0;
    return {dx, dy};
}

void CIsometricMap::CentreLayerOnShop(float topMargin) {
    if (!m_topBoundTile || !m_bottomBoundTile || !m_layerMap || !m_arrayShopTiles || m_arrayShopTiles->empty()) return;
    // The middle of the shop floor's extent on screen; a tile's position is its lower left corner.
    float left = 0, right = 0, bottom = 0, top = 0;
    bool first = true;
    for (const auto& item : *m_arrayShopTiles) {
        auto* tile = static_cast<engine::Node*>(item.get());
        if (!tile) continue;
        const engine::Point at = GetRealPositionWithMapObject(tile);
        const engine::Size size = tile->getContentSize();
        const float scale = m_layerMap->getScale();
        const float x2 = at.x + size.width * scale, y2 = at.y + size.height * scale;
        left = first ? at.x : std::min(left, at.x);
        right = first ? x2 : std::max(right, x2);
        bottom = first ? at.y : std::min(bottom, at.y);
        top = first ? y2 : std::max(top, y2);
        first = false;
    }
    // Every entry was null, so there is no extent to centre.
    if (first) return;
    float dx = m_winSize.width / 2 - (left + right) / 2;
    // Centres the shop unless its top would rise into the top margin. With a height of 640, a
    // margin of 100 and a shop from 50 to 600, centring asks for -5 but the margin asks for -60,
    // and -60 is used.
    float dy = std::min(m_winSize.height / 2 - (bottom + top) / 2, m_winSize.height - topMargin - top);
    // The bounds stay outside the window: the top one above and left of it, the bottom one below and right.
    const engine::Point t = GetRealPositionWithMapObject(m_topBoundTile);
    const engine::Point b = GetRealPositionWithMapObject(m_bottomBoundTile);
    // Taking min and max with 0 keeps the lower limit at or below the upper one, which std::clamp
    // requires, and means a bound already inside the window is never pulled further in. With a
    // width of 960, the bottom bound at 1100 and the top one at -50, dx may run from -140 to 50.
    dx = std::clamp(dx, std::min(0.0f, m_winSize.width - b.x), std::max(0.0f, -t.x));
    dy = std::clamp(dy, std::min(0.0f, m_winSize.height - t.y), std::max(0.0f, -b.y));
    const engine::Point at = m_layerMap->getPosition();
    m_layerMap->setPosition({at.x + dx, at.y + dy});
}
