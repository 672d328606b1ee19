// People on the shop floor: the map's record of where a character was made goes with the character, however far
// it walked.
#include "ShopSceneTestSupport.h"
#include "characters/GCharacter.h"
#include "characters/GCharacterManager.h"
#include "characters/ai/GameSceneAI.h"
#include "map/CIsometricMap.h"

namespace {

using shoptest::ShopSceneTest;

TEST_F(ShopSceneTest, ACharacterThatWalkedLeavesTheTileItWasMadeOnFreeWhenItGoes) {
    GameScene& shop = enterShop();
    CIsometricMap* map = shop.getM_isometricManager();
    ASSERT_NE(map, nullptr);
    const int index = shop.addPlayer(PeopleType::Staff, 9, 33, 0, 0, JobType::CounterClerk);
    ASSERT_GE(index, 0);
    GCharacter* clerk = shop.getM_charManager()->characterAt(unsigned(index));
    ASSERT_NE(clerk, nullptr);
    ASSERT_TRUE(map->isCharacterExist(9, 33));

    // Two walks: the character stands elsewhere, and each walk is planned from where it stands.
    for (const auto& [x, y] : {std::pair{10u, 34u}, std::pair{11u, 36u}}) {
        clerk->setM_currTileX(x);
        clerk->setM_currTileY(y);
        clerk->setM_targetX(5);
        clerk->setM_targetY(40);
        clerk->setM_state(MoveState::PlanPath);
        GameSceneAI::movePlayer(clerk);
    }
    shop.deletePlayer(unsigned(index));
    shop.characterDelete();
    EXPECT_FALSE(map->isCharacterExist(9, 33)) << "the tile it was made on stays taken";
    EXPECT_EQ(map->getLengthCharacterArray(9, 33), 0);
}

}  // namespace
