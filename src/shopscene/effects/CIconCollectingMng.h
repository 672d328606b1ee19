// The collect icons over the shop's furniture: money over a hanger for what was sold while the player was away.
//
// One list for the whole game; an icon stays until it is collected or the list is emptied (a new collect step,
// decoration mode, a visit, leaving the shop).
#pragma once

#include "engine/Engine.h"

class CIconCollecting;

class CIconCollectingMng : public engine::Object {
public:
    // The icon kinds: a pile of coins showing an amount, or experience.
    enum IconCollectingType : int { kMoney = 0, kXp = 1 };

    static CIconCollectingMng* sharedMng();
    // The process ends with the shop; a test may drop the list between runs.
    static void releaseSharedMng();

    static void DeleteIconAll();
    // An amount of 0 makes no icon. The icon goes on the shop's map layer over the sprite.
    static void createIconCollecting(int kind, engine::Node* sprite, int amount, int objectId);
    static void removeIconCollecting(CIconCollecting* icon);

    std::size_t count() const { return m_icons ? m_icons->count() : 0; }
    CIconCollecting* iconAt(std::size_t index) const;

private:
    CIconCollectingMng();
    engine::RefPtr<engine::Array> m_icons;
};
