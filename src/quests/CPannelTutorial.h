// The step-by-step tutorial panel.
#pragma once

#include "ui/PivBaseLayer.h"

class GameScene;

class CPannelTutorial : public PivBaseLayer {
public:
    void initWithScene(int step);
    int getM_isTutorialStep();
    void setM_isTutorialStep(int step);
    // Builds the current step's sprites after the step's delay.
    void TutorialSprites();
    void RemoveSpritesFromMain();
    // The tutorial lets the next tap on a sewing machine through once: true, and cleared, when it does.
    bool takeSewingMachinePermission();
    void setM_isFurnitureType(int type);
    void BackToGamePlay() override;
};
