// The GL context of the drawing tests: an offscreen GL ES 1.1 context of 960 x 640 pixels, with the director set
// up as on a phone (480 x 320 points, content scale 2, 2D projection). Drawing tests derive from `DrawingTest`,
// which makes the context once per test program and gives each test a black screen, empty caches and a fresh
// resource folder.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine::testing {

class GLTestEnvironment : public ::testing::Environment {
public:
    static constexpr int kWidthPixels = 960;
    static constexpr int kHeightPixels = 640;

    // Made on first use and kept until the program ends.
    static GLTestEnvironment& shared();
    void SetUp() override;
    void TearDown() override;
    bool ready() const { return m_context != nullptr; }

private:
    void* m_window = nullptr;
    void* m_context = nullptr;
};

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Clears the screen to black, draws `root` and everything below it, and sends the batch out.
    void render(Node& root);
    // The colour of one window pixel, (0, 0) at the lower left.
    Color4B pixelAt(int x, int y) const;
    // A PNG of `pixels` (rows from the top) written into the resource folder under `name`.
    void writePicture(const std::string& name, const Image& pixels) const;
    // A picture of w x h pixels in one colour.
    void writePicture(const std::string& name, int w, int h, Color4B color) const;
    void writeText(const std::string& name, const std::string& text) const;

    // The resource root of this test, ending in "/".
    std::string m_resources;
};

// Colours compare with a little slack for filtering and rounding.
::testing::AssertionResult colorNear(Color4B actual, Color4B expected, int slack = 8);

inline constexpr Color4B kBlack{0, 0, 0, 255};
inline constexpr Color4B kRed{255, 0, 0, 255};
inline constexpr Color4B kGreen{0, 255, 0, 255};
inline constexpr Color4B kBlue{0, 0, 255, 255};
inline constexpr Color4B kWhite{255, 255, 255, 255};

}  // namespace engine::testing
