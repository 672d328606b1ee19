// An offscreen GLES 1.1 context for the model tests that load pictures (textures need a current context).
#pragma once

#include <SDL.h>

#include <cstdlib>

namespace tabletest {

// The window of the tests: the game's design size at twice its scale.
inline constexpr int kWindowWidth = 960, kWindowHeight = 640;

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

}  // namespace tabletest
