// The director: the frame loop, scene changes, pause and animation states, and the 2D projection.
#include "engine/Director.h"

#include "../render/QuadBatcher.h"
#include "FrameStats.h"

#include <GLES/gl.h>

#include "engine/Clock.h"
#include "engine/Draw.h"
#include "engine/Effects.h"
#include "engine/Object.h"

namespace engine {

namespace {
// How long a simulated frame waits for worker jobs before it goes on without them (real seconds).
constexpr double kWorkerWaitLimit = 10.0;
// The depth range of the 2D projection, in pixels either side of the screen plane.
constexpr float kDepthRange = 1024;
}  // namespace

Director& Director::shared() {
    // Never destroyed: nodes still alive at exit unschedule themselves from it.
    static Director* director = new Director();
    return *director;
}

void Director::setOpenGLView(GLView* view) {
    m_view = view;
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (m_running) {
        replaceScene(scene);
        return;
    }
    m_ended = false;
    m_running = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (!m_running) {
        runWithScene(scene);
        return;
    }
    m_next = scene;
}

void Director::end() {
    m_ended = true;
}

void Director::pause() {
    m_paused = true;
}

void Director::resume() {
    if (!m_paused) return;
    m_paused = false;
    // The time spent paused is not handed to timers.
    m_lastFrameTime = -1;
}

void Director::stopAnimation() {
    m_animationStopped = true;
}

void Director::startAnimation() {
    if (!m_animationStopped) return;
    m_animationStopped = false;
    m_lastFrameTime = -1;
}

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0) m_interval = seconds;
}

void Director::setContentScaleFactor(float scale) {
    if (scale > 0) m_contentScale = scale;
}

bool Director::enableRetinaDisplay(bool enabled) {
    m_retina = enabled;
    return true;
}

void Director::setDepthTest(bool on) {
    m_depthTest = on;
    if (!m_view) return;
    if (on) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
}

void Director::setProjection2D() {
    if (!m_view) return;
    const Size frame = m_view->getFrameSize();
    const Size pixels = getWinSizeInPixels();
    glViewport(0, 0, GLsizei(frame.width), GLsizei(frame.height));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The design width fills the window; the height follows the window's shape (the game squeezes its
    // layers by GLView::getScaleY when the window is relatively lower than the design).
    const float visibleHeight = frame.width > 0 ? pixels.width * frame.height / frame.width : pixels.height;
    glOrthof(0, pixels.width, 0, visibleHeight, -kDepthRange, kDepthRange);
    glMatrixMode(GL_MODELVIEW);
    gl::loadIdentity();
}

void Director::setGLDefaultValues() {
    if (!m_view) return;
    glClearColor(0, 0, 0, 1);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glDisable(GL_DITHER);
    setDepthTest(m_depthTest);
    setProjection2D();
}

Size Director::getWinSize() const {
    return m_view ? m_view->getDesignResolutionSize() : Size{480, 320};
}

Size Director::getWinSizeInPixels() const {
    return getWinSize() * m_contentScale;
}

Point Director::convertToGL(Point uiPoint) const {
    return {uiPoint.x, getWinSize().height - uiPoint.y};
}

Point Director::convertToUI(Point glPoint) const {
    return {glPoint.x, getWinSize().height - glPoint.y};
}

void Director::addService(std::function<void()> perFrame, std::function<void()> onReset) {
    m_services.push_back(Service{std::move(perFrame), std::move(onReset)});
}

