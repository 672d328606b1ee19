// The node tree: drawing order, tags, entering and leaving the running tree, and what removal does to actions
// and timers.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/Action.h"
#include "engine/Layer.h"

using namespace engine;
using coretest::journalNode;

namespace {

// Nodes made by journalNode write to the journal when they draw, enter or exit, so a test can
// compare whole sequences.
class NodeTest : public coretest::EngineTest {
protected:
    std::vector<std::string> journal;

    std::vector<std::string> drawOrder(Node& root) {
        // Entries from entering or an earlier walk are dropped first. The result is a copy, so the
        // next call may clear the journal again.
        journal.clear();
        root.visit();
        return journal;
    }
};

TEST_F(NodeTest, ChildrenDrawByZThenOrderOfAddingWithNegativeZBehindTheParent) {
    auto parent = journalNode("parent", journal);
    parent->addChild(journalNode("a0", journal), 0);
    parent->addChild(journalNode("b2", journal), 2);
    parent->addChild(journalNode("c-1", journal), -1);
    parent->addChild(journalNode("d0", journal), 0);
    parent->addChild(journalNode("e-5", journal), -5);
    parent->addChild(journalNode("f2", journal), 2);

    // Children with negative z come first, -5 before -1, then the parent itself, then z 0 and z 2.
    // Equal z keeps the order of adding, so a0 precedes d0 and b2 precedes f2.
    EXPECT_EQ(drawOrder(*parent), (std::vector<std::string>{"e-5", "c-1", "parent", "a0", "d0", "b2", "f2"}));
}

TEST_F(NodeTest, ReorderMovesAChildBehindItsNewEquals) {
    auto parent = journalNode("parent", journal);
    auto a = journalNode("a", journal);
    parent->addChild(a, 1);
    parent->addChild(journalNode("b", journal), 1);
    parent->addChild(journalNode("c", journal), 3);
    // The z does not change, yet the call still has an effect: the child goes behind the others
    // with the same z, so b now draws before a.
    parent->reorderChild(a, 1);
    EXPECT_EQ(drawOrder(*parent), (std::vector<std::string>{"parent", "b", "a", "c"}));
    parent->reorderChild(a, -1);
    EXPECT_EQ(a->getZOrder(), -1);
    EXPECT_EQ(drawOrder(*parent), (std::vector<std::string>{"a", "parent", "b", "c"}));
}

TEST_F(NodeTest, CallerSortedChildrenDrawInThatOrderUntilTheNextAdd) {
    auto parent = journalNode("parent", journal);
    for (const char* name : {"row3", "row1", "row2"}) parent->addChild(journalNode(name, journal));
    // The positions follow the order of adding: row3 gets 3, row1 gets 1 and row2 gets 2, so
    // sorting by y gives the rows in the order of their numbers.
    parent->getChildren()[0]->setPositionY(3);
    parent->getChildren()[1]->setPositionY(1);
    parent->getChildren()[2]->setPositionY(2);

    parent->sortChildren([](const Node* a, const Node* b) { return a->getPositionY() < b->getPositionY(); });
    EXPECT_EQ(drawOrder(*parent), (std::vector<std::string>{"parent", "row1", "row2", "row3"}));

    parent->addChild(journalNode("late", journal));  // joins at the end of its z
    EXPECT_EQ(drawOrder(*parent), (std::vector<std::string>{"parent", "row1", "row2", "row3", "late"}));
    parent->sortAllChildren();  // back to the order of adding
    EXPECT_EQ(drawOrder(*parent), (std::vector<std::string>{"parent", "row3", "row1", "row2", "late"}));
}

TEST_F(NodeTest, SortingIsStableAmongEquals) {
    auto parent = journalNode("parent", journal);
    for (const char* name : {"x1", "y1", "x2", "y2", "x3"}) parent->addChild(journalNode(name, journal));
    // Names starting with x get tag 1, the others 0. The comparison sees just two groups, so the
    // order inside each group shows whether the sort is stable.
    for (auto& child : parent->getChildren()) {
        child->setTag(static_cast<coretest::JournalNode&>(*child).name()[0] == 'x' ? 1 : 0);
    }
    parent->sortChildren([](const Node* a, const Node* b) { return a->getTag() < b->getTag(); });
    EXPECT_EQ(drawOrder(*parent), (std::vector<std::string>{"parent", "y1", "y2", "x1", "x2", "x3"}));
}

TEST_F(NodeTest, TagsNeedNotBeUniqueAndTheFirstInDrawingOrderIsFound) {
    auto parent = Node::create();
    auto front = Node::create();
    auto back = Node::create();
    parent->addChild(front, 5, 7);
    parent->addChild(back, -2, 7);
    // The node with z -2 was added second but draws first, so the search meets it before the one
    // with z 5.
    EXPECT_EQ(parent->getChildByTag(7), back.get());
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    // Takes away only the first match; the other node with the same tag stays and is found next.
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildByTag(7), front.get());
    EXPECT_EQ(back->getParent(), nullptr);
}

