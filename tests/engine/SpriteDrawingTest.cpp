// Drawn pixels of sprites: where the anchor puts them, flips, clipping, drawing order, tint and batching.
#include <GLES/gl.h>

#include <vector>
#include "GLTestEnvironment.h"

#include "engine/Director.h"
#include "engine/Draw.h"
#include "engine/Effects.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

namespace engine::testing {
namespace {

// Renders small scenes and reads window pixels back to see where sprites land, what covers what
// and how many draw calls were needed. The fixture writes its pictures and makes an empty scene
// before each test; a typical test adds nodes to it, renders, then probes. Nodes are placed in
// points but probed in window pixels counted from the lower left, two pixels to a point unless a
// test shrinks the window. Tests that draw a table of cases build a scene for each case, so that
// nothing drawn for one shows in the next.
class SpriteDrawing : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // 40 x 40 pixels: a 20 x 20 point sprite.
        writePicture("red.png", 40, 40, kRed);
        writePicture("blue.png", 40, 40, kBlue);
        // Left half red, right half green; top half of the left column blue.
        auto halves = Image::create(40, 40, kRed);
        // Image rows count from the top, while pixelAt counts from the bottom. With the sprite's
        // corner at 0, 0, rows 0 to 19 therefore appear at window pixels 20 to 39.
        for (int y = 0; y < 40; ++y) {
            for (int x = 20; x < 40; ++x) halves->setPixel(x, y, kGreen);
        }
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) halves->setPixel(x, y, kBlue);
        }
        writePicture("halves.png", *halves);
        m_root = Scene::create();
    }

    // The scene for tests that draw one arrangement; it holds a reference to the nodes added to
    // it, so a sprite made in a loop outlives its local pointer.
    RefPtr<Scene> m_root;
};

TEST_F(SpriteDrawing, AnchorDecidesWhichPartOfTheSpriteSitsOnItsPosition) {
    struct Case {
        Point anchor;
        int left, bottom;  // pixels of the lower-left corner
    };
    const Case cases[] = {{{0.5f, 0.5f}, 180, 180}, {{0, 0}, 200, 200}, {{1, 1}, 160, 160}, {{0, 1}, 200, 160}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "anchor " << c.anchor.x << ", " << c.anchor.y);
        auto root = Scene::create();
        auto sprite = Sprite::create("red.png");
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->getContentSize(), (Size{20, 20}));
        sprite->setAnchorPoint(c.anchor);
        sprite->setPosition(100, 100);
        root->addChild(sprite);
        render(*root);
        // The two red probes sit just inside opposite corners. The four black ones lie two pixels
        // or so beyond the middle of each side, so a sprite that is shifted or of the wrong size
        // fails at least one of them.
        EXPECT_TRUE(colorNear(pixelAt(c.left + 1, c.bottom + 1), kRed));
        EXPECT_TRUE(colorNear(pixelAt(c.left + 38, c.bottom + 38), kRed));
        EXPECT_TRUE(colorNear(pixelAt(c.left - 2, c.bottom + 20), kBlack));
        EXPECT_TRUE(colorNear(pixelAt(c.left + 42, c.bottom + 20), kBlack));
        EXPECT_TRUE(colorNear(pixelAt(c.left + 20, c.bottom - 2), kBlack));
        EXPECT_TRUE(colorNear(pixelAt(c.left + 20, c.bottom + 42), kBlack));
    }
}

// The layer's position of 50 points puts its corner at pixel 100, and the child's zero anchor
// starts the blue there: 101 is inside and 98 outside.
TEST_F(SpriteDrawing, SpritesNewByDefaultAnchorAtTheCentreAndLayersAtTheirCorner) {
    auto sprite = Sprite::create("red.png");
    EXPECT_EQ(sprite->getAnchorPoint(), (Point{0.5f, 0.5f}));
    auto layer = Layer::create();
    layer->setPosition(50, 50);
    auto inLayer = Sprite::create("blue.png");
    inLayer->setAnchorPoint({0, 0});
    layer->addChild(inLayer);
    m_root->addChild(layer);
    render(*m_root);
    EXPECT_TRUE(colorNear(pixelAt(101, 101), kBlue));
    EXPECT_TRUE(colorNear(pixelAt(98, 101), kBlack));
}

