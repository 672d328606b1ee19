// Cleaning mode: the drops of a cleaned dirt, and the all-clean notice at the end of a full cleaning.
#include "ShopSceneTestSupport.h"
#include "app/PivUtility.h"
#include "shopscene/cleaning/CPannelAllClean.h"
#include "shopscene/cleaning/CleaningController.h"

namespace {

using shoptest::ShopSceneTest;

// Checks the drop codes for counts 0 to 14, then steps a shop's cleaning controller by hand
// through updateFrame to follow the all-clean notice and the dirt timer. The fixture enters the
// shop and starts cleaning before it takes the controller from the scene, and its tests begin in a
// full cleaning with no dirt left.
TEST(CleaningDrops, TheFirstFifteenDropsFollowAFixedSequence) {
    const int expected[] = {16, 32, 17, 3, 35, 22, 1, 32, 26, 7, 32, 28, 8, 39, 24};
    for (int count = 0; count < 15; ++count)
        EXPECT_EQ(CleaningData::dropCodeFor(count), expected[count]) << "drop number " << count;
}

class AllClean : public ShopSceneTest {
protected:
    void SetUp() override {
        ShopSceneTest::SetUp();
        GameScene& shop = enterShop();
        shop.startCleaning();
        controller = shop.getM_cleaningController();
        ASSERT_NE(controller, nullptr);
        // A full cleaning whose last dirt is gone: the next frame ends it.
        controller->startCleaningMode();
        ASSERT_EQ(controller->getMode(), CleaningController::kModeFull);
        ASSERT_EQ(controller->getData()->getCountOfLeftAllTrashes(), 0);
    }
    CleaningController* controller = nullptr;
};

TEST_F(AllClean, TheNoticeComesOnceAndClosesOnItsThirtyFirstFrame) {
    GameScene& shop = *m_shop;
    controller->updateFrame(1.0f / 30);
    EXPECT_EQ(shop.getGamePopupState(), PopupState::AllClean);
    CPannelAllClean* panel = controller->getAllCleanPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(shop.getChildByTag(PopupState::AllClean), static_cast<engine::Node*>(panel));

    // The call above made the notice, and kShownFrames further calls must keep that same panel;
    // comparing the pointer also catches a notice that is replaced by a new one.
    for (int frame = 1; frame <= CPannelAllClean::kShownFrames; ++frame) {
        controller->updateFrame(1.0f / 30);
        ASSERT_EQ(controller->getAllCleanPanel(), panel) << "frame " << frame << ": the notice is made once";
    }
    // One call more removes the panel and its tag and returns the popup state to playing, while
    // the shop itself stays in cleaning.
    controller->updateFrame(1.0f / 30);
    EXPECT_EQ(controller->getAllCleanPanel(), nullptr);
    EXPECT_EQ(shop.getChildByTag(PopupState::AllClean), nullptr);
    EXPECT_EQ(shop.getGamePopupState(), PopupState::Playing);
    EXPECT_EQ(controller->getMode(), CleaningController::kModePlaying);
    EXPECT_TRUE(shop.getM_isCleaning());
}

TEST_F(AllClean, NoDirtComesWhileDecoratingAndTheTimerWaitsASecondMinute) {
    GameScene& shop = *m_shop;
    controller->startCleaningModeAtGamePlaying();
    shop.setGameState(GameState::Decoration);
    // A single step of 61 seconds passes the minute. Decorating blocks new dirt, so the timer
    // keeps its value instead of going back to 0.
    controller->updateFrame(61);
    EXPECT_FALSE(controller->isCanAddTrash());
    EXPECT_GT(controller->getDirtTimer(), 60);

    shop.setGameState(GameState::Playing);
    EXPECT_TRUE(controller->isCanAddTrash());
    // The minute is already over, so a tenth of a second is enough here.
    controller->updateFrame(0.1f);
    EXPECT_EQ(controller->getDirtTimer(), 0) << "the timer starts again after a dirt was added or tried";
}

}  // namespace