TEST_F(NodeTest, InvisibleNodesDrawNeitherThemselvesNorTheirChildren) {
    auto parent = journalNode("parent", journal);
    auto hidden = journalNode("hidden", journal);
    hidden->addChild(journalNode("child", journal));
    parent->addChild(hidden);
    parent->addChild(journalNode("shown", journal));
    // The flag is set on the parent alone; its child disappears because the walk does not go below
    // a hidden node.
    hidden->setVisible(false);
    EXPECT_EQ(drawOrder(*parent), (std::vector<std::string>{"parent", "shown"}));
}

// Walks a tree three levels deep while one node is marked as covering the window. What the full
// order lists before the cover is skipped, and the cover, its children and everything later still
// draw.
TEST_F(NodeTest, AShownWindowCoverHidesWhatTheWalkWouldDrawBeforeIt) {
    auto scene = journalNode("scene", journal);
    scene->addChild(journalNode("map", journal), 0);
    auto layer = journalNode("layer", journal);
    scene->addChild(layer, 1);
    layer->addChild(journalNode("behind", journal), -1);
    layer->addChild(journalNode("hud", journal), 0);
    auto cover = journalNode("cover", journal);
    cover->addChild(journalNode("gauge", journal));
    layer->addChild(cover, 5);
    layer->addChild(journalNode("above", journal), 6);
    scene->addChild(journalNode("popup", journal), 2);
    {
        // This node is destroyed at the end of the block while still marked as a cover. The next
        // walk must draw everything, so the mark may not outlive the node.
        auto gone = journalNode("gone", journal);
        gone->setCoversWindow(true);  // a cover that goes is forgotten
    }
    const std::vector<std::string> everything{"scene", "map",   "behind", "layer", "hud",
                                              "cover", "gauge", "above",  "popup"};
    EXPECT_EQ(drawOrder(*scene), everything);

    cover->setCoversWindow(true);
    // Five entries go: scene, map, behind, layer and hud. The pictures of the cover's own
    // ancestors are among them, as they too would be painted before it.
    EXPECT_EQ(drawOrder(*scene), (std::vector<std::string>{"cover", "gauge", "above", "popup"}))
        << "the map, a sibling of the cover's parent, is hidden too";
    // A walk may start below the scene; the rule then applies to that part of the tree alone, so
    // popup is simply not visited.
    EXPECT_EQ(drawOrder(*layer), (std::vector<std::string>{"cover", "gauge", "above"}));
    EXPECT_EQ(drawOrder(*scene), (std::vector<std::string>{"cover", "gauge", "above", "popup"}))
        << "the way to the cover is marked afresh for every walk";
    // A hidden cover hides nothing, and neither it nor its gauge draws.
    cover->setVisible(false);
    EXPECT_EQ(drawOrder(*scene),
              (std::vector<std::string>{"scene", "map", "behind", "layer", "hud", "above", "popup"}));

    // A cover behind its parent's own picture leaves that picture.
    cover->setVisible(true);
    // At z -1 the cover joins behind its equal, the node "behind", and before the layer's own
    // picture. So scene, map and behind are skipped, while layer and hud now come after the cover
    // and draw.
    layer->reorderChild(cover.get(), -1);
    EXPECT_EQ(drawOrder(*scene), (std::vector<std::string>{"cover", "gauge", "layer", "hud", "above", "popup"}));
    cover->removeFromParentAndCleanup(true);
    EXPECT_EQ(drawOrder(*scene), (std::vector<std::string>{"scene", "map", "behind", "layer", "hud", "above", "popup"}))
        << "a cover in no tree being drawn hides nothing";
}

