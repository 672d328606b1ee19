// Sprite frames from property lists, frame animations and batch nodes.
#include "GLTestEnvironment.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Draw.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

namespace engine::testing {
namespace {

// A sheet of 80 x 40 pixels: red on the left, green on the right, and a blue frame lying on its side.
constexpr const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>frames</key>
    <dict>
        <key>Tile1.png</key>
        <dict>
            <key>frame</key><string>{{0,0},{20,40}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>rotated</key><false/>
            <key>sourceSize</key><string>{20,40}</string>
        </dict>
        <key>Tile2.png</key>
        <dict>
            <key>frame</key><string>{{20,0},{20,40}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>rotated</key><false/>
            <key>sourceSize</key><string>{20,40}</string>
        </dict>
        <key>Lying.png</key>
        <dict>
            <key>frame</key><string>{{40,0},{40,20}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>rotated</key><true/>
            <key>sourceSize</key><string>{40,20}</string>
        </dict>
    </dict>
    <key>metadata</key>
    <dict>
        <key>format</key><integer>2</integer>
        <key>textureFileName</key><string>sheet.png</string>
    </dict>
</dict>
</plist>)";

// Starts each test with the sheet and its property list in one folder and the frames already in
// the shared cache. The list names its texture as plain "sheet.png", which is looked for beside
// the list, hence the key "Background/sheet.png" in the tests.
class Frames : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // Columns 60 to 79 stay black. The lying frame is listed as 40 x 20 but, being rotated,
        // takes up 20 columns and 40 rows of the sheet, from column 40 to 59.
        auto sheet = Image::create(80, 40, kBlack);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 20; ++x) sheet->setPixel(x, y, kRed);
            for (int x = 20; x < 40; ++x) sheet->setPixel(x, y, kGreen);
            // The lying frame: its upper half (as shown) is blue, its lower half white.
            for (int x = 40; x < 60; ++x) sheet->setPixel(x, y, y < 20 ? kBlue : kWhite);
        }
        // The picture and the list must both be written before the cache is asked to load the
        // list.
        writePicture("Background/sheet.png", *sheet);
        writeText("Background/sheet.plist", kSheet);
        SpriteFrameCache::shared().addSpriteFramesWithFile("Background/sheet.plist");
        m_root = Scene::create();
    }

    RefPtr<Scene> m_root;
};

// The list is in pixels and the frame in points: {{20,0},{20,40}} becomes {10, 0, 10, 20}. On
// screen the tile is 20 pixels wide again, so pixel 10 is green and pixel 25 lies outside.
TEST_F(Frames, FramesFromAPropertyListCutTheSheetInPoints) {
    SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName("Tile2.png");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->getRect(), (Rect{10, 0, 10, 20}));
    EXPECT_EQ(frame->getTexture(), TextureCache::shared().textureForKey("Background/sheet.png"));
    auto sprite = Sprite::createWithSpriteFrameName("Tile2.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize(), (Size{10, 20}));
    EXPECT_EQ(sprite->sourceName(), "Background/sheet.png");
    EXPECT_EQ(sprite->frameName(), "Tile2.png");  // the listing names it "Background/sheet.png Tile2.png"
    sprite->setAnchorPoint({0, 0});
    m_root->addChild(sprite);
    render(*m_root);
    EXPECT_TRUE(colorNear(pixelAt(10, 20), kGreen));
    EXPECT_TRUE(colorNear(pixelAt(25, 20), kBlack));
}

TEST_F(Frames, ARotatedFrameIsShownUpright) {
    auto sprite = Sprite::createWithSpriteFrameName("Lying.png");
    ASSERT_TRUE(sprite);
    // The size is that of the upright frame, 40 x 20 pixels in points, and not that of the area it
    // takes up on the sheet.
    EXPECT_EQ(sprite->getContentSize(), (Size{20, 10}));
    sprite->setAnchorPoint({0, 0});
    m_root->addChild(sprite);
    render(*m_root);
    // Turned back a quarter: the sheet's top rows become the frame's left side.
    EXPECT_TRUE(colorNear(pixelAt(5, 10), kBlue));
    EXPECT_TRUE(colorNear(pixelAt(35, 10), kWhite));
}

