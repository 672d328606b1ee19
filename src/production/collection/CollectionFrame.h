// The frame the three collection screens share (the city map, a city's sets, one set): the backdrop and its line,
// the title, the gold and cash box with the player's money, and the close and help buttons.
#pragma once

#include <functional>

#include "engine/Engine.h"

class GameScene;
class cPivSprite;
class cUIButtonAction;

namespace collection {

struct Frame {
    engine::RefPtr<cPivSprite> back, title;
    engine::RefPtr<cUIButtonAction> close, help;
};

// Adds the frame to the root, the money labels as well.
Frame addFrame(engine::Node& root, engine::RefPtr<engine::LabelTTF>& gold, engine::RefPtr<engine::LabelTTF>& cash);
// The player's gold, or cash, read again into the frame's label.
void showGold(engine::Node& root, engine::RefPtr<engine::LabelTTF>& label);
void showCash(engine::Node& root, engine::RefPtr<engine::LabelTTF>& label);
// The help button's question on the topic, over the screen in the scene's order z.
void openHelp(GameScene& scene, int topic, int z);
// A tap on the frame's close button plays the click and runs `onClose`; one on the help button opens its question.
// False for a point on neither.
bool tapFrameButtons(engine::Point point, engine::Node* close, engine::Node* help, GameScene* scene, int helpTopic,
                     int helpZ, const std::function<void()>& onClose);
// The shop's HUD as a collection screen leaves it: its menu takes touches again and its figures are read again.
void showHudAgain(GameScene& scene);

}  // namespace collection
