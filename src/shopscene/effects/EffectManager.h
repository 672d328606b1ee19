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
    void addEffectActionBonusGold(GameScene* scene, int amount, engine::Point from, engine::Point to);
    void addEffectActionMoveMtrl(GameScene* scene, int materialCode, engine::Point point);
    // A gold pocket worth the amount that the player collects (none in the tutorial).
    void addEffectActionGoldPocket(GameScene* scene, float gold, engine::Point point);
    // The warning over a decoration that customers cannot reach.
    void addEffectDecoWarning(GameScene* scene, engine::Point point);
    // A floating change of the guests per hour (negative for fewer).
    void addEffectGuest(GameScene* scene, int change, engine::Point point);
};
