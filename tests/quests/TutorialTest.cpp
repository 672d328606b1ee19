// The tutorial: its step tables, and the overlay over a shop scene as the player taps through it.
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "engine/Engine.h"
#include "quests/CPannelTutorial.h"
#include "quests/tutorial/TutorialSteps.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"

namespace {

TEST(TutorialSteps, DelaysConfirmationsAndBonuses) {
    struct Delay {
        int step;
        bool fastResume;
        float seconds;
    };
    const Delay delays[] = {{1, false, 0.1f}, {17, false, 0.1f}, {4, false, 16}, {4, true, 1},  {20, false, 16},
                            {20, true, 1},    {12, false, 0},    {21, false, 5}, {3, false, 1}, {13, true, 1}};
    for (const Delay& d : delays)
        EXPECT_FLOAT_EQ(tutorial::delayBefore(d.step, d.fastResume), d.seconds) << "step " << d.step;

    struct Next {
        int step;
        std::optional<int> firstOrder;
        int next;
    };
    const Next nexts[] = {{1, {}, 2},   {6, {}, 7},   {10, {}, 11}, {4, {}, 5},  {15, {}, 16}, {21, {}, 22},
                          {22, {}, 23}, {17, {}, 20}, {17, 1, 18},  {17, 2, 19}, {17, 3, 17},  {5, {}, 5}};
    for (const Next& n : nexts) EXPECT_EQ(tutorial::nextAfterConfirm(n.step, n.firstOrder), n.next) << n.step;

    // Each chapter's bonus, and what the overlay saves when it draws a step: the courier's step is kept until he
    // has taken the order, so that a restart comes back to him.
    EXPECT_EQ(tutorial::bonusOf(16)->exp, 1800);
    EXPECT_EQ(tutorial::bonusOf(23)->exp, 1000);
    EXPECT_FALSE(tutorial::bonusOf(4));
    const int reports[][2] = {{4, 4}, {5, 5}, {8, 8}, {15, tutorial::kNoReport}, {20, 20}, {21, 22}, {1, -1}};
    for (const auto& [step, saved] : reports) EXPECT_EQ(tutorial::stepOf(step).report, saved) << step;
    EXPECT_STREQ(tutorial::gTutoDesc[7], " ");
    EXPECT_EQ(std::string(tutorial::gTutoDesc[23]), "Tutorial bonus pesanan pembuatan");
}

class TutorialOverlay : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        writePicture("Image_UI/phone/Tutorial/talk1.png", 470, 170);
        writePicture("Image_UI/phone/Tutorial/talk2.png", 460, 60);
        writePicture("Image_UI/phone/Tutorial/box1.png", 64, 58);
        writePicture("Image_UI/phone/Tutorial/arrow_down.png", 24, 30);
        writePicture("Image_UI/phone/Tutorial/eye.png", 150, 20);
        writePicture("Image_UI/phone/Tutorial/mouth.png", 60, 8);
        writePicture("Image_UI/phone/opacity50.png", 480, 320, {0, 0, 0, 128});
        writePicture("Image_UI/phone/btn_pink_s.png", 66, 24);
        writePicture("Image_UI/phone/btn_orange_s.png", 66, 24);
        writePicture("Image_UI_main/phone/menu_3.png", 56, 50);
        m_shop = addShopScene();
    }
    CPannelTutorial& start(int step) {
        m_shop->setM_isCurrTutorialStep(unsigned(step));
        m_shop->setM_isTutorialMode(true);
        m_shop->onStartTutorial();
        CPannelTutorial& overlay = *m_shop->getM_isPannelTutorial();
        overlay.setM_isTutorialStep(step);
        overlay.TutorialSprites();
        return overlay;
    }
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            engine::advanceSimulatedTime(1.0 / 30);
            frame();
        }
    }
    static engine::Point screenCentreOf(engine::Node* node) {
        const engine::Rect rect = CPannelTutorial::screenRectOf(node);
        return {rect.midX(), rect.midY()};
    }
    GameScene* m_shop = nullptr;
};

TEST_F(TutorialOverlay, TheFirstDialogIsConfirmedByATapOnItsButtonWhereverTheBoxStands) {
    CPannelTutorial& overlay = start(1);
    EXPECT_TRUE(overlay.IsWaitTime());
    run(0.2);
    ASSERT_FALSE(overlay.IsWaitTime());
    ASSERT_NE(overlay.getConfirmButton(), nullptr);
    EXPECT_EQ(m_shop->getGamePopupState(), PopupState::Tutorial);
    ASSERT_NE(overlay.getTextLabel(), nullptr);
    EXPECT_EQ(overlay.getTextLabel()->getString(), tutorial::gTutoDesc[1]);

    // The box does not stand at the screen's corner, so its button's own rectangle is not where the finger is.
    const engine::Point button = screenCentreOf(overlay.getConfirmButton());
    EXPECT_FALSE(CPannelTutorial::GetRectWithSprite(overlay.getConfirmButton()).contains(button));
    tap({20, 300});
    EXPECT_EQ(overlay.getM_isTutorialStep(), 1) << "a tap beside the button is swallowed";
    tap(button);
    EXPECT_EQ(overlay.getM_isTutorialStep(), 2);
    EXPECT_EQ(m_shop->getM_isCurrTutorialStep(), 2u) << "the map's taps read the scene's step";
    EXPECT_EQ(overlay.getConfirmButton(), nullptr);

    // Step 2 lights the licence button; its frame is where the HUD button is.
    run(1.1);
    ASSERT_NE(overlay.getHighlightFrame(), nullptr);
    EXPECT_EQ(screenCentreOf(overlay.getHighlightFrame()), tutorial::kLicenceButton);
    EXPECT_EQ(m_shop->getGamePopupState(), PopupState::Tutorial);
}

