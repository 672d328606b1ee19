// The service-check popup of the title scene: the maintenance message, a button that opens its link and ends the
// application.
#pragma once

#include "engine/Engine.h"

class WZPopupServerErr : public engine::Layer {
public:
    static engine::RefPtr<WZPopupServerErr> create();
};
