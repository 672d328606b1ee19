// The start-up screens are laid out for 480 x 320. On a screen that is relatively taller the GL view stretches the
// height by less than one; the screen's layer then gets that factor, nudged up by a hundredth of what it lacks.
#pragma once

#include "engine/Engine.h"

inline void applySceneScale(engine::Node* layer) {
    const float f = engine::GLView::shared().getScaleY();
    if (f > 0 && f < 1) layer->setScaleY(f + (1 - f) * 0.01f);
}