// Flipping across shows column 39 - 5 = 34 at pixel 5, which is green; flipping upside down shows
// row 5 from the top there, which is blue. The child is added to the flipped sprite to prove that
// neither its picture nor its place is mirrored.
TEST_F(SpriteDrawing, FlipMirrorsTheSpriteButNotItsChildren) {
    // Three quarters are enough to tell the four flips apart, since no two cases expect the same
    // three colours.
    struct Case {
        bool flipX, flipY;
        Color4B lowerLeft, lowerRight, upperLeft;
    };
    // Unflipped: upper left blue, lower left red, right green.
    const Case cases[] = {
        {false, false, kRed, kGreen, kBlue},
        {true, false, kGreen, kRed, kGreen},
        {false, true, kBlue, kGreen, kRed},
        {true, true, kGreen, kBlue, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "flip " << c.flipX << c.flipY);
        auto root = Scene::create();
        auto sprite = Sprite::create("halves.png");
        sprite->setAnchorPoint({0, 0});
        sprite->setFlipX(c.flipX);
        sprite->setFlipY(c.flipY);
        auto child = Sprite::create("halves.png");
        child->setAnchorPoint({0, 0});
        // 100 points in the parent's space, so the child starts at pixel 200, clear of the
        // parent's 0 to 40. Had the flip reached the child's transform, it would not be found
        // there.
        child->setPosition(100, 0);
        sprite->addChild(child);
        root->addChild(sprite);
        render(*root);
        EXPECT_TRUE(colorNear(pixelAt(5, 5), c.lowerLeft));
        EXPECT_TRUE(colorNear(pixelAt(35, 5), c.lowerRight));
        EXPECT_TRUE(colorNear(pixelAt(5, 35), c.upperLeft));
        // The child keeps its own orientation.
        EXPECT_TRUE(colorNear(pixelAt(205, 5), kRed));
        EXPECT_TRUE(colorNear(pixelAt(235, 5), kGreen));
        EXPECT_TRUE(colorNear(pixelAt(205, 35), kBlue));
    }
}

// Draws its children inside a scissor rectangle, as clipped lists do.
class ClippingNode : public Node {
public:
    // The visible part, in design pixels from the lower left; set it before the node is visited.
    Rect clip;
    void visit() override {
        // The scope must be a named local: it lasts until the end of this function, so the scissor
        // covers the children drawn by the base visit. An unnamed temporary would end on this very
        // line.
        gl::ScissorScope scope(clip);
        Node::visit();
    }
};

// Both sprites use one texture, so nothing but the scissor change separates their quads. The
// clipped one is drawn first: if its quad waited in the batch until the scissor was gone, pixel
// 215 at height 200 would be red, and if the scissor lingered, pixel 215 at height 400 would be
// black.
TEST_F(SpriteDrawing, ScissorClipsOnlyWhatIsDrawnInsideItEvenWithinOneBatch) {
    auto clipper = make<ClippingNode>();
    clipper->clip = Rect{0, 0, 210, 640};  // design pixels: the window is 960 x 640, so window pixels too
    auto clipped = Sprite::create("red.png");
    clipped->setPosition(100, 100);  // pixels 180..220
    clipper->addChild(clipped);
    auto free = Sprite::create("red.png");
    free->setPosition(100, 200);  // pixels 180..220 across, 380..420 up
    m_root->addChild(clipper);
    m_root->addChild(free);
    render(*m_root);
    EXPECT_TRUE(colorNear(pixelAt(205, 200), kRed));
    EXPECT_TRUE(colorNear(pixelAt(215, 200), kBlack));
    EXPECT_TRUE(colorNear(pixelAt(215, 400), kRed));
}

TEST_F(SpriteDrawing, ScissorScalesFromDesignPixelsToTheWindow) {
    // A window of half the size: a scissor edge at design pixel 210 lies at window pixel 105.
    GLView::shared().setFrameSize(480, 320);
    // The projection is set up again once the window has its new size, before anything is drawn.
    Director::shared().setProjection2D();
    auto clipper = make<ClippingNode>();
    clipper->clip = Rect{0, 0, 210, 640};
    auto clipped = Sprite::create("red.png");
    clipped->setPosition(100, 100);  // window pixels 90..110
    clipper->addChild(clipped);
    m_root->addChild(clipper);
    render(*m_root);
    // Both probes lie within the sprite's 90 to 110, on either side of the scissor's edge at 105.
    // An unscaled edge at 210 would leave the second one red.
    EXPECT_TRUE(colorNear(pixelAt(102, 100), kRed));
    EXPECT_TRUE(colorNear(pixelAt(108, 100), kBlack));
}

