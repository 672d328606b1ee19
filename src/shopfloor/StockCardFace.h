// The face that every card of a clothes stock record shows, on the hanger screen and in the mannequin panel: on the
// card's box the licence's name, the pieces in stock beside a hanger, and the "Jual sekarang" button that opens the
// instant sale of the record.
#pragma once

#include "engine/Engine.h"

class cPivSprite;
class cUIButtonAction;

namespace stockcard {

struct Face {
    engine::RefPtr<cPivSprite> hanger;
    engine::RefPtr<engine::LabelTTF> count;
    engine::RefPtr<cUIButtonAction> sell;
};

// What the two screens' cards write differently.
struct Style {
    int nameSize;                 // points of the licence's name
    engine::Color3B countColour;  // of the pieces in stock
    engine::Point sellAt;         // the sell button's centre, its caption at its middle
};

// Draws the face on a "box_mannequin" box.
Face draw(engine::Node& box, engine::Dictionary* record, const Style& style);
// Takes the face off its box.
void drop(Face& face);

}  // namespace stockcard
