/*
 * Brings up one offscreen SDL window with a GL ES 1.1 context and wraps each drawing test in a
 * clean start and end. A test's SetUp first asks for the shared environment, whose first use makes
 * the context; the director and a temporary resource folder follow. Tests write pictures and texts
 * into that folder, draw a tree with render and read the window back with pixelAt for colorNear to
 * compare. GL calls act on the context current on the calling thread, so drawing and reading
 * belong on the thread that made it.
 */
#include "GLTestEnvironment.h"

#include <GLES/gl.h>
#include <SDL.h>
#include <stdlib.h>

#include <cstdlib>
#include <fstream>

#include "engine/Director.h"
#include "engine/Draw.h"
#include "engine/Sprite.h"
#include "engine/Storage.h"
#include "support/OffscreenDirector.h"

// The GL driver and SDL keep a few allocations until the process ends; they are not the engine's leaks.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer looks this hook up by name and drops a leak when one of these substrings
    // matches a module, file or function in its allocation stack.
    return "leak:libGLX_mesa\nleak:libEGL_mesa\nleak:libgallium\nleak:libLLVM\nleak:libSDL2\nleak:libglapi\n"
           "leak:libdrm\nleak:dri\nleak:libfontconfig\nleak:libfreetype\n";
}

namespace engine::testing {

GLTestEnvironment& GLTestEnvironment::shared() {
    // The lambda runs on the first call only. The object is held by a plain pointer, so no static
    // destructor runs for it at exit. It is returned even when SetUp failed, which is why callers
    // check ready().
    static auto* environment = [] {
        auto* env = new GLTestEnvironment;
        env->SetUp();
        return env;
    }();
    return *environment;
}

void GLTestEnvironment::SetUp() {
    // Once a context exists another call does nothing; after a failed attempt the members are
    // still null, so a call tries again.
    if (m_context) return;
    // The software rasteriser draws on the calling thread: no driver threads come and go under the sanitizers,
    // and small test pictures draw no slower.
    ::setenv("LP_NUM_THREADS", "0", 0);
    // SDL reads the hint while it starts the video subsystem, so it has to be set before that.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ADD_FAILURE() << "no video: " << SDL_GetError();
        return;
    }
    // The attributes apply to windows and contexts made afterwards, so they come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_Window* window = SDL_CreateWindow("engine tests", 0, 0, kWidthPixels, kHeightPixels, SDL_WINDOW_OPENGL);
    if (!window) {
        ADD_FAILURE() << "no window: " << SDL_GetError();
        return;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        ADD_FAILURE() << "no GL ES 1.1 context: " << SDL_GetError();
        SDL_DestroyWindow(window);
        return;
    }
    // Stored only when both exist, so ready() cannot report a half-made environment.
    m_window = window;
    m_context = context;
}

void GLTestEnvironment::TearDown() {
    if (m_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
    if (m_window) SDL_DestroyWindow(static_cast<SDL_Window*>(m_window));
    m_context = m_window = nullptr;
}

void DrawingTest::SetUp() {
    ASSERT_TRUE(GLTestEnvironment::shared().ready());
    testsupport::resetDirectorToGameScreen(GLTestEnvironment::kWidthPixels, GLTestEnvironment::kHeightPixels);
    // glClear respects the scissor box, so one left on by an earlier test would keep parts of the
    // old picture.
    gl::disableScissor();

    // mkdtemp replaces the X characters in place, so afterwards the string holds the real folder
    // name.
    std::string pattern = (std::filesystem::temp_directory_path() / "glimora-render-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_resources = pattern + "/";
    testsupport::useResourceFolder(m_resources);
    FileUtils::shared().setMissingResourceHandler(nullptr);
}

void DrawingTest::TearDown() {
    Director::shared().reset();
    TextureCache::shared().removeAllTextures();
    SpriteFrameCache::shared().removeAll();
    std::error_code ignored;
    std::filesystem::remove_all(m_resources, ignored);
}

void DrawingTest::render(Node& root) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    gl::loadIdentity();
    root.visit();
    gl::endFrame();
}

Color4B DrawingTest::pixelAt(int x, int y) const {
    gl::flush();
    std::uint8_t p[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2], p[3]};
}

void DrawingTest::writePicture(const std::string& name, const Image& pixels) const {
    // The name may contain folders: "ui/a.png" first gets its "ui" folder made.
    const std::filesystem::path path = m_resources + name;
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(pixels.saveToFile(path.string(), false)) << name;
}

void DrawingTest::writePicture(const std::string& name, int w, int h, Color4B color) const {
    writePicture(name, *Image::create(w, h, color));
}

void DrawingTest::writeText(const std::string& name, const std::string& text) const {
    const std::filesystem::path path = m_resources + name;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary) << text;
}

::testing::AssertionResult colorNear(Color4B actual, Color4B expected, int slack) {
    // The channels are compared as int, so differences can go below zero. With slack 8, 247 passes
    // against 255 and 246 fails. Alpha is not compared.
    const auto near = [slack](int a, int b) { return std::abs(a - b) <= slack; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "colour (" << int(actual.r) << ", " << int(actual.g) << ", "
                                         << int(actual.b) << ") instead of (" << int(expected.r) << ", "
                                         << int(expected.g) << ", " << int(expected.b) << ")";
}

}  // namespace engine::testing
