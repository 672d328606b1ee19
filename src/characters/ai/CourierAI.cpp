// The delivery courier: walks in, waits at a free spot in plain view until the player taps it for the order, and
// leaves.
#include "characters/GCharacter.h"
#include "characters/ai/AIState.h"
#include "characters/ai/Handovers.h"
#include "characters/ai/ShopFloor.h"
#include "characters/ai/StateBodies.h"
#include "characters/ai/VisitorWalkIn.h"
#include "map/CIsometricMap.h"
#include "map/FurnitureKind.h"
#include "map/IntPoint.h"

namespace ai {

namespace {
constexpr std::int64_t kVisitorWaitMs = 5'000'000;  // until tapped, in practice
}

void visitorToDoor(GCharacter& visitor, ShopFloor& floor, const VisitorStates& states) {
    auto door = floor.map().getItemPosition(ItemType::Door, static_cast<int*>(nullptr));
    if (door->x == 0 && door->y == 0) return switchTo(visitor, AIState::Remove);
    walkTo(visitor, unsigned(door->x), unsigned(door->y), states.intoShop);
}

void visitorIntoShop(GCharacter& visitor, ShopFloor& floor, const VisitorStates& states) {
    if (!wanderIntoViewThen(visitor, floor, states.wait, AIState::Leave)) return;
    floor.map().doorAniStart();
    floor.playSound("Sound/door.mp3");
}

void visitorWait(GCharacter& visitor, ShopFloor& floor, unsigned bubble, int animation) {
    waitFor(visitor, floor, kVisitorWaitMs, AIState::ChooseHanger);
    if (animation >= 0) {
        floor.showBubble(bubble, visitor);
        floor.animate(visitor, animation);
    }
    floor.playSound("Sound/dingdong.mp3");
}

namespace courier {

namespace {
constexpr VisitorStates kStates{AIState::CourierIntoShop, AIState::CourierWait};
constexpr unsigned kCollecting = 1;  // comes for the goods of a received order; else brings an order's goods
}  // namespace

void toDoor(GCharacter& courier, ShopFloor& floor) {
    visitorToDoor(courier, floor, kStates);
}
void intoShop(GCharacter& courier, ShopFloor& floor) {
    visitorIntoShop(courier, floor, kStates);
}
void wait(GCharacter& courier, ShopFloor& floor) {
    if (courier.getM_deliveryType() == kCollecting)
        visitorWait(courier, floor, BubbleKind::Collect, 65);
    else
        visitorWait(courier, floor, BubbleKind::Parcel, 110);
}

}  // namespace courier
}  // namespace ai
