// Gauges, render targets, screenshots, particles and hand-drawn lines.
#include <cstdio>
#include <filesystem>
#include <vector>

#include "GLTestEnvironment.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Draw.h"
#include "engine/Effects.h"
#include "engine/HostInterface.h"
#include "engine/Label.h"
#include "engine/Layer.h"

namespace engine::testing {
namespace {

// Draws small scenes and checks them by pixels read back, by saved picture files or by the text
// listing of the screen. Nodes go under m_root, which is either rendered directly or handed to the
// director when the screenshot, the listing or the main loop needs a running scene. Positions are
// in points and pixels are twice that, so point (100, 100) is pixel (200, 200). pixelAt counts
// rows from the bottom, while Image::pixel counts them from the top.
class Effects : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // At scale 2 the 40-pixel picture is 20 points wide and the 8-pixel one 4 points, the
        // sizes that the listings below show.
        writePicture("red.png", 40, 40, kRed);
        writePicture("white.png", 8, 8, kWhite);
        m_root = Scene::create();
    }

    RefPtr<Scene> m_root;
};

TEST_F(Effects, RadialGaugeSweepsClockwiseFromTwelve) {
    auto gauge = ProgressTimer::create(Sprite::create("red.png").get());
    ASSERT_TRUE(gauge);
    EXPECT_EQ(gauge->getContentSize(), (Size{20, 20}));
    gauge->setPosition(100, 100);  // pixels 180..220, centre 200
    m_root->addChild(gauge);
    struct Case {
        float percent;
        bool upperRight, lowerRight, lowerLeft, upperLeft;
    };
    // Each quarter is probed 10 pixels across and 12 up or down from the centre, well away from
    // the edges between quarters. At 80 percent the sweep ends at 288 degrees, while the upper
    // left probe lies at about 320, so that quarter still counts as empty.
    const Case cases[] = {{0, false, false, false, false},
                          {25, true, false, false, false},
                          {50, true, true, false, false},
                          {80, true, true, true, false},
                          {100, true, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        gauge->setPercentage(c.percent);
        render(*m_root);
        EXPECT_EQ(colorNear(pixelAt(210, 212), kRed), c.upperRight);
        EXPECT_EQ(colorNear(pixelAt(210, 188), kRed), c.lowerRight);
        EXPECT_EQ(colorNear(pixelAt(190, 188), kRed), c.lowerLeft);
        EXPECT_EQ(colorNear(pixelAt(190, 212), kRed), c.upperLeft);
    }
    // Running the other way, the first 25 percent fill the upper left quarter instead of the upper
    // right one.
    gauge->setReverseDirection(true);
    gauge->setPercentage(25);
    render(*m_root);
    EXPECT_TRUE(colorNear(pixelAt(190, 212), kRed));
    EXPECT_TRUE(colorNear(pixelAt(210, 212), kBlack));
    // Values above the range are held at 100.
    gauge->setPercentage(150);
    EXPECT_EQ(gauge->getPercentage(), 100);
}

TEST_F(Effects, BarGaugeGrowsFromItsMidpoint) {
    auto gauge = ProgressTimer::create(Sprite::create("red.png").get());
    gauge->setType(ProgressTimer::Type::Bar);
    // The bar grows from the middle of the left edge. The change rate below lets only the width
    // follow the percentage, so half of the pixels 180..220 is 180..200, at full height.
    gauge->setMidpoint({0, 0.5f});
    gauge->setBarChangeRate({1, 0});
    gauge->setPercentage(50);
    gauge->setPosition(100, 100);
    m_root->addChild(gauge);
    render(*m_root);
    // The probes at rows 182 and 218 lie near the lower and upper edge, which shows that the
    // height is not scaled; column 205 is just past the filled half.
    EXPECT_TRUE(colorNear(pixelAt(185, 182), kRed));
    EXPECT_TRUE(colorNear(pixelAt(195, 218), kRed));
    EXPECT_TRUE(colorNear(pixelAt(205, 200), kBlack));
}

TEST_F(Effects, RenderTargetKeepsWhatWasDrawnIntoItAndSavesJpeg) {
    auto target = RenderTexture::create(100, 50);
    ASSERT_TRUE(target);
    auto sprite = Sprite::create("red.png");
    // With the anchor in the lower left corner the position is that corner, which gives the pixel
    // ranges noted below.
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(10, 5);  // pixels 20..60 across, 10..50 up
    // What is visited between here and end() goes into the target and not to the window. The
    // sprite needs no parent for that.
    target->beginWithClear(Color4F{0, 0, 1, 1});
    sprite->visit();
    target->end();

    RefPtr<Image> image = target->newImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 200);
    EXPECT_EQ(image->height(), 100);
    // Rows from the top: the sprite's pixels 10..50 from the bottom are rows 50..90.
    EXPECT_TRUE(colorNear(image->pixel(30, 70), kRed));
    EXPECT_TRUE(colorNear(image->pixel(30, 20), kBlue));
    EXPECT_TRUE(colorNear(image->pixel(100, 70), kBlue));

    // A bare name is saved in the resource folder, where the next line reads it back by its full
    // path.
    ASSERT_TRUE(target->saveToFile("shot.jpg"));
    auto saved = Image::createWithFile(m_resources + "shot.jpg");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width(), 200);
    // JPEG does not keep colours exactly, hence the wider tolerance.
    EXPECT_TRUE(colorNear(saved->pixel(30, 70), kRed, 24));

    // Shown as a sprite, it stands the right way up; the window was left as it was.
    target->setPosition(240, 160);
    m_root->addChild(target);
    render(*m_root);
    // The target is 200 x 100 pixels around (480, 320), so its lower left corner is (380, 270). 30
    // up from there hits the sprite at 10..50; 80 up is above it.
    EXPECT_TRUE(colorNear(pixelAt(480 - 100 + 30, 320 - 50 + 30), kRed));
    EXPECT_TRUE(colorNear(pixelAt(480 - 100 + 30, 320 - 50 + 80), kBlue));
}

