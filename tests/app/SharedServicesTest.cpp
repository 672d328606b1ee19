// Small shared services: random ranges and angle tables, numbers as texts, the sound options, CRC-32 of files,
// hit rectangles, label lines, and the pop-in and slide-in animations.
#include "AppTestSupport.h"
#include "app/PivMath.h"
#include "app/PivNumber.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "ui/script/UIBase.h"

namespace {

using apptest::FrameTest;

TEST(SharedMath, RangesAndTables) {
    PivMath* math = PivMath::sharedMath();
    // A fixed seed starts the shared generator from the same state on each run.
    engine::Random::shared().seed(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        // The upper bound is excluded, so the range 5 to 6 can only give 5, and 0 to 100 gives 0
        // to 99.
        EXPECT_EQ(math->randomWithMinMax(5, 6), 5);
        const int roll = math->randomWithMinMax(0, 100);
        ASSERT_GE(roll, 0);
        ASSERT_LE(roll, 99);
        sawLow |= roll == 0;
        sawHigh |= roll == 99;
    }
    // With 100 equally likely values, the chance that a given one is missing from 2000 rolls is
    // 0.99^2000, about 2 in a billion, so both ends should have turned up.
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(math->randomWithMinMax(4, 4), 4);  // an empty range gives its start

    EXPECT_DOUBLE_EQ(math->getSin(0), 0.0);
    EXPECT_DOUBLE_EQ(math->getCos(0), 1.0);
    EXPECT_NEAR(math->getSin(90), 1.0, 1e-9);
    EXPECT_NEAR(math->getCos(180), -1.0, 1e-9);
    EXPECT_NEAR(math->getSin(360), 0.0, 1e-7);
    // An angle of 400 reads the same value as 360 and does not wrap round to 40, whose sine is
    // about 0.64. A caller that needs wrapping must reduce the angle first.
    EXPECT_DOUBLE_EQ(math->getSin(400), math->getSin(360));
    EXPECT_FLOAT_EQ(PivMath::getDistance({1, 1}, {4, 5}), 5.f);
}

TEST(SharedNumbers, TextOfTheValue) {
    EXPECT_EQ(PivNumber::numberWithInt(-5)->text(), "-5");
    // Nine billion is beyond the 32-bit limit of 2147483647, so a conversion that narrowed the
    // value on its way to text would fail here.
    EXPECT_EQ(PivNumber::numberWithLongLong(9'000'000'000)->text(), "9000000000");
}

class Sounds : public FrameTest {
protected:
    // The files hold plain text, not audio. That is enough because the tests look only at which
    // path the audio layer was given and how often.
    void SetUp() override {
        FrameTest::SetUp();
        for (const char* name : {PivSoundManager::kClick, PivSoundManager::kBackgroundMusic}) {
            apptest::writeFile(resourceRoot() + name, "sound");
        }
    }
};

TEST_F(Sounds, EffectsFollowTheOptionThatAFreshInstallationSwitchesOn) {
    auto& audio = engine::Audio::shared();
    auto& defaults = engine::UserDefault::shared();
    // The audio object is shared, so effects played by earlier tests would otherwise be included
    // in the counts below.
    audio.resetEffectsPlayedCount();
    PivSoundManager sounds;

    ASSERT_EQ(defaults.getStringForKey(PivSoundManager::kEffectOption, ""), "");
    sounds.PlaySoundEffec(PivSoundManager::kClick);
    // The fallback passed here is false, so a true result can only come from a stored value:
    // playing the first effect has written the option.
    EXPECT_TRUE(defaults.getBoolForKey(PivSoundManager::kEffectOption, false));
    EXPECT_EQ(audio.effectsPlayedCount(), 1u);
    EXPECT_EQ(audio.lastEffect(), resourceRoot() + PivSoundManager::kClick);

    defaults.setBoolForKey(PivSoundManager::kEffectOption, false);
    sounds.PlaySoundEffec(PivSoundManager::kClick);
    EXPECT_EQ(audio.effectsPlayedCount(), 1u);

    defaults.setBoolForKey(PivSoundManager::kEffectOption, true);
    // The stored option is on again, but the manager's own switch is off. An effect needs both, so
    // the count stays at 1.
    sounds.setEffectsOn(false);
    sounds.PlaySoundEffec(PivSoundManager::kClick);
    EXPECT_EQ(audio.effectsPlayedCount(), 1u);
}

TEST_F(Sounds, StoppingTheMusicPausesIt) {
    auto& audio = engine::Audio::shared();
    PivSoundManager sounds;
    sounds.PlaySoundBGM(PivSoundManager::kBackgroundMusic, true);
    EXPECT_EQ(audio.currentMusic(), resourceRoot() + PivSoundManager::kBackgroundMusic);
    // Stopping through the manager only pauses. The track stays current, which is why its path can
    // still be read afterwards.
    sounds.StopSoundBGM();
    EXPECT_TRUE(audio.isMusicPaused());
    EXPECT_EQ(audio.currentMusic(), resourceRoot() + PivSoundManager::kBackgroundMusic);
    // This stop goes straight to the audio layer and clears the current track. Without it, the
    // last expectation would still see the earlier music and could not show that nothing new was
    // started.
    audio.stopBackgroundMusic();

    sounds.setMusicOn(false);
    sounds.PlaySoundBGM(PivSoundManager::kBackgroundMusic, true);
    EXPECT_EQ(audio.currentMusic(), "");
}

using Files = FrameTest;

TEST_F(Files, Crc32OfFiles) {
    apptest::writeFile(m_folder / "check.txt", "123456789");
    // The digits 1 to 9 are the customary check input for CRC-32, and this constant is the
    // published result for them.
    EXPECT_EQ(PivUtility::getCRC32((m_folder / "check.txt").c_str()), 0xCBF43926u);
    // Fed in pieces, the checksum continues.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>("123456789");
    // The first 4 bytes are summed with a start value of 0, and that result is passed in as the
    // start value for the other 5. Callers hand the checksum on unchanged between pieces.
    EXPECT_EQ(PivUtility::calcCRC(bytes + 4, 5, PivUtility::calcCRC(bytes, 4, 0)), 0xCBF43926u);
    // Larger than one read of 32768 bytes.
    const std::string big(70'000, 'g');
    apptest::writeFile(m_folder / "big.bin", big);
    // At 32768 bytes per read, 70000 bytes take three reads, the last of 4464 bytes. The outcome
    // must equal the checksum of the whole text computed in one call.
    EXPECT_EQ(PivUtility::getCRC32((m_folder / "big.bin").c_str()),
              PivUtility::calcCRC(reinterpret_cast<const std::uint8_t*>(big.data()), big.size(), 0));
    // A missing file gives 0. Standard CRC-32 also gives 0 for empty data, so the number alone
    // does not tell the two apart.
    EXPECT_EQ(PivUtility::getCRC32((m_folder / "missing").c_str()), 0u);
}

TEST_F(Files, ResourcePathsAndExistence) {
    // The folder begins with a slash and the resource root already ends with one, yet the joined
    // path has only one between them.
    EXPECT_EQ(PivUtility::getResourceFilePath("/Images", "a.png"), resourceRoot() + "Images/a.png");
    EXPECT_FALSE(PivUtility::isExistFile("/Images", "a.png"));
    apptest::writeFile(resourceRoot() + "Images/a.png", "x");
    EXPECT_TRUE(PivUtility::isExistFile("/Images", "a.png"));
    // This helper reports whether the file was there and removes it in the same call, so the
    // checks after it find nothing.
    EXPECT_TRUE(PivUtility::isExistFileDelete("/Images", "a.png"));
    EXPECT_FALSE(PivUtility::isExistFile("/Images", "a.png"));
    EXPECT_FALSE(PivUtility::isExistFileDelete("/Images", "a.png"));
    // Table paths get the resource root and an extension. Image paths stay relative and get only
    // the extension, which is not added twice when the name already has it.
    EXPECT_EQ(PivUtility::getPlistFileFullPath("Plist/notice"), resourceRoot() + "Plist/notice.plist");
    EXPECT_EQ(PivUtility::getImageFileFullPath("Image_UI/btn"), "Image_UI/btn.png");
    EXPECT_EQ(PivUtility::getImageFileFullPath("Image_UI/btn.png"), "Image_UI/btn.png");
    EXPECT_EQ(PivUtility::getImageFileFullPathJpg("Notice/n1"), "Notice/n1.jpg");
}

// Names from tables and replies that would reach a file outside the resource folder, in the forms that climb out
// with "..", that start at the machine's root, or that a zero byte would cut short: no helper reads, deletes or
// asks for that file, and it is still there afterwards.
TEST_F(Files, FileNamesThatLeaveTheirFolderAreRefusedByEveryHelper) {
    const std::string outside = m_folder / "outside.png";
    apptest::writeFile(outside, "keep me");
    const std::string climb = "../../../outside.png";  // from files/data/Notice
    // The length 7 makes the string keep the zero byte after the six characters of "ok.png". A
    // C-style reader would stop there and see a harmless name, while the std::string still
    // contains the climb.
    const std::string names[] = {climb,
                                 "/" + climb,
                                 "/../../../outside.png",
                                 outside,
                                 "a/../" + climb,
                                 "..\\..\\..\\outside.png",
                                 std::string("ok.png\0", 7) + "/../../../outside.png",
                                 ""};
    std::filesystem::create_directories(resourceRoot() + "Notice");  // so that the kernel would follow the climb
    // Proves the set-up before anything is refused: the climbing name must really lead to the
    // outside file, or the expectations below would pass without testing anything.
    ASSERT_EQ(std::filesystem::weakly_canonical(resourceRoot() + "Notice/" + climb),
              std::filesystem::weakly_canonical(outside));
    for (const std::string& name : names) {
        // Adds the current name to each failure message in this round, since all names run through
        // the same lines.
        SCOPED_TRACE(name);
        EXPECT_EQ(PivUtility::getResourceFilePath("/Notice", name), "");
        EXPECT_FALSE(PivUtility::isExistFile("/Notice", name));
        EXPECT_FALSE(PivUtility::isExistFileDelete("/Notice", name));
        EXPECT_FALSE(PivUtility::isExistResourceDeleteFile("/Notice", name)) << "neither deleted nor asked for";
        EXPECT_FALSE(PivUtility::isExistResourceFile("/Notice", name, false, nullptr, nullptr, false));
        // The file is read back after every name, so a deletion is reported under the name that
        // caused it.
        EXPECT_EQ(testsupport::readFile(outside), "keep me");
    }
    // A name with a sub-folder below the folder is still a name.
    apptest::writeFile(resourceRoot() + "Notice/sub/inner.png", "x");
    EXPECT_TRUE(PivUtility::isExistFile("/Notice", "sub/inner.png"));
}

// Builds a bare node for hit and animation tests. The position is where the anchor lies: anchor
// (0, 0) makes it the lower left corner, and (0.5, 0.5) the centre. The caller holds the returned
// reference until a parent takes the node.
engine::RefPtr<engine::Node> box(float width, float height, engine::Point position, engine::Point anchor) {
    auto node = engine::Node::create();
    node->setContentSize({width, height});
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    return node;
}

using HitTests = FrameTest;

TEST_F(HitTests, ButtonsHaveAFivePointMargin) {
    // The box covers x 200 to 300 and y 100 to 140. Five points on each side make that 195 to 305
    // and 95 to 145, and the cases at 305, 95 and 145 show that those limits still count as hits.
    auto button = box(100, 40, {200, 100}, {0, 0});
    struct Case {
        engine::Point touch;
        bool hit;
    };
    const Case cases[] = {
        {{196, 120}, true}, {{194, 120}, false},  // 4 and 6 points left of the left edge
        {{305, 120}, true}, {{306, 120}, false},  // right edge
        {{250, 95}, true},  {{250, 94}, false},   // bottom edge
        {{250, 145}, true}, {{250, 146}, false},  // top edge
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PivUtility::PtInRectToSpace(button, c.touch), c.hit) << c.touch.x << "," << c.touch.y;
    }
    // The touch lies well inside the button, so only its visibility can make the two checks fail.
    button->setVisible(false);
    EXPECT_FALSE(PivUtility::PtInRectToSpace(button, {250, 120}));
    EXPECT_FALSE(PivUtility::PtInRect(button, {250, 120}));
    EXPECT_FALSE(PivUtility::PtInRectToSpace(nullptr, {0, 0}));
}

TEST_F(HitTests, Rectangles) {
    auto sprite = box(40, 40, {100, 100}, {0.5f, 0.5f});
    EXPECT_EQ(PivUtility::getRect(sprite), engine::Rect(80, 80, 40, 40));
    // The second argument is a minimum side length. The 40-point box grows to 60 about its centre,
    // so its corner moves to 100 - 30 = 70. A minimum of 30 is already met and changes nothing.
    EXPECT_EQ(PivUtility::getRect(sprite, 60), engine::Rect(70, 70, 60, 60));
    EXPECT_EQ(PivUtility::getRect(sprite, 30), engine::Rect(80, 80, 40, 40));
    sprite->setScale(2);
    EXPECT_EQ(PivUtility::getRect(sprite), engine::Rect(60, 60, 80, 80));
    // Scaled by 2, the box spans 60 to 140, so 139 is inside. Unscaled it would end at 120, and
    // the touch would miss.
    EXPECT_TRUE(PivUtility::PtInRect(sprite, {139, 139}));
    // A null node gives an empty rectangle even when a minimum size of 20 is requested, so the
    // minimum does not create an area from nothing.
    for (const engine::Rect& empty : {PivUtility::getRect(nullptr), PivUtility::getRectInMap(nullptr),
                                      PivUtility::getRectInMap(nullptr, 20), PivUtility::getRectInScale(nullptr)}) {
        EXPECT_EQ(empty, engine::Rect());
    }
}

TEST_F(HitTests, EachBracketStartsALabelOneStepLower) {
    auto parent = engine::Node::create();
    // Two brackets in a row enclose an empty line. It still gets a label and uses up a step, which
    // puts "Empat" three steps below the first line and not two.
    PivUtility::setLabelTTFLine("Satu[Dua[[Empat", nullptr, 12, {240, 100}, engine::Color3B{84, 44, 44}, 9, parent);
    const std::vector<std::string> lines{"Satu", "Dua", "", "Empat"};
    ASSERT_EQ(parent->getChildrenCount(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto* label = dynamic_cast<engine::LabelTTF*>(parent->getChildren().at(i).get());
        ASSERT_TRUE(label) << i;
        EXPECT_EQ(label->getString(), lines[i]);
        // The line's top stands where a box of the font size and two points puts it; the box reaches down as far
        // as the letters do, so that none is cut.
        EXPECT_EQ(label->getAnchorPoint(), engine::Point(0.5f, 0)) << i;
        EXPECT_FLOAT_EQ(label->getDimensions().width, 450) << i;
        EXPECT_FLOAT_EQ(label->getPosition().x, 240) << i;
        EXPECT_FLOAT_EQ(label->getPosition().y + label->getContentSize().height, 100 - 12 * float(i) + 11) << i;
        EXPECT_FLOAT_EQ(label->getFontSize(), 9) << i;
    }
}

TEST_F(HitTests, PopupsGrowToAlmostFullSize) {
    auto scene = engine::Scene::create();
    engine::Director::shared().runWithScene(scene);
    auto popup = box(200, 100, {0, 0}, {0, 0});
    scene->addChild(popup);
    PivUtility::setPopupAnimation(popup, {0, 0});
    EXPECT_FLOAT_EQ(popup->getScale(), 0.4f);
    auto& actions = engine::Director::shared().getActionManager();
    // Time passes only through these ticks, so the result does not depend on the speed of the
    // machine. Thirty frames make half a second, by which the popup has grown from 0.4 to its
    // final scale.
    for (int frame = 0; frame < 30; ++frame) actions.tick(1.f / 60);
    EXPECT_NEAR(popup->getScale(), 1.008f, 1e-4);
}

class Animations : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        engine::Director::shared().runWithScene(m_scene);
    }
    // Runs the actions for `seconds` in frames of 1/60 s.
    static void play(float seconds) {
        auto& actions = engine::Director::shared().getActionManager();
        // Adding 0.5 rounds to the nearest frame. Without it, a product that came out just under a
        // whole number would lose a frame: 0.2 seconds must give 12 ticks.
        for (int frame = 0; frame < int(seconds * 60 + 0.5f); ++frame) actions.tick(1.f / 60);
    }
    static void expectAt(engine::Node* node, engine::Point expected, const char* when) {
        // The position is the result of many small float steps, so it is compared within a
        // thousandth of a point and not exactly.
        EXPECT_NEAR(node->getPositionX(), expected.x, 1e-3) << when;
        EXPECT_NEAR(node->getPositionY(), expected.y, 1e-3) << when;
    }
    engine::RefPtr<engine::Scene> m_scene = engine::Scene::create();
};

TEST_F(Animations, AScriptedScreenStartsOneSizeAwayAndOvershootsItsTargetBy15) {
    struct Case {
        tUiMove kind;
        engine::Point start, overshoot;  // with a 300 x 200 screen and the target (10, 20)
    };
    // From the left, the screen starts at 10 - 300 = -290 and runs on to 10 + 15 = 25. From above,
    // it starts at 20 + 200 = 220 and dips to 20 - 15 = 5. The other axis stays on the target
    // throughout.
    const Case cases[] = {
        {tUiMove::FromLeft, {-290, 20}, {25, 20}},
        {tUiMove::FromRight, {310, 20}, {-5, 20}},
        {tUiMove::FromBelow, {10, -180}, {10, 35}},
        {tUiMove::FromAbove, {10, 220}, {10, 5}},
    };
    for (const Case& c : cases) {
        auto screen = engine::make<UIBase>();
        screen->setContentSize({300, 200});
        m_scene->addChild(screen);
        PivUtility::MoveUiAnimation(screen.get(), c.kind, {10, 20});
        const std::string kind = std::to_string(int(c.kind));
        expectAt(screen, c.start, ("kind " + kind + " at the start").c_str());
        // The slide takes 0.2 seconds to reach the overshoot and another 0.2 to settle back on the
        // target, after which no action may be left running.
        play(0.2f);
        expectAt(screen, c.overshoot, ("kind " + kind + " after 0.2 s").c_str());
        play(0.2f);
        expectAt(screen, {10, 20}, ("kind " + kind + " after 0.4 s").c_str());
        EXPECT_EQ(screen->numberOfRunningActions(), 0u) << kind;
    }
}

TEST_F(Animations, ASpriteSlidesFromWhereItIsOverTheGivenDistance) {
    auto notice = box(300, 200, {0, -320}, {0, 0});
    m_scene->addChild(notice);
    // For this plain node the point is a distance to travel, whereas for the scripted screen above
    // it was the target. From -320 the notice moves 320 up to 0, passing it by 15 on the way.
    PivUtility::MoveUiAnimation(notice.get(), tUiMove::FromBelow, {0, 320});
    expectAt(notice, {0, -320}, "at the start");
    play(0.2f);
    expectAt(notice, {0, 15}, "after 0.2 s");
    play(0.2f);
    expectAt(notice, {0, 0}, "after 0.4 s");

    // With a zero distance the panel only shakes by the overshoot, whatever its size.
    auto panel = box(300, 200, {40, 0}, {0, 0});
    m_scene->addChild(panel);
    // Zero distance leaves only the overshoot: 40 goes to 55 and back to 40. The node's width of
    // 300 plays no part.
    PivUtility::MoveUiAnimation(panel.get(), tUiMove::FromLeft, {0, 0});
    play(0.2f);
    expectAt(panel, {55, 0}, "shake after 0.2 s");
    play(0.2f);
    expectAt(panel, {40, 0}, "shake after 0.4 s");
}

TEST_F(Animations, ADropFallsThreeRoundsOfItsHeightWithABounceEach) {
    auto screen = engine::make<UIBase>();
    screen->setContentSize({300, 200});
    m_scene->addChild(screen);
    // The screen starts one height above the target, at 200. A round lasts 0.8 seconds: a fall of
    // 210 to 10 points below its stop, then a bounce back up by 10.
    PivUtility::MoveUiAnimation(screen.get(), tUiMove::Drop, {0, 0});
    expectAt(screen, {0, 200}, "at the start");
    play(0.4f);
    expectAt(screen, {0, -10}, "after the first fall");
    play(0.4f);
    expectAt(screen, {0, 0}, "after the first bounce");
    // These 1.6 seconds cover the remaining two rounds, each one height lower than the last: 0,
    // then -200, then -400.
    play(1.6f);
    expectAt(screen, {0, -400}, "after the third round");
    EXPECT_EQ(screen->numberOfRunningActions(), 0u);
}

// A window of the given pixels showing the 480 x 320 design (or another design) at content scale 2.
class ScreenScale : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        engine::Director::shared().setOpenGLView(&engine::GLView::shared());
        engine::Director::shared().setContentScaleFactor(2);
    }
    // The director and its settings are shared, so the view, the content scale and the retina
    // switch are put back here. Otherwise later tests would measure against this window.
    void TearDown() override {
        auto& director = engine::Director::shared();
        director.setOpenGLView(nullptr);
        director.setContentScaleFactor(1);
        director.enableRetinaDisplay(false);
        FrameTest::TearDown();
    }
    // Sets the pixel size of the window and the design size together. Their ratio decides the
    // results, so each test calls this before it measures anything.
    static void window(float width, float height, engine::Size design = {480, 320}) {
        engine::GLView::shared().setFrameSize(width, height);
        engine::GLView::shared().setDesignResolutionSize(design.width, design.height);
    }
};

