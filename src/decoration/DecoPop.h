// The shop's decoration popularity: its points, the display of the points and the popularity bonus.
#pragma once

#include "engine/Engine.h"

class DecoPopPoint;

class DecoPop : public engine::Node {
public:
    DecoPop();
    ~DecoPop() override;

    int getCurrentPopPoint();
    int getPopPointMax();
    float getPopPointPercent();
    DecoPopPoint* getM_decoPopPoint();
};

class DecoPopPoint : public engine::Node {
public:
    DecoPopPoint();
    ~DecoPopPoint() override;

    int getMaxPopularPoint();
    // Marks which decoration furniture customers can reach from the door.
    void setFurnitureAccessibleFlag();
    // The shop's decoration furniture, taken once and kept.
    engine::Array* getAllDecoFurnitures();
    void hideUI();
};
