// Screens laid out by UI scripts: sizes and positions read from the script, named entries handed to the screen,
// one parse a script, and a missing script that leaves the screen empty and is tried again.
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "ui/script/UIBase.h"
#include "ui/script/UIScriptMgr.h"

namespace {

// Stands in for a real screen: it keeps the id of each entry handed over, in order and with
// duplicates, and builds no control, so a test can compare the whole hand-over with a list.
class RecordingScreen : public UIBase {
public:
    void createControl(UIResource* resource) override { ids.push_back(resource->id); }
    std::vector<std::string> ids;
};

class ScriptTest : public uitest::UiTest {
protected:
    // The base goes first because it makes the folder that writePicture saves into.
    void SetUp() override {
        UiTest::SetUp();
        writePicture("pic.png", 20, 10);
    }
};

TEST_F(ScriptTest, AScriptGivesItsSizePositionsAndNamedEntries) {
    // The entries differ in one respect each: a repeated id, a type other than 0, no id, and no
    // openglX. Positions are in design pixels, two to a point, so 100, 200 is expected back as
    // (50, 100).
    writeText("screens/plain.xml",
              "<scene>"
              "<sprite id=\"btn_ok\" type=\"0\" img=\"pic\" openglX=\"100\" openglY=\"200\"/>"
              "<sprite id=\"btn_ok\" type=\"0\" img=\"pic\" openglX=\"300\" openglY=\"10\"/>"
              "<sprite id=\"other\" type=\"1\" img=\"pic\" openglX=\"1\" openglY=\"1\"/>"
              "<sprite type=\"0\" img=\"pic\" openglX=\"40\" openglY=\"60\"/>"
              "<sprite id=\"lost\" type=\"0\" img=\"pic\" openglY=\"60\"/>"
              "</scene>");
    auto screen = engine::make<RecordingScreen>();
    // The count is compared with a reading taken here, not with a fixed number, because the
    // manager is shared and may have parsed other scripts before.
    const int parsesBefore = UIScriptMgr::getInstance()->parseCount();
    ASSERT_TRUE(screen->load("screens/plain.xml"));
    // The scene tag names no width or height, so the size is the full 480 x 320 points.
    EXPECT_EQ(screen->getContentSize(), (engine::Size{480, 320}));
    // Both entries named "btn_ok" reach the screen; look-ups find the first. Type 1 is skipped.
    EXPECT_EQ(screen->ids, (std::vector<std::string>{"btn_ok", "btn_ok", "lost"}));
    EXPECT_EQ(screen->getPositionControl("btn_ok"), (engine::Point{50, 100}));
    // An entry without openglX still reaches the screen, but its openglY of 60 is not used alone:
    // the position is (0, 0), not (0, 30).
    EXPECT_EQ(screen->getPositionControl("lost"), (engine::Point{0, 0}));
    // The unnamed entry became a picture of the screen at its place.
    ASSERT_EQ(screen->getChildren().size(), 1u);
    EXPECT_EQ(screen->getChildren().front()->getPosition(), (engine::Point{20, 30}));
    auto* button = screen->createSpriteButtonAction("btn_ok", "Ya", 12, ui::kBrown);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->getPosition(), (engine::Point{50, 100}));
    // The type 1 entry was skipped, so its name yields no button even though the script holds it.
    EXPECT_EQ(screen->createSpriteButtonAction("other", "Ya", 12, ui::kBrown), nullptr);

    // A second screen takes the same script without another parse, so both loads together raise
    // the count by one.
    auto second = engine::make<RecordingScreen>();
    ASSERT_TRUE(second->load("screens/plain.xml"));
    EXPECT_EQ(UIScriptMgr::getInstance()->parseCount(), parsesBefore + 1);
}

TEST_F(ScriptTest, AMissingScriptLeavesTheScreenEmptyAndIsTriedAgain) {
    auto screen = engine::make<RecordingScreen>();
    // A size unlike the default shows that a failed load leaves the screen's size alone.
    screen->setContentSize({10, 10});
    EXPECT_FALSE(screen->load("screens/later.xml"));
    EXPECT_FALSE(screen->load(""));
    EXPECT_EQ(screen->getContentSize(), (engine::Size{10, 10}));
    // The name that just failed must load once its file exists, so a failure may not be
    // remembered. The 200 x 100 pixels become 100 x 50 points.
    writeText("screens/later.xml", "<scene width=\"200\" height=\"100\"/>");
    EXPECT_TRUE(screen->load("screens/later.xml"));
    EXPECT_EQ(screen->getContentSize(), (engine::Size{100, 50}));
    writeText("screens/broken.xml", "<scene><sprite");
    EXPECT_FALSE(screen->load("screens/broken.xml"));
    // This one is well-formed XML, unlike the script before it, and fails for its root tag alone.
    writeText("screens/noscene.xml", "<screen/>");
    EXPECT_FALSE(screen->load("screens/noscene.xml"));
}

TEST_F(ScriptTest, LabelsArePlacedFromDesignPixels) {
    auto screen = engine::make<RecordingScreen>();
    auto* plain = screen->createDefaultTTF("Tutup", {100, 40}, 12, ui::kBrown);
    EXPECT_EQ(plain->getPosition(), (engine::Point{50, 26}));
    // The box moves the label by half its width of 60: right-aligned to 50 - 30 = 20, left-aligned
    // below to 50 + 30 = 80. The height stays 26 for all three.
    auto* right = screen->createDefaultTTF("Tutup", {60, 20}, engine::TextHAlignment::Right, {100, 40}, 12, ui::kBrown);
    EXPECT_EQ(right->getPosition(), (engine::Point{20, 26}));
    auto* left = screen->createDefaultTTF("Tutup", {60, 20}, engine::TextHAlignment::Left, {100, 40}, 12, ui::kBrown);
    EXPECT_EQ(left->getPosition(), (engine::Point{80, 26}));
}

}  // namespace
