// The shop's characters and their pool: slots handed out from the top and reused last-freed-first, outfits by
// cloth type, the guests' draw, the effects over a character and the checks of the courier and designer.
#include <gtest/gtest.h>

#include <set>

#include "AvatarFixture.h"
#include "ResourcePaths.h"
#include "app/PivMath.h"
#include "app/WZUserData.h"
#include "characters/GCharacter.h"
#include "characters/GCharacterManager.h"
#include "characters/avatar/CpivCharacter.h"

using namespace avatartest;

namespace {

class CharacterPool : public GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        // Replaces the empty folder chosen by GLTest::SetUp, so it has to follow that call; the
        // outfits come from the package's tables.
        engine::FileUtils::shared().setResourceRoot(std::string(resource_paths::kPackageResources) + "/");
        m_pool = engine::make<GCharacterManager>();
        m_pool->init(nullptr);
    }
    // Null for a slot that holds nobody.
    GCharacter* at(int index) { return m_pool->characterAt(unsigned(index)); }

    engine::RefPtr<GCharacterManager> m_pool;
};

}  // namespace

// The pool has 300 slots, so the first character gets index 299 and the next ones count down.
// After 298 is freed it is handed out again before the untouched 296.
TEST_F(CharacterPool, SlotsAreHandedOutFromTheTopAndAFreedSlotIsTheNextOne) {
    EXPECT_EQ(m_pool->addChar(PeopleType::Customer, 0, 100, 0, 0, 0), 299);
    EXPECT_EQ(m_pool->addChar(PeopleType::Staff, 1, 31, 0, 0, JobType::SewingClerk), 298);
    EXPECT_EQ(m_pool->addChar(PeopleType::Customer, 1, 130, 0, 0, 0), 297);
    m_pool->deleteChar(298);
    EXPECT_EQ(at(298), nullptr);
    EXPECT_EQ(m_pool->getM_charInstance()->count(), 2u);
    EXPECT_EQ(m_pool->addChar(PeopleType::Customer, 0, 100, 0, 0, 0), 298);

    // Slot 299 holds the customer added first; these are the values a new character starts with.
    const GCharacter* clerk = at(299);
    ASSERT_NE(clerk, nullptr);
    EXPECT_EQ(clerk->getM_AIState(), 1u);
    EXPECT_EQ(clerk->getM_state(), MoveState::Wait);
    EXPECT_FLOAT_EQ(clerk->getM_speed(), 4.0f);
}

