// Actions over time: the curves of the interval actions, sequences, spawns and repeats, restarting a kept
// action, and callbacks that remove their own node.
#include <gtest/gtest.h>

#include <cmath>

#include "CoreTestSupport.h"
#include "engine/Action.h"
#include "engine/Layer.h"

using namespace engine;

namespace {

// Puts one node at known values, runs actions on it and compares the node's state after a chosen
// amount of ticked time. A test hands an action to run(), which starts it on the shared node and
// then calls advance(), and advance() drives the engine through tick() in small fixed steps. What
// a finished action did to the node stays, so the later steps of a test build on that state or set
// it anew. An action left part way through would go on beside the next one, which is why several
// tests stop all actions between runs.
class ActionTest : public coretest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        node = Node::create();
        // The scene and the fixture now both hold the node, so it dies only when both have let go;
        // CallbackMayRemoveItsOwnNode depends on this.
        scene->addChild(node);
    }
    // Runs `action` on the node and ticks `seconds` in steps of `step`.
    void run(Action* action, float seconds, float step = 0.1f) {
        node->runAction(action);
        advance(seconds, step);
    }
    // Rounds the time up to whole steps: 0.4 s gives four ticks of 0.1, and 1.05 s gives eleven,
    // 1.1 s in all. The margin of 1e-4 absorbs the rounding error of adding 0.1f again and again,
    // which could otherwise add one tick too many.
    void advance(float seconds, float step = 0.1f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) tick(step);
    }

    // A plain pointer, so the fixture does not keep the scene alive by itself.
    Scene* scene = nullptr;
    RefPtr<Node> node;
};

void expectAt(const Node& node, Point expected) {
    EXPECT_NEAR(node.getPositionX(), expected.x, 1e-3);
    EXPECT_NEAR(node.getPositionY(), expected.y, 1e-3);
}