// The guide's portrait fills the box's left up to x 140 and the room picture of step 21 stands above the panel,
// whose top edge is at y 140: every dialog's text lies right of the one and below the other.
TEST_F(TutorialOverlay, TheGuidesTextLiesBesideHerPortraitAndUnderTheRoomPicture) {
    writePicture("Image_UI/phone/Tutorial/talk_b.png", 470, 250);
    writePicture("Image_UI/phone/Tutorial/room.png", 140, 90);
    constexpr float kPortraitRight = 140, kPanelTop = 140, kBoxWidth = 470, kGap = 4;
    for (int step : {1, 6, 21, 22}) {
        SCOPED_TRACE(step);
        CPannelTutorial& overlay = start(step);
        run(5.2);
        ASSERT_NE(overlay.getTextLabel(), nullptr);
        const engine::Rect text = CPannelTutorial::GetRectWithSprite(overlay.getTextLabel());
        EXPECT_GE(text.minX(), kPortraitRight + kGap);
        EXPECT_LE(text.maxX(), kBoxWidth);
        EXPECT_LE(text.maxY(), kPanelTop);
        overlay.RemoveSpritesFromMain();
    }
}

TEST_F(TutorialOverlay, TheSewingMachineStaysOpenToTapsForTheWholeStep) {
    CPannelTutorial& overlay = start(3);
    EXPECT_FALSE(overlay.takeSewingMachinePermission()) << "not before the step is drawn";
    run(1.1);
    EXPECT_TRUE(overlay.takeSewingMachinePermission());
    // A tap that finds the clerk not ready shows a popup; the permission is still there for the next try.
    EXPECT_TRUE(overlay.takeSewingMachinePermission());
    EXPECT_EQ(m_shop->getGamePopupState(), PopupState::Playing) << "the map stays playable at step 3";
    overlay.RemoveSpritesFromMain();
    overlay.setM_isTutorialStep(4);
    EXPECT_FALSE(overlay.takeSewingMachinePermission());
}

TEST_F(TutorialOverlay, TheMannequinAnswersOnceItsArrowIsDrawnAndTheCourierOnceStepTwentyTellsOfHim) {
    CPannelTutorial& overlay = start(7);
    EXPECT_FALSE(overlay.takeMannequinPermission()) << "not before the arrow is drawn";
    run(1.1);
    EXPECT_TRUE(overlay.takeMannequinPermission());
    EXPECT_FALSE(overlay.takeMannequinPermission()) << "the mannequin panel opens once";
    EXPECT_FALSE(overlay.allowsCourierTap());

    overlay.setM_isTutorialStep(20);
    overlay.TutorialSprites();
    EXPECT_FALSE(overlay.allowsCourierTap()) << "not before the step is drawn";
    run(16.1);
    EXPECT_TRUE(overlay.allowsCourierTap());
    EXPECT_FALSE(overlay.takeMannequinPermission());
    overlay.setM_isTutorialStep(21);
    EXPECT_FALSE(overlay.allowsCourierTap());
}

TEST_F(TutorialOverlay, AResumeAtStepFourShowsTheDialogAfterOneSecondOnce) {
    m_shop->setM_isTutorialFastResume(true);
    CPannelTutorial& overlay = start(4);
    run(1.1);
    EXPECT_FALSE(overlay.IsWaitTime());
    EXPECT_FALSE(m_shop->getM_isTutorialFastResume());
    overlay.RemoveSpritesFromMain();
    overlay.setM_isTutorialStep(20);
    overlay.TutorialSprites();
    run(1.1);
    EXPECT_TRUE(overlay.IsWaitTime()) << "a later step 20 waits the long time";
}

// The guide's face goes on a guide box: step 14 has only the face, so its box is made first; the arrow of step 7
// has no box, and gets no face that nothing would take down.
TEST_F(TutorialOverlay, OnlyStepsWithAGuideBoxShowTheGuidesFace) {
    CPannelTutorial& overlay = start(7);
    run(1.1);
    ASSERT_FALSE(overlay.IsWaitTime());
    EXPECT_EQ(overlay.getTalkBox(), nullptr);
    overlay.RemoveSpritesFromMain();

    overlay.setM_isTutorialStep(14);
    overlay.TutorialSprites();
    run(1.1);
    engine::RefPtr<engine::Node> box(overlay.getTalkBox());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getParent(), m_shop);
    EXPECT_EQ(box->getChildrenCount(), 2u) << "the eyes and the mouth are on the box";
    overlay.RemoveSpritesFromMain();
    EXPECT_EQ(box->getParent(), nullptr) << "the finishing step takes the box down";
}

TEST_F(TutorialOverlay, StepSeventeenWithoutAnOrderGoesToTheCourier) {
    CPannelTutorial& overlay = start(17);
    run(0.2);
    ASSERT_NE(overlay.getConfirmButton(), nullptr);
    tap(screenCentreOf(overlay.getConfirmButton()));
    EXPECT_EQ(overlay.getM_isTutorialStep(), 20);
}

}  // namespace
