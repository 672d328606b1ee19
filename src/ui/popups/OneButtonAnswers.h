// What OK does for a one-button kind, where that belongs to the screen or feature that shows the message. The
// popup plays the steps it holds itself and, for the other kinds, the step the feature added under the kind and
// the stage: before the second stage, the second stage, and after the popup stack has popped the popup.
#pragma once

#include "ui/FeatureSteps.h"

class GameScene;
class GameSceneUI;
class PopupOneButton;

enum class OneButtonStage : unsigned { First, Second, AfterPop };

// OK pressed: the popup (still on the stack until the pop), and the shop as the stage began.
struct OneButtonAnswer {
    PopupOneButton& popup;
    GameScene* scene;  // null outside the shop
    GameSceneUI* hud;  // null without the shop's HUD
    int state;         // the popup state
    int previous;      // the previous popup state
};

class OneButtonAnswers {
public:
    using Steps = ui::FeatureSteps<OneButtonAnswer>;

    // Adds the step of a kind at a stage; the entries stand at namespace scope in the feature's source.
    struct Entry {
        Entry(OneButtonStage stage, unsigned kind, Steps::Step step) : added(key(stage, kind), std::move(step)) {}
        Steps::Entry added;
    };

    // Runs the step of the kind at the stage; false when no feature added one.
    static bool run(OneButtonStage stage, unsigned kind, const OneButtonAnswer& answer) {
        return Steps::run(key(stage, kind), answer);
    }

private:
    static constexpr unsigned key(OneButtonStage stage, unsigned kind) { return unsigned(stage) << 16 | kind; }
};
