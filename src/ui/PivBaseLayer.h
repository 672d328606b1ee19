// The engine layer from which every panel derives: closing through BackToGamePlay, and hiding the shop's map and
// characters while a full-screen panel covers them.
#pragma once

#include "engine/Engine.h"

class PivBaseLayer : public engine::Layer {
public:
    PivBaseLayer();
    virtual bool init();
    // The base part of every panel's close: shows the map and characters again for a covering panel.
    virtual void BackToGamePlay();
    // For the covering panels' popup states, sets the shop scene's character and map visibility.
    static void notDrawCharacterAndMapProc(bool charactersVisible, bool mapVisible);
    // The end step of a slide-in: the covered map and characters stop drawing. Any node may be passed.
    static void finishActionMove(engine::Node* node);
};
