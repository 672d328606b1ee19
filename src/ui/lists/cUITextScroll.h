// The vertical list. It clips to its rectangle and to the inside of the screen's frame, and moves an inner layer of
// rows; released without speed it snaps to a row, and past either end it glides back. It swallows every touch while
// enabled (also outside its rectangle), forwards none to its rows and has no fling: a release with speed inside the
// list stops at once.
// Its touch rectangle stays at (5, 4) whatever its position. It holds at most 500 rows.
#pragma once

#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "ui/TakesTouches.h"

class cUIScrollitem;

// The friction weight of the vertical list: speed falls by 1 / weight each tick.
extern float text_accel_weight;

class cUITextScroll : public ui::TakesTouches<engine::Layer> {
public:
    enum AccelState : int { kAccelNone = 0, kAccelFling = 1, kAccelBounceStart = 2, kAccelBounceEnd = 3 };
    static constexpr std::size_t kMaxItems = 500;
    static constexpr float kTickSeconds = 1.0f / 30;
    static constexpr float kMaxJump = 100;
    static constexpr float kMinSpeed = 5;

    cUITextScroll(int width, int height);
    ~cUITextScroll() override;

    bool initScroll(int viewLines, int lineCount, int itemsPerLine, float itemHeight);
    void addItem(cUIScrollitem* item);
    cUIScrollitem* getItemIdx(int index) const;
    int getItemCount() const { return int(m_itemList.size()); }
    void setItem(int index);
    void SetItemBoxHeight(float height) { m_itemHeight = height; }
    void resetSize(int width, int height);
    // Drops every row (the owner adds the new ones); the flag is not read.
    void resizeScroll(int itemCount, bool release);
    // Takes every row off the inner layer and drops its sprites; the rows stay in the list.
    void removeAllItems();
    void loadItemFn(engine::Object* target, std::function<void()> callback);
    void SetVisitPosition(float x, float y);

    void setEnable(bool enable) { m_isEnable = enable; }
    void setDragEnable(bool enable) { m_isDragEnable = enable; }
    int getCurLine() const { return m_curLine; }
    int getCurIndex() const { return m_curIndex; }
    int getAccelState() const { return m_accelState; }
    bool isAccel() const { return m_isAccel; }
    engine::Layer* getScrollLayer() const { return m_layerScroll.get(); }
    engine::Rect clipRectInDesignPixels() const;

    void visit() override;
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

    void moveScroll(engine::Point delta);
    void updateAcceleration(float dt);
    bool checkEndUp();
    bool checkEndDown();
    void finishAccelerator();
    bool updatePosition();

protected:
    int touchPriority() const override;

private:
    cUIScrollitem* clampedItem(int index) const;
    void loadRange(int first, int last);
    void unloadRange(int first, int last);

    int m_itemsPerLine = 1;
    int m_lineCnt = 0;
    int m_viewLines = 0;
    int m_curLine = 0;
    int m_curIndex = 0;
    int m_accelState = kAccelNone;
    float m_itemHeight = 0;
    float m_velocity = 0;
    float m_scrollY = 0;
    bool m_isEnable = true;
    bool m_isAccel = false;
    bool m_isDragEnable = true;
    bool m_isTouchIn = false;
    bool m_hasVisitPos = false;
    engine::Point m_lastTouch;
    engine::Point m_accelTarget, m_accelMove;
    engine::Point m_visitPos;
    engine::Rect m_touchRect;
    engine::Size m_size, m_clipSize;
    engine::RefPtr<engine::Layer> m_layerScroll;
    std::vector<engine::RefPtr<cUIScrollitem>> m_itemList;
    engine::WeakPtr<engine::Object> m_ownerTarget;
    std::function<void()> m_ownerCallback;
};
