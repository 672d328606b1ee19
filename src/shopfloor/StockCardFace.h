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

// Draws the face on a "box_mannequin" box; the name is written in nameSize points.
Face draw(engine::Node& box, engine::Dictionary* record, int nameSize);
// Takes the face off its box.
void drop(Face& face);

}  // namespace stockcard