// The expected order is `behind` (-1), the parent itself, `under` (1), `above` (2). Each probe
// lies where a wrong order would show another colour, except 230, which only `behind` reaches
// because the parent ends at 220.
TEST_F(SpriteDrawing, HigherZDrawsOnTopAndNegativeZBehindTheParent) {
    auto parent = Sprite::create("red.png");
    parent->setPosition(100, 100);  // pixels 180..220
    auto behind = Sprite::create("blue.png");
    behind->setAnchorPoint({0, 0});
    // A child's position counts from its parent's lower-left corner, not from the parent's anchor:
    // 180 + 2 * 10 = 200.
    behind->setPosition(10, 10);  // parent-space points: pixels 200..240
    parent->addChild(behind, -1);
    auto above = Sprite::create("halves.png");
    above->setAnchorPoint({0, 0});
    above->setPosition(-10, -10);  // pixels 160..200
    parent->addChild(above, 2);
    auto under = Sprite::create("blue.png");
    under->setAnchorPoint({0, 0});
    under->setPosition(-10, -10);
    parent->addChild(under, 1);  // added later but below `above`
    m_root->addChild(parent);
    render(*m_root);
    EXPECT_TRUE(colorNear(pixelAt(210, 210), kRed));   // parent over the negative-z child
    EXPECT_TRUE(colorNear(pixelAt(230, 230), kBlue));  // the child shows where the parent is not
    EXPECT_TRUE(colorNear(pixelAt(165, 165), kRed));   // `above`'s lower left over `under`
}

// Both sprites have the same z and place, so the one added last covers the other until the sort
// reverses them.
TEST_F(SpriteDrawing, SortedChildrenDrawInTheirNewOrder) {
    auto first = Sprite::create("red.png");
    auto second = Sprite::create("blue.png");
    first->setPosition(100, 100);
    second->setPosition(100, 100);
    m_root->addChild(first);
    m_root->addChild(second);
    render(*m_root);
    EXPECT_TRUE(colorNear(pixelAt(200, 200), kBlue));
    // Puts `second` before any other node. It answers false when both arguments are `second`,
    // because a sort needs an order in which nothing comes before itself.
    m_root->sortChildren([&](const Node* a, const Node* b) { return a == second.get() && b != second.get(); });
    render(*m_root);
    EXPECT_TRUE(colorNear(pixelAt(200, 200), kRed));
}

// The tint multiplies the picture's colour, which is why a white picture is used: white times {0,
// 255, 0} is pure green. The child has the same white picture, so a tint or opacity inherited from
// the parent would show at pixel 210.
TEST_F(SpriteDrawing, ColourTintsAndOpacityBlendsWithoutReachingChildren) {
    writePicture("white.png", 40, 40, kWhite);
    auto sprite = Sprite::create("white.png");
    sprite->setAnchorPoint({0, 0});
    sprite->setColor(Color3B{0, 255, 0});
    auto child = Sprite::create("white.png");
    child->setAnchorPoint({0, 0});
    child->setPosition(100, 0);
    sprite->addChild(child);
    m_root->addChild(sprite);
    render(*m_root);
    EXPECT_TRUE(colorNear(pixelAt(10, 10), kGreen));
    EXPECT_TRUE(colorNear(pixelAt(210, 10), kWhite));

    // Over the black ground, green becomes 255 * 128 / 255 = 128; the tolerance of 3 leaves room
    // for rounding in the blending.
    sprite->setOpacity(128);
    render(*m_root);
    EXPECT_TRUE(colorNear(pixelAt(10, 10), Color4B{0, 128, 0, 255}, 3));
    EXPECT_TRUE(colorNear(pixelAt(210, 10), kWhite));
}

