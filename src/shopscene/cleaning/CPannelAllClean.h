// The reward notice of a full cleaning: the title with a particle burst, the bonus picture and the reward line of
// 100 gold and 10 EXP in digit pictures. It takes no touches; the cleaning controller closes it after 30 frames.
// Its pictures are added to the shop scene itself and the panel only keeps them, to take them away again.
#pragma once

#include <array>

#include "engine/Engine.h"

class GameScene;

class CPannelAllClean : public engine::Layer {
public:
    static constexpr int kShownFrames = 30;

    void initWithScene(GameScene* scene);
    void initIcons();
    void initGold();
    void initExp();
    void RemoveSpritesFromScene();

    int getDisplayFrameCount() const { return m_frameCount; }
    void countFrame() { ++m_frameCount; }

private:
    engine::Size m_winSize;
    GameScene* m_scene = nullptr;
    engine::Sprite* m_title = nullptr;  // the scene holds the pictures
    engine::Sprite* m_bonus = nullptr;
    engine::Sprite* m_goldIcon = nullptr;
    engine::Sprite* m_expIcon = nullptr;
    std::array<engine::Sprite*, 6> m_digits{};  // 0-2 the gold amount, 3-5 the EXP amount
    int m_frameCount = 0;
};
