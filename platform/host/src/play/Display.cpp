/*
 * Opens an SDL window with an OpenGL ES 1.1 context and brings frames from the game's fixed-size
 * surface to it. In a window, open also makes a texture with a framebuffer around it; beginFrame
 * binds that, the game draws, and present draws the texture onto the window and swaps. Headless,
 * no framebuffer is made, so its id stays 0 and both calls return at once. The letterbox
 * arithmetic is shared by present and toSurface, so that pointer positions match the picture on
 * screen.
 */
#include "play/Display.h"

#include <GLES/gl.h>
#include <GLES/glext.h>
#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace host {

namespace {
// The framebuffer calls of OES_framebuffer_object, found at run time.
struct Framebuffers {
    PFNGLGENFRAMEBUFFERSOESPROC gen = nullptr;
    PFNGLBINDFRAMEBUFFEROESPROC bind = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DOESPROC attach = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSOESPROC status = nullptr;
    PFNGLDELETEFRAMEBUFFERSOESPROC remove = nullptr;

    bool load() {
        gen = reinterpret_cast<PFNGLGENFRAMEBUFFERSOESPROC>(SDL_GL_GetProcAddress("glGenFramebuffersOES"));
        bind = reinterpret_cast<PFNGLBINDFRAMEBUFFEROESPROC>(SDL_GL_GetProcAddress("glBindFramebufferOES"));
        attach = reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DOESPROC>(SDL_GL_GetProcAddress("glFramebufferTexture2DOES"));
        status =
            reinterpret_cast<PFNGLCHECKFRAMEBUFFERSTATUSOESPROC>(SDL_GL_GetProcAddress("glCheckFramebufferStatusOES"));
        remove = reinterpret_cast<PFNGLDELETEFRAMEBUFFERSOESPROC>(SDL_GL_GetProcAddress("glDeleteFramebuffersOES"));
        return gen && bind && attach && status && remove;
    }
};

// One table for the process, filled by makeSurface. The other users check m_framebuffer first,
// which is only set once all the entry points were found.
Framebuffers& framebuffers() {
    static Framebuffers calls;
    return calls;
}

// The surface's place in a window of that size: as large as fits, centred.
struct Letterbox {
    float x, y, scale;
};

// For a window of 1920 x 1080 the scale is min(2, 1.6875) = 1.6875, so the picture is 1620 wide
// and 1080 high, with x = 150 and y = 0.
Letterbox letterbox(float width, float height) {
    const float scale = std::min(width / Display::kSurfaceWidth, height / Display::kSurfaceHeight);
    return {(width - Display::kSurfaceWidth * scale) / 2, (height - Display::kSurfaceHeight * scale) / 2, scale};
}
}  // namespace

std::unique_ptr<Display> Display::open(bool headless, std::string& error) {
    std::unique_ptr<Display> display(new Display());
    display->m_headless = headless;
    if (headless) {
        // The driver hint and the environment have to be set before SDL starts its video. The last
        // argument 0 of setenv keeps a value that is already set.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // No sound device is needed: the engine plays into nothing.
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The software rasteriser then draws on the calling thread.
        ::setenv("LP_NUM_THREADS", "0", 0);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    // SDL reads these attributes when the window and the context are created, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    const Uint32 flags = SDL_WINDOW_OPENGL | (headless ? 0u : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    display->m_window = SDL_CreateWindow("Glimora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kSurfaceWidth,
                                         kSurfaceHeight, flags);
    if (!display->m_window) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    display->m_context = SDL_GL_CreateContext(display->m_window);
    if (!display->m_context) {
        error = std::string("no OpenGL ES 1.1 context: ") + SDL_GetError();
        return nullptr;
    }
    if (!headless) {
        SDL_GL_SetSwapInterval(1);
        if (!display->makeSurface(error)) return nullptr;
    }
    return display;
}

