// The arrow that points at the next quest target.
#pragma once

#include "engine/Engine.h"

class UIQuestArrow : public engine::Layer {
public:
    void ShowQuestArrow();
    void HideQuestArrow();
    void VisibleQuestArrow(bool visible);
};
