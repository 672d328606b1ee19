// The base of every panel. `BackToGamePlay` is how a panel closes; the base part shows the shop's map and
// characters again for the full-screen panels that hide them, and clears the HUD's menu mark. Each panel's own
// override then removes its sprites, hands the popup state back and takes itself off the scene, in that order:
// with the state already back at playing, the map would stay hidden.
#pragma once

#include "engine/Engine.h"

class PivBaseLayer : public engine::Layer {
public:
    PivBaseLayer();
    // Does not run the layer's own initialisation; a panel that needs it runs it itself.
    virtual bool init() { return true; }
    virtual void BackToGamePlay();
    // Sets what the shop draws under a full-screen panel; nothing for other panels or without a shop and HUD.
    void notDrawCharacterAndMapProc(bool charactersVisible, bool mapVisible);
    // The end of a slide-in: the panel covers the shop, so the map and characters stop drawing.
    void finishActionMove(engine::Node* moved);

    // The popup states of the panels that cover the whole shop.
    static bool coversShop(int popupState);
};