bool Display::makeSurface(std::string& error) {
    Framebuffers& fb = framebuffers();
    if (!fb.load()) {
        error = "the GL driver has no framebuffer objects";
        return false;
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter wants mipmaps, and without them the texture would be
    // incomplete; linear also smooths the scaled picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Null allocates the storage without filling it. The size is a power of two, as plain ES 1.1
    // textures require.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_textureSize, m_textureSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    GLuint framebuffer = 0;
    fb.gen(1, &framebuffer);
    fb.bind(GL_FRAMEBUFFER_OES, framebuffer);
    // Colour is the only attachment: drawing here has no depth or stencil buffer.
    fb.attach(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D, texture, 0);
    const GLenum status = fb.status(GL_FRAMEBUFFER_OES);
    fb.bind(GL_FRAMEBUFFER_OES, 0);
    m_texture = texture;
    m_framebuffer = framebuffer;
    if (status != GL_FRAMEBUFFER_COMPLETE_OES) {
        error = "the game's surface cannot be drawn into";
        return false;
    }
    return true;
}

// The context and the window end with the process. Tearing them down would unload the GL driver, whose few
// lasting allocations the leak check could then no longer tell from the game's.
Display::~Display() {
    if (m_window) SDL_HideWindow(m_window);
}

void Display::beginFrame() {
    if (!m_framebuffer) return;
    framebuffers().bind(GL_FRAMEBUFFER_OES, m_framebuffer);
    glViewport(0, 0, kSurfaceWidth, kSurfaceHeight);
}

void Display::present() {
    if (m_headless || !m_framebuffer) return;
    framebuffers().bind(GL_FRAMEBUFFER_OES, 0);
    int width = 0, height = 0;
    // Pixels, not window units: on a high-density screen the two can differ.
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    const Letterbox box = letterbox(float(width), float(height));

    // An enabled scissor test would limit the clear below and could leave old pixels in the bars,
    // and blending could mix the picture with the black behind it. Both go off and are put back at
    // the end.
    const bool scissor = glIsEnabled(GL_SCISSOR_TEST);
    const bool blend = glIsEnabled(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(GLint(box.x), GLint(box.y), GLsizei(kSurfaceWidth * box.scale), GLsizei(kSurfaceHeight * box.scale));
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrthof(0, 1, 0, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();

    // Only 960 of 1024 columns and 640 of 1024 rows hold the picture, so u = 0.9375 and v = 0.625.
    const GLfloat u = GLfloat(kSurfaceWidth) / GLfloat(m_textureSize);
    const GLfloat v = GLfloat(kSurfaceHeight) / GLfloat(m_textureSize);
    const GLfloat corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    const GLfloat coordinates[] = {0, 0, u, 0, 0, v, u, v};
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glDisableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, corners);
    glTexCoordPointer(2, GL_FLOAT, 0, coordinates);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindTexture(GL_TEXTURE_2D, 0);

    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    if (blend) glEnable(GL_BLEND);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    SDL_GL_SwapWindow(m_window);
}

void Display::setTitle(const std::string& title) {
    if (m_window) SDL_SetWindowTitle(m_window, title.c_str());
}

std::optional<SurfacePoint> Display::toSurface(float windowX, float windowY) const {
    if (m_headless) return SurfacePoint{windowX, windowY};
    int width = 0, height = 0;
    // Mouse positions come in window units, so the window size is used here rather than the
    // drawable size.
    SDL_GetWindowSize(m_window, &width, &height);
    const Letterbox box = letterbox(float(width), float(height));
    // A window without width or height has scale 0, which the next step must not divide by.
    if (box.scale <= 0) return std::nullopt;
    // In a 1920 x 1080 window the position (960, 540) gives (810 / 1.6875, 540 / 1.6875) = (480,
    // 320), the middle of the surface.
    const SurfacePoint point{(windowX - box.x) / box.scale, (windowY - box.y) / box.scale};
    if (point.x < 0 || point.y < 0 || point.x > kSurfaceWidth || point.y > kSurfaceHeight) return std::nullopt;
    return point;
}

}  // namespace host
