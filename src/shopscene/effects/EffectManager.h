// The reward effects over the shop: coins, hearts and materials flying to the HUD.
#pragma once

#include "engine/Engine.h"

class GameScene;

class EffectManager {
public:
    static EffectManager* sharedMng();
    static void releaseSharedMng();

    void addEffectActionSocialPoint(GameScene* scene, float amount, engine::Point point);
    void addEffectActionMoveMtrl(GameScene* scene, int materialCode, engine::Point point);
    // A gold pocket worth the amount that the player collects (none in the tutorial).
    void addEffectActionGoldPocket(GameScene* scene, float gold, engine::Point point);
    // A tappable gold drop on the map layer (the second point is not used); none in the tutorial.
    void addEffectActionGold(GameScene* scene, int amount, engine::Point point, engine::Point unused);
    // Floating numbers at a screen point.
    void addEffectGold(GameScene* scene, int amount, engine::Point point);
    void addEffectExp(GameScene* scene, int amount, engine::Point point);
    // The warning over a decoration that customers cannot reach.
    void addEffectDecoWarning(GameScene* scene, engine::Point point);
    // A floating change of the guests per hour (negative for fewer).
    void addEffectGuest(GameScene* scene, int change, engine::Point point);
};
