// Scenes and layers: window-sized nodes placed by their lower-left corner; layers take touches while running.
#include "engine/Layer.h"

#include "engine/Director.h"

namespace engine {

// Creates window-sized scenes and layers and keeps a layer's touch registration in step with its
// life in the running tree. onEnter and onExit follow the tree, setTouchEnabled follows the flag.
// The window size is read once, in the constructor, so the director must know it before a node is
// made.
RefPtr<Scene> Scene::create() {
    return make<Scene>();
}

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    // Ignored for the position, but scaling and rotation still turn about this point, the centre.
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::shared().getWinSize());
}

RefPtr<Layer> Layer::create() {
    return make<Layer>();
}

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::shared().getWinSize());
}

void Layer::onEnter() {
    // Comes before Node::onEnter, so a layer registers ahead of its child layers.
    if (m_touchEnabled) registerWithTouchDispatcher();
    Node::onEnter();
}

void Layer::onExit() {
    if (m_touchEnabled) {
        auto& dispatcher = Director::shared().getTouchDispatcher();
        // Removed under both delegate types, whichever one it was registered as.
        dispatcher.removeDelegate(static_cast<StandardTouchDelegate*>(this));
        dispatcher.removeDelegate(static_cast<TargetedTouchDelegate*>(this));
    }
    Node::onExit();
}

void Layer::setTouchEnabled(bool enabled) {
    if (m_touchEnabled == enabled) return;
    m_touchEnabled = enabled;
    // Outside the running tree only the flag changes; onEnter registers later.
    if (!m_running) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        auto& dispatcher = Director::shared().getTouchDispatcher();
        dispatcher.removeDelegate(static_cast<StandardTouchDelegate*>(this));
        dispatcher.removeDelegate(static_cast<TargetedTouchDelegate*>(this));
    }
}

void Layer::registerWithTouchDispatcher() {
    Director::shared().getTouchDispatcher().addStandardDelegate(this, 0);
}

}  // namespace engine
