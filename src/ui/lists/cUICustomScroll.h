// The horizontal paged list. It clips its drawing to its own rectangle and to the inside of the screen's frame (from
// which it lays its rows out where its rectangle reaches under the frame), moves an inner layer holding the rows, takes
// touches itself (drag, taps forwarded to the rows, a fling with bounce at both ends on a 1/30 s timer) and asks rows
// to build or drop their sprites as pages come into and go out of view.
//
// A partial last page is not counted as a page. A list without a page indicator refuses every touch.
#pragma once

#include <functional>

#include "engine/Engine.h"
#include "ui/TakesTouches.h"

class cUIScrollitem;
class cUISCroll;

class cUICustomScroll : public ui::TakesTouches<engine::Layer> {
public:
    enum AccelState : int { kAccelNone = 0, kAccelFling = 1, kAccelBounceStart = 2, kAccelBounceEnd = 3 };
    static constexpr float kTickSeconds = 1.0f / 30;
    static constexpr float kMinMove = 4;    // points from where the touch began before a move counts
    static constexpr float kMaxJump = 100;  // a larger jump between two moves is ignored
    static constexpr float kFriction = 0.9f;
    static constexpr float kMinSpeed = 3;  // points a tick

    cUICustomScroll(int width, int height, int unused = 0);
    ~cUICustomScroll() override;

    bool initScroll(int viewPages, int itemCount, int itemsPerPage, engine::Point position);
    void setUseSubScroll(bool unused, bool wide);
    void setSubScrollVisible(bool visible);
    // The room the panel leaves between the list's left side and its rows' pictures: rows placed that far in are
    // moved in off the screen's frame only by what is still missing.
    void setRowsMargin(float points) { m_rowsMargin = points; }
    void addItem(cUIScrollitem* item);
    cUIScrollitem* getItemIdx(int index) const;
    int getItemCount() const { return int(m_itemList.size()); }
    void setItemEnable(bool enable);
    void setMoveCurrentIndex(int page);
    void callBackChangeSubScrollRange(engine::Object* sender);
    void loadItemFn(engine::Object* target, std::function<void()> callback);
    // The clip's lower-left corner in design pixels; without it the list clips where it stands.
    void SetVisitPosition(float x, float y);
    // Drops every row (the owner adds the new ones).
    void resizeScroll(int itemCount);
    void removeAllItems() {}

    void setEnable(bool enable) { m_isEnable = enable; }
    bool isEnable() const { return m_isEnable; }
    void setDragEnable(bool enable) { m_isDragEnable = enable; }
    void setLazyLoad(bool lazy) { m_isLazyLoad = lazy; }
    int getCurPage() const { return m_curPage; }
    int getPageCount() const { return m_pageCount; }
    int getAccelState() const { return m_accelState; }
    bool isAccel() const { return m_isAccel; }
    float getVelocity() const { return m_velocity; }
    engine::Layer* getScrollLayer() const { return m_layerScroll.get(); }
    cUISCroll* getSubScroll() const { return m_subScroll.get(); }
    engine::Rect clipRectInDesignPixels() const;

    void visit() override;
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;

    void moveScroll(engine::Point delta);
    void updateAcceleration(float dt);
    bool checkEndLeft();
    bool checkEndRight();
    void finishAccelerator();

protected:
    int touchPriority() const override;

private:
    cUIScrollitem* clampedItem(int index) const;
    void loadRange(int first, int last);
    void unloadRange(int first, int last);
    template <class Fn>
    bool offerToWindow(Fn&& offer);

    int m_pageCount = 0;
    int m_viewPages = 0;
    int m_curPage = 0;
    int m_accelState = kAccelNone;
    int m_itemsPerPage = 1;
    float m_velocity = 0;
    bool m_isEnable = true;
    bool m_isAccel = false;
    bool m_isLazyLoad = true;
    bool m_isDragEnable = true;
    bool m_isDrag = false;
    bool m_hasVisitPos = false;
    engine::Point m_lastTouch;
    engine::Point m_accelTarget, m_accelMove;
    engine::Point m_visitPos;
    engine::Rect m_touchRect;
    engine::Size m_size;
    engine::Size m_clipSize;
    float m_beginTouchX = 0;
    float m_rowsMargin = 0;
    engine::RefPtr<engine::Node> m_rowsInset;  // holds the inner layer, as far right as the screen's frame asks
    engine::RefPtr<engine::Layer> m_layerScroll;
    engine::RefPtr<cUISCroll> m_subScroll;
    std::vector<engine::RefPtr<cUIScrollitem>> m_itemList;
    engine::WeakPtr<engine::Object> m_ownerTarget;
    std::function<void()> m_ownerCallback;
};
