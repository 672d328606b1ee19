// The GL view: the surface size in pixels, the design size in points, and the platform's touches.
#include <map>

#include "engine/Director.h"

namespace engine {

namespace {
// The fingers down, by platform id; each keeps one Touch object from its begin to its end.
std::map<int, RefPtr<Touch>>& activeTouches() {
    static std::map<int, RefPtr<Touch>> touches;
    return touches;
}
}  // namespace

GLView& GLView::shared() {
    static GLView view;
    return view;
}

void GLView::setFrameSize(float width, float height) {
    m_frameSize = Size{width, height};
}

void GLView::setDesignResolutionSize(float width, float height) {
    m_designSize = Size{width, height};
}

// The design width always fills the window; the height is what the window's shape leaves.
float GLView::getScaleX() const {
    return 1;
}

float GLView::getScaleY() const {
    if (m_frameSize.width <= 0 || m_designSize.height <= 0) return 1;
    return (m_frameSize.height / m_designSize.height) / (m_frameSize.width / m_designSize.width);
}

Point GLView::framePixelsToPoints(float x, float y) const {
    // One factor for both axes: the width fits, so the window's lower edge is the design's.
    const float pointsPerPixel = m_frameSize.width > 0 ? m_designSize.width / m_frameSize.width : 1;
    return Point{x * pointsPerPixel, (m_frameSize.height - y) * pointsPerPixel};
}

void GLView::handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]) {
    auto& active = activeTouches();
    TouchList touches;
    std::vector<RefPtr<Touch>> made;
    for (int i = 0; i < count; ++i) {
        if (active.contains(ids[i])) continue;  // a begin without an end: keep the first
        auto touch = make<Touch>(ids[i], framePixelsToPoints(xs[i], ys[i]));
        active[ids[i]] = touch;
        touches.push_back(touch.get());
        made.push_back(touch);
    }
    if (!touches.empty()) Director::shared().getTouchDispatcher().touchesBegan(touches);
}

void GLView::handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]) {
    auto& active = activeTouches();
    TouchList touches;
    std::vector<RefPtr<Touch>> held;
    for (int i = 0; i < count; ++i) {
        auto it = active.find(ids[i]);
        if (it == active.end()) continue;
        it->second->moveTo(framePixelsToPoints(xs[i], ys[i]));
        touches.push_back(it->second.get());
        held.push_back(it->second);
    }
    if (!touches.empty()) Director::shared().getTouchDispatcher().touchesMoved(touches);
}

namespace {
void finishTouches(GLView& view, int count, const int ids[], const float xs[], const float ys[], bool cancelled) {
    auto& active = activeTouches();
    TouchList touches;
    std::vector<RefPtr<Touch>> held;
    for (int i = 0; i < count; ++i) {
        auto it = active.find(ids[i]);
        if (it == active.end()) continue;
        it->second->moveTo(view.framePixelsToPoints(xs[i], ys[i]));
        touches.push_back(it->second.get());
        held.push_back(std::move(it->second));
        active.erase(it);
    }
    if (touches.empty()) return;
    auto& dispatcher = Director::shared().getTouchDispatcher();
    if (cancelled) {
        dispatcher.touchesCancelled(touches);
    } else {
        dispatcher.touchesEnded(touches);
    }
}
}  // namespace

void GLView::handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]) {
    finishTouches(*this, count, ids, xs, ys, false);
}

void GLView::handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]) {
    finishTouches(*this, count, ids, xs, ys, true);
}

}  // namespace engine