// The blue layer covers 30 x 20 points from 10, 10, so pixels 20 to 80 across and 20 to 60 up.
// Under the half-transparent red it gives 255 * 128 / 255 = 128 of red and keeps 255 * 127 / 255 =
// 127 of blue.
TEST_F(SpriteDrawing, AColourLayerFillsItsRectangleFromItsCornerAndItsAlphaIsItsOpacity) {
    auto blue = LayerColor::create(Color4B{0, 0, 255, 255}, 30, 20);
    ASSERT_TRUE(blue);
    EXPECT_EQ(blue->getColor(), (Color3B{0, 0, 255}));
    blue->setPosition(10, 10);
    m_root->addChild(blue);
    // The whole window, half transparent, over it.
    auto veil = LayerColor::create(Color4B{255, 0, 0, 128});
    ASSERT_TRUE(veil);
    // A layer created without a size takes the size of the window, which the probe at 955, 635
    // confirms near the far corner.
    EXPECT_EQ(veil->getContentSize(), Director::shared().getWinSize());
    EXPECT_EQ(veil->getOpacity(), 128);
    m_root->addChild(veil);
    render(*m_root);
    EXPECT_TRUE(colorNear(pixelAt(21, 21), Color4B{128, 0, 127, 255}, 3));
    EXPECT_TRUE(colorNear(pixelAt(78, 58), Color4B{128, 0, 127, 255}, 3));
    EXPECT_TRUE(colorNear(pixelAt(82, 62), Color4B{128, 0, 0, 255}, 3));
    EXPECT_TRUE(colorNear(pixelAt(5, 5), Color4B{128, 0, 0, 255}, 3));
    EXPECT_TRUE(colorNear(pixelAt(955, 635), Color4B{128, 0, 0, 255}, 3));

    // The alpha given at creation is only the first opacity: setting it to 0 must uncover both the
    // blue and the black ground.
    veil->setOpacity(0);
    render(*m_root);
    EXPECT_TRUE(colorNear(pixelAt(21, 21), kBlue));
    EXPECT_TRUE(colorNear(pixelAt(5, 5), kBlack));
    // A negative width gives null instead of a layer.
    EXPECT_FALSE(LayerColor::create(Color4B{}, -1, 10));
}

TEST_F(SpriteDrawing, ACutDownToNothingDrawsNothing) {
    // A cut is given in points of the picture: x 10 and width 10 take pixels 20 to 40, and height
    // 20 is the full height.
    auto sprite = Sprite::create("halves.png", Rect{10, 0, 10, 20});
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize(), (Size{10, 20}));
    sprite->setAnchorPoint({0, 0});
    m_root->addChild(sprite);
    render(*m_root);
    // Points 10..20 of the top half: the right half of the blue quarter... only green lies to its right.
    EXPECT_TRUE(colorNear(pixelAt(5, 5), kGreen));
    EXPECT_TRUE(colorNear(pixelAt(5, 35), kGreen));
    EXPECT_TRUE(colorNear(pixelAt(25, 5), kBlack));

    // A new cut also changes the content size. With no width left there is no area to draw, and
    // the picture's edge must not be smeared over the old place.
    sprite->setTextureRect(Rect{0, 0, 0, 20});
    EXPECT_EQ(sprite->getContentSize(), (Size{0, 20}));
    render(*m_root);
    EXPECT_TRUE(colorNear(pixelAt(5, 5), kBlack));
}

// 64 x 64 pixels, transparent but for a patch of 14 x 10 with soft edges, at pixels 16..30 across and 32..42 down:
// its left and top edges lie on the edges of the blocks that the texture keeps its ink by.
RefPtr<Image> patchPicture() {
    // Created without a colour, the picture starts fully transparent, so only the loop below adds
    // ink.
    auto picture = Image::create(64, 64);
    for (int y = 32; y < 42; ++y) {
        for (int x = 16; x < 30; ++x) {
            const bool edge = x == 16 || x == 29 || y == 32 || y == 41;
            // Red changes with the column and blue with the row, so a patch that is shifted,
            // mirrored or stretched differs in colour and not just at its border. The largest
            // values, 120 + 9 * 13 = 237 and 40 + 15 * 9 = 175, still fit in a byte.
            picture->setPixel(x, y,
                              Color4B{std::uint8_t(120 + 9 * (x - 16)), 90, std::uint8_t(40 + 15 * (y - 32)),
                                      std::uint8_t(edge ? 60 : 255)});
        }
    }
    return picture;
}

