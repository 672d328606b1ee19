// What the two buttons of a question do, where that belongs to the screen that asked. The popup plays the answer
// it holds itself (the shop-wide questions) or the step that the asking feature added under the kind; "not enough
// cash or gold" has one row per asking screen, added under the popup state it asked in, and the rows are tried in
// one fixed order (PopupTwoButtonActions.cpp).
#pragma once

#include <string>

#include "ui/FeatureSteps.h"

class GameScene;
class PopupTwoButton;
class cUICustomScroll;
namespace engine {
class Node;
}

// A kind's answer: which button, and the popup, whose window is still up.
struct TwoButtonAnswer {
    PopupTwoButton& popup;
    bool yes;
};
using TwoButtonAnswers = ui::FeatureSteps<TwoButtonAnswer>;

// A row of "not enough cash or gold" (kinds 0 and 1). The popup has clicked and detached itself.
struct MoneyShortAnswer {
    PopupTwoButton& popup;
    GameScene& scene;
    engine::Node* asker;  // the shop's child tagged with `askedIn`, held until the answer returns; may be null
    unsigned askedIn;     // the previous popup state
    bool yes;

    // The cash and gold shop, on the page of the missing currency.
    void openShop() const;
    // Popup state 1 set on the scene, and the HUD's main menu takes touches again.
    void backToPlaying() const;
};
using MoneyShortAnswers = ui::FeatureSteps<MoneyShortAnswer>;

// The city purchase over the collection list asks with the current popup state 4 instead of 201; its row is
// found under this key, after the rows of the states that come before it.
inline constexpr unsigned kMoneyShortOfCityPurchase = 0x10000;

// The message of a kind whose text names something of the asking screen; `message` holds the kind's format.
struct TwoButtonMessage {
    PopupTwoButton& popup;
    std::string& message;
};
using TwoButtonMessages = ui::FeatureSteps<TwoButtonMessage>;

namespace ui::answer {
// Popup state S, the HUD updated for it.
void state(unsigned value);
// Popup state S, the HUD left as it is.
void stateQuietly(unsigned value);
// The panel's list takes touches again.
void listOn(cUICustomScroll* list);
}  // namespace ui::answer
