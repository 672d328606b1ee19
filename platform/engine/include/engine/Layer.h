// Scenes, layers and colour layers. Layers and scenes fill the window, are placed by their lower-left corner and
// only scale and rotate about their anchor. A layer with touch enabled registers as a standard (multi-touch)
// handler while it is in the running tree; layers that want single touches override `registerWithTouchDispatcher`.
#pragma once

#include "engine/Node.h"
#include "engine/Touch.h"

namespace engine {

class Scene : public Node {
public:
    static RefPtr<Scene> create();
    Scene();
    const char* kindName() const override { return "Scene"; }
};

class Layer : public Node, public StandardTouchDelegate, public TargetedTouchDelegate {
public:
    static RefPtr<Layer> create();
    Layer();

    void onEnter() override;
    void onExit() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    // Called on entering while touch is enabled; the default adds a standard delegate at priority 0.
    virtual void registerWithTouchDispatcher();
    const char* kindName() const override { return "Layer"; }

private:
    bool m_touchEnabled = false;
};

// A layer filled with one colour (opacity is the colour's alpha).
class LayerColor : public Layer {
public:
    static RefPtr<LayerColor> create(Color4B color);
    static RefPtr<LayerColor> create(Color4B color, float width, float height);
    LayerColor();
    bool initWithColor(Color4B color, float width, float height);
    void draw() override;
    const char* kindName() const override { return "LayerColor"; }
};

}  // namespace engine