void Director::mainLoop() {
    if (m_animationStopped) return;

    Clock& clock = Clock::get();
    if (clock.isSimulated()) {
        // Worker jobs already under way finish before the frame, so that a seeded run replays exactly.
        if (!WorkTracker::shared().isStalled()) WorkTracker::shared().waitUntilIdle(kWorkerWaitLimit);
        advanceSimulatedTime(m_interval);
    }
    const double now = clock.now();
    double dt = m_lastFrameTime < 0 ? 0 : now - m_lastFrameTime;
    if (clock.isSimulated() && m_lastFrameTime >= 0) dt = m_interval;
    m_lastFrameTime = now;
    m_deltaTime = float(dt < 0 ? 0 : dt);

    const bool measured = stats::enabled();
    double logicMs = 0, sceneMs = 0, wholeMs = 0;
    double targetPixels = 0;  // of what the frame was drawn into
    bool replayed = false;    // drawn again bare once it is measured
    {
        stats::Span whole(wholeMs);
        {
            stats::Span logic(logicMs);
            for (const Service& service : m_services) {
                if (service.perFrame) service.perFrame();
            }
            if (m_frameHook) m_frameHook();
            if (m_sslTarget) m_sslTarget->pooling();
            if (!m_paused) {
                m_scheduler.tick(m_deltaTime);
                m_actionManager.tick(m_deltaTime);
            }
        }
        stats::glMsThisFrame() = 0;
        const bool drawn = (!measured || stats::drawsFrame(now)) && m_totalFrames % m_drawInterval == 0;
        replayed = drawn && measured && !m_thinFrames && stats::replaysFrame(now);
        if (replayed) render::QuadBatcher::shared().startRecording();
        if (drawn) {
            stats::Span scene(sceneMs);
            if (m_thinFrames) {
                drawThinFrame();
                targetPixels = 1;
            } else {
                drawScene();
                const Size pixels = getWinSizeInPixels();
                targetPixels = double(pixels.width) * double(pixels.height);
            }
            if (measured) gl::flush();
        }
        m_lastFrameDrawn = drawn && !m_thinFrames;
        if (measured) glFinish();
    }
    if (measured) {
        const double glMs = stats::glMsThisFrame();
        stats::frame(now, logicMs, sceneMs - glMs, glMs, wholeMs, gl::drawCallsThisFrame(), targetPixels);
    }
    if (replayed) replayBare(now);
    AutoreleasePool::shared().drain();
    if (measured) stats::heapSample(now);
    applyNextScene();
    ++m_totalFrames;
}

void Director::replayBare(double now) {
    // The frame's draw calls again, with no scene walk, no vertex building and no batching: the GL driver's own
    // cost of the same quads, measured under the same load as the frame.
    const auto calls = render::QuadBatcher::shared().takeRecording();
    std::size_t quads = 0;
    for (const auto& call : calls) quads += call.vertices.size() / 4;
    const Size screen = getWinSizeInPixels();
    const double filled = render::QuadBatcher::filledPixels(calls, screen.width, screen.height);
    for (int i = 0; i < stats::kBareRepeats; ++i)
        stats::bareFrame(now, render::QuadBatcher::replay(calls), calls.size(), quads,
                         filled / (double(screen.width) * double(screen.height)));
}

bool Director::drawSkippedFrame() {
    if (m_lastFrameDrawn) return false;
    // Between frames: the batch goes out here, and nothing is left for the next frame's end.
    render::QuadBatcher::OutOfFrame between;
    drawScene();
    m_lastFrameDrawn = true;
    return true;
}

void Director::drawScene() {
    if (!m_view || !m_view->isReady()) return;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl::loadIdentity();
    if (m_running && !m_ended) m_running->visit();
}

void Director::drawThinFrame() {
    if (!m_view || !m_view->isReady() || !m_running || m_ended) return;
    if (!m_thinTarget) m_thinTarget = RenderTexture::create(1, 1);
    if (!m_thinTarget) return drawScene();
    m_thinTarget->beginWithClear(Color4F{0, 0, 0, 1});
    gl::pushMatrix();
    gl::loadIdentity();
    m_running->visit();
    gl::popMatrix();
    m_thinTarget->end();
}

void Director::applyNextScene() {
    if (m_ended) {
        m_next = nullptr;
        if (m_running) {
            RefPtr<Scene> old = std::move(m_running);
            old->onExit();
            old->cleanup();
        }
        return;
    }
    if (!m_next) return;
    RefPtr<Scene> old = std::move(m_running);
    m_running = std::move(m_next);
    if (old) {
        old->onExit();
        old->cleanup();
    }
    m_running->onEnter();
    m_running->onEnterTransitionDidFinish();
    m_lastFrameDrawn = false;  // the frame drew the old scene
}

void Director::reset() {
    m_next = nullptr;
    if (RefPtr<Scene> old = std::move(m_running)) {
        old->onExit();
        old->cleanup();
    }
    m_scheduler.unscheduleAll();
    m_actionManager.removeAllActions();
    m_touchDispatcher.removeAllDelegates();
    m_frameHook = nullptr;
    m_sslTarget = nullptr;
    for (const Service& service : m_services) {
        if (service.onReset) service.onReset();
    }
    AutoreleasePool::shared().drain();
    m_paused = false;
    m_animationStopped = false;
    m_ended = false;
    m_lastFrameTime = -1;
    m_deltaTime = 0;
    m_totalFrames = 0;
    m_lastFrameDrawn = false;
}

}  // namespace engine
