// The question that hires one person for cash, the same window on the staff screen and on the staff event's panel:
// the person's portrait, the question with the name, the cost and the popularity the person brings, and a hire and
// a cancel button. The window's owner polls the two buttons and removes the window.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Object.h"

namespace engine {
class Node;
}
class cUIButtonAction;

struct HireQuestion {
    engine::RefPtr<engine::Node> window;
    engine::RefPtr<cUIButtonAction> hire, cancel;
};

// Adds the window centred on a screen of `winSize` to `parent`; `portrait` is the picture's path, `popularity` the
// figure as shown. Empty when the window cannot be loaded.
HireQuestion addHireQuestion(engine::Node& parent, engine::Size winSize, const std::string& portrait,
                             const std::string& name, int cost, const std::string& popularity);