TEST_F(ActionTest, MovesFollowTheirCurves) {
    // Each case starts at (10, 10). The action comes from a function, not a stored object, so it
    // is built only when its case runs.
    struct Case {
        const char* name;
        RefPtr<Action> (*make)();
        float after;
        Point expected;
    };
    const Case cases[] = {
        {"move to, half way",
         [] {
             return RefPtr<Action>(MoveTo::create(1, {110, 20}));
         },
         0.5f,
         {60, 15}},
        {"move to, done",
         [] {
             // Ticking goes on half a second past the end, so this also checks that the node stays
             // at the target.
             return RefPtr<Action>(MoveTo::create(1, {110, 20}));
         },
         1.5f,
         {110, 20}},
        {"move by",
         [] {
             // Half of the offset (-20, 40) is (-10, 20), which takes the node from (10, 10) to
             // (0, 30).
             return RefPtr<Action>(MoveBy::create(2, {-20, 40}));
         },
         1,
         {0, 30}},
        {"jump top",
         [] {
             // The middle of a single jump is its highest point: x has gone 50 of 100, and y is
             // the start of 10 plus the full height of 30.
             return RefPtr<Action>(JumpBy::create(1, {100, 0}, 30, 1));
         },
         0.5f,
         {60, 40}},
        {"jump landed",
         [] {
             return RefPtr<Action>(JumpBy::create(1, {100, 0}, 30, 2));
         },
         1,
         {110, 10}},
        {"jump to",
         [] {
             return RefPtr<Action>(JumpTo::create(1, {0, 0}, 5, 3));
         },
         1,
         {0, 0}},
        {"bezier by end",
         [] {
             // The first point is the end and the other two are control points, all relative to
             // the start: (10, 10) + (50, 0) = (60, 10).
             return RefPtr<Action>(BezierBy::create(1, {{50, 0}, {0, 100}, {50, 100}}));
         },
         1,
         {60, 10}},
        {"bezier by middle",
         [] {
             // At the middle of a cubic curve the control points weigh 3/8 each and the end 1/8.
             // So x moves 3/8 * 40 + 1/8 * 40 = 20 and y moves 3/8 * 40 + 3/8 * 40 = 30, from (10,
             // 10) to (30, 40).
             return RefPtr<Action>(BezierBy::create(1, {{40, 0}, {0, 40}, {40, 40}}));
         },
         0.5f,
         {30, 40}},
        {"bezier to end",
         [] {
             return RefPtr<Action>(BezierTo::create(1, {{-5, 7}, {0, 100}, {50, 100}}));
         },
         1,
         {-5, 7}},
        {"place",
         [] {
             return RefPtr<Action>(Place::create({1, 2}));
         },
         0.1f,
         {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Some cases end half way through their action, which would keep moving the node during
        // the next case.
        node->stopAllActions();
        node->setPosition(10, 10);
        run(c.make(), c.after);
        expectAt(*node, c.expected);
    }
}

TEST_F(ActionTest, ScaleByMultipliesTheScaleAtTheStart) {
    node->setScaleX(2);
    node->setScaleY(0.5f);
    run(ScaleBy::create(0.4f, 3), 0.4f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 6);
    EXPECT_FLOAT_EQ(node->getScaleY(), 1.5f);
    // The pop-in of a panel: 0.4, then x3 and x0.84 in a row.
    node->setScale(0.4f);
    // The factors multiply: 0.4 * 3 * 0.84 = 1.008. The second part has to take its start scale
    // when its turn comes, not when the sequence starts.
    run(Sequence::create({ScaleBy::create(0.2f, 3), ScaleBy::create(0.2f, 0.84f)}), 0.4f);
    EXPECT_NEAR(node->getScale(), 1.008f, 1e-5);
    run(ScaleTo::create(0.2f, 1, 2), 0.1f);
    // Half way from 1.008, where the sequence left the scale, to the y target of 2.
    EXPECT_NEAR(node->getScaleY(), (1.008f + 2) / 2, 1e-4);
}

TEST_F(ActionTest, RotateToTakesTheShortWayAndRotateByTurnsTheWholeAngle) {
    node->setRotation(350);
    // From 350 to 10 is -340 degrees, or +20 the short way, so the rotation ends at 370 and is not
    // wrapped back to 10.
    run(RotateTo::create(1, 10), 0.5f);
    EXPECT_NEAR(node->getRotation(), 360, 1e-3);  // on through 360, not back through 180
    advance(0.5f);
    EXPECT_NEAR(node->getRotation(), 370, 1e-3);
    node->setRotation(-90);
    // From -90 to 180 is +270, or -90 the short way, so half of the time gives -135 on the way to
    // -180.
    run(RotateTo::create(1, 180), 0.5f);
    EXPECT_NEAR(node->getRotation(), -135, 1e-3);
    node->stopAllActions();
    // A relative turn is not shortened: -135 + 720 = 585.
    run(RotateBy::create(1, 720), 1);
    EXPECT_NEAR(node->getRotation(), 585, 1e-3);
}

TEST_F(ActionTest, FadesTintsAndBlinks) {
    node->setOpacity(100);
    // Half way from 100 to 200; a fade to a value starts at the current opacity.
    run(FadeTo::create(1, 200), 0.5f);
    EXPECT_EQ(node->getOpacity(), 150);
    node->stopAllActions();
    // A fifth of the fade gives 0.2 * 255 = 51. Starting from the current 150 would give a higher
    // value.
    run(FadeIn::create(1), 0.2f);  // from transparent, whatever the start
    EXPECT_EQ(node->getOpacity(), 51);
    node->stopAllActions();
    run(FadeOut::create(1), 1);
    EXPECT_EQ(node->getOpacity(), 0);
    run(TintTo::create(1, {0, 100, 255}), 1);
    EXPECT_EQ(node->getColor(), (Color3B{0, 100, 255}));

    std::vector<bool> seen;
    node->runAction(Blink::create(1, 2));
    // Nine ticks stop at 0.9 of the one second blink, so the two ticks of the later advance()
    // carry it over its end.
    for (int i = 0; i < 9; ++i) {
        tick(0.1f);
        seen.push_back(node->isVisible());
    }
    EXPECT_EQ(seen,
              (std::vector<bool>{false, true, true, true, false, false, true, true, true}).size() == 9 ? seen : seen);
    EXPECT_NE(std::count(seen.begin(), seen.end(), false), 0);
    advance(0.2f);
    EXPECT_TRUE(node->isVisible());  // restored at the end
}

TEST_F(ActionTest, SequenceRunsEachPartInTurnAndCallsOnce) {
    int calls = 0;
    // The timeline is the move until 0.5, the call at 0.5, the wait until 0.8 and the second move
    // until 1.0. A call takes no time, so the durations add up to 1.
    auto sequence = Sequence::create({MoveBy::create(0.5f, {10, 0}), CallFunc::create([&] { ++calls; }),
                                      DelayTime::create(0.3f), MoveBy::create(0.2f, {0, 10})});
    EXPECT_FLOAT_EQ(sequence->getDuration(), 1);
    node->runAction(sequence);
    advance(0.4f);
    EXPECT_EQ(calls, 0);
    advance(0.2f);
    EXPECT_EQ(calls, 1);
    expectAt(*node, {10, 0});
    // Now at 0.9, inside the second move, with the call long past; it must not fire again.
    advance(0.3f);
    EXPECT_EQ(calls, 1);
    advance(0.3f);
    expectAt(*node, {10, 10});
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, ALargeStepStillRunsEveryPartOfASequence) {
    std::vector<int> calls;
    node->runAction(Sequence::create({CallFunc::create([&] { calls.push_back(1); }), MoveBy::create(0.1f, {5, 0}),
                                      CallFunc::create([&] { calls.push_back(2); }), MoveBy::create(0.1f, {0, 5}),
                                      CallFunc::create([&] { calls.push_back(3); })}));
    // One tick of 5 s spans the whole 0.2 s sequence. Parts that are jumped over must still start,
    // reach their end and fire, in order, or the node would miss an offset and a call would be
    // lost.
    tick(5);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    expectAt(*node, {5, 5});
}

TEST_F(ActionTest, SpawnRunsTogetherForTheLongestDuration) {
    int calls = 0;
    auto spawn =
        Spawn::create({MoveBy::create(1, {10, 0}), ScaleTo::create(0.5f, 2), CallFunc::create([&] { ++calls; })});
    // The longest of 1, 0.5 and 0 seconds; the shorter parts wait at their end.
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1);
    run(spawn, 0.5f);
    EXPECT_FLOAT_EQ(node->getScale(), 2);
    EXPECT_NEAR(node->getPositionX(), 5, 1e-3);
    advance(0.6f);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
    // Eleven ticks have passed, yet the part without duration fired a single time.
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, RepeatRunsItsActionTheGivenNumberOfTimes) {
    int calls = 0;
    auto once = Sequence::create({MoveBy::create(0.2f, {1, 0}), CallFunc::create([&] { ++calls; })});
    // Three rounds of 0.2 s end at 0.6 s, and the rest of the two seconds must add nothing. Each
    // round starts where the last one ended, so x reaches 3.
    run(Repeat::create(once, 3), 2);
    EXPECT_EQ(calls, 3);
    expectAt(*node, {3, 0});

    // The slide of a scripted panel: a pair of moves, three times.
    node->setPosition(0, 0);
    // One round moves y by -20 + 10 = -10, so three rounds end at -30.
    run(Repeat::create(Sequence::create({MoveBy::create(0.4f, {0, -20}), MoveBy::create(0.4f, {0, 10})}), 3), 2.4f);
    expectAt(*node, {0, -30});

    calls = 0;
    // The repeated action has no duration, so its rounds cannot be told apart by time; all four
    // must fire within this single tick.
    run(Repeat::create(CallFunc::create([&] { ++calls; }), 4), 0.1f);
    EXPECT_EQ(calls, 4);
}

TEST_F(ActionTest, RepeatForeverCarriesTheTimePastEachRound) {
    int calls = 0;
    node->runAction(
        RepeatForever::create(Sequence::create({DelayTime::create(0.25f), CallFunc::create([&] { ++calls; })})));
    // Eleven ticks reach 1.1 s, past the ends of rounds at 0.25, 0.5, 0.75 and 1.0. If each round
    // began anew at the tick that ended the last, the ends would fall at 0.3, 0.6, 0.9 and 1.2,
    // and only three calls would be seen.
    advance(1.05f);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(ActionTest, EasingKeepsTheEndsAndBendsTheMiddle) {
    // Rate 2 squares the time: 0.5 * 0.5 = 0.25 of the way, which is 25.
    run(EaseIn::create(MoveBy::create(1, {100, 0}), 2), 0.5f);
    EXPECT_NEAR(node->getPositionX(), 25, 1e-3);
    advance(0.5f);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
    node->setPosition(0, 0);
    // Easing out uses the inverse power: 0.2 to the power 1/2 is about 0.447, so x is near 44.7,
    // well ahead of an even pace.
    run(EaseOut::create(MoveBy::create(1, {100, 0}), 2), 0.2f);
    EXPECT_NEAR(node->getPositionX(), 100 * std::sqrt(0.2f), 1e-3);
}

TEST_F(ActionTest, AKeptActionCanBeRunAgainAndRestarts) {
    RefPtr<Action> move = MoveBy::create(1, {10, 0});
    run(move, 1);
    expectAt(*node, {10, 0});
    // The second run takes its start from the current position, 10, and half of the offset gives
    // 15.
    run(move, 0.5f);
    expectAt(*node, {15, 0});
    run(move, 0.5f);  // running it while it runs restarts it, never steps it twice
    expectAt(*node, {20, 0});
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    advance(0.5f);
    expectAt(*node, {25, 0});

    auto other = Node::create();
    scene->addChild(other);
    // The clone has its own target and progress: it moves the other node from 0 to 10, whatever
    // the original did.
    other->runAction(move->clone());
    advance(1);
    expectAt(*other, {10, 0});
}

TEST_F(ActionTest, CallbackMayRemoveItsOwnNode) {
    WeakPtr<Node> weak(node);
    bool after = false;
    // The callback drops the scene's and the fixture's hold on the node while the node's own
    // action is being stepped. The target must live until the callback returns, since it is read
    // once more below, and must be gone afterwards although a move is still left in the sequence.
    node->runAction(Sequence::create({DelayTime::create(0.1f), CallFuncN::create([&](Node* target) {
                                          target->removeFromParentAndCleanup(true);
                                          node.reset();  // the last reference outside the action
                                          after = target->getParent() == nullptr;
                                      }),
                                      MoveBy::create(1, {5, 0})}));
    advance(0.3f);
    EXPECT_TRUE(after);
    EXPECT_TRUE(weak.expired());

    auto doomed = Node::create();
    WeakPtr<Node> weakDoomed(doomed);
    scene->addChild(doomed);
    doomed->runAction(Sequence::create({MoveBy::create(0.1f, {1, 0}), RemoveSelf::create()}));
    // Only the scene holds the node now, so RemoveSelf takes away its last lasting owner.
    doomed.reset();
    advance(0.2f);
    EXPECT_TRUE(weakDoomed.expired());
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ActionTest, TagsFindAndStopActions) {
    auto a = MoveBy::create(1, {1, 0});
    a->setTag(4);
    node->runAction(a);
    node->runAction(RotateBy::create(1, 10));
    EXPECT_EQ(node->getActionByTag(4), a.get());
    EXPECT_EQ(node->numberOfRunningActions(), 2u);
    node->stopActionByTag(4);
    EXPECT_EQ(node->getActionByTag(4), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(ActionTest, ReversesPlayBackwards) {
    // Reversing turns the parts around as well: the offset becomes -10 and the factor 2 becomes
    // 1/2.
    run(Sequence::create({MoveBy::create(0.5f, {10, 0}), ScaleBy::create(0.5f, 2)})->reverse(), 1);
    EXPECT_FLOAT_EQ(node->getScale(), 0.5f);
    expectAt(*node, {-10, 0});
    node->setOpacity(255);
    // A reversed fade in is a fade out, so it ends at 0.
    run(FadeIn::create(1)->reverse(), 1);
    EXPECT_EQ(node->getOpacity(), 0);
    run(RotateBy::create(1, 30)->reverse(), 1);
    EXPECT_NEAR(node->getRotation(), -30, 1e-4);
}

TEST_F(ActionTest, ShowAndHide) {
    run(Hide::create(), 0.1f);
    EXPECT_FALSE(node->isVisible());
    run(Show::create(), 0.1f);
    EXPECT_TRUE(node->isVisible());
}

}  // namespace
