// The window and its OpenGL ES 1.1 context. The game always draws on a surface of 960 x 640 pixels; in a window
// that surface is an offscreen picture shown letterboxed at whatever size the window has, and headless it is the
// offscreen window itself.
#pragma once

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace host {

struct SurfacePoint {
    float x, y;  // surface pixels, origin top left
};

class Display {
public:
    static constexpr int kSurfaceWidth = 960;
    static constexpr int kSurfaceHeight = 640;

    // Nullptr with `error` set when no window or context can be made. Headless uses the offscreen video driver.
    static std::unique_ptr<Display> open(bool headless, std::string& error);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool isHeadless() const { return m_headless; }
    SDL_Window* window() const { return m_window; }

    // Directs drawing to the game's surface; call before each frame of the game.
    void beginFrame();
    // Shows the surface in the window (nothing headless).
    void present();
    void setTitle(const std::string& title);

    // A window position (as mouse events give it) on the surface; nullopt on the bars around it.
    std::optional<SurfacePoint> toSurface(float windowX, float windowY) const;

private:
    Display() = default;
    bool makeSurface(std::string& error);

    bool m_headless = false;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    unsigned m_framebuffer = 0;
    unsigned m_texture = 0;
    int m_textureSize = 1024;  // a power of two that holds the surface
};

}  // namespace host
