// The tutorial's steps as tables: what each step shows, how long it waits before it is drawn, what its confirm
// button leads to, what it reports to the server and the chapter bonuses. The overlay (CPannelTutorial) runs
// them; the screens that finish a step read the step number from it.
#pragma once

#include <array>
#include <optional>

#include "engine/Engine.h"

namespace tutorial {

inline constexpr int kFirstStep = 1;
inline constexpr int kLastStep = 23;
inline constexpr int kNoReport = -1;

// The guide's texts by step; 0 and 7 are a single blank, and no step draws 14.
extern const std::array<const char*, kLastStep + 1> gTutoDesc;

enum class Form {
    None,         // nothing to draw
    Dialog,       // dimmer, guide box with the face, text and a confirm button
    Instruction,  // dimmer, guide box at the top, a lit copy of a HUD button with a frame and an arrow
    Bonus,        // the chapter bonus with its gold and EXP
    Pointer,      // guide box at the top and an arrow on a machine or a mannequin of the map; no dimmer
    Message,      // guide box at the top with text only; no dimmer
    Face,         // the guide's face only
};

enum class ConfirmButton { None, Pink, Orange, PinkWide };

struct Step {
    Form form = Form::None;
    ConfirmButton button = ConfirmButton::None;
    int report = kNoReport;   // the step sent with "updatetstep" when the step is drawn
    bool ownsScreen = false;  // the overlay takes popup state 16 and every touch
};

// What step n shows; steps outside 1 to 23 show nothing.
Step stepOf(int step);

// Seconds between the call that sets a step and its drawing. Steps 4 and 20 wait long, so that the player sees
// the sewing and the courier first, unless the game resumes at step 4.
float delayBefore(int step, bool fastResume);

// The step that a confirm tap leads to; 17 decides by the first received order's "OrderState" (no order: -1).
// The same step back means "stay".
int nextAfterConfirm(int step, std::optional<int> firstOrderState);

struct Bonus {
    int gold = 0;
    int exp = 0;
};
// The chapter bonuses of steps 5, 9, 16 and 23.
std::optional<Bonus> bonusOf(int step);

// The guide text's box and font size at a step.
struct TextBox {
    engine::Size size;
    float fontSize = 10;
};
TextBox textBoxOf(int step);

// Where a HUD button sits in the 480 x 320 layout, for the lit copies of the instruction steps.
inline constexpr engine::Point kLicenceButton{241, 36};
inline constexpr engine::Point kDecorationButton{176, 36};
inline constexpr engine::Point kShopDecoFurnitureButton{176, 128};
inline constexpr engine::Point kOrderButton{445, 226};

}  // namespace tutorial