TEST_F(Effects, ScreenshotShowsTheRunningSceneAtTheWindowsSize) {
    auto sprite = Sprite::create("red.png");
    sprite->setPosition(100, 100);
    m_root->addChild(sprite);
    // The screenshot draws the director's running scene, so the root has to be running first.
    Director::shared().runWithScene(m_root);
    const std::string png = m_resources + "screen.png";
    ASSERT_TRUE(glimoraEngineSaveScreenshot(png.c_str()));
    auto image = Image::createWithFile(png);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 960);
    EXPECT_EQ(image->height(), 640);
    // Row 200 from the bottom is row 640 - 200 = 440 in the picture. The sprite covers columns
    // 180..220, so column 250 is background.
    EXPECT_TRUE(colorNear(image->pixel(200, 640 - 200), kRed));
    EXPECT_TRUE(colorNear(image->pixel(250, 640 - 200), kBlack));
    const std::string jpeg = m_resources + "screen.jpg";
    ASSERT_TRUE(glimoraEngineSaveScreenshot(jpeg.c_str()));
    EXPECT_TRUE(Image::createWithFile(jpeg));
    // A file that cannot be written is reported by the return value.
    EXPECT_FALSE(glimoraEngineSaveScreenshot((m_resources + "no/folder/x.png").c_str()));
}

