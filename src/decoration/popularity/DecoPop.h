// The shop's decoration popularity. DecoPop turns the popularity point into game values through the row of the
// player's level in "DecoPopPointTable.plist" ("Level", "DecoPopMax", "Bouns_Max", "Reward_0" ... "Reward_100"):
// the maximum, the percent of it, the customers' drop rate and the bonus reward. It owns the point
// (DecoPopPoint), the bonus that the server counts up (DecoPopBonus) and the gauge of decoration mode.
//
// The level row is looked up on every query, so a level-up changes every value at once. A missing row, or one
// without a positive "DecoPopMax", reads as a maximum of 1.
#pragma once

#include <memory>

#include "decoration/popularity/DecoPopPoint.h"
#include "engine/Engine.h"

class DecoPopBonus;
class DecoPopPointUI;

// The percent bands of the drop rate and the reward.
struct PopBand {
    int fromPercent;
    int dropRate;  // chance per customer, in thousandths
    const char* rewardKey;
};

class DecoPop : public engine::Node {
public:
    DecoPop();
    ~DecoPop() override;

    // Takes the table and makes the point, the bonus and the gauge.
    bool init();

    // The row of the player's level, or null.
    engine::Dictionary* getRecordFromDataTable();
    int getPopPointMax();
    int getPopBonusMax();
    // The popularity point. Every read also reports the guests per hour to the quests waiting for that total.
    int getCurrentPopPoint();
    int getPopPointPercent();
    int getPopPointDropRate();
    // Gold of the reward band of the current percent; 0 without a row.
    int getRewardByPopPoint();
    // The band of a percent.
    static const PopBand& bandOfPercent(int percent);

    DecoPopPoint* getM_decoPopPoint() const { return m_popPoint.get(); }
    DecoPopBonus* getM_decoPopBonus() const { return m_popBonus.get(); }
    DecoPopPointUI* getM_decoPopPointUI() const { return m_popPointUI.get(); }

private:
    engine::RefPtr<engine::Array> m_popTable;
    engine::RefPtr<DecoPopPoint> m_popPoint;
    engine::RefPtr<DecoPopBonus> m_popBonus;
    engine::RefPtr<DecoPopPointUI> m_popPointUI;
};

// The decoration bonus: points the server counts up to "Bouns_Max" of the level row, and its payout of the
// current reward band as a gold pocket, 60 frames after the shop scene marks it pending.
class DecoPopBonus : public engine::Node {
public:
    static constexpr int kPayoutFrames = 60;

    bool init(DecoPop* owner);
    // Adds points (clamped to the maximum) and tells the server: one request per call.
    void addBonus(int points);
    void resetBonus();
    // The sign-in's "deco_point": full once it reaches the maximum.
    void setSignInPoints(int points);
    // Counts frames while the shop scene's bonus is pending, then pays.
    void updateFrame(float dt);

    int getM_bonusPoint() const { return m_bonusPoint; }
    bool getM_isBonusFull() const { return m_isBonusFull; }
    int getM_payoutFrames() const { return m_payoutFrames; }

private:
    DecoPop* m_pDecoPop = nullptr;
    int m_bonusPoint = 0;
    bool m_isBonusFull = false;
    int m_payoutFrames = 0;
};
