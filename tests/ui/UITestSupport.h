// Shared set-up of the toolkit tests: an offscreen GL ES 1.1 window of 960 x 640 pixels with the director as on a
// phone (480 x 320 points, content scale 2), a simulated clock, a running scene, touches fed through the engine's
// dispatcher, and a record of every resource that could not be found.
//
// `UiTest` works in a private resource folder where a test draws the pictures it needs; `PackagedUiTest` reads
// the game's own resource package, so that a missing picture or script of a screen shows up as a failure.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"

class GameScene;

namespace uitest {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A rectangle picture of w x h points in one colour, saved under the name in the resource folder.
    void writePicture(const std::string& name, int widthPoints, int heightPoints,
                      engine::Color4B colour = {240, 200, 200, 255});
    void writeText(const std::string& name, const std::string& text);

    // A shop scene on the running scene (tag 101), in popup state 1.
    GameScene* addShopScene();

    // One finger, in points with the origin at the lower left.
    void press(engine::Point at);
    void move(engine::Point to);
    void lift(engine::Point at);
    void tap(engine::Point at);
    // A tap at the middle of a node on the scene, then three frames for what it answers.
    void tapNode(engine::Node* node);
    // One frame of the director: timers, actions, drawing.
    void frame(int count = 1);

    // Draws the running scene and writes a PNG of the window under the build folder's "ui-screenshots".
    std::string screenshot(const std::string& name);
    // The colour of one window pixel of the last drawing, (0, 0) at the lower left, in pixels.
    engine::Color4B pixelAt(int x, int y) const;
    void drawScene();

    engine::Scene& scene() { return *m_scene; }

    std::string m_resources;
    std::vector<std::string> m_missing;
    engine::RefPtr<engine::Scene> m_scene;
    engine::RefPtr<engine::Touch> m_touch;
};

class PackagedUiTest : public UiTest {
protected:
    void SetUp() override;
};

// The shop as a player sees it: the packaged resources with the game's tables loaded, and the shop scene running;
// the tables are emptied again after the test.
class PackagedShopTest : public PackagedUiTest {
protected:
    void SetUp() override;
    void TearDown() override;
    GameScene* m_shop = nullptr;
};

// A node's box in world points, as it is drawn (its parents' moves and scales applied).
engine::Rect worldBox(const engine::Node& node);

}  // namespace uitest
