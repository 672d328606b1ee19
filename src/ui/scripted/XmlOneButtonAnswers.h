// What the confirm button of a scripted notice does, where that belongs to the feature that shows it. The popup
// gives the screen back itself for the plain notices and runs, for the others, the step the feature added under
// the kind; "not enough hearts" has one row per screen that shows it, under the popup state of that screen.
#pragma once

#include "ui/FeatureSteps.h"

class GameScene;
class GameSceneUI;
class PopupXmlOneButton;
namespace engine {
class Node;
}

// Confirm pressed: the popup is off the screen and gives the screen back through `giveBack`.
struct XmlOneButtonAnswer {
    PopupXmlOneButton& popup;
    GameScene* scene;         // null outside the shop
    GameSceneUI* hud;         // null without the shop's HUD
    engine::Node* shopLayer;  // the shop layer the popup was opened on, held until the answer returns; may be null
    unsigned old;             // the popup state the popup took the screen from
};
using XmlOneButtonAnswers = ui::FeatureSteps<XmlOneButtonAnswer>;
using HeartsShortRows = ui::FeatureSteps<XmlOneButtonAnswer, struct HeartsShortTag>;
