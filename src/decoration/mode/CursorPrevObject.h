// The picture of the item just bought, shown at the corner of the map with an arrow: a touch on it picks the
// same item again for placing, within the slot limits.
#pragma once

#include "engine/Engine.h"

class GameScene;

class CursorPrevObject : public engine::Node {
public:
    ~CursorPrevObject() override;
    bool init(engine::Texture2D* texture, unsigned objectNum, unsigned tileSize, unsigned placeKind);
    void showCursorPrevObject();
    void initSprite();
    bool touchBeganCursorPrev(engine::Point point);
    bool touchMovedCursorPrev(engine::Point) { return true; }
    bool touchEndedCursorPrev(engine::Point) { return true; }

    engine::Sprite* getM_spObject() const { return m_spObject.get(); }
    bool getM_isShown() const { return m_isShown; }
    unsigned getM_nObjectNum() const { return m_nObjectNum; }

private:
    GameScene* m_pGameScene = nullptr;
    engine::RefPtr<engine::Sprite> m_spArrow;
    engine::RefPtr<engine::Sprite> m_spObject;
    unsigned m_nObjectNum = 0;
    unsigned m_nTileSize = 1;
    unsigned m_nPlaceKind = 0;
    bool m_isShown = false;
};