TEST_F(Effects, ScreenListingNamesVisibleTextsAndPicturesInDrawingOrder) {
    const std::string font = findSystemFontFile("Mplus1-Bold.otf");
    auto back = Sprite::create("red.png");
    back->setPosition(100, 100);
    m_root->addChild(back, 1);
    auto behind = Sprite::create("white.png");
    // Added second but with a lower order, so it is drawn, and listed, before the red sprite.
    m_root->addChild(behind, -1);
    behind->setPosition(10, 10);
    // The tab would split the field in a line whose fields are separated by tabs; the listing
    // shows it as a space.
    auto label = LabelTTF::create("Beli\tsekarang", font, 12);
    label->setPosition(100, 100);
    back->addChild(label);
    auto hiddenParent = Node::create();
    // The child is visible itself; its hidden parent is what keeps it out of the listing.
    hiddenParent->setVisible(false);
    hiddenParent->addChild(Sprite::create("white.png"));
    m_root->addChild(hiddenParent, 2);
    auto transparent = Sprite::create("white.png");
    transparent->setOpacity(0);
    m_root->addChild(transparent, 3);
    Director::shared().runWithScene(m_root);

    // Called with no buffer, the function only returns the length, without the closing zero. The
    // second call passes one more than that, since a string has room for the zero behind its last
    // character.
    std::string listing(glimoraEngineDescribeScreen(nullptr, 0), '\0');
    glimoraEngineDescribeScreen(listing.data(), listing.size() + 1);
    std::vector<std::string> lines;
    // Each line ends in a newline, so the search finds one newline per line; text after the last
    // one would not be collected.
    for (std::size_t start = 0, end; (end = listing.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(listing.substr(start, end - start));
    }
    ASSERT_EQ(lines.size(), 3u) << listing;
    // The numbers are left, bottom, width and height in points: a 4-point picture centred on (10,
    // 10) starts at 8.
    EXPECT_EQ(lines[0], "Sprite\twhite.png\t8.0\t8.0\t4.0\t4.0");
    EXPECT_EQ(lines[1], "Sprite\tred.png\t90.0\t90.0\t20.0\t20.0");
    // Only the start is compared, because the numbers that follow depend on how the font measures
    // the text.
    EXPECT_EQ(lines[2].rfind("Label\tBeli sekarang\t", 0), 0u) << lines[2];

    // A small buffer gets the start of the listing, ended by a zero.
    char small[8];
    // The return value is the full length even when the text was cut, so a caller can tell that
    // its buffer was too small. Eight bytes hold seven characters and the zero.
    EXPECT_EQ(glimoraEngineDescribeScreen(small, sizeof small), listing.size());
    EXPECT_EQ(std::string(small), listing.substr(0, 7));
}

// Draws its children only inside a window given in points, as a scroll list does.
class ClippedWindow : public Node {
public:
    explicit ClippedWindow(Rect points) : m_points(points) {}
    void visit() override {
        const float scale = Director::shared().getContentScaleFactor();
        // The scissor works in pixels of the window, so the points are scaled, and the node's own
        // position plays no part. The scope object must live until Node::visit() returns: the
        // children are drawn during that call, and the clip ends with the scope.
        gl::ScissorScope clip(Rect{m_points.origin.x * scale, m_points.origin.y * scale, m_points.size.width * scale,
                                   m_points.size.height * scale});
        Node::visit();
    }

private:
    Rect m_points;
};

// Asks for the length and then for the text, so the scene must not change between the two calls.
std::vector<std::string> screenListing() {
    std::string listing(glimoraEngineDescribeScreen(nullptr, 0), '\0');
    glimoraEngineDescribeScreen(listing.data(), listing.size() + 1);
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = listing.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(listing.substr(start, end - start));
    }
    return lines;
}

// A picture that the scissor cuts adds its whole rectangle, where its own edges are.
TEST_F(Effects, ScreenListingShowsOnlyWhatTheScissorLetsThrough) {
    // The window node stays at the origin, so its children's positions are screen points too, and
    // the clip spans 100..120 both ways.
    auto window = make<ClippedWindow>(Rect{100, 100, 20, 20});
    m_root->addChild(window);
    auto inside = Sprite::create("red.png");
    // 20 points around 110 fill the clip exactly. Nothing is cut, so the line has just one
    // rectangle.
    inside->setPosition(110, 110);
    window->addChild(inside);
    auto halfOut = Sprite::create("white.png");
    // 4 points around 119 reach from 117 to 121. The clip ends at 120, so the line gives the 3
    // visible points first and then the whole 4.
    halfOut->setPosition(119, 110);
    window->addChild(halfOut);
    auto scrolledAway = Sprite::create("white.png");
    // It covers 38..42 in height, wholly below the clip, and gets no line.
    scrolledAway->setPosition(110, 40);
    window->addChild(scrolledAway);
    // After the window the whole screen shows again.
    auto after = Sprite::create("white.png");
    after->setPosition(10, 10);
    m_root->addChild(after, 1);
    Director::shared().runWithScene(m_root);

    // A listing is drawn between frames and leaves nothing for the end-of-frame pool.
    const std::size_t pending = AutoreleasePool::shared().pendingCount();
    EXPECT_EQ(screenListing(), (std::vector<std::string>{
                                   "Sprite\tred.png\t100.0\t100.0\t20.0\t20.0",
                                   "Sprite\twhite.png\t117.0\t108.0\t3.0\t4.0\t117.0\t108.0\t4.0\t4.0",
                                   "Sprite\twhite.png\t8.0\t8.0\t4.0\t4.0",
                               }));
    EXPECT_EQ(AutoreleasePool::shared().pendingCount(), pending);
}

