// Bubbles over a character and the gauges of timed work, drawn from the package's pictures.
#include <gtest/gtest.h>

#include "AvatarFixture.h"
#include "ResourcePaths.h"
#include "characters/GCharacter.h"
#include "characters/bubbles/CStateBalloon.h"
#include "characters/bubbles/CStateGauges.h"
#include "ui/Layering.h"

using namespace avatartest;

namespace {

class Bubbles : public GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        // Must come after GLTest::SetUp, which selects its own empty folder; the bubbles and
        // gauges need the package's pictures.
        engine::FileUtils::shared().setResourceRoot(std::string(resource_paths::kPackageResources) + "/");
        m_character = engine::make<GCharacter>();
        m_character->init(299, 0, 0, 100, 0);
    }

    engine::RefPtr<GCharacter> m_character;
};

}  // namespace

TEST_F(Bubbles, APlainBubbleSitsOverTheHeadAndWobbles) {
    auto bubble = engine::make<CStateBalloon>();
    bubble->InitBalloonWithType(BalloonKind::Like, CStateBalloon::kStartLife);
    bubble->BalloonWithKind(BalloonKind::Like, m_character.get());
    engine::Sprite* sprite = bubble->getBalloon();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), m_character->getIso_Sprite());
    EXPECT_EQ(sprite->getZOrder(), ZOrder::Top);
    // Counted from the avatar's sprite, the parent, so the bubble follows the character. The
    // anchor at the middle of the lower edge makes a taller picture grow upwards, away from the
    // head.
    EXPECT_EQ(sprite->getPosition(), (engine::Point{25, 55}));
    EXPECT_EQ(sprite->getAnchorPoint(), (engine::Point{0.5f, 0}));
    EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
    // Gone with the bubble.
    bubble.reset();
    EXPECT_TRUE(m_character->getIso_Sprite()->getChildren().empty());
}

TEST_F(Bubbles, ATextBubblePlacesItsIconAndTextAndAnUnknownKindShowsNothing) {
    auto order = engine::make<CStateBalloon>();
    order->BalloonWithKind(BalloonKind::ParcelToSend, m_character.get());
    ASSERT_NE(order->getBalloon(), nullptr);
    ASSERT_NE(order->getIcon(), nullptr);
    ASSERT_NE(order->getLabel(), nullptr);
    EXPECT_EQ(order->getBalloon()->getPosition(), (engine::Point{27, 80}));
    // Icon and text are placed in the same coordinates as the balloon, not relative to it, so
    // whatever moves the balloon has to move all three.
    EXPECT_EQ(order->getIcon()->getPosition(), (engine::Point{-20, 85}));
    EXPECT_EQ(order->getLabel()->getPosition(), (engine::Point{-5, 80}));
    EXPECT_EQ(order->getLabel()->getString(), "Mohon berikan paket\nyang ingin dikirim!");

    auto none = engine::make<CStateBalloon>();
    // Kind 5 has no picture. The bubble object still exists and has to run out of life like one
    // that shows something.
    none->InitBalloonWithType(5, CStateBalloon::kStartLife);
    none->BalloonWithKind(5, m_character.get());
    EXPECT_EQ(none->getBalloon(), nullptr);
    // Swept like the others: it lives through one sweep and goes at the next.
    EXPECT_TRUE(none->isLive());
    // isLive() uses up life as it answers, so asking twice in a row is not a repeat: the second
    // call is the next sweep.
    EXPECT_FALSE(none->isLive());
}

