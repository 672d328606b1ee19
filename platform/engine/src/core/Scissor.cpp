// Clipping rectangles given in design pixels (the 960 x 640 screen the game is laid out on), at any window size.
#include <GLES/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/Draw.h"

namespace engine::gl {

namespace {
struct ScissorState {
    bool on = false;
    Rect designPixels;
};

ScissorState& scissor() {
    static ScissorState s;
    return s;
}

// Window pixels per design pixel: the design width fills the window, and the design's lower edge is the window's.
float windowPixelsPerDesignPixel() {
    const Director& director = Director::shared();
    const GLView* view = director.getOpenGLView();
    const float designPixelsWide = director.getWinSizeInPixels().width;
    if (!view || designPixelsWide <= 0) return 1;
    return view->getFrameSize().width / designPixelsWide;
}

Rect intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    const float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    return Rect{x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}
}  // namespace

void enableScissor(Rect designPixels) {
    scissor() = ScissorState{true, designPixels};
    const float f = windowPixelsPerDesignPixel();
    glEnable(GL_SCISSOR_TEST);
    glScissor(GLint(std::lround(designPixels.minX() * f)), GLint(std::lround(designPixels.minY() * f)),
              GLsizei(std::lround(std::max(designPixels.size.width, 0.0f) * f)),
              GLsizei(std::lround(std::max(designPixels.size.height, 0.0f) * f)));
}

bool scissorInForce(Rect& designPixels) {
    if (scissor().on) designPixels = scissor().designPixels;
    return scissor().on;
}

void disableScissor() {
    scissor().on = false;
    glDisable(GL_SCISSOR_TEST);
}

ScissorScope::ScissorScope(Rect designPixels) : m_hadScissor(scissor().on), m_previous(scissor().designPixels) {
    enableScissor(m_hadScissor ? intersection(m_previous, designPixels) : designPixels);
}

ScissorScope::~ScissorScope() {
    if (m_hadScissor) {
        enableScissor(m_previous);
    } else {
        disableScissor();
    }
}

}  // namespace engine::gl
