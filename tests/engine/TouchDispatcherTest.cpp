// Touch dispatch: priorities, claiming and swallowing, standard handlers after targeted ones, handlers that come
// and go during a dispatch, and the conversion of window pixels to points.
#include <gtest/gtest.h>

#include <functional>

#include "CoreTestSupport.h"
#include "engine/Layer.h"
#include "engine/Touch.h"

using namespace engine;

namespace {

// A targeted handler that journals its calls as "<name> <phase>".
class Handler : public Node, public TargetedTouchDelegate {
public:
    // The journal is kept by reference, so it must outlive the handler; handlers of one test share
    // it, which is what shows the order of calls between them.
    Handler(std::string name, std::vector<std::string>& journal, bool claims)
        : m_name(std::move(name)), m_journal(journal), m_claims(claims) {}

    // The entry is written before the hook runs, so the journal shows the call even when the hook
    // removes handlers or adds new ones. A set claimIf decides the answer per touch; otherwise the
    // constructor's fixed answer is returned.
    bool touchBegan(Touch* touch, TouchEvent*) override {
        m_journal.push_back(m_name + " began " + std::to_string(touch->getId()));
        if (onBegan) onBegan();
        return claimIf ? claimIf(touch) : m_claims;
    }
    void touchMoved(Touch*, TouchEvent*) override { m_journal.push_back(m_name + " moved"); }
    void touchEnded(Touch*, TouchEvent*) override {
        m_journal.push_back(m_name + " ended");
        // The hook runs last, after the name has been read for the entry, because it may drop the
        // references that keep this handler alive.
        if (onEnded) onEnded();
    }
    void touchCancelled(Touch*, TouchEvent*) override { m_journal.push_back(m_name + " cancelled"); }

    // Both hooks start out empty and are tested before the call, so a test sets just the ones it
    // needs.
    std::function<void()> onBegan, onEnded;
    std::function<bool(Touch*)> claimIf;  // in place of the fixed answer

private:
    std::string m_name;
    std::vector<std::string>& m_journal;
    bool m_claims;
};

// A standard handler that journals how many touches each call carries.
class MultiHandler : public Layer {
public:
    explicit MultiHandler(std::vector<std::string>& journal) : m_journal(journal) {}
    void touchesBegan(const TouchList& touches, TouchEvent*) override { note("began", touches); }
    void touchesMoved(const TouchList& touches, TouchEvent*) override { note("moved", touches); }
    void touchesEnded(const TouchList& touches, TouchEvent*) override { note("ended", touches); }

private:
    // Writes one entry per call, not per touch, with the ids in list order: a move of touches 1
    // and 2 gives "multi moved 1 2". This lets a test tell one call with two touches from two
    // calls.
    void note(const char* phase, const TouchList& touches) {
        std::string ids;
        for (Touch* t : touches) ids += " " + std::to_string(t->getId());
        m_journal.push_back(std::string("multi ") + phase + ids);
    }
    std::vector<std::string>& m_journal;
};

class TouchDispatcherTest : public coretest::EngineTest {
protected:
    // The dispatcher belongs to the shared Director, not to the fixture, while the journal below
    // is new for each test.
    TouchDispatcher& dispatcher = Director::shared().getTouchDispatcher();
    std::vector<std::string> journal;

