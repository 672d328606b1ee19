// The director runs one scene at a time and drives every frame: the frame hook, timers, actions, drawing and the
// end-of-frame pool. Replacing the scene takes effect after the current frame. The GL view knows the surface size
// in pixels and the design size (480 x 320 points) and turns platform touches into engine touches.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

namespace engine {

class RenderTexture;

class GLView {
public:
    static GLView& shared();
    // Pixels.
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return m_frameSize; }
    void setDesignResolutionSize(float width, float height);
    Size getDesignResolutionSize() const { return m_designSize; }
    // The vertical factor by which the design height is stretched to the frame; 1 on a 3:2 screen.
    float getScaleY() const;
    float getScaleX() const;
    // The design size, in points, that is visible.
    Size getVisibleSize() const { return m_designSize; }
    bool isReady() const { return m_ready; }
    void setReady(bool ready) { m_ready = ready; }

    // Platform touches in frame pixels with the origin at the top left (as a window reports them).
    void handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]);
    // Frame pixels (top-left origin) to points (lower-left origin).
    Point framePixelsToPoints(float x, float y) const;

private:
    Size m_frameSize{960, 640};
    Size m_designSize{480, 320};
    bool m_ready = false;
};

// A target that the frame loop polls once a frame, on the main thread, before the scene is drawn.
class pivSslInterface {
public:
    virtual ~pivSslInterface() = default;
    virtual void pooling() = 0;
};

class Director {
public:
    static Director& shared();

    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return m_view; }

    void runWithScene(Scene* scene);
    // Takes effect after the current frame: the old scene exits (with clean-up), the new one enters.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return m_running.get(); }
    // Ends the running scene; the next frame draws nothing and the host may quit.
    void end();
    bool hasEnded() const { return m_ended; }

    void pause();
    void resume();
    bool isPaused() const { return m_paused; }
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return !m_animationStopped; }

    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return m_interval; }
    void setContentScaleFactor(float scale);
    float getContentScaleFactor() const { return m_contentScale; }
    bool enableRetinaDisplay(bool enabled);
    bool isRetinaDisplay() const { return m_retina; }
    void setDepthTest(bool on);
    void setProjection2D();
    void setGLDefaultValues();
    void setDisplayStats(bool) {}

    // Points.
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const { return getWinSize(); }
    Point convertToGL(Point uiPoint) const;
    Point convertToUI(Point glPoint) const;

    Scheduler& getScheduler() { return m_scheduler; }
    ActionManager& getActionManager() { return m_actionManager; }
    TouchDispatcher& getTouchDispatcher() { return m_touchDispatcher; }

    // Called once a frame before the timers and drawing (the game's reply polling uses it).
    void setFrameHook(std::function<void()> hook) { m_frameHook = std::move(hook); }
    // The one polled target: its pooling() runs once a frame right after the frame hook, also while paused.
    // Not held; null removes it. reset() removes it too.
    void setSslTarget(pivSslInterface* target) { m_sslTarget = target; }
    pivSslInterface* getSslTarget() const { return m_sslTarget; }

    // Main-thread work of other engine parts that the director does not know by name: `perFrame` runs once a
    // frame before the frame hook (finished background texture loads), `onReset` in reset() (dropping caches).
    void addService(std::function<void()> perFrame, std::function<void()> onReset);

    // One frame: waits for pending worker jobs on a simulated clock, runs the frame hook, timers and actions
    // (unless paused), draws the scene, drains the pool and applies a pending scene change.
    //
    // Time: on the real clock dt is the time since the previous frame. On a simulated clock the frame itself
    // moves time on by the animation interval (after the worker jobs finished, unless stalled), and dt is that
    // interval. The first frame, and the first after resume or startAnimation, has dt 0. While the animation
    // is stopped a frame does nothing at all.
    void mainLoop();
    // Draws only every n-th frame (1, the default: every frame); the frames between step the game as before. A
    // headless run that only reads the screen now and then plays at the speed of its game logic.
    void setDrawInterval(unsigned frames) { m_drawInterval = frames > 0 ? frames : 1; }
    unsigned getDrawInterval() const { return m_drawInterval; }
    // Thin frames: the frames that mainLoop draws go into a target of a single point. The scene draws itself as
    // always, every node and every call, but almost no pixel is filled, and the screen keeps its last picture;
    // drawSkippedFrame then draws the whole frame for whoever reads it. Filling the pixels is most of the cost
    // of a headless frame on a software rasteriser, and between two looks nothing reads them.
    void setThinFrames(bool thin) { m_thinFrames = thin; }
    // Draws the scene as the last frame left it, unless that frame was drawn: whoever reads the screen between
    // frames sees a drawn frame. Time does not move on. True when it drew.
    bool drawSkippedFrame();
    // The dt handed to timers in the last frame, seconds.
    float getDeltaTime() const { return m_deltaTime; }
    unsigned getTotalFrames() const { return m_totalFrames; }

    // Drops every scene, timer, action, touch handler and cache (tests use it between games).
    void reset();

private:
    Director() = default;
    void drawScene();
    void drawThinFrame();
    // For the benchmark: the frame's recorded draw calls drawn again bare, and timed.
    void replayBare(double now);
    void applyNextScene();

    struct Service {
        std::function<void()> perFrame;
        std::function<void()> onReset;
    };
    std::vector<Service> m_services;

    GLView* m_view = nullptr;
    RefPtr<Scene> m_running;
    RefPtr<Scene> m_next;
    Scheduler m_scheduler;
    ActionManager m_actionManager;
    TouchDispatcher m_touchDispatcher;
    std::function<void()> m_frameHook;
    pivSslInterface* m_sslTarget = nullptr;
    double m_interval = 1.0 / 60;
    double m_lastFrameTime = -1;
    float m_contentScale = 1;
    float m_deltaTime = 0;
    unsigned m_totalFrames = 0;
    unsigned m_drawInterval = 1;
    bool m_lastFrameDrawn = false;
    bool m_thinFrames = false;
    RefPtr<RenderTexture> m_thinTarget;  // the single point that thin frames are drawn into, made on first use
    bool m_retina = false;
    bool m_paused = false;
    bool m_animationStopped = false;
    bool m_ended = false;
    bool m_depthTest = false;
};

// The game's application object: exactly one exists; the platform calls its hooks.
class Application {
public:
    Application();
    virtual ~Application();
    static Application* shared();

    // Runs the instance hook and, if it returned true, the launch hook.
    int run();

    // Once, before launch; false stops the start.
    virtual bool onInitInstance() { return true; }
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
    // After the textures were reloaded for a new GL context.
    virtual void reloadAllTexturesEnd() {}
};

}  // namespace engine
