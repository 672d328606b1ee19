// A stand-in first scene while the logo scene is missing: the intro picture, a title, a button that counts its
// taps and a clipped list that scrolls with a drag. It shows that the engine draws, clips and dispatches touches.
#pragma once

#include "engine/Engine.h"

class DemoScene : public engine::Layer {
public:
    static engine::RefPtr<engine::Scene> scene();

    DemoScene();
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

    int tapCount() const { return m_taps; }

private:
    engine::RefPtr<engine::Sprite> m_button;
    engine::RefPtr<engine::LabelTTF> m_counter;
    engine::RefPtr<engine::Node> m_rows;  // the list's content, moved by drags inside the window
    engine::Rect m_listWindow;            // points
    float m_scroll = 0;
    float m_maxScroll = 0;
    bool m_dragging = false;
    int m_taps = 0;
};