// Neither an unknown name nor a missing list is an error: the lookup gives null, and loading the
// missing list adds nothing.
TEST_F(Frames, UnknownAndRemovedFramesAreNoFrames) {
    EXPECT_FALSE(SpriteFrameCache::shared().spriteFrameByName("Tile9.png"));
    SpriteFrameCache::shared().removeSpriteFramesFromFile("Background/sheet.plist");
    EXPECT_FALSE(SpriteFrameCache::shared().spriteFrameByName("Tile1.png"));
    SpriteFrameCache::shared().addSpriteFramesWithFile("Background/missing.plist");
    EXPECT_FALSE(SpriteFrameCache::shared().spriteFrameByName("Tile1.png"));

    SpriteFrameCache::shared().addSpriteFramesWithFile("Background/sheet.plist");
    auto held = Sprite::createWithSpriteFrameName("Tile1.png");
    // This reference is what keeps Tile2 through the clean-up below. The sprite made from Tile1
    // took the texture and the cut but not the frame, so that frame counts as unused.
    RefPtr<SpriteFrame> kept = SpriteFrameCache::shared().spriteFrameByName("Tile2.png");
    SpriteFrameCache::shared().removeUnusedSpriteFrames();
    EXPECT_FALSE(SpriteFrameCache::shared().spriteFrameByName("Tile1.png"));  // the sprite holds no frame
    EXPECT_TRUE(SpriteFrameCache::shared().spriteFrameByName("Tile2.png"));
    EXPECT_TRUE(held->getTexture());
}

TEST_F(Frames, AnimateShowsEachFrameInTurnAndCanRestoreTheFirst) {
    Texture2D* sheet = TextureCache::shared().textureForKey("Background/sheet.png");
    std::vector<RefPtr<SpriteFrame>> frames;
    // The frames start at x = 0, 10, 20 and 30, so the cut's x tells which frame is showing.
    for (int i = 0; i < 4; ++i) frames.push_back(SpriteFrame::create(sheet, Rect{float(10 * i), 0, 10, 20}));
    auto animation = Animation::create(frames, 0.1f);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.4f);
    animation->setRestoreOriginalFrame(true);
    auto sprite = Sprite::createWithSpriteFrameName("Tile2.png");
    m_root->addChild(sprite);
    Director::shared().runWithScene(m_root);
    auto animate = Animate::create(animation);
    sprite->runAction(animate);

    std::vector<float> shown;
    // Each step is a quarter of the 0.4 s. The fourth reaches the end and stays on the last frame
    // instead of running past it, so 30 appears twice; the spare fifth pass would add an entry if
    // the action finished late.
    for (int i = 0; i < 5; ++i) {
        animate->step(0.1f);
        shown.push_back(sprite->getTextureRect().origin.x);
        if (animate->isDone()) break;
    }
    EXPECT_EQ(shown, (std::vector<float>{10, 20, 30, 30}));
    // Stopping brings back what the sprite showed before the action began, which is Tile2 and not
    // the animation's first frame.
    animate->stop();
    EXPECT_TRUE(sprite->isFrameDisplayed(SpriteFrameCache::shared().spriteFrameByName("Tile2.png")));

    // A kept action runs again from its first frame.
    auto again = Animate::create(Animation::create(frames, 0.1f, 2));
    // Two loops of four frames at 0.1 s each.
    EXPECT_FLOAT_EQ(again->getDuration(), 0.8f);
    again->startWithTarget(sprite);
    // update takes the fraction of the whole duration, not seconds. At 0.8 of 0.8 s, 0.64 - 0.4 =
    // 0.24 s of the second loop have passed, which is frame index 2.
    again->update(0.0f);
    EXPECT_EQ(sprite->getTextureRect().origin.x, 0);
    again->update(0.8f);  // 0.64 s: the second loop's third frame
    EXPECT_EQ(sprite->getTextureRect().origin.x, 20);
}

// The tiles alternate between two frames and three z values, yet share the sheet's texture, so
// sorting them does not split the call.
TEST_F(Frames, ABatchNodeDrawsItsSpritesInOneCall) {
    auto batch = SpriteBatchNode::create("Background/sheet.png");
    ASSERT_TRUE(batch);
    for (int i = 0; i < 20; ++i) {
        auto tile = Sprite::createWithSpriteFrameName(i % 2 ? "Tile1.png" : "Tile2.png");
        tile->setPosition(10.0f + 12 * i, 50);
        batch->addChild(tile, i % 3);
    }
    m_root->addChild(batch);
    render(*m_root);
    EXPECT_EQ(gl::drawCallsLastFrame(), 1u);
    // Tile 0 is centred on pixel 20 and tile 1 on pixel 44; at 20 pixels wide and 24 apart they do
    // not overlap, so the z order cannot affect the colours.
    EXPECT_TRUE(colorNear(pixelAt(20, 100), kGreen));
    EXPECT_TRUE(colorNear(pixelAt(44, 100), kRed));
    EXPECT_FALSE(SpriteBatchNode::create("Background/none.png"));
}

}  // namespace
}  // namespace engine::testing
