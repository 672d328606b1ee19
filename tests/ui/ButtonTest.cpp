// Buttons as a player meets them: a press that slides off does nothing, a tap is reported once, buttons added
// over the popup stack are asked first, and tabs and toggles keep their own state.
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "app/PivUtility.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "ui/buttons/cUIButton.h"
#include "ui/tabs/UITabControl.h"

namespace {

class ButtonTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        writePicture("btn.png", 40, 20);
        writePicture("knob.png", 10, 10);
    }
    // A button centred at the point whose callback counts its taps.
    engine::RefPtr<cUIButton> button(engine::Point at, int* taps) {
        auto made = cUIButton::createButton("btn", "OK", 10, ui::kBrown);
        made->setPosition(at);
        if (taps) made->setCallback(nullptr, [taps](engine::Object*) { ++*taps; });
        scene().addChild(made.get());
        return made;
    }
};

TEST_F(ButtonTest, APressThatSlidesOffDoesNothingAndATapFiresOnce) {
    int taps = 0;
    auto ok = button({100, 100}, &taps);

    press({100, 100});
    move({160, 100});
    lift({160, 100});
    EXPECT_FALSE(ok->isSelected());
    EXPECT_EQ(taps, 0);

    // Sliding off and back before lifting still taps; two taps between polls are reported once.
    press({95, 102});
    move({160, 100});
    move({101, 99});
    lift({101, 99});
    tap({110, 105});
    EXPECT_TRUE(ok->isSelected());
    EXPECT_FALSE(ok->isSelected());
    EXPECT_EQ(taps, 1);
}

TEST_F(ButtonTest, TheCallbackMayRemoveItsButtonAndItsTarget) {
    auto target = engine::make<engine::Node>();
    scene().addChild(target.get());
    auto made = cUIButton::createButton("btn", nullptr, 10, ui::kBrown);
    made->setPosition(100, 100);
    target->addChild(made.get());
    bool ran = false;
    made->setCallback(target.get(), [&](engine::Object* sender) {
        target->removeFromParentAndCleanup(true);
        target.reset();  // the last references of both go here; the poll must not touch freed memory
        ran = sender != nullptr;
    });
    engine::WeakPtr<cUIButton> weak(made.get());
    made.reset();
    tap({100, 100});
    EXPECT_TRUE(weak->isSelected());
    EXPECT_TRUE(ran);
    EXPECT_TRUE(weak.expired());
}

TEST_F(ButtonTest, ACallbackWhoseTargetIsGoneDoesNotRun) {
    int taps = 0;
    auto ok = button({100, 100}, nullptr);
    {
        auto target = engine::make<engine::Node>();
        ok->setCallback(target.get(), [&](engine::Object*) { ++taps; });
    }
    tap({100, 100});
    EXPECT_TRUE(ok->isSelected());
    EXPECT_EQ(taps, 0);
}

TEST_F(ButtonTest, AButtonAddedOverThePopupStackIsAskedFirst) {
    auto* shop = addShopScene();
    int below = 0, above = 0;
    auto underneath = button({100, 100}, &below);  // enters while the shop is played: priority -1
    shop->setGamePopupState(PopupState::OneButtonPopup, false, false);
    auto popupButton = button({100, 100}, &above);  // enters over the stack: priority -200
    tap({100, 100});
    underneath->isSelected();
    popupButton->isSelected();
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
}

TEST_F(ButtonTest, DestroyingOneOfTwoButtonsDropsTheirPictureFromTheCacheAndTheOtherKeepsDrawing) {
    auto first = cUIButton::createButton("btn", nullptr, 10, ui::kBrown);
    auto second = cUIButton::createButton("btn", nullptr, 10, ui::kBrown);
    auto* shared = first->getTexture();
    ASSERT_EQ(second->getTexture(), shared);
    first.reset();
    // The next load makes a new cache entry while the second button keeps the old texture.
    EXPECT_NE(PivUtility::initTexture("btn"), shared);
    ASSERT_TRUE(second->getTexture());
    EXPECT_FLOAT_EQ(second->getTexture()->getContentSize().width, 40);
}

TEST_F(ButtonTest, AnActionButtonGrowsWhilePressed) {
    auto action = cUIButtonAction::createButton("btn", "Ya", 10, ui::kBrown);
    action->setPosition(200, 200);
    scene().addChild(action.get());
    press({200, 200});
    EXPECT_FLOAT_EQ(action->getScale(), cUIButtonAction::kPressedScale);
    lift({200, 200});
    EXPECT_FLOAT_EQ(action->getScale(), 1.0f);
    EXPECT_TRUE(action->isSelected());
}

TEST_F(ButtonTest, AToggleTappedOnceShowsOffAndReportsATap) {
    auto toggle = cUIButtonToggle::createButton(true, "knob", "btn");
    toggle->setPosition(100, 100);  // anchored at its lower left: 100..140 x 100..120
    scene().addChild(toggle.get());
    EXPECT_FLOAT_EQ(toggle->getKnob()->getPositionX(), 10);
    tap({120, 110});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FLOAT_EQ(toggle->getKnob()->getPositionX(), 0);
    EXPECT_TRUE(toggle->isSelected());
}

TEST_F(ButtonTest, TabsShowOneSelectionAndCallTheirOwnerOncePerTap) {
    auto tabs = engine::make<UITabControl>();
    std::vector<int> calls;
    std::vector<engine::RefPtr<cUIButtonTab>> buttons;
    for (int i = 0; i < 3; ++i) {
        auto tab = cUIButtonTab::createButton("btn");
        tab->setPosition(float(50 * i), 0);  // 0..40, 50..90, 100..140 along the bottom
        scene().addChild(tab.get());
        EXPECT_EQ(tabs->addTab(tab.get(), nullptr, [&calls, i](engine::Object*) { calls.push_back(i); }), i);
        buttons.push_back(tab);
    }
    EXPECT_EQ(tabs->addTab(nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(tabs->size(), 3);

    // The first tab added is selected and reported at the next poll.
    EXPECT_TRUE(tabs->isSelected());
    EXPECT_EQ(calls, std::vector<int>{0});

    tabs->initTab(2);
    EXPECT_FALSE(tabs->isSelected());
    EXPECT_TRUE(buttons[2]->isVisible());
    EXPECT_FALSE(buttons[0]->isVisible());

    // Tapping the selected tab calls its owner again and leaves it shown; another tab takes over.
    tap({120, 10});
    EXPECT_TRUE(tabs->isSelected());
    EXPECT_TRUE(buttons[2]->isVisible());
    tap({20, 10});
    EXPECT_TRUE(tabs->isSelected());
    EXPECT_EQ(calls, (std::vector<int>{0, 2, 0}));
    EXPECT_TRUE(buttons[0]->isVisible());
    EXPECT_FALSE(buttons[2]->isVisible());

    tabs->setTab(5);
    EXPECT_EQ(tabs->getCurTab(), 0);
    tabs->setEnable(false);
    tap({70, 10});
    EXPECT_FALSE(tabs->isSelected());
    EXPECT_EQ(calls.size(), 3u);
}

}  // namespace
