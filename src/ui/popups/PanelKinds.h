// The panel kinds of the popup stack (the daily bonus, the coupon and account windows, the level-up and the event
// notice): the stack asks the feature that owns the panel to open it, and keeps it on the stack until the panel
// pops itself.
#pragma once

#include "engine/Engine.h"
#include "ui/FeatureSteps.h"

class GameScene;

struct PanelKindOpening {
    GameScene& scene;
    engine::RefPtr<engine::Node>& opened;  // the panel that stands on the stack; left empty when none opened
};
using PanelKinds = ui::FeatureSteps<PanelKindOpening>;