TEST_F(CharacterPool, AFullPoolAddsNobody) {
    // Fills the slots from 299 down to 0. The next call has to report -1, which callers must check
    // before they use the result as an index.
    for (int i = 0; i < 300; ++i) ASSERT_GE(m_pool->addChar(2, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(m_pool->addChar(PeopleType::Customer, 0, 100, 0, 0, 0), -1);
}

TEST_F(CharacterPool, EachClothTypePutsOnItsOutfit) {
    struct Case {
        unsigned peopleType, sex, clothType;
        std::vector<std::pair<int, int>> worn;  // slot, item
        int animation;
    };
    // Type 99 is listed for both sexes because the outfit depends on the sex as well: slot 9 gets
    // item 1 for sex 0 and item 50 for sex 1. The courier's clothes follow from the cloth type,
    // even on a character added as a customer.
    const Case cases[] = {
        {PeopleType::Staff, 1, 31, {{0, 35}, {1, 144}, {6, 267}, {9, 350}, {10, 374}}, 0},
        {PeopleType::Staff, 0, 99, {{0, 1}, {1, 1}, {9, 1}, {10, 22}, {6, 1}}, 55},  // no staff outfit
        {PeopleType::Staff, 1, 99, {{0, 6}, {1, 13}, {9, 50}, {10, 51}, {6, 35}}, 55},
        {PeopleType::Customer, 1, ClothType::Courier, {{0, 6}, {1, 13}, {2, 27}, {9, 55}, {10, 58}, {6, 39}}, 55},
    };
    for (const Case& c : cases) {
        const int index = m_pool->addChar(c.peopleType, c.sex, c.clothType, 0, 0, 0);
        ASSERT_GE(index, 0);
        CpivCharacter* avatar = at(index)->getM_pivCharacter();
        for (const auto& [slot, item] : c.worn) EXPECT_EQ(avatar->getClothAt(slot), item) << c.clothType << " " << slot;
        EXPECT_EQ(avatar->getAnimationID(), c.animation) << c.clothType;
        // The avatar keeps the type it was asked for, even 99, which has no staff outfit.
        EXPECT_EQ(avatar->getClothType(), int(c.clothType));
    }
    // A type that is not in the table gets the default outfit.
    const int index = m_pool->addChar(PeopleType::Staff, 0, 31, 0, 0, 0);
    // Undressed first, so that the items found below come from type 77 and are not left over from
    // type 31.
    at(index)->getM_pivCharacter()->clothesAllOff();
    at(index)->setCharClothType(77);
    EXPECT_EQ(at(index)->getM_pivCharacter()->getClothAt(10), 25);
    EXPECT_EQ(at(index)->getM_pivCharacter()->getClothAt(6), 1);
}

TEST_F(CharacterPool, GuestsNeverDrawTheLastTypeOfTheirRange) {
    // A fixed seed makes the draws the same on every run, and 3000 of them over 15 and 13 types
    // leave hardly a chance of missing either end.
    engine::Random::shared().seed(7);
    std::set<unsigned> women, men;
    for (int i = 0; i < 3000; ++i) {
        women.insert(m_pool->getClothTypeForGuest(0));
        men.insert(m_pool->getClothTypeForGuest(1));
    }
    // The sets are sorted, so their first and last elements are the lowest and highest type drawn:
    // 100 to 114 for argument 0 and 130 to 142 for argument 1.
    EXPECT_EQ(*women.begin(), 100u);
    EXPECT_EQ(*women.rbegin(), 114u);
    EXPECT_EQ(*men.begin(), 130u);
    EXPECT_EQ(*men.rbegin(), 142u);
}

TEST_F(CharacterPool, PassingTheNextTileIsSeenByTheWayTheCharacterWalks) {
    const int index = m_pool->addChar(PeopleType::Customer, 0, 100, 0, 0, 0);
    GCharacter* c = at(index);
    c->setNextPath(100, 50);
    struct Case {
        unsigned direction;
        float x, y;
        bool passed;
    };
    // The next tile is at (100, 50). In direction 0 x decides: 101 has passed although y is 40,
    // and 99 has not although y is 50. In direction 7 x has to fall below 100 instead, so 99
    // passes and 101 does not. Direction 100 is no way to walk and never counts as passed, even
    // right on the tile.
    const Case cases[] = {
        {0, 101, 40, true}, {0, 99, 50, false}, {1, 99, 50, true},   {2, 0, 50, true},
        {3, 0, 51, false},  {4, 100, 50, true}, {4, 99, 51, false},  {5, 99, 51, true},
        {6, 101, 49, true}, {7, 99, 49, true},  {7, 101, 49, false}, {100, 100, 50, false},
    };
    for (const Case& k : cases) {
        // Direction and position are set directly, so each case is judged by itself without the
        // character walking there.
        c->setM_direction(k.direction);
        c->setM_mapPosX(k.x);
        c->setM_mapPosY(k.y);
        EXPECT_EQ(m_pool->isOverMoved(c, 0, 0), k.passed) << k.direction << " at " << k.x << "," << k.y;
    }
}

TEST_F(CharacterPool, AnEffectIsAttachedOnceAndTheTouchHintTakesTheNoteWithIt) {
    const int index = m_pool->addChar(PeopleType::Staff, 0, 30, 0, 0, 0);
    GCharacter* clerk = at(index);
    engine::Node* avatar = clerk->getIso_Sprite();
    clerk->setEnableWingAni(true);
    // Still one child afterwards, so switching an effect on repeatedly does not pile up sprites.
    clerk->setEnableWingAni(true);  // replaces the first
    ASSERT_EQ(avatar->getChildrenCount(), 1u);
    EXPECT_EQ(avatar->getChildren().front()->getPosition(), (engine::Point{25, 60}));
    clerk->setEnableWingAni(false);
    EXPECT_EQ(avatar->getChildrenCount(), 0u);

    clerk->setEnableNoteAni(true);
    clerk->setEnableTouchAni(true);
    EXPECT_EQ(avatar->getChildrenCount(), 2u);
    // Takes down both the hint and the note, so code that wants to keep the note has to switch it
    // on again.
    clerk->removeTouchAnimation();
    EXPECT_EQ(avatar->getChildrenCount(), 0u);
}

TEST_F(CharacterPool, TheDesignerAndCourierAreSentHomeOnlyWhenTheyAreInTheShop) {
    WZUserData::sharedWZUserData()->setServerLevel(10);
    // No designer and no courier: the panels that call these when opened from the HUD change nothing.
    const int guest = m_pool->addChar(PeopleType::Customer, 0, 100, 0, 0, 0);
    m_pool->gobackDesigner();
    m_pool->gobackDelivery(0);
    m_pool->gobackDelivery(1);
    m_pool->gobackDelivery(5);  // only logged
    // The guest is the only character in the pool, so a call that sent the wrong one home would
    // show up in its move state or its next AI state.
    EXPECT_EQ(at(guest)->getM_state(), MoveState::Wait);
    EXPECT_EQ(at(guest)->getM_nextAIState(), 0u);
}
