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
    bool init();
    DecoPopBonus* getM_decoPopBonus();
};

class DecoPopPoint : public engine::Node {
public:
    DecoPopPoint();
    ~DecoPopPoint() override;

    int getMaxPopularPoint();
    void hideUI();
    // Recomputes the shop's popularity from its decoration.
    void setPopPointWithShopDeco();
    void showUI();
};

// The popularity bonus while it runs: one step a frame.
class DecoPopBonus : public engine::Node {
public:
    void updateFrame(float dt);
};