// Despite their names, DeleteDressRoom and DeleteSewing each advance the gauge by one tick, and
// only the last tick takes it down. The tests call them directly instead of waiting for a
// scheduler.
TEST_F(Bubbles, TheFittingRoomGaugeFillsIn67TicksAndTheSewingGaugeIn205Frames) {
    auto room = engine::make<engine::Sprite>();
    auto dress = engine::make<CStateDressRoom>();
    dress->AddDressRoomEffect(room.get(), false);
    ASSERT_TRUE(dress->isShown());
    EXPECT_FALSE(dress->getFill()->isVisible());
    for (int i = 0; i < 10; ++i) dress->DeleteDressRoom();
    EXPECT_TRUE(dress->getFill()->isVisible());
    EXPECT_NEAR(dress->getFill()->getContentSize().width, 6, 1);  // 40 x 0.6 / 4, cut to whole points
    // Ten ticks have run already, so 56 more make 66, the last count at which the gauge still
    // shows.
    for (int i = 10; i < 66; ++i) dress->DeleteDressRoom();
    EXPECT_TRUE(dress->isShown());
    dress->DeleteDressRoom();
    EXPECT_FALSE(dress->isShown());
    EXPECT_TRUE(room->getChildren().empty());

    auto sewing = engine::make<CStateSewing>();
    sewing->AddSewingEffect(m_character.get());
    ASSERT_TRUE(sewing->isShown());
    // One tick short of the end; the 205th call removes the gauge and stops its tick.
    for (int i = 0; i < 204; ++i) sewing->DeleteSewing();
    EXPECT_TRUE(sewing->isShown());
    sewing->DeleteSewing();
    EXPECT_FALSE(sewing->isShown());
    EXPECT_FALSE(sewing->isTicking());
}

TEST_F(Bubbles, ASewingGaugeWhoseClerkHasGoneStopsItsTick) {
    auto sewing = engine::make<CStateSewing>();
    sewing->AddSewingEffect(m_character.get());
    ASSERT_TRUE(sewing->isTicking());
    // Takes the gauge's pictures away behind its back. The next tick has to notice this and stop
    // at once, not count on to 205 with nothing to draw.
    m_character->getIso_Sprite()->removeAllChildrenWithCleanup(true);
    sewing->DeleteSewing();
    EXPECT_FALSE(sewing->isTicking());
}

// A character near the screen's edge on the stage keeps its bubble whole on the screen: the bubble moves in by as
// little as it takes, and a text bubble's icon and text move with it.
TEST_F(Bubbles, ABubbleOfACharacterAtTheScreensEdgeIsMovedOntoIt) {
    // This stage belongs to no scene, so it is entered by hand here and left by hand at the end.
    engine::RefPtr<engine::Node> stage = engine::Node::create();
    stage->onEnter();
    stage->addChild(m_character->getIso_Sprite());
    // Set before the bubble is built: the first checks run without a call to keepOnScreen(), so
    // BalloonWithKind itself has to move the bubble in.
    m_character->getIso_Sprite()->setPosition({-40, 280});  // off the left, its head at the top
    auto order = engine::make<CStateBalloon>();
    order->BalloonWithKind(BalloonKind::ParcelToSend, m_character.get());
    ASSERT_NE(order->getBalloon(), nullptr);
    const engine::Sprite& bubble = *order->getBalloon();
    // The lower left and upper right corners are compared in world space, since the bubble's own
    // position is relative to the character.
    const engine::Point low = bubble.convertToWorldSpace({0, 0});
    const engine::Point high =
        bubble.convertToWorldSpace({bubble.getContentSize().width, bubble.getContentSize().height});
    // The left edge touches 0 and the top edge touches 320, the screen's height: moving in any
    // further would be more than needed.
    EXPECT_NEAR(low.x, 0, 0.5f);
    EXPECT_NEAR(high.y, 320, 0.5f);
    // {27, 80} is where this kind of bubble stands when nothing pushes it, so the difference is
    // the shift that icon and text must share.
    const engine::Point move = bubble.getPosition() - engine::Point{27, 80};
    EXPECT_EQ(order->getIcon()->getPosition(), (engine::Point{-20, 85} + move));
    EXPECT_EQ(order->getLabel()->getPosition(), (engine::Point{-5, 80} + move));

    // Walked back into the middle, the bubble stands where it was built.
    m_character->getIso_Sprite()->setPosition({240, 100});
    order->keepOnScreen();
    // The exact old place shows that the shift is worked out from the built position each time and
    // does not add up over calls.
    EXPECT_EQ(bubble.getPosition(), (engine::Point{27, 80}));
    EXPECT_EQ(order->getIcon()->getPosition(), (engine::Point{-20, 85}));
    stage->onExit();
    m_character->getIso_Sprite()->removeFromParentAndCleanup(true);
}
