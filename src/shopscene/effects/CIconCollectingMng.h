// The collect icons over the shop's furniture: money over a hanger for what was sold while the player was away.
#pragma once

namespace engine {
class Node;
}

class CIconCollectingMng {
public:
    static constexpr int kMoney = 0;  // icon kind: a pile of coins showing an amount

    static void DeleteIconAll();
    static void createIconCollecting(int kind, engine::Node* sprite, int amount, int objectId);
};