// A label's line adds where its letters are: as its box for a free label; aligned in a roomy box; reaching out of a
// box too low for its lines, or too narrow for its longest word.
TEST_F(Effects, ScreenListingTellsWhereALabelsLettersAreAndWhenItsBoxCutsThem) {
    const std::string font = findSystemFontFile("Mplus1-Bold.otf");
    const std::string text = "Jika memberikan rate maka lima kancing akan diberikan";
    auto free = LabelTTF::create("OK", font, 12);
    auto roomy = LabelTTF::create("OK", font, 12, Size{200, 40}, TextHAlignment::Right);
    auto low = LabelTTF::create(text, font, 10, Size{80, 30}, TextHAlignment::Left);
    // A single long word offers no space to break at, so it has to stick out of a box of 20
    // points.
    auto narrow = LabelTTF::create("Selamatdatang", font, 10, Size{20, 0}, TextHAlignment::Left);
    float y = 20;
    for (auto* label : {free.get(), roomy.get(), low.get(), narrow.get()}) {
        label->setAnchorPoint({0, 0});
        label->setPosition(20, y);
        m_root->addChild(label);
        // Starting at 20, 90, 160 and 230, the labels are listed in the order they were added,
        // which is what the box indexes below rely on.
        y += 70;
    }
    Director::shared().runWithScene(m_root);
    const auto lines = screenListing();
    ASSERT_EQ(lines.size(), 4u);
    struct Box {
        float x, y, width, height, letterX, letterY, letterWidth, letterHeight;
    };
    std::vector<Box> boxes;
    for (const auto& line : lines) {
        Box b{};
        char kind[16], shown[64];
        // The widths 15 and 63 leave room for the closing zero in each array. A result of 10, two
        // texts and eight numbers, shows that a label's line has the letter rectangle even when
        // nothing is cut.
        ASSERT_EQ(std::sscanf(line.c_str(), "%15[^\t]\t%63[^\t]\t%f\t%f\t%f\t%f\t%f\t%f\t%f\t%f", kind, shown, &b.x,
                              &b.y, &b.width, &b.height, &b.letterX, &b.letterY, &b.letterWidth, &b.letterHeight),
                  10)
            << line;
        boxes.push_back(b);
    }
    EXPECT_EQ(boxes[0].letterX, boxes[0].x);
    EXPECT_EQ(boxes[0].letterWidth, boxes[0].width) << "a free label is its text";
    // Two letters at size 12 take far less than 50 of the box's 200 points, so right-aligned they
    // begin beyond 150.
    EXPECT_GT(boxes[1].letterX, boxes[1].x + 150) << "right-aligned in its box";
    // The listing has one decimal, so a sum of two printed numbers may be off by a little; 0.1
    // allows for that.
    EXPECT_LE(boxes[1].letterX + boxes[1].letterWidth, boxes[1].x + boxes[1].width + 0.1f);
    EXPECT_GT(boxes[2].letterHeight, boxes[2].height) << "the lines need more than the box's 30 points";
    EXPECT_GT(boxes[3].letterWidth, boxes[3].width) << "the word needs more than the box's 20 points";
}