// Reads a rectangle of the window, row by row from the bottom. The flush comes first because quads
// may still be waiting in the batch, and GL would then return the picture without them. GL writes
// four bytes for each pixel straight into the vector, so Color4B has to be exactly red, green,
// blue and alpha in that order.
std::vector<Color4B> pixelsOf(int left, int bottom, int width, int height) {
    gl::flush();
    std::vector<Color4B> pixels(std::size_t(width) * std::size_t(height));
    glReadPixels(left, bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// Checks the box that lets a sprite skip transparent surroundings. It may be larger than the ink
// but never smaller, or filtered edge pixels would be lost.
TEST_F(SpriteDrawing, APictureKnowsWhichPartOfACutItsInkCanReach) {
    writePicture("patch.png", *patchPicture());
    Texture2D* texture = TextureCache::shared().addImage("patch.png");
    ASSERT_TRUE(texture);
    using Box = Texture2D::PixelBox;
    struct Case {
        const char* what;
        // Left, top, right and bottom in picture pixels from the top left; right and bottom are
        // exclusive, so {15, 31, 16, 49} is one column wide. An empty box means that there is
        // nothing to draw.
        Box cut, inked;
    };
    // The ink lies in blocks of 8 pixels (16..32 across, 32..48 down); a pixel more for filtering, within the cut.
    const Case cases[] = {
        {"the whole picture", {0, 0, 64, 64}, {15, 31, 33, 49}},
        {"a cut inside the ink", {22, 38, 30, 44}, {22, 38, 30, 44}},
        {"a cut of only transparent pixels", {0, 0, 64, 20}, {}},
        {"a cut whose neighbour pixel has ink", {0, 0, 16, 64}, {15, 31, 16, 49}},
        {"a cut reaching beyond the picture, whose edge pixels stretch on", {0, 0, 80, 64}, {0, 0, 80, 64}},
        {"no cut", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(texture->inkedPart(c.cut), c.inked);
    }
    auto target = RenderTexture::create(32, 32);
    ASSERT_TRUE(target);
    // 32 x 32 points make a target of 64 x 64 pixels, so this box is the whole texture.
    EXPECT_EQ(target->getSprite()->getTexture()->inkedPart({0, 0, 64, 64}), (Box{0, 0, 64, 64}))
        << "what GL draws into a target is not known, so it is all ink";
}

// Draws each case twice, from the file's texture, whose ink is known, and from a target's texture,
// which is drawn whole, and compares the two pixel by pixel. Scales, flips and cuts are where a
// trimmed quad could drift from its place.
TEST_F(SpriteDrawing, APictureDrawnOnlyWhereItHasInkLooksAsIfDrawnWhole) {
    writePicture("patch.png", *patchPicture());
    // The same pixels drawn into a target: its texture's ink is not known, so its sprite is drawn whole.
    auto target = RenderTexture::create(32, 32);
    ASSERT_TRUE(target);
    auto copy = Sprite::create("patch.png");
    copy->setAnchorPoint({0, 0});
    // Cleared to full transparency, so that what surrounds the patch in the target is as empty as
    // in the file. With anchor and position at 0, 0 and the same size, the copy fills the target
    // exactly.
    target->beginWithClear(Color4F{0, 0, 0, 0});
    copy->visit();
    target->end();

    struct Case {
        const char* what;
        float scale;
        bool flipX, flipY;
        Rect cut;  // in points; empty for the whole picture
    };
    const Case cases[] = {
        {"as it is", 1, false, false, {}},
        {"enlarged between pixels", 2.37f, false, false, {}},
        {"shrunk", 0.61f, false, false, {}},
        {"flipped across", 1.5f, true, false, {}},
        {"flipped upside down", 1.5f, false, true, {}},
        {"a cut through the ink", 1.8f, false, false, Rect{12, 14, 10, 12}},
        {"a cut of the ink's corner, flipped both ways", 3.1f, true, true, Rect{8, 4, 6, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Color4B> drawn[2];
        // Pass 0 uses the picture from the file, pass 1 the target's texture.
        for (int whole = 0; whole < 2; ++whole) {
            auto root = Scene::create();
            // A grey ground, so that a pixel left out or drawn where nothing should be shows.
            root->addChild(LayerColor::create(Color4B{90, 110, 130, 255}, 480, 320));
            auto sprite =
                whole ? Sprite::createWithTexture(target->getSprite()->getTexture()) : Sprite::create("patch.png");
            ASSERT_TRUE(sprite);
            if (c.cut.size.width > 0) {
                // The target's rows run from the bottom: its cut is the same part, mirrored.
                Rect cut = c.cut;
                // For the cut {12, 14, 10, 12} the mirrored origin is 32 - 14 - 12 = 6; the height
                // stays the same.
                if (whole) cut.origin.y = 32 - cut.origin.y - cut.size.height;
                sprite->setTextureRect(cut);
            }
            sprite->setFlipX(c.flipX);
            // The target's picture is stored upside down, so it needs the opposite vertical flip
            // to look like the file's.
            sprite->setFlipY(whole ? !c.flipY : c.flipY);
            sprite->setScale(c.scale);
            // The centre falls at pixels 240.6 and 181.4, between whole pixels, so that filtering
            // and edge rounding take part in the comparison.
            sprite->setPosition(120.3f, 90.7f);
            root->addChild(sprite);
            render(*root);
            // The area holds even the largest case with room to spare: 64 * 2.37 is about 152
            // pixels around that centre.
            drawn[whole] = pixelsOf(40, 20, 400, 320);
        }
        int differing = 0;
        // Counts the pixels that are off by more than the tolerance of 2, so that a bad case gives
        // one failure with a number instead of thousands.
        for (std::size_t i = 0; i < drawn[0].size(); ++i) differing += colorNear(drawn[0][i], drawn[1][i], 2) ? 0 : 1;
        EXPECT_EQ(differing, 0);
    }
}

// Sprites of one texture share a call even when each is rotated differently. A sprite turns about
// its centre, so the centre pixel stays red at every angle: 40 for the first, 40 + 60 * 9 = 580
// for the last.
TEST_F(SpriteDrawing, ConsecutiveQuadsOfOneTextureGoOutAsOneDrawCall) {
    for (int i = 0; i < 10; ++i) {
        auto sprite = Sprite::create("red.png");
        sprite->setPosition(20.0f + 30 * i, 100);
        sprite->setRotation(float(i * 10));
        m_root->addChild(sprite);
    }
    render(*m_root);
    EXPECT_EQ(gl::drawCallsLastFrame(), 1u);
    // Each sprite keeps its own transform inside the batch.
    EXPECT_TRUE(colorNear(pixelAt(40, 200), kRed));
    EXPECT_TRUE(colorNear(pixelAt(40 + 60 * 9, 200), kRed));

    // The counterpart: neighbours never share a texture here, so each of the six sprites needs its
    // own call.
    auto alternating = Scene::create();
    for (int i = 0; i < 6; ++i) {
        auto sprite = Sprite::create(i % 2 ? "red.png" : "blue.png");
        sprite->setPosition(20.0f + 30 * i, 100);
        alternating->addChild(sprite);
    }
    render(*alternating);
    EXPECT_EQ(gl::drawCallsLastFrame(), 6u);
}

// Runs the director's own loop instead of the render helper, to show that a frame leaves nothing
// waiting in the batch.
TEST_F(SpriteDrawing, TheDirectorsFrameSendsTheBatchOutBeforeItEnds) {
    auto sprite = Sprite::create("red.png");
    sprite->setPosition(100, 100);
    m_root->addChild(sprite);
    Director::shared().runWithScene(m_root);
    Director::shared().mainLoop();
    std::uint8_t p[4] = {};
    glReadPixels(200, 200, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);  // no flush by hand
    EXPECT_TRUE(colorNear(Color4B{p[0], p[1], p[2], p[3]}, kRed));
    EXPECT_EQ(gl::drawCallsLastFrame(), 1u);
}

// A sprite can join the scene before it has a picture. Initialising it later must keep its parent
// and position, which the blue pixel at the old place shows.
TEST_F(SpriteDrawing, ASpriteWithoutTextureDrawsNothingAndCanBeGivenOneLater) {
    auto sprite = Sprite::create();
    ASSERT_TRUE(sprite);
    sprite->setPosition(100, 100);
    m_root->addChild(sprite);
    render(*m_root);
    EXPECT_TRUE(colorNear(pixelAt(200, 200), kBlack));

    ASSERT_TRUE(sprite->initWithFile("blue.png"));
    EXPECT_EQ(sprite->getParent(), m_root.get());
    render(*m_root);
    EXPECT_TRUE(colorNear(pixelAt(200, 200), kBlue));

    sprite->setTexture(TextureCache::shared().addImage("red.png"));
    render(*m_root);
    EXPECT_TRUE(colorNear(pixelAt(200, 200), kRed));
}

// Creation reports failure by null, whether the file is missing, the source is null, the frame
// name is unknown or the file exists but cannot be decoded.
TEST_F(SpriteDrawing, LoadingFailuresGiveNull) {
    EXPECT_FALSE(Sprite::create("missing.png"));
    EXPECT_FALSE(Sprite::createWithTexture(nullptr));
    EXPECT_FALSE(Sprite::createWithSpriteFrame(nullptr));
    EXPECT_FALSE(Sprite::createWithSpriteFrameName("nothing.png"));
    writeText("broken.png", "not a picture");
    EXPECT_FALSE(Sprite::create("broken.png"));
    auto sprite = Sprite::create("red.png");
    // On a sprite that already exists, the failure comes back as false.
    EXPECT_FALSE(sprite->initWithFile("missing.png"));
}

}  // namespace
}  // namespace engine::testing
