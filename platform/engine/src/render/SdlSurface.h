// Small owners of SDL objects, so that every early return frees what it took.
#pragma once

#include <SDL.h>

#include <memory>

namespace engine::render {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The surface as 8-bit RGBA in memory order, or null.
SurfacePtr toRgba(SurfacePtr surface);

}  // namespace engine::render
