// The bar over a friend's shop while the player visits it (child 31 of the shop scene).
#pragma once

#include "engine/Engine.h"

class UIFriendShop : public engine::Layer {
public:
    static engine::RefPtr<UIFriendShop> create();
};
