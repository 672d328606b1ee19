// Node placement: anchors, layers placed by their corner, rotation, conversions, and the pixel transform that
// drawing applies.
#include <gtest/gtest.h>

#include <cmath>

#include "CoreTestSupport.h"
#include "engine/Layer.h"
#include "engine/Touch.h"

using namespace engine;

namespace {

// Builds small node trees with known positions, anchors, scales and rotations, and compares the
// converted points and boxes with values worked out by hand. One path runs from a local point
// through its ancestors to world space and back; another goes through visit() and reads the matrix
// a node was drawn with. The last tests use the matrix stack and AffineTransform directly. The
// matrix stack is global state, so the tests that read it load the identity first.
class NodeTransformTest : public coretest::EngineTest {};

// Compares per axis with an absolute tolerance, since sines, cosines and inverses in float rarely
// land exactly on the expected value.
void expectNear(Point actual, Point expected, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

TEST_F(NodeTransformTest, ACentreAnchoredNodeIsPlacedByItsCentre) {
    auto node = Node::create();
    node->setContentSize({100, 40});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(200, 100);
    // The corner lies at position minus size times anchor: 200 - 100 x 0.5 = 150 and 100 - 40 x
    // 0.5 = 80.
    expectNear(node->convertToWorldSpace({0, 0}), {150, 80});
    expectNear(node->convertToNodeSpace({200, 100}), {50, 20});
    expectNear(node->convertToNodeSpaceAR({200, 100}), {0, 0});
    // The AR forms measure from the anchor instead of the corner: (10, 0) is (60, 20) from the
    // corner, hence (210, 100) in the world.
    expectNear(node->convertToWorldSpaceAR({10, 0}), {210, 100});
    EXPECT_EQ(node->boundingBox(), Rect(150, 80, 100, 40));

    node->setScale(2);
    // Scaling keeps the anchor at (200, 100), so the box grows both ways from there: 200 - 100 =
    // 100 and 100 - 40 = 60.
    EXPECT_EQ(node->boundingBox(), Rect(100, 60, 200, 80));
}

TEST_F(NodeTransformTest, LayersArePlacedByTheirCornerAndScaleAboutTheirAnchor) {
    // A layer's point p appears at  L + p + (S x A - p) x (1 - s)  on each axis.
    struct Case {
        Point layerPosition;
        Point anchor;
        float scaleX, scaleY;
        Point local;
    };
    const Case cases[] = {
        {{0, 0}, {0.5f, 0.5f}, 1, 1, {30, 40}},       {{12, -7}, {0.5f, 0.5f}, 0.5f, 0.5f, {30, 40}},
        {{-100, 50}, {0.5f, 0.5f}, 2, 1.5f, {0, 0}},  {{3, 4}, {0, 0}, 0.75f, 0.75f, {480, 320}},
        {{0, 0}, {1, 0.25f}, 1.2f, 0.8f, {-20, 900}},
    };
    for (const Case& c : cases) {
        auto layer = Layer::create();
        EXPECT_EQ(layer->getContentSize(), Size(480, 320));
        layer->setAnchorPoint(c.anchor);
        layer->setPosition(c.layerPosition);
        layer->setScaleX(c.scaleX);
        layer->setScaleY(c.scaleY);
        const Size s = layer->getContentSize();
        // At scale 1 the last term vanishes and the position is the corner itself, whatever the
        // anchor. Second case, x: 12 + 30 + (480 x 0.5 - 30) x 0.5 = 147; y: -7 + 40 + (320 x 0.5
        // - 40) x 0.5 = 93.
        const Point expected{
            c.layerPosition.x + c.local.x + (s.width * c.anchor.x - c.local.x) * (1 - c.scaleX),
            c.layerPosition.y + c.local.y + (s.height * c.anchor.y - c.local.y) * (1 - c.scaleY),
        };
        expectNear(layer->convertToWorldSpace(c.local), expected);
    }
}

TEST_F(NodeTransformTest, RotationIsClockwiseInDegreesAboutTheAnchor) {
    auto node = Node::create();
    node->setContentSize({20, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(100, 100);
    node->setRotation(90);
    // The point lies 10 to the right of the anchor; with y pointing up, a clockwise quarter turn
    // puts it 10 below.
    expectNear(node->convertToWorldSpace({20, 10}), {100, 90}, "right edge turns down");
    expectNear(node->convertToWorldSpace({10, 10}), {100, 100}, "anchor stays");
    const Rect box = node->boundingBox();
    EXPECT_NEAR(box.size.width, 20, 1e-3);
    EXPECT_NEAR(box.minX(), 90, 1e-3);
}

TEST_F(NodeTransformTest, ConversionsGoThroughEveryAncestorAndBack) {
    auto root = Node::create();
    root->setPosition(10, 20);
    root->setScale(2);
    auto child = Node::create();
    child->setPosition(5, 5);
    child->setRotation(30);
    auto grandchild = Node::create();
    grandchild->setPosition(-3, 7);
    grandchild->setScaleY(0.5f);
    root->addChild(child);
    child->addChild(grandchild);

    const Point local{4, -9};
    const Point world = grandchild->convertToWorldSpace(local);
    expectNear(grandchild->convertToNodeSpace(world), local);
    // The round trip above would also hold for ancestors combined in another order, as long as the
    // inverse matched. This check ties the chain to a single step: the child's space is the
    // grandchild's parent space.
    expectNear(child->convertToNodeSpace(world), grandchild->nodeToParentTransform().apply(local));

    auto touch = make<Touch>(0, world);
    expectNear(grandchild->convertTouchToNodeSpace(touch), local);
}

TEST_F(NodeTransformTest, DrawingAppliesTheTransformInPixels) {
    std::vector<std::string> journal;
    auto root = coretest::journalNode("root", journal);
    root->setPosition(10, 20);
    root->setScale(2);
    auto child = coretest::journalNode("child", journal);
    child->setContentSize({8, 8});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(5, 5);
    root->addChild(child);

    // Whatever is on the matrix stack would be multiplied into drawnWith, so start from the
    // identity.
    gl::loadIdentity();
    root->visit();
    // Points times the content scale 2: the child's centre at 10 + 2 x 5 = 20 points is 40 pixels; its corner
    // lies 2 x 4 points further down and left.
    const AffineTransform drawn = child->drawnWith;
    // The linear part holds the root's scale alone; the content scale shows up just in the
    // translation. For y the centre is at 20 + 2 x 5 = 30 points and the corner at 22, which makes
    // 44 pixels.
    EXPECT_FLOAT_EQ(drawn.a, 2);
    EXPECT_FLOAT_EQ(drawn.d, 2);
    EXPECT_FLOAT_EQ(drawn.tx, 2 * (20 - 8));
    EXPECT_FLOAT_EQ(drawn.ty, 2 * (30 - 8));
    // The matrix is restored after each visit.
    EXPECT_EQ(gl::currentTransform().tx, 0);
}

TEST_F(NodeTransformTest, MatrixCallsWorkInPixels) {
    gl::loadIdentity();
    gl::pushMatrix();
    gl::translate(100, 50);
    gl::rotate(90);  // counter-clockwise, as in GL
    gl::scale(2, 3);
    const AffineTransform t = gl::currentTransform();
    // The call made last acts on the point first: (1, 1) is scaled to (2, 3), turned to (-3, 2)
    // and moved to (97, 52).
    const Point p = t.apply(Point{1, 1});
    EXPECT_NEAR(p.x, 100 - 3, 1e-4);
    EXPECT_NEAR(p.y, 50 + 2, 1e-4);
    gl::multiply(AffineTransform{.tx = 1});
    // multiply also acts before the earlier calls: the origin moves to (1, 0), scales to (2, 0),
    // turns to (0, 2) and ends at y = 52. Applied last, the shift would leave y at 50.
    EXPECT_NEAR(gl::currentTransform().apply(Point{0, 0}).y, 52, 1e-4);
    gl::popMatrix();
    EXPECT_EQ(gl::currentTransform().apply(Point{1, 1}), (Point{1, 1}));
    gl::popMatrix();  // an extra pop is ignored
}

TEST(AffineTransformTest, ConcatInvertAndBoundingBoxes) {
    const AffineTransform move = AffineTransform::identity().translated(10, 0);
    // Takes radians and turns counter-clockwise, unlike a node's rotation.
    const AffineTransform turn = AffineTransform::identity().rotated(degreesToRadians(90));
    // concat: the argument first, then this.
    const Point p = move.concat(turn).apply(Point{1, 0});
    // Turning first gives (0, 1), then moving gives (10, 1). The opposite order would give (0,
    // 11).
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 1, 1e-5);
    const AffineTransform both = move.concat(turn).scaled(2, 3);
    const Point back = both.inverted().apply(both.apply(Point{7, -2}));
    EXPECT_NEAR(back.x, 7, 1e-4);
    EXPECT_NEAR(back.y, -2, 1e-4);
    // The corner (4, 0) goes to (0, 4) and (0, 2) to (-2, 0), so the enclosing box starts at x =
    // -2 and its sides swap lengths.
    const Rect box = turn.apply(Rect(0, 0, 4, 2));
    EXPECT_NEAR(box.minX(), -2, 1e-5);
    EXPECT_NEAR(box.size.width, 2, 1e-5);
    EXPECT_NEAR(box.size.height, 4, 1e-5);
    // The far edges count as inside.
    EXPECT_TRUE(Rect(0, 0, 10, 10).contains({10, 10}));
    EXPECT_FALSE(Rect(0, 0, 10, 10).contains({10.01f, 5}));
    EXPECT_FLOAT_EQ((Point{3, 4}).length(), 5);
}

}  // namespace
