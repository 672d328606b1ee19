// The shop's decoration popularity: its points, the display of the points and the popularity bonus.
#pragma once

#include "engine/Engine.h"

class DecoPopPoint;
class DecoPopBonus;

class DecoPop : public engine::Node {
public:
    DecoPop();
    ~DecoPop() override;

    int getCurrentPopPoint();
    int getPopPointMax();
    float getPopPointPercent();
    DecoPopPoint* getM_decoPopPoint();
    // "Bouns_Max" of the player's level row; 0 without one.
    int getPopBonusMax();
    DecoPopBonus* getM_popBonus();
};

class DecoPopPoint : public engine::Node {
public:
    DecoPopPoint();
    ~DecoPopPoint() override;

    int getMaxPopularPoint();
    void hideUI();
};

// The decoration bonus that the server counts up for the player.
class DecoPopBonus : public engine::Node {
public:
    int getM_bonusPoint() const { return m_bonusPoint; }
    void setM_bonusPoint(int points) { m_bonusPoint = points; }
    bool getM_isBonusFull() const { return m_isBonusFull; }
    void setM_isBonusFull(bool full) { m_isBonusFull = full; }

private:
    int m_bonusPoint = 0;
    bool m_isBonusFull = false;
};
