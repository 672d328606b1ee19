// The gift box of the day on the own shop's map: tapped, it gives the day's gold keys (while the player holds
// fewer than 20) and leads to the mystery-box shop.
#pragma once

#include "engine/Engine.h"

class GameScene;

class CPannelMBox : public engine::Layer {
public:
    static constexpr int kTileX = 8, kTileY = 32;
    static constexpr int kKeyLimit = 20;

    bool init(GameScene* scene);
    // Builds the gift box on the map, unless a friend's shop is shown or the box was opened since this shop was
    // entered (the day's keys come once; the next sign-in tells whether there are more).
    void generateSprites();
    // Shows the button; it stays hidden while a friend's shop is visited.
    void showBoxUI();
    void hideBoxUI();
    void removeSpriteFromScene();
    // A map tap on the gift box (in map coordinates): true when it took the tap.
    bool tapWithLocation(engine::Point point);
    engine::Sprite* getGiftBox() const { return m_giftBox.get(); }

private:
    GameScene* m_scene = nullptr;
    engine::Size m_winSize;
    engine::RefPtr<engine::Sprite> m_giftBox;
    int m_tileX = 0, m_tileY = 0;
    bool m_isOpened = false;
};
