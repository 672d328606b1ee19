// The ring around the selected furniture or floor tile in decoration mode. It follows its object every frame,
// tells the controller whether a touch began inside it, and carries the cancel, select and rotate buttons and
// a fourth one: keep for an owned piece, all for a wall piece or a floor tile.
#pragma once

#include <array>

#include "engine/Engine.h"

class GameScene;
class PivMath;
class cUIButton;

class CursorCircle : public engine::Node {
public:
    // What the ring surrounds.
    static constexpr unsigned kFurniture = 0;
    static constexpr unsigned kFloorTile = 1;
    static constexpr float kRadius = 100;  // points; also the reach of the ring for touches

    CursorCircle();
    ~CursorCircle() override;
    bool init(unsigned objectID, bool keepable, unsigned objectKind);
    void update(float dt) override;
    void setCursorPosition();
    void loopCheckTouched(float dt);
    bool isTouchBeganInCircle(engine::Point point);
    bool touchEndedCursorButton(engine::Point) { return false; }
    void hideCursor();
    void showCursor();

    void onBtnCancel(engine::Object* sender);
    void onBtnSelect(engine::Object* sender);
    void onBtnRotate(engine::Object* sender);
    void onBtnKeep(engine::Object* sender);
    void onBtnAll(engine::Object* sender);

    unsigned getM_nObjectKind() const { return m_nObjectKind; }
    void setM_nObjectKind(unsigned kind) { m_nObjectKind = kind; }
    engine::Sprite* getM_spCircle() const { return m_spCircle.get(); }
    void setM_spCircle(engine::Sprite* ring) { m_spCircle = ring; }
    bool getM_isTouchedInCircle() const { return m_isTouchedInCircle; }
    void setM_isTouchedInCircle(bool on) { m_isTouchedInCircle = on; }
    unsigned getM_nButtonCount() const { return m_nButtonCount; }
    bool getM_hasAllButton() const { return m_hasAllButton; }
    cUIButton* buttonAt(unsigned slot) const { return slot < m_buttons.size() ? m_buttons[slot].get() : nullptr; }
    engine::Point getM_cursorPos() const { return m_cursorPos; }

private:
    void initSpriteCircle();
    void initSpriteButtons(bool keepable);
    void addCircleToScene();
    void addButtonsToCircle();
    // The relocate tip moves out of the ring's way before the buttons take the room that it leaves them.
    void keepTheTipClear();
    void placeButtons();
    engine::RefPtr<cUIButton> makeButton(const char* image, void (CursorCircle::*handler)(engine::Object*));

    GameScene* m_pGameScene = nullptr;
    PivMath* m_pMath = nullptr;
    unsigned m_isKeepable = 0;
    unsigned m_nObjectKind = kFurniture;
    unsigned m_nButtonCount = 3;
    unsigned m_nObjectID = 0;
    engine::Point m_cursorPos;
    engine::Point m_touchPos;
    bool m_isTouchedInCircle = false;
    engine::RefPtr<engine::Sprite> m_spCircle;
    std::array<engine::RefPtr<cUIButton>, 4> m_buttons;  // cancel, select, rotate, keep or all
    bool m_hasAllButton = false;
};
