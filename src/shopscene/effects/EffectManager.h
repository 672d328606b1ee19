// The reward effects over the shop: coins, hearts and materials flying to the HUD.
#pragma once

#include "engine/Engine.h"

class GameScene;

class EffectManager {
public:
    static EffectManager* sharedMng();
    static void releaseSharedMng();

    // True when a reward drop under the point takes the touch.
    bool touchBeganWithLocation(engine::Point point);
    bool touchEndedWithLocation(engine::Point point);
    void addEffectActionGold(GameScene* scene, int amount, engine::Point from, engine::Point to);
    void addEffectActionExp(GameScene* scene, int amount, engine::Point from, engine::Point to);
    void addEffectActionMtrl(GameScene* scene, int materialCode, engine::Point from, engine::Point to);
    void addEffectActionSocialPoint(GameScene* scene, float amount, engine::Point point);
    void addEffectActionMoveMtrl(GameScene* scene, int materialCode, engine::Point point);
};
