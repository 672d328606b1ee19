#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "SdlSurface.h"
#include "engine/Log.h"
#include "engine/Storage.h"
#include "engine/Texture.h"

namespace engine {
namespace render {

SurfacePtr toRgba(SurfacePtr surface) {
    if (!surface) return nullptr;
    // Always converted, even a surface that is RGBA already, so that the format record is never read here: SDL
    // keeps one record for every surface of a format, made by whichever thread first needed it (the texture
    // worker or the main thread) and shared under a lock of its own. The copy that comes back is this thread's
    // plain memory.
    return SurfacePtr(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace render

namespace {

constexpr int kJpegQuality = 90;
constexpr int kBytesPerPixel = 4;

bool endsWithIgnoringCase(const std::string& text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<long>(suffix.size()),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// SDL shares one record per pixel format between all surfaces of that format, made when the first surface needs it
// and freed with the last, under a lock of its own that the thread checker cannot see. The formats that decoding
// and text rendering make are held here for the life of the process, made before the texture worker starts, so
// that no record is made on one thread and freed on another.
constexpr Uint32 kDecodedFormats[] = {
    SDL_PIXELFORMAT_RGBA32,    SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_BGRA8888,
    SDL_PIXELFORMAT_RGB24,     SDL_PIXELFORMAT_BGR24,    SDL_PIXELFORMAT_RGB888,   SDL_PIXELFORMAT_BGR888,
    SDL_PIXELFORMAT_RGBX8888,  SDL_PIXELFORMAT_BGRX8888, SDL_PIXELFORMAT_INDEX8,   SDL_PIXELFORMAT_INDEX1MSB,
    SDL_PIXELFORMAT_INDEX4MSB,
};
// Never freed, and held here where the leak check sees them.
SDL_PixelFormat* g_pinnedFormats[std::size(kDecodedFormats)];

void pinPixelFormats() {
    for (std::size_t i = 0; i < std::size(kDecodedFormats); ++i)
        g_pinnedFormats[i] = SDL_AllocFormat(kDecodedFormats[i]);
}

}  // namespace

Image::Image(int width, int height, std::vector<std::uint8_t> rgba)
    : m_width(width), m_height(height), m_pixels(std::move(rgba)) {
    m_pixels.resize(static_cast<std::size_t>(width) * height * kBytesPerPixel);
}

RefPtr<Image> Image::create(int width, int height, Color4B fill) {
    if (width < 0 || height < 0) return nullptr;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * kBytesPerPixel);
    for (std::size_t i = 0; i < pixels.size(); i += kBytesPerPixel) {
        pixels[i] = fill.r;
        pixels[i + 1] = fill.g;
        pixels[i + 2] = fill.b;
        pixels[i + 3] = fill.a;
    }
    return make<Image>(width, height, std::move(pixels));
}

RefPtr<Image> Image::createWithData(const std::vector<std::uint8_t>& encoded) {
    // The decoders are loaded once, before any two threads could race to load them (the texture cache calls this
    // on the main thread before its worker starts).
    static const bool codecsReady = [] {
        pinPixelFormats();
        return IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) != 0;
    }();
    (void)codecsReady;
    if (encoded.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    render::SurfacePtr surface = render::toRgba(render::SurfacePtr(IMG_Load_RW(rw, 1)));
    if (!surface) return nullptr;
    const int w = surface->w, h = surface->h;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * kBytesPerPixel);
    SDL_LockSurface(surface.get());
    const auto* src = static_cast<const std::uint8_t*>(surface->pixels);
    for (int row = 0; row < h; ++row) {
        std::memcpy(&pixels[static_cast<std::size_t>(row) * w * kBytesPerPixel], src + row * surface->pitch,
                    static_cast<std::size_t>(w) * kBytesPerPixel);
    }
    SDL_UnlockSurface(surface.get());
    return make<Image>(w, h, std::move(pixels));
}

RefPtr<Image> Image::createWithFile(const std::string& path) {
    auto data = FileUtils::shared().getFileData(path);
    if (!data) return nullptr;
    auto image = createWithData(*data);
    if (!image) log("Image: cannot decode %s", path.c_str());
    return image;
}

Color4B Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {0, 0, 0, 0};
    const std::uint8_t* p = &m_pixels[(static_cast<std::size_t>(y) * m_width + x) * kBytesPerPixel];
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Color4B color) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    std::uint8_t* p = &m_pixels[(static_cast<std::size_t>(y) * m_width + x) * kBytesPerPixel];
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

bool Image::saveToFile(const std::string& path, bool jpeg) const {
    if (m_width == 0 || m_height == 0) return false;
    const bool asJpeg = jpeg || endsWithIgnoringCase(path, ".jpg") || endsWithIgnoringCase(path, ".jpeg");
    // SDL only reads the pixels here; the surface does not outlive this call.
    render::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(m_pixels.data()), m_width,
                                                                  m_height, 32, m_width * kBytesPerPixel,
                                                                  SDL_PIXELFORMAT_RGBA32));
    if (!surface) return false;
    const int result =
        asJpeg ? IMG_SaveJPG(surface.get(), path.c_str(), kJpegQuality) : IMG_SavePNG(surface.get(), path.c_str());
    if (result != 0) log("Image: cannot save %s: %s", path.c_str(), SDL_GetError());
    return result == 0;
}

}  // namespace engine
