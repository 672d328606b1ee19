// A collect icon over a hanger: transparent until tapped, then a ring fills in 2 s and the amount is reported to
// the server, whose reply shows the reward. A second tap does nothing.
#pragma once

#include "ui/TakesTouches.h"
#include "ui/script/UIBase.h"

class CIconCollecting : public ui::TakesTouches<UIBase> {
public:
    static constexpr const char* kMoneyScript = "UI_Resources/collecting_money.xml";
    static constexpr const char* kXpScript = "UI_Resources/collecting_xp.xml";
    static constexpr float kRingSeconds = 2.0f;
    static constexpr int kAnimationFrames = 18;

    CIconCollecting(int type, unsigned value, engine::Node* node, int furnitureId);

    void onEnter() override;
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void BackToGamePlay() override;
    void createControl(UIResource* resource) override;
    bool load(const char* name) override;

    void loopCheckTouched(float dt);
    void onTouchBackground();
    // Starts an xp icon's collection once; false for a money icon or one already running.
    bool DoRunCollecting(int unused);

    int getType() const { return m_type; }
    unsigned getValue() const { return m_value; }
    int getFurnitureId() const { return m_furnitureId; }
    cUIButton* getBackground() const { return m_background; }
    engine::ProgressTimer* getProgress() const { return m_progress.get(); }
    engine::Sprite* getAnimation() const { return m_animation.get(); }
    bool isCollecting() const { return m_isCollecting; }

private:
    int m_type = 0;
    unsigned m_value = 0;
    cUIButton* m_background = nullptr;  // a child of this screen
    engine::RefPtr<engine::ProgressTimer> m_progress;
    engine::RefPtr<engine::Sprite> m_animation;
    int m_furnitureId = 0;
    bool m_isRunning = false;        // an xp collection has started
    bool m_isCollecting = false;     // the ring is filling: the report follows
    engine::Node* m_node = nullptr;  // the hanger's sprite, not owned
};
