// The popup stack: the one way any part of the game shows a numbered one-button message.
#pragma once

#include "engine/Engine.h"

class PopupManager : public engine::Object {
public:
    static PopupManager* sharedManager();
    // Shows the one-button popup of the kind (0 to 93), with an optional text.
    void pushPopupOneButton(unsigned kind, engine::String* text);
};
