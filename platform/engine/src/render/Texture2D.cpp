#include <GLES/gl.h>

#include <algorithm>
#include <unordered_set>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Texture.h"

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;

// Main thread only, like every GL call. Never destroyed, since cached textures die with the cache at exit.
std::unordered_set<Texture2D*>& registry() {
    static auto* live = new std::unordered_set<Texture2D*>;
    return *live;
}

void setFilter(unsigned name, GLint filter) {
    if (!name) return;
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

}  // namespace

Texture2D::Texture2D() {
    registry().insert(this);
}

Texture2D::~Texture2D() {
    registry().erase(this);
    if (m_name) {
        const GLuint name = m_name;
        glDeleteTextures(1, &name);
    }
}

std::vector<Texture2D*> Texture2D::liveTextures() {
    return {registry().begin(), registry().end()};
}

RefPtr<Texture2D> Texture2D::createUploaded(const Image& image, bool knowsInk) {
    RefPtr<Texture2D> texture = RefPtr<Texture2D>::adopt(new Texture2D);
    if (!texture->upload(image, knowsInk)) return nullptr;
    return texture;
}

RefPtr<Texture2D> Texture2D::createWithImage(const Image& image) {
    RefPtr<Texture2D> texture = createUploaded(image);
    if (!texture) return nullptr;
    // Kept so that the texture can be made again after the GL context is lost.
    // (A copy: the image may live on the stack or change afterwards.)
    const std::size_t bytes = std::size_t(image.width()) * image.height() * kBytesPerPixel;
    texture->m_keptImage =
        make<Image>(image.width(), image.height(), std::vector<std::uint8_t>(image.data(), image.data() + bytes));
    return texture;
}

bool Texture2D::upload(const Image& image, bool knowsInk) {
    if (image.width() <= 0 || image.height() <= 0) return false;
    // Textures hold premultiplied alpha, so that scaled and blended edges keep their colour.
    std::vector<std::uint8_t> pixels(image.data(), image.data() + std::size_t(image.width()) * image.height() * 4);
    const int inkColumns = knowsInk ? (image.width() + kInkBlock - 1) / kInkBlock : 0;
    const int inkRows = knowsInk ? (image.height() + kInkBlock - 1) / kInkBlock : 0;
    for (std::size_t i = 0; i < pixels.size(); i += kBytesPerPixel) {
        const unsigned a = pixels[i + 3];
        for (int c = 0; c < 3; ++c) pixels[i + c] = static_cast<std::uint8_t>((pixels[i + c] * a + 127) / 255);
    }
    // A block's first pixel with ink settles it, so an opaque picture costs a look a block.
    std::vector<std::uint8_t> ink(std::size_t(inkColumns) * std::size_t(inkRows), 0);
    for (int y = 0; y < image.height() && knowsInk; ++y) {
        std::uint8_t* inkRow = &ink[std::size_t(y / kInkBlock) * std::size_t(inkColumns)];
        const std::uint8_t* row = image.data() + std::size_t(y) * std::size_t(image.width()) * kBytesPerPixel;
        for (int column = 0; column < inkColumns; ++column) {
            if (inkRow[column]) continue;
            const int end = std::min(image.width(), (column + 1) * kInkBlock);
            for (int x = column * kInkBlock; x < end; ++x) {
                if (row[std::size_t(x) * kBytesPerPixel + 3] != 0) {
                    inkRow[column] = 1;
                    break;
                }
            }
        }
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    if (!name) {
        log("Texture2D: no texture name (no GL context?)");
        return false;
    }
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (m_name) {
        const GLuint old = m_name;
        glDeleteTextures(1, &old);
    }
    m_name = name;
    m_pixelsWide = image.width();
    m_pixelsHigh = image.height();
    m_premultiplied = true;
    m_ink = std::move(ink);
    m_inkColumns = inkColumns;
    return true;
}

Texture2D::PixelBox Texture2D::inkedPart(PixelBox box) const {
    if (m_ink.empty() || box.empty()) return box;
    // Beyond its edges a texture repeats its edge pixels, so a cut reaching outside is drawn whole.
    if (box.x0 < 0 || box.y0 < 0 || box.x1 > m_pixelsWide || box.y1 > m_pixelsHigh) return box;
    // Filtering reads a pixel's neighbours, so ink just outside the box still reaches into it.
    const int x0 = std::max(box.x0 - 1, 0), y0 = std::max(box.y0 - 1, 0);
    const int x1 = std::min(box.x1 + 1, m_pixelsWide), y1 = std::min(box.y1 + 1, m_pixelsHigh);
    if (x1 <= x0 || y1 <= y0) return {};
    PixelBox inked{m_pixelsWide, m_pixelsHigh, 0, 0};
    for (int row = y0 / kInkBlock; row <= (y1 - 1) / kInkBlock; ++row) {
        const std::uint8_t* blocks = &m_ink[std::size_t(row) * std::size_t(m_inkColumns)];
        for (int column = x0 / kInkBlock; column <= (x1 - 1) / kInkBlock; ++column) {
            if (!blocks[column]) continue;
            inked.x0 = std::min(inked.x0, column * kInkBlock);
            inked.y0 = std::min(inked.y0, row * kInkBlock);
            inked.x1 = std::max(inked.x1, (column + 1) * kInkBlock);
            inked.y1 = std::max(inked.y1, (row + 1) * kInkBlock);
        }
    }
    if (inked.empty()) return {};
    // A pixel drawn just outside the ink still filters in its edge: one pixel more on each side.
    PixelBox part{std::max(inked.x0 - 1, box.x0), std::max(inked.y0 - 1, box.y0), std::min(inked.x1 + 1, box.x1),
                  std::min(inked.y1 + 1, box.y1)};
    return part.empty() ? PixelBox{} : part;
}

Size Texture2D::getContentSize() const {
    const float scale = Director::shared().getContentScaleFactor();
    return Size{float(m_pixelsWide) / scale, float(m_pixelsHigh) / scale};
}

void Texture2D::setAntiAliasTexParameters() {
    setFilter(m_name, GL_LINEAR);
}

void Texture2D::setAliasTexParameters() {
    setFilter(m_name, GL_NEAREST);
}

bool Texture2D::reload() {
    // After a context loss the old name means nothing any more; a fresh one is made.
    m_name = 0;
    if (m_keptImage) return upload(*m_keptImage);
    if (!m_path.empty()) {
        if (auto image = Image::createWithFile(m_path)) return upload(*image);
        return false;
    }
    // A render target: its size comes back, its drawing does not.
    if (m_pixelsWide > 0 && m_pixelsHigh > 0) {
        auto blank = Image::create(m_pixelsWide, m_pixelsHigh);
        return blank && upload(*blank, false);
    }
    return false;
}

}  // namespace engine
