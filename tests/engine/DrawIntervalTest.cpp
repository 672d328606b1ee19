// Drawing only every n-th frame: the frames between step the game but draw nothing, and a reader of the screen
// between frames gets the undrawn frame drawn. Thin frames draw the scene off the screen, so a reader gets the
// frame drawn on it too.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "GLTestEnvironment.h"
#include "engine/Director.h"

using namespace engine;

namespace {

class DrawInterval : public engine::testing::DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        auto scene = Scene::create();
        scene->addChild(coretest::journalNode("drawn", journal));
        scene->scheduleTimer(
            TimerKey::named("step"), [this](float) { ++steps; }, 0, kRepeatForever, 0);
        director.runWithScene(scene);
    }
    void TearDown() override {
        director.setDrawInterval(1);
        director.setThinFrames(false);
        DrawingTest::TearDown();
    }
    long draws() const { return std::count(journal.begin(), journal.end(), "drawn"); }

    Director& director = Director::shared();
    std::vector<std::string> journal;
    int steps = 0;
};

TEST_F(DrawInterval, EveryFrameIsDrawnByDefault) {
    for (int frame = 0; frame < 4; ++frame) director.mainLoop();
    EXPECT_EQ(draws(), 4);
    EXPECT_FALSE(director.drawSkippedFrame()) << "the last frame was drawn";
    EXPECT_EQ(draws(), 4);
}

TEST_F(DrawInterval, OnlyEveryNthFrameIsDrawnAndEveryFrameSteps) {
    director.setDrawInterval(3);
    for (int frame = 0; frame < 7; ++frame) director.mainLoop();
    EXPECT_EQ(steps, 7);
    EXPECT_EQ(draws(), 3) << "frames 0, 3 and 6";
    EXPECT_FALSE(director.drawSkippedFrame());

    director.mainLoop();  // frame 7 is not drawn
    EXPECT_EQ(draws(), 3);
    EXPECT_TRUE(director.drawSkippedFrame()) << "a reader of the screen gets the frame drawn";
    EXPECT_EQ(draws(), 4);
    EXPECT_FALSE(director.drawSkippedFrame()) << "once";
    EXPECT_EQ(draws(), 4);
    EXPECT_EQ(steps, 8) << "drawing it moves nothing on";
}

TEST_F(DrawInterval, ThinFramesDrawTheWholeSceneAndAReaderStillGetsTheFrameDrawnOnTheScreen) {
    director.setDrawInterval(3);
    director.setThinFrames(true);
    for (int frame = 0; frame < 4; ++frame) director.mainLoop();
    EXPECT_EQ(draws(), 2) << "frames 0 and 3 draw every node, into a single point";
    EXPECT_TRUE(director.drawSkippedFrame()) << "frame 3 left the screen undrawn";
    EXPECT_EQ(draws(), 3);
    EXPECT_FALSE(director.drawSkippedFrame());
    EXPECT_EQ(steps, 4);
}

}  // namespace