TEST_F(NodeTest, EnterAndExitRunOnEveryAddAndRemovalInTheRunningTree) {
    Scene* scene = runScene();
    auto panel = journalNode("panel", journal);
    panel->addChild(journalNode("button", journal));
    EXPECT_TRUE(journal.empty());  // not in the running tree yet

    scene->addChild(panel);
    // Entering runs from the parent down, so a node's own parent has already entered when its turn
    // comes; leaving is journalled in the same order below.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter panel", "enter button"}));
    EXPECT_TRUE(panel->isRunning());
    EXPECT_TRUE(panel->getChildren()[0]->isRunning());

    journal.clear();
    // The local handle keeps the panel alive after the scene lets go, so it can be checked and
    // added again.
    panel->removeFromParentAndCleanup(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"exit panel", "exit button"}));
    EXPECT_FALSE(panel->isRunning());

    journal.clear();
    scene->addChild(panel);
    // Both calls act at once, without waiting for a frame, so the journal holds the full enter and
    // exit pairs.
    scene->removeChild(panel);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter panel", "enter button", "exit panel", "exit button"}));
}

TEST_F(NodeTest, RemovingANodeFromAParentThatDoesNotHoldItDoesNothing) {
    Scene* scene = runScene();
    auto stranger = Node::create();
    auto child = journalNode("child", journal);
    scene->addChild(child);
    journal.clear();
    // The child has another parent, so neither its parent nor its running state may change. Null
    // is accepted in the same way.
    stranger->removeChild(child);
    stranger->removeChild(nullptr);
    EXPECT_EQ(child->getParent(), scene);
    EXPECT_TRUE(child->isRunning());
    EXPECT_TRUE(journal.empty());
}

TEST_F(NodeTest, AChildWithAParentIsNotAddedTwice) {
    auto first = Node::create();
    auto second = Node::create();
    auto child = Node::create();
    first->addChild(child);
    // The second add is refused instead of moving the child: it has to be removed from its first
    // parent before it can go elsewhere.
    second->addChild(child);
    EXPECT_EQ(child->getParent(), first.get());
    EXPECT_EQ(second->getChildrenCount(), 0u);
}

// Counts its timer and update calls; its timer is scheduled in the constructor.
class TimedNode : public Node {
public:
    TimedNode() {
        // Scheduling is allowed before the node is in any tree; the timer then waits until the
        // node enters the running scene.
        schedule(&TimedNode::onTimer, 0.5f);
        scheduleUpdate();
    }
    void onTimer(float) { ++timerCalls; }
    void update(float) override { ++updateCalls; }
    int timerCalls = 0;
    int updateCalls = 0;
};

TEST_F(NodeTest, TimersSetInTheConstructorRunOnlyWhileTheNodeIsInTheScene) {
    Scene* scene = runScene();
    auto node = make<TimedNode>();
    // Two full intervals pass while the node is outside the scene and none of that time counts.
    tick(1);
    EXPECT_EQ(node->timerCalls, 0);
    EXPECT_EQ(node->updateCalls, 0);

    scene->addChild(node);
    // The tick is exactly one interval long, so the timer fires once, and update runs once for the
    // tick.
    tick(0.5f);
    EXPECT_EQ(node->timerCalls, 1);
    EXPECT_EQ(node->updateCalls, 1);
}

