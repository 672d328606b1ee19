// The walk-in the courier and the designer share: to the door, then to a free spot in the shop, then a long
// wait for the player's tap.
#pragma once

class GCharacter;
class ShopFloor;

namespace ai {

struct VisitorStates {
    unsigned intoShop, wait;
};
void visitorToDoor(GCharacter& visitor, ShopFloor& floor, const VisitorStates& states);
void visitorIntoShop(GCharacter& visitor, ShopFloor& floor, const VisitorStates& states);
// The wait until a tap, the greeting's bubble and animation given; animation -1 keeps the avatar's.
void visitorWait(GCharacter& visitor, ShopFloor& floor, unsigned bubble, int animation);

}  // namespace ai
