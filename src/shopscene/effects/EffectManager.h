// The reward effects over the shop: floating numbers, drops that the player taps and icons that fly to the HUD.
//
// They only show rewards: whoever grants one changes the player state and reports it, then asks for its effect.
// One manager for the shop, ticking every 0.03 s while any effect lives; it owns every effect through its lists.
#pragma once

#include "engine/Engine.h"

class GameScene;

// What a drop or a flying icon stands for.
enum ACTION_TYPE : int {
    ACTION_GOLD = 0,
    ACTION_BONUS_GOLD = 1,  // the coordination bonus: it only disappears when collected
    ACTION_CASH = 2,
    ACTION_EXP = 3,
    ACTION_MTRL = 4,
    ACTION_POP_BONUS = 5,
    ACTION_SOCIAL_POINT = 6,
    ACTION_GOLD_POCKET = 7,
};

class EffectBase : public engine::Object {
public:
    // True when the effect is clickable and the point is in the sprite's map rectangle widened by 20.
    bool IsClick(engine::Node* sprite, engine::Point point) const;

    GameScene* m_scene = nullptr;  // not owned
    engine::Size m_screenSize;
    bool m_isTouchDown = false;
    bool m_isClickable = true;
    float m_life = 0;  // seconds
    bool m_isTapped = false;
    bool m_isActive = false;
    bool m_isDropping = false;
};

// A floating number (or one floating picture) that rises 50 points and fades.
class Effect : public EffectBase {
public:
    static constexpr int kMaxDigits = 5;
    ~Effect() override;
    void InitEffectGold(GameScene* scene, int amount, engine::Point point);
    void InitEffectCash(GameScene* scene, int amount, engine::Point point);
    void InitEffectExp(GameScene* scene, int amount, engine::Point point);
    void InitEffectSocialPoint(GameScene* scene, int amount, engine::Point point);
    void InitEffectGuest(GameScene* scene, int amount, engine::Point point);
    void InitEffectMtrl(GameScene* scene, int materialCode, engine::Point point);
    void InitEffectDecoWarning(GameScene* scene, engine::Point point);
    bool isLive();

    engine::RefPtr<engine::Sprite> m_icon, m_sign;
    engine::RefPtr<engine::Sprite> m_digits[kMaxDigits];

private:
    struct Look;
    void initNumber(GameScene* scene, int amount, engine::Point point, const Look& look);
    void initPicture(GameScene* scene, const std::string& image, float scale, engine::Point point);
};

// A drop that pops out where a reward was earned; a tap collects it, or it collects itself once landed.
class EffectAction : public EffectBase {
public:
    ~EffectAction() override;
    void initEffect(GameScene* scene, int type, int value, engine::Point point, engine::Point point2);
    void initEffectMtrl(GameScene* scene, int materialCode, engine::Point point, engine::Point point2);
    void startActionDrop();
    void finishAction();
    // The collection: a floating number and a flying icon by type.
    void removeAction();
    void removeEffect(engine::Node* sparkle);
    bool touchBeganWithLocation(engine::Point point);
    bool touchMovedWithLocation(engine::Point point);
    bool touchEndedWithLocation(engine::Point point);
    bool isLive();

    int m_type = ACTION_GOLD;
    int m_value = 0;
    float m_finalScale = 1;
    engine::RefPtr<engine::Sprite> m_sparkle, m_drop;

    // Every drop made so far; its parity sends the next drop's arc right or left.
    static int s_dropCount;
};

// An icon that flies along a curve to its counter of the HUD.
class EffectActionMove : public EffectBase {
public:
    ~EffectActionMove() override;
    void initEffect(GameScene* scene, int type, int value, engine::Point point);
    void startActionMove();
    void finishAction();
    void removeEffect(engine::Node* sparkle);
    bool isLive();

    engine::RefPtr<engine::Sprite> m_icon;
    engine::Point m_target;
    engine::RefPtr<engine::Sprite> m_sparkle;
    int m_type = ACTION_GOLD;
    int m_value = 0;
};

class EffectManager : public engine::Layer {
public:
    static constexpr float kTickSeconds = 0.03f;

    static EffectManager* sharedMng();
    static void releaseSharedMng();

    // --- floating numbers ---
    void addEffectGold(GameScene* scene, int amount, engine::Point point);
    void addEffectCash(GameScene* scene, int amount, engine::Point point);
    void addEffectExp(GameScene* scene, int amount, engine::Point point);
    void addEffectMtrl(GameScene* scene, int materialCode, engine::Point point);
    void addEffectSocialPoint(GameScene* scene, int amount, engine::Point point);
    // A floating change of the guests per hour (negative for fewer).
    void addEffectGuest(GameScene* scene, int change, engine::Point point);
    // The warning over a decoration that customers cannot reach.
    void addEffectDecoWarning(GameScene* scene, engine::Point point);

    // --- drops, at a point of the map layer; none while the tutorial runs ---
    EffectAction* addEffectActionGold(GameScene* scene, int amount, engine::Point from, engine::Point to);
    EffectAction* addEffectActionBonusGold(GameScene* scene, int amount, engine::Point from, engine::Point to);
    EffectAction* addEffectActionCash(GameScene* scene, int amount, engine::Point from, engine::Point to);
    EffectAction* addEffectActionExp(GameScene* scene, int amount, engine::Point from, engine::Point to);
    EffectAction* addEffectActionMtrl(GameScene* scene, int materialCode, engine::Point from, engine::Point to);
    EffectAction* addEffectActionPopBonus(GameScene* scene, int amount, engine::Point from, engine::Point to);
    EffectAction* addEffectActionSocialPoint(GameScene* scene, float amount, engine::Point point);
    // A gold pocket worth the amount that the player collects (none in the tutorial).
    EffectAction* addEffectActionGoldPocket(GameScene* scene, float gold, engine::Point point);

    // --- flying icons, from a point of the shop layer ---
    void addEffectActionMoveGold(GameScene* scene, int amount, engine::Point point);
    void addEffectActionMoveCash(GameScene* scene, int amount, engine::Point point);
    void addEffectActionMoveExp(GameScene* scene, int amount, engine::Point point);
    void addEffectActionMoveMtrl(GameScene* scene, int materialCode, engine::Point point);
    void addEffectActionMovePopBonus(GameScene* scene, int amount, engine::Point point);
    void addEffectActionMoveSocialPoint(GameScene* scene, float amount, engine::Point point);
    void addEffectActionMoveGoldPocket(GameScene* scene, float amount, engine::Point point);

    // True when a reward drop under the point takes the touch.
    bool touchBeganWithLocation(engine::Point point);
    bool touchMovedWithLocation(engine::Point point);
    bool touchEndedWithLocation(engine::Point point);

    void UpdateEffect(float dt);

    engine::Array* flyingIcons() const { return m_moves.get(); }
    engine::Array* drops() const { return m_actions.get(); }
    engine::Array* numbers() const { return m_effects.get(); }
    bool isTicking() const { return m_isScheduled; }

private:
    void keep(engine::Array* list, engine::RefPtr<engine::Object> effect);
    EffectAction* addDrop(GameScene* scene, int type, int value, engine::Point point);
    void addMove(GameScene* scene, int type, int value, engine::Point point);

    engine::RefPtr<engine::Array> m_moves, m_actions, m_effects;
    bool m_isScheduled = false;
    GameScene* m_scene = nullptr;  // the shop layer it is a child of
};
