// Textures, raw images and the texture cache. Textures are GL textures with a pixel size; their content size in
// points is the pixel size divided by the content-scale factor. The cache is keyed by the resolved path; a texture
// removed from the cache lives on while a sprite uses it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Object.h"

namespace engine {

// RGBA pixels in memory, 8 bits a channel, rows from the top.
class Image : public Object {
public:
    enum class Format { Png, Jpeg };

    static RefPtr<Image> create(int width, int height, Color4B fill = {0, 0, 0, 0});
    // PNG or JPEG from a file (relative names resolve like every resource); null on failure.
    static RefPtr<Image> createWithFile(const std::string& path);
    static RefPtr<Image> createWithData(const std::vector<std::uint8_t>& encoded);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool hasAlpha() const { return true; }
    std::uint8_t* data() { return m_pixels.data(); }
    const std::uint8_t* data() const { return m_pixels.data(); }
    // (x, y) from the top-left; out of range reads transparent black and writes nothing.
    Color4B pixel(int x, int y) const;
    void setPixel(int x, int y, Color4B color);
    // Writes PNG or JPEG (quality 90) by the extension or the given format; false on failure.
    bool saveToFile(const std::string& path, bool jpeg) const;

    Image(int width, int height, std::vector<std::uint8_t> rgba);

private:
    int m_width = 0, m_height = 0;
    std::vector<std::uint8_t> m_pixels;
};

class Texture2D : public Object {
public:
    static RefPtr<Texture2D> createWithImage(const Image& image);
    ~Texture2D() override;

    unsigned glName() const { return m_name; }
    int pixelsWide() const { return m_pixelsWide; }
    int pixelsHigh() const { return m_pixelsHigh; }
    // In points.
    Size getContentSize() const;
    Size getContentSizeInPixels() const { return Size{float(m_pixelsWide), float(m_pixelsHigh)}; }
    bool hasPremultipliedAlpha() const { return m_premultiplied; }

    // A rectangle of pixels, rows from the top: [x0, x1) x [y0, y1).
    struct PixelBox {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        bool operator==(const PixelBox&) const = default;
    };
    // The part of `box` that drawing it can change: outside of it every pixel that filtering reads is fully
    // transparent, which leaves what lies below exactly as it was. Empty when the box shows nothing; the whole box
    // when the pixels are not known here (a render target, drawn by GL) or the box reaches beyond the texture,
    // whose edge pixels then stretch on.
    PixelBox inkedPart(PixelBox box) const;
    void setAntiAliasTexParameters();
    void setAliasTexParameters();
    // The key it was cached under ("" when not from a file).
    const std::string& path() const { return m_path; }
    // The file name it was first asked for, as given ("" when not from a file).
    const std::string& sourceName() const { return m_sourceName; }

    // Whether the texture keeps its pixels in memory to be made again (textures made from memory do).
    bool keepsPixels() const { return m_keptImage != nullptr; }

    // Re-uploads from the file or the stored image after the GL context was lost.
    bool reload();

    // Every texture alive, for reloading after the GL context was lost.
    static std::vector<Texture2D*> liveTextures();

private:
    friend class TextureCache;
    friend class RenderTexture;
    Texture2D();
    // Without a kept copy of the pixels: for textures that reload from their file.
    static RefPtr<Texture2D> createUploaded(const Image& image, bool knowsInk = true);
    // `knowsInk`: whether the image is what the texture will show (not a render target's blank start).
    bool upload(const Image& image, bool knowsInk = true);
    unsigned m_name = 0;
    int m_pixelsWide = 0, m_pixelsHigh = 0;
    bool m_premultiplied = true;
    // Where the picture has ink: one byte a block of kInkBlock x kInkBlock pixels, rows from the top, 1 where a
    // pixel of the block is not fully transparent. Empty when unknown.
    static constexpr int kInkBlock = 8;
    std::vector<std::uint8_t> m_ink;
    int m_inkColumns = 0;
    std::string m_path;
    std::string m_sourceName;
    RefPtr<Image> m_keptImage;  // for textures made from memory, so that they can be reloaded
};

class TextureCache {
public:
    static TextureCache& shared();
    // Loads on first use; null when the file cannot be read or decoded.
    Texture2D* addImage(const std::string& path);
    // Decodes on a worker; `done` runs on the main thread with the texture (or null), unless `owner` is gone.
    // A director reset drops the reads under way, unanswered; once the process is ending, nothing more is read.
    void addImageAsync(const std::string& path, WeakPtr<Object> owner, std::function<void(Texture2D*)> done);
    // Keeps a picture ready: it is decoded in the background now, and again whenever it leaves the cache, so that
    // a screen that shows it at once does not wait for it. A director reset forgets these.
    void keepWarm(const std::string& path);
    Texture2D* addUIImage(const Image& image, const std::string& key);
    Texture2D* textureForKey(const std::string& path) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& path);
    void removeAllTextures();
    // Drops every texture that only the cache holds.
    void removeUnusedTextures();
    // Re-uploads every cached texture (after the GL context is re-created).
    void reloadAllTextures();
    std::size_t count() const;
    // Runs finished asynchronous loads' callbacks; called by the director once a frame.
    void pollAsync();

private:
    TextureCache();
    // Asks again for the kept-warm pictures that have left the cache.
    void rewarm();
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
