// The game's screen for the tests that draw or load pictures (textures need a current context): an offscreen
// GLES 1.1 context made once for the program, the director set to the phone's 480 x 320 points at twice the
// scale, and a resource folder of the test's own.
#pragma once

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/Engine.h"

namespace testsupport {

// The window of the tests: the game's design size at twice its scale.
inline constexpr int kWindowWidth = 960, kWindowHeight = 640;

// False when no context could be made; SDL_GetError() says why.
inline bool openOffscreenGL() {
    static const bool ready = [] {
        ::setenv("LP_NUM_THREADS", "0", 0);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_Window* window = SDL_CreateWindow("glimora tests", 0, 0, kWindowWidth, kWindowHeight, SDL_WINDOW_OPENGL);
        return window && SDL_GL_CreateContext(window);
    }();
    return ready;
}

// A fresh director on the game's screen: nothing running, the window in pixels, the design size in points.
inline void resetDirectorToGameScreen(int widthPixels = kWindowWidth, int heightPixels = kWindowHeight) {
    auto& director = engine::Director::shared();
    director.reset();
    auto& view = engine::GLView::shared();
    view.setFrameSize(widthPixels, heightPixels);
    view.setDesignResolutionSize(480, 320);
    view.setReady(true);
    director.setOpenGLView(&view);
    director.setContentScaleFactor(2);
    director.enableRetinaDisplay(true);
    director.setGLDefaultValues();
}

// Points the engine's files at the folder (ending in "/") for writing and for resources, with no package.
inline void useResourceFolder(const std::string& folder) {
    auto& files = engine::FileUtils::shared();
    files.setWritablePath(folder);
    files.setResourceRoot(folder);
    files.setPackagePath("");
}

}  // namespace testsupport
