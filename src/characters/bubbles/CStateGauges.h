// The gauges of timed work: one over a fitting room while a customer tries clothes on, one over a sewing clerk at
// work. Each fills from the left and removes itself when its time is up; the shop scene keeps them in its lists
// and can remove all of a kind at once.
#pragma once

#include "engine/Engine.h"

class GCharacter;

class CStateDressRoom : public engine::Node {
public:
    static constexpr float kDuration = 4.0f;
    static constexpr float kStep = 0.06f;  // added each tick
    static constexpr float kTickSeconds = 0.1f;

    bool init() { return true; }
    // Builds the gauge on the fitting room's sprite and starts its tick (the flag is not used).
    void AddDressRoomEffect(engine::Node* furnitureSprite, bool flag);
    void UpdateDressRoom();
    void DeleteDressRoom(float dt = 0);
    void removeSprite();
    void unscheduleDressRoom();

    float getElapsed() const { return m_elapsed; }
    engine::Sprite* getFill() const { return m_fill.get(); }
    bool isShown() const { return m_back != nullptr; }

private:
    float m_elapsed = 0;
    float m_duration = kDuration;
    engine::RefPtr<engine::Sprite> m_icon, m_back, m_fill;
};

class CStateSewing : public engine::Node {
public:
    static constexpr float kDuration = 4.3f;
    static constexpr double kStep = 0.021;  // added each frame

    // Builds the gauge on the clerk's avatar and starts its tick, once a frame.
    void AddSewingEffect(GCharacter* character);
    void UpdateSewing();
    void DeleteSewing(float dt = 0);
    void removeSprite();
    void unscheduleSewing();

    float getElapsed() const { return m_elapsed; }
    engine::Sprite* getFill() const { return m_fill.get(); }
    bool isShown() const { return m_back != nullptr; }
    bool isTicking() const { return m_isTicking; }

private:
    void dropSprites();

    float m_elapsed = 0;
    float m_duration = kDuration;
    bool m_isTicking = false;
    engine::RefPtr<engine::Sprite> m_back, m_icon, m_fill;
};
