// The designer: walks in like the courier and waits to be tapped for the magic box while its gift is on offer.
#include "characters/GCharacter.h"
#include "characters/ai/AIState.h"
#include "characters/ai/StateBodies.h"
#include "characters/ai/VisitorWalkIn.h"

namespace ai::designer {

namespace {
constexpr VisitorStates kStates{AIState::DesignerIntoShop, AIState::DesignerWait};
}

void toDoor(GCharacter& designer, ShopFloor& floor) {
    visitorToDoor(designer, floor, kStates);
}
void intoShop(GCharacter& designer, ShopFloor& floor) {
    visitorIntoShop(designer, floor, kStates);
}
void wait(GCharacter& designer, ShopFloor& floor) {
    visitorWait(designer, floor, BubbleKind::Gift, designer.getM_isGiftOffer() == 1 ? 65 : -1);
}

}  // namespace ai::designer