TEST_F(ScreenScale, ScriptCoordinatesAreHalvedExceptOnA1024PixelWindow) {
    window(960, 640);
    EXPECT_EQ(util::convertFromRetinaDisplay(100, 50), engine::Point(50, 25));
    // The content scale is still 2 here, so the coordinates stay unhalved because of the window's
    // width alone.
    window(1024, 768, {512, 384});
    EXPECT_EQ(util::convertFromRetinaDisplay(100, 50), engine::Point(100, 50));

    engine::Director::shared().enableRetinaDisplay(false);
    // Backslashes become slashes in both modes, but the "-hd" suffix is removed only while the
    // retina display is off.
    EXPECT_EQ(util::replacePath("Image\\btn-hd.png"), "Image/btn.png");
    engine::Director::shared().enableRetinaDisplay(true);
    EXPECT_EQ(util::replacePath("Image\\btn-hd.png"), "Image/btn-hd.png");
}

TEST_F(ScreenScale, ALowScreenMovesTouchAreasTowardsItsMiddle) {
    // The design is 320 points high, with its middle at 160. This box is centred at 110, below the
    // middle, and the next one at 210, above it, so the two should move in opposite directions.
    auto low = box(40, 20, {100, 100}, {0, 0});
    auto high = box(40, 20, {100, 200}, {0, 0});
    window(960, 640);  // the design's own shape: nothing moves
    EXPECT_EQ(PivUtility::getRectInScale(low), PivUtility::getRect(low));
    EXPECT_EQ(PivUtility::getRectInScale(high, 60), PivUtility::getRect(high, 60));

    // 960 x 540 shows the design at a vertical factor of 0.84375: 320 x (1 - f) / 2 = 25 points.
    window(960, 540);
    // Both boxes move 25 points towards the middle, the low one up from 100 to 125 and the high
    // one down from 200 to 175. Their sizes stay the same.
    EXPECT_EQ(PivUtility::getRectInScale(low), engine::Rect(100, 125, 40, 20));
    EXPECT_EQ(PivUtility::getRectInScale(high), engine::Rect(100, 175, 40, 20));
    // The minimum size and the shift combine. The box centred at (120, 210) grows to 60 x 60 with
    // its corner at (90, 180), and the shift of 25 then brings that to 155.
    EXPECT_EQ(PivUtility::getRectInScale(high, 60), engine::Rect(90, 155, 60, 60));
}

}  // namespace