// The variances given are 0, gravity is 0, and size and colour are the same at start and finish,
// so the particles' place and look can be worked out. The system emits for 0.5 s and a particle
// lives 0.5 s, so all is over after about one second.
constexpr const char* kSparkle = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
    <key>duration</key><real>0.5</real>
    <key>maxParticles</key><integer>20</integer>
    <key>particleLifespan</key><real>0.5</real>
    <key>particleLifespanVariance</key><real>0</real>
    <key>angle</key><real>90</real>
    <key>angleVariance</key><real>0</real>
    <key>speed</key><real>40</real>
    <key>gravityx</key><real>0</real>
    <key>gravityy</key><real>0</real>
    <key>startParticleSize</key><real>8</real>
    <key>finishParticleSize</key><real>8</real>
    <key>startColorRed</key><real>1</real><key>startColorGreen</key><real>1</real>
    <key>startColorBlue</key><real>1</real><key>startColorAlpha</key><real>1</real>
    <key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>1</real>
    <key>finishColorBlue</key><real>1</real><key>finishColorAlpha</key><real>1</real>
    <key>blendFuncSource</key><integer>1</integer>
    <key>blendFuncDestination</key><integer>771</integer>
    <key>textureFileName</key><string>white.png</string>
</dict></plist>)";

TEST_F(Effects, ParticlesFlyForTheirLifeAndTheSystemRemovesItselfWhenDone) {
    writeText("Effect/sparkle.plist", kSparkle);
    writePicture("Effect/white.png", 8, 8, kWhite);
    // An effect whose file is missing gives null.
    EXPECT_FALSE(ParticleSystem::create("Effect/none.plist"));
    auto sparkle = ParticleSystem::create("Effect/sparkle.plist");
    ASSERT_TRUE(sparkle);
    sparkle->setPosition(100, 100);
    sparkle->setAutoRemoveOnFinish(true);
    m_root->addChild(sparkle);
    Director::shared().runWithScene(m_root);
    Clock::useSimulatedClock(1'700'000'000);
    Director::shared().setAnimationInterval(0.1);
    Director::shared().mainLoop();  // the first frame has no time
    Director::shared().mainLoop();
    EXPECT_EQ(sparkle->particleCount(), 4u);  // 20 particles over a life of 0.5 s: 40 a second
    EXPECT_TRUE(sparkle->isActive());
    render(*m_root);
    // They rise at 40 points a second from (100, 100): after 0.1 s, near (100, 104).
    EXPECT_TRUE(colorNear(pixelAt(200, 208), kWhite));

    // Watches the system without keeping it alive. Once the test's own reference is dropped below,
    // only the scene still holds it, so the watch clears when the system removes itself.
    WeakPtr<ParticleSystem> watch = sparkle.get();
    sparkle = nullptr;
    // Twelve frames of 0.1 s are 1.2 s, more than emission and life together. The limit keeps a
    // system that never finishes from hanging the test.
    for (int frame = 0; frame < 12 && watch; ++frame) Director::shared().mainLoop();
    EXPECT_FALSE(watch);
    EXPECT_EQ(m_root->getChildrenCount(), 0u);
    // The test switched the clock itself, so it also switches it back.
    Clock::useRealClock();
}

TEST_F(Effects, LinesAndSolidRectanglesUseNodePoints) {
    class Drawing : public Node {
    public:
        void draw() override {
            // The two points are opposite corners, not a corner and a size. The probe at pixel row
            // 50, or 25 points, is black because the rectangle ends at 20.
            gl::drawSolidRect({10, 10}, {30, 20}, Color4F{0, 1, 0, 1});
            // Lines take no colour or width of their own; they use what was set last.
            gl::setDrawColor(Color4B{255, 0, 0, 255});
            gl::setLineWidth(2);
            gl::drawLine({0, 50}, {100, 50});
            gl::drawRect({50, 60}, {70, 80});
        }
    };
    auto drawing = make<Drawing>();
    drawing->setPosition(100, 0);
    m_root->addChild(drawing);
    render(*m_root);
    // The node's 100 points are the 200 pixels in each probe; the rest is node points times two,
    // so (40, 30) is (20, 15), inside the rectangle.
    EXPECT_TRUE(colorNear(pixelAt(200 + 40, 30), kGreen));
    EXPECT_TRUE(colorNear(pixelAt(200 + 40, 50), kBlack));
    EXPECT_TRUE(colorNear(pixelAt(200 + 100, 100), kRed));
    EXPECT_TRUE(colorNear(pixelAt(200 + 120, 140), kBlack));  // inside the outline
    // One draw call each for the filled rectangle, the line and the outline.
    EXPECT_EQ(gl::drawCallsLastFrame(), 3u);
}

}  // namespace
}  // namespace engine::testing
