/*
 * Loads an image file into a flat list of colours, row by row from the top, and counts the
 * distinct ones. Converting every image to one format first leaves the pixel loop a single layout
 * to handle.
 */
#include "support/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_set>

namespace journey {

Picture Picture::read(const std::filesystem::path& file) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded) throw std::runtime_error("cannot read the picture " + file.string() + ": " + IMG_GetError());
    // RGBA32 fixes the byte order R, G, B, A on any machine, so p[0] to p[3] can be read directly
    // below.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) throw std::runtime_error("cannot convert the picture " + file.string() + ": " + SDL_GetError());

    Picture picture;
    picture.m_width = rgba->w;
    picture.m_height = rgba->h;
    picture.m_pixels.reserve(static_cast<std::size_t>(rgba->w) * rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows lie pitch bytes apart, which may be more than 4 * w because of padding.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* p = row + 4 * x;
            picture.m_pixels.push_back({p[0], p[1], p[2], p[3]});
        }
    }
    return picture;
}

std::size_t Picture::colourCount() const {
    std::unordered_set<std::uint32_t> colours;
    for (const Colour& c : m_pixels) {
        // Opaque red packs to 0xFF0000FF; alpha takes part, so the same red at half opacity counts
        // as another colour.
        colours.insert(std::uint32_t{c.r} << 24 | std::uint32_t{c.g} << 16 | std::uint32_t{c.b} << 8 | c.a);
    }
    return colours.size();
}

}  // namespace journey