TEST_F(NodeTest, RemovalWithoutCleanupPausesActionsAndTimersUntilReadded) {
    Scene* scene = runScene();
    auto node = make<TimedNode>();
    scene->addChild(node);
    node->runAction(MoveBy::create(1, {100, 0}));
    tick(0.5f);
    // The action covers 100 points in one second, so half a second gives 50.
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);

    // Without cleanup the action and timers stay registered but are paused, so the next tick
    // leaves position and count as they were.
    scene->removeChild(node, false);
    tick(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
    EXPECT_EQ(node->timerCalls, 1);

    scene->addChild(node);
    tick(0.5f);
    // The action goes on from where it stopped, 50 + 50 = 100, instead of starting over. Of the
    // three ticks only two found the node in the scene, hence two timer calls and two updates.
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(node->timerCalls, 2);
    EXPECT_EQ(node->updateCalls, 2);
}

TEST_F(NodeTest, RemovalWithCleanupStopsActionsAndTimersForGood) {
    Scene* scene = runScene();
    auto node = make<TimedNode>();
    auto child = make<TimedNode>();
    node->addChild(child);
    scene->addChild(node);
    node->runAction(MoveBy::create(1, {100, 0}));
    child->runAction(MoveBy::create(1, {100, 0}));

    // Cleanup reaches down the tree: the child's action and timer are dropped too, though only its
    // parent was removed.
    scene->removeChild(node, true);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(child->numberOfRunningActions(), 0u);
    EXPECT_FALSE(node->isScheduled(&TimedNode::onTimer));
    EXPECT_FALSE(child->isScheduled(&TimedNode::onTimer));

    scene->addChild(node);
    tick(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    // The counters can only grow, so a sum of 0 proves that each of the four is 0 after the node
    // returns to the scene.
    EXPECT_EQ(node->timerCalls + node->updateCalls + child->timerCalls + child->updateCalls, 0);
}

TEST_F(NodeTest, ADestroyedNodeLeavesNoTimersOrActionsBehind) {
    Scene* scene = runScene();
    {
        auto node = make<TimedNode>();
        scene->addChild(node);
        node->runAction(MoveBy::create(1, {1, 0}));
        // Removal without cleanup keeps the timers and the action registered. It is the node's
        // destruction at the end of this block that has to take them out, or the tick below would
        // call into freed memory.
        scene->removeChild(node, false);
    }
    auto& director = Director::shared();
    EXPECT_EQ(director.getScheduler().timerCount(), 0u);
    tick(1);  // nothing left to call into
}

TEST_F(NodeTest, RemovingAllChildrenExitsEachAndClearsTheirParent) {
    Scene* scene = runScene();
    auto a = journalNode("a", journal);
    auto b = journalNode("b", journal);
    scene->addChild(a);
    scene->addChild(b);
    journal.clear();
    scene->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"exit a", "exit b"}));
    // The local handle keeps the node alive after its removal, so its cleared parent can still be
    // read.
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// Removes a sibling when it enters.
class SiblingRemover : public Node {
public:
    // A plain pointer that owns nothing; the test holds the sibling itself and sets this before
    // the tree enters.
    Node* victim = nullptr;
    void onEnter() override {
        Node::onEnter();
        // Runs while the parent is still going through its children to enter them, so the list
        // loses an entry in the middle of that walk.
        if (victim) victim->removeFromParentAndCleanup(true);
    }
};

TEST_F(NodeTest, ANodeMayRemoveASiblingWhileTheTreeEnters) {
    auto root = Scene::create();
    auto remover = make<SiblingRemover>();
    auto victim = journalNode("victim", journal);
    remover->victim = victim.get();
    // Added before its victim, so it enters first and removes a node that has not had its turn
    // yet.
    root->addChild(remover);
    root->addChild(victim);
    Director::shared().runWithScene(root);
    // Only the remover is left. The victim must not be entered afterwards from an outdated list,
    // which its running state would show.
    EXPECT_EQ(root->getChildrenCount(), 1u);
    EXPECT_FALSE(victim->isRunning());
}

}  // namespace