    // Creates a handler and registers it at once, so the order of these calls in a test is also
    // the order of registration, which decides between equal priorities. The dispatcher holds a
    // reference of its own besides the one returned.
    RefPtr<Handler> handler(const std::string& name, int priority, bool claims, bool swallows) {
        auto h = make<Handler>(name, journal, claims);
        dispatcher.addTargetedDelegate(h.get(), priority, swallows);
        return h;
    }
    // One finger down and up again at (x, y) in points.
    void tap(int id = 0, Point at = {10, 10}) {
        // The same Touch object goes into both calls, since a claim made at the start has to be
        // found again at the end. No move is sent, so a claimer journals just "began" and "ended".
        auto touch = make<Touch>(id, at);
        dispatcher.touchesBegan({touch.get()});
        dispatcher.touchesEnded({touch.get()});
    }
    // Hands out the journal and leaves it empty, so that each expectation covers only the calls
    // since the previous take.
    std::vector<std::string> take() { return std::exchange(journal, {}); }
};

// Priority -5 is asked first and declines. Of the two at priority 0, "late" was added first,
// claims and swallows, so neither "claimer" nor the standard handler has an entry. The move and
// the end then go to "late" without asking "first" again.
TEST_F(TouchDispatcherTest, LowestPriorityNumberIsAskedFirstAndASwallowedTouchGoesNoFurther) {
    auto late = handler("late", 0, true, true);
    auto first = handler("first", -5, false, true);
    auto claimer = handler("claimer", 0, true, true);  // same priority as late, added after it
    auto multi = make<MultiHandler>(journal);
    dispatcher.addStandardDelegate(multi.get(), 0);

    auto touch = make<Touch>(0, Point{1, 1});
    dispatcher.touchesBegan({touch.get()});
    dispatcher.touchesMoved({touch.get()});
    dispatcher.touchesEnded({touch.get()});
    EXPECT_EQ(take(), (std::vector<std::string>{"first began 0", "late began 0", "late moved", "late ended"}));

    // With claimer moved to -1 the order is first (-5), claimer (-1), late (0), so claimer now
    // swallows the touch before "late" is asked.
    dispatcher.setPriority(-1, claimer.get());
    tap();
    EXPECT_EQ(take(), (std::vector<std::string>{"first began 0", "claimer began 0", "claimer ended"}));
}

// The watcher claims but does not swallow, so the touch travels on. The button would swallow but
// declines, and swallowing counts only together with a claim, so the standard handler gets the
// touch too. At the end the claimer is called before the standard handler.
TEST_F(TouchDispatcherTest, AClaimWithoutSwallowingLetsLaterHandlersAndTheStandardOnesSeeTheTouch) {
    auto watcher = handler("watcher", -10, true, false);
    auto button = handler("button", 0, false, true);
    auto multi = make<MultiHandler>(journal);
    dispatcher.addStandardDelegate(multi.get(), 0);
    tap();
    EXPECT_EQ(take(), (std::vector<std::string>{"watcher began 0", "button began 0", "multi began 0", "watcher ended",
                                                "multi ended 0"}));
}

TEST_F(TouchDispatcherTest, StandardHandlersGetOnlyTheTouchesLeftOver) {
    auto firstFinger = handler("first-finger", 0, true, true);
    // Claims by touch id, so that one dispatch holds both a swallowed touch and a free one.
    firstFinger->claimIf = [](Touch* t) { return t->getId() == 0; };
    auto multi = make<MultiHandler>(journal);
    dispatcher.addStandardDelegate(multi.get(), 0);

    auto a = make<Touch>(0, Point{});
    auto b = make<Touch>(1, Point{});
    auto c = make<Touch>(2, Point{});
    // The targeted handler is asked about both touches before the standard handler gets its single
    // call, which carries just the unclaimed touch 1.
    dispatcher.touchesBegan({a.get(), b.get()});
    dispatcher.touchesBegan({c.get()});
    // One call with three touches is split: touch 0 goes to its claimer, and touches 1 and 2 reach
    // the standard handler together in one list.
    dispatcher.touchesMoved({a.get(), b.get(), c.get()});
    dispatcher.touchesEnded({a.get(), b.get(), c.get()});
    EXPECT_EQ(take(), (std::vector<std::string>{"first-finger began 0", "first-finger began 1", "multi began 1",
                                                "first-finger began 2", "multi began 2", "first-finger moved",
                                                "multi moved 1 2", "first-finger ended", "multi ended 1 2"}));
}

TEST_F(TouchDispatcherTest, HandlersAddedDuringADispatchWaitForTheNextTouch) {
    RefPtr<Handler> added;
    auto opener = handler("opener", 0, false, true);
    // The popup gets priority -127, ahead of the opener, and would claim the touch if it were
    // asked. It counts as contained at once, yet has no part in the dispatch that is under way.
    // Adding it twice must leave one registration.
    opener->onBegan = [&] {
        if (added) return;
        added = make<Handler>("popup", journal, true);
        dispatcher.addTargetedDelegate(added.get(), -127, true);
        EXPECT_TRUE(dispatcher.containsDelegate(added.get()));
        dispatcher.addTargetedDelegate(added.get(), -127, true);  // already held: nothing
    };
    tap();
    EXPECT_EQ(take(), (std::vector<std::string>{"opener began 0"}));
    // The opener and one popup; a second registration of the popup would make three.
    EXPECT_EQ(dispatcher.targetedCount(), 2u);
    // On the next touch the popup is asked first and swallows it, so the opener has no entry.
    tap();
    EXPECT_EQ(take(), (std::vector<std::string>{"popup began 0", "popup ended"}));
}

TEST_F(TouchDispatcherTest, HandlersRemovedDuringADispatchAreNotCalledAgain) {
    auto closer = handler("closer", 0, false, true);
    auto panel = handler("panel", 1, true, true);
    // The panel comes after the closer (1 against 0) and would claim the touch, but it is removed
    // before its turn. The local reference keeps the object alive, so the test is about the
    // missing call, not about lifetime.
    closer->onBegan = [&] { dispatcher.removeDelegate(panel.get()); };
    tap();
    EXPECT_EQ(take(), (std::vector<std::string>{"closer began 0"}));
    EXPECT_FALSE(dispatcher.containsDelegate(panel.get()));
}

TEST_F(TouchDispatcherTest, AHandlerMayRemoveItselfAndDropItsLastReferenceInItsOwnCall) {
    auto panel = handler("panel", 0, true, true);
    WeakPtr<Handler> weak(panel);
    // A plain pointer, because the hook empties the RefPtr and still has to reach the object
    // afterwards.
    Handler* raw = panel.get();
    // The hook gives up both the dispatcher's reference and the test's. The dispatcher must
    // therefore hold the handler for the length of the call, or setTag would write to a destroyed
    // object.
    raw->onEnded = [&] {
        dispatcher.removeDelegate(raw);
        panel.reset();
        raw->setTag(3);  // still alive until the call returns
    };
    tap();
    // Once the dispatch is over nothing may hold the panel any longer, so the reference kept for
    // the call has to be released as well.
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(dispatcher.targetedCount(), 0u);
    // Removing null must do nothing. The cast tells which kind of delegate is meant, which a bare
    // nullptr cannot.
    dispatcher.removeDelegate(static_cast<TargetedTouchDelegate*>(nullptr));
}

TEST_F(TouchDispatcherTest, RemovingAnAbsentHandlerIsHarmlessAndCancelReachesTheClaimer) {
    auto stranger = make<Handler>("stranger", journal, true);
    dispatcher.removeDelegate(stranger.get());
    auto multi = make<MultiHandler>(journal);
    dispatcher.removeDelegate(static_cast<StandardTouchDelegate*>(multi.get()));

    auto claimer = handler("claimer", 0, true, true);
    auto touch = make<Touch>(0, Point{});
    dispatcher.touchesBegan({touch.get()});
    // The cancel goes to the handler that claimed the touch and ends its claim, so the end that
    // follows leaves no entry.
    dispatcher.touchesCancelled({touch.get()});
    dispatcher.touchesEnded({touch.get()});  // the claim is over
    EXPECT_EQ(take(), (std::vector<std::string>{"claimer began 0", "claimer cancelled"}));
}

TEST_F(TouchDispatcherTest, TheDispatcherHoldsItsHandlersAndCanBeSwitchedOff) {
    WeakPtr<Handler> weak;
    {
        // The local reference dies with this block, which leaves the dispatcher's own as the one
        // that keeps the handler alive.
        auto h = handler("held", 0, true, true);
        weak = WeakPtr<Handler>(h);
    }
    EXPECT_FALSE(weak.expired());
    // Switched off, the dispatcher drops touches but keeps its handlers: after switching on again
    // the same handler gets its two calls without being added anew.
    dispatcher.setDispatchEvents(false);
    tap();
    EXPECT_TRUE(take().empty());
    dispatcher.setDispatchEvents(true);
    tap();
    EXPECT_EQ(take().size(), 2u);
    dispatcher.removeAllDelegates();
    EXPECT_TRUE(weak.expired());
}

TEST_F(TouchDispatcherTest, ATouchEnabledLayerTakesTouchesOnlyWhileRunning) {
    auto layer = make<MultiHandler>(journal);
    // Enabling touch on a layer that is not in a running scene only records the wish; the
    // registration follows when the layer enters the scene.
    layer->setTouchEnabled(true);
    EXPECT_FALSE(dispatcher.containsDelegate(static_cast<StandardTouchDelegate*>(layer.get())));
    Scene* scene = runScene();
    scene->addChild(layer);
    EXPECT_TRUE(dispatcher.containsDelegate(static_cast<StandardTouchDelegate*>(layer.get())));
    tap(0);
    EXPECT_EQ(take(), (std::vector<std::string>{"multi began 0", "multi ended 0"}));
    layer->removeFromParentAndCleanup(true);
    EXPECT_FALSE(dispatcher.containsDelegate(static_cast<StandardTouchDelegate*>(layer.get())));
    // The layer goes back into the running scene so that switching touch off is tried on a running
    // layer, not on one that leaving the scene has already unregistered.
    scene->addChild(layer);
    layer->setTouchEnabled(false);
    EXPECT_FALSE(dispatcher.containsDelegate(static_cast<StandardTouchDelegate*>(layer.get())));
}

// Journals where each touch lands, in points.
class WhereHandler : public Node, public TargetedTouchDelegate {
public:
    // Finger id and point of each call, kept in order of arrival.
    std::vector<std::pair<int, Point>> began, ended;
    bool touchBegan(Touch* t, TouchEvent*) override {
        began.emplace_back(t->getId(), t->getLocation());
        return true;
    }
    void touchEnded(Touch* t, TouchEvent*) override { ended.emplace_back(t->getId(), t->getLocation()); }
};

// The design is 480 by 320 points. For a frame of 960 by 640, pixel (100, 40) is scaled by 480/960
// to (50, 20), and the height is counted from the bottom: 320 - 20 = 300. The 1920 by 1280 frame
// scales by a quarter, giving (25, 310).
TEST_F(TouchDispatcherTest, WindowPixelsFromTheTopLeftBecomePointsFromTheLowerLeft) {
    struct Case {
        Size frame;
        Point pixels;
        Point points;
    };
    const Case cases[] = {
        {{960, 640}, {0, 0}, {0, 320}},
        {{960, 640}, {960, 640}, {480, 0}},
        {{960, 640}, {100, 40}, {50, 300}},
        {{1920, 1280}, {100, 40}, {25, 310}},
    };
    GLView& view = GLView::shared();
    view.setDesignResolutionSize(480, 320);
    for (const Case& c : cases) {
        view.setFrameSize(c.frame.width, c.frame.height);
        EXPECT_EQ(view.framePixelsToPoints(c.pixels.x, c.pixels.y), c.points);
    }
    view.setFrameSize(960, 640);
    EXPECT_FLOAT_EQ(view.getScaleY(), 1);
    // The width scales by 1280/480 = 2.667 and the height by 720/320 = 2.25; the second divided by
    // the first is 0.84375.
    view.setFrameSize(1280, 720);
    EXPECT_NEAR(view.getScaleY(), 0.84375f, 1e-6);  // a wider screen squeezes the design height
    // Back to two pixels per point, which the touch positions below are worked out for.
    view.setFrameSize(960, 640);

    auto where = make<WhereHandler>();
    dispatcher.addTargetedDelegate(where.get(), 0, true);
    // Ids and coordinates are parallel arrays, and the count says how many leading elements are
    // used. Finger 0 at (100, 40) becomes (50, 300) and finger 1 at (500, 600) becomes (250, 20).
    const int ids[] = {0, 1};
    const float xs[] = {100, 500}, ys[] = {40, 600};
    view.handleTouchesBegin(2, ids, xs, ys);
    view.handleTouchesBegin(1, ids, xs, ys);  // a second begin of a finger already down is ignored
    const float movedXs[] = {200}, movedYs[] = {0};
    view.handleTouchesMove(1, ids, movedXs, movedYs);
    const int unknown[] = {7};
    view.handleTouchesEnd(1, unknown, xs, ys);  // never began
    // Finger 0 ends at pixel (200, 0), the top edge, which is point (100, 320). The unknown finger
    // 7 must add nothing, so two ends are expected.
    const float endXs[] = {200, 0}, endYs[] = {0, 0};
    view.handleTouchesEnd(2, ids, endXs, endYs);
    // Asserted, not just expected, because the lines below index into the vector.
    ASSERT_EQ(where->began.size(), 2u);
    EXPECT_EQ(where->began[0], std::make_pair(0, Point{50, 300}));
    EXPECT_EQ(where->began[1], std::make_pair(1, Point{250, 20}));
    ASSERT_EQ(where->ended.size(), 2u);
    EXPECT_EQ(where->ended[0].second, (Point{100, 320}));
}

}  // namespace
