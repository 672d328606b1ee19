// Helpers for the engine-core tests: a director reset around each test, and nodes that record what happens to
// them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Draw.h"
#include "engine/Node.h"

namespace coretest {

// Every test starts and ends with an empty director at the game's settings: 480 x 320 points at scale 2.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& director = engine::Director::shared();
        director.reset();
        director.setContentScaleFactor(2);
        director.setAnimationInterval(1.0 / 30);
    }
    void TearDown() override { engine::Director::shared().reset(); }

    // Makes `scene` the running scene (its onEnter runs at once).
    engine::Scene* runScene() {
        auto scene = engine::Scene::create();
        engine::Director::shared().runWithScene(scene);
        return engine::Director::shared().getRunningScene();
    }

    // One scheduler and action tick, as a frame does.
    static void tick(float dt) {
        engine::Director::shared().getScheduler().tick(dt);
        engine::Director::shared().getActionManager().tick(dt);
    }
};

// A node that writes its name into a shared journal when it enters, exits or draws, and keeps the model-view
// transform it was drawn with.
class JournalNode : public engine::Node {
public:
    JournalNode(std::string name, std::vector<std::string>& journal) : m_name(std::move(name)), m_journal(journal) {}

    void onEnter() override {
        m_journal.push_back("enter " + m_name);
        Node::onEnter();
    }
    void onExit() override {
        m_journal.push_back("exit " + m_name);
        Node::onExit();
    }
    void draw() override {
        m_journal.push_back(m_name);
        drawnWith = engine::gl::currentTransform();
    }

    const std::string& name() const { return m_name; }
    engine::AffineTransform drawnWith;

private:
    std::string m_name;
    std::vector<std::string>& m_journal;
};

inline engine::RefPtr<JournalNode> journalNode(std::string name, std::vector<std::string>& journal) {
    return engine::make<JournalNode>(std::move(name), journal);
}

}  // namespace coretest
