/*
 * Shows a cut of a texture as one quad, handed to the shared batcher. The ways to set a sprite up
 * meet in `setTextureRect`, which records the cut and gives the node its untrimmed size. Rects,
 * offsets and sizes are kept in points, and `draw` turns them into pixels and texture coordinates
 * each time. It therefore picks up a changed flip, colour or cut at the next drawing without any
 * rebuilding. The part of the cut that holds ink is remembered between drawings, and measured
 * again when the texture or the cut changes.
 */
#include <algorithm>
#include <cmath>

#include "QuadBatcher.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace engine {
namespace {

constexpr Point kCentre{0.5f, 0.5f};

float contentScale() {
    return Director::shared().getContentScaleFactor();
}

}  // namespace

// With the anchor in the middle, a sprite's position is where its centre stands.
Sprite::Sprite() {
    setAnchorPoint(kCentre);
}

Sprite::~Sprite() = default;

RefPtr<Sprite> Sprite::create() {
    auto sprite = make<Sprite>();
    sprite->init();
    return sprite;
}

// Like the other factories that take a source, returns null when the source cannot be used; the
// half-made sprite is then released with its pointer.
RefPtr<Sprite> Sprite::create(const std::string& file) {
    auto sprite = make<Sprite>();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

RefPtr<Sprite> Sprite::create(const std::string& file, Rect rect) {
    auto sprite = make<Sprite>();
    return sprite->initWithFile(file, rect) ? sprite : nullptr;
}

RefPtr<Sprite> Sprite::createWithTexture(Texture2D* texture) {
    auto sprite = make<Sprite>();
    return sprite->initWithTexture(texture) ? sprite : nullptr;
}

RefPtr<Sprite> Sprite::createWithTexture(Texture2D* texture, Rect rect) {
    auto sprite = make<Sprite>();
    return sprite->initWithTexture(texture, rect) ? sprite : nullptr;
}

RefPtr<Sprite> Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto sprite = make<Sprite>();
    return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

RefPtr<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
    auto sprite = make<Sprite>();
    return sprite->initWithSpriteFrameName(name) ? sprite : nullptr;
}

// Leaves an empty cut with no texture, the state in which a later setTexture takes the whole of
// its texture.
bool Sprite::init() {
    m_texture = nullptr;
    m_flipX = m_flipY = false;
    m_frameOffset = {};
    setTextureRect(Rect{});
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::shared().addImage(file);
    return texture && initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& file, Rect rect) {
    Texture2D* texture = TextureCache::shared().addImage(file);
    return texture && initWithTexture(texture, rect);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return false;
    return initWithTexture(texture, Rect{Point{}, texture->getContentSize()});
}

bool Sprite::initWithTexture(Texture2D* texture, Rect rect) {
    if (!texture) return false;
    m_texture = texture;
    m_flipX = m_flipY = false;
    // An offset left from an earlier frame would shift the new cut.
    m_frameOffset = {};
    setTextureRect(rect);
    return true;
}

// The texture is tested here because setDisplayFrame reports no failure.
bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !frame->getTexture()) return false;
    m_flipX = m_flipY = false;
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(name);
    if (!frame) {
        log("Sprite: no sprite frame named %s", name.c_str());
        return false;
    }
    if (!initWithSpriteFrame(frame)) return false;
    // Must follow the init, which clears the name on its way through setDisplayFrame.
    m_frameName = name;
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    m_frameName.clear();
    const bool hadTexture = m_texture != nullptr;
    m_texture = texture;
    // Forgets the measured ink, so the next drawing asks the new texture even when the cut is
    // unchanged.
    m_inkTexture = nullptr;
    // A sprite that had nothing to show takes the whole new texture; otherwise its cut stays.
    if (texture && !hadTexture && m_rect.size == Size{}) setTextureRect(Rect{Point{}, texture->getContentSize()});
}

// A plain cut lies upright and fills its whole frame.
void Sprite::setTextureRect(Rect rect) {
    setTextureRect(rect, false, rect.size);
}

// The origin of `rect` is where the cut starts in the texture, counted from the top left, but its
// size is that of the upright picture even when `rotated` is set; draw swaps the sides.
void Sprite::setTextureRect(Rect rect, bool rotated, Size untrimmedSize) {
    rect.size.width = std::max(rect.size.width, 0.0f);
    rect.size.height = std::max(rect.size.height, 0.0f);
    m_rect = rect;
    m_rectRotated = rotated;
    m_untrimmedSize = untrimmedSize;
    // The node takes the untrimmed size, so frames trimmed differently keep the same box and an
    // animation does not jitter about its anchor.
    setContentSize(untrimmedSize);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    m_texture = frame->getTexture();
    m_frameName.clear();
    m_frameOffset = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

// Compares what is shown, not the frame object: another frame with the same texture, rect and
// offset also counts as displayed.
bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    return frame && frame->getTexture() == m_texture.get() && frame->getRect() == m_rect &&
           frame->getOffset() == m_frameOffset;
}

// Builds a new frame from the present state, so it also works for a sprite that was never given
// one.
RefPtr<SpriteFrame> Sprite::displayFrame() const {
    return SpriteFrame::create(m_texture.get(), m_rect, m_rectRotated, m_frameOffset, m_untrimmedSize);
}

void Sprite::setFlipX(bool flip) {
    m_flipX = flip;
}

void Sprite::setFlipY(bool flip) {
    m_flipY = flip;
}

const std::string& Sprite::sourceName() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kNone;
    return m_texture ? m_texture->sourceName() : kNone;
}

// Remembers one answer, for the last texture and cut asked about, so a sprite that stays the same
// does not ask again at each drawing. Needs a texture; draw has tested for it.
Texture2D::PixelBox Sprite::inkedCut(Texture2D::PixelBox cut) {
    if (m_texture.get() != m_inkTexture || cut != m_inkCut) {
        m_inkTexture = m_texture.get();
        m_inkCut = cut;
        m_inked = m_texture->inkedPart(cut);
    }
    return m_inked;
}

void Sprite::draw() {
    // The size test also keeps the divisions by the cut's width and height below from dividing by
    // zero.
    if (!m_texture || m_rect.size.width <= 0 || m_rect.size.height <= 0 || m_opacity == 0) return;
    const float scale = contentScale();

    // Where the cut sits inside the untrimmed frame, in points.
    float x0 = (m_untrimmedSize.width - m_rect.size.width) / 2 + m_frameOffset.x;
    const float y0 = (m_untrimmedSize.height - m_rect.size.height) / 2 + m_frameOffset.y;
    // Mirrors the cut's place inside the untrimmed frame, not just its picture. In a frame 100
    // wide, a cut 60 wide with offset 10 starts at 20 + 10 = 30; flipped, it starts at 100 - 30 -
    // 60 = 10.
    if (m_flipX) x0 = m_untrimmedSize.width - x0 - m_rect.size.width;
    const float left = x0 * scale, bottom = y0 * scale;
    const float right = (x0 + m_rect.size.width) * scale, top = (y0 + m_rect.size.height) * scale;

    // Texture coordinates; rows run from the top of the picture. A rotated cut lies on its side in the texture.
    const float texW = float(m_texture->pixelsWide()), texH = float(m_texture->pixelsHigh());
    // Sides as they lie in the texture: a rotated picture 30 wide and 50 high takes up 50 by 30
    // there.
    const float cutW = (m_rectRotated ? m_rect.size.height : m_rect.size.width) * scale;
    const float cutH = (m_rectRotated ? m_rect.size.width : m_rect.size.height) * scale;
    // At scale 2, a cut from 32 that is 64 wide in a texture of 256 pixels runs from 64/256 = 0.25
    // to 192/256 = 0.75.
    float u0 = m_rect.origin.x * scale / texW, u1 = (m_rect.origin.x * scale + cutW) / texW;
    float v0 = m_rect.origin.y * scale / texH, v1 = (m_rect.origin.y * scale + cutH) / texH;

    // Opacity is multiplied into the colour as well, so it fades additive sprites too, whose
    // blending ignores alpha.
    const Color4B c = render::premultiplied(m_color, m_opacity);
    render::Quad quad{{{left, bottom, 0, 0, c.r, c.g, c.b, c.a},
                       {right, bottom, 0, 0, c.r, c.g, c.b, c.a},
                       {left, top, 0, 0, c.r, c.g, c.b, c.a},
                       {right, top, 0, 0, c.r, c.g, c.b, c.a}}};
    // Only upright cuts are narrowed to their ink; a rotated one is drawn whole.
    if (!m_rectRotated) {
        // Only the part of the cut with ink is drawn: the rest, fully transparent, would leave every pixel below
        // as it was, yet the renderer fills it all the same. The quad shrinks with its texture coordinates, so each
        // pixel still drawn samples the same point of the picture.
        const float cutX = m_rect.origin.x * scale, cutY = m_rect.origin.y * scale;
        // Widened to whole pixels so that partly covered ones are looked at too: a cut from 10.5
        // to 30.5 is examined from 10 to 31.
        const Texture2D::PixelBox cut{int(std::floor(cutX)), int(std::floor(cutY)), int(std::ceil(cutX + cutW)),
                                      int(std::ceil(cutY + cutH))};
        const Texture2D::PixelBox inked = inkedCut(cut);
        if (inked.empty()) return;
        if (inked != cut) {
            // Fractions of the cut, from its left and from its top, in the picture's own orientation.
            const float fromLeft = std::max(0.0f, (float(inked.x0) - cutX) / cutW);
            const float toRight = std::min(1.0f, (float(inked.x1) - cutX) / cutW);
            // The limits undo that widening: ink starting at 10 in a cut from 10.5 gives a
            // negative fraction, which would push the quad past the cut's edge.
            const float fromTop = std::max(0.0f, (float(inked.y0) - cutY) / cutH);
            const float toBottom = std::min(1.0f, (float(inked.y1) - cutY) / cutH);
            const float width = right - left, height = top - bottom;
            // A flip mirrors the fractions: ink from 0.1 to 0.6 of the width is shown from 0.4 to
            // 0.9.
            const float l = m_flipX ? 1 - toRight : fromLeft, r = m_flipX ? 1 - fromLeft : toRight;
            const float t = m_flipY ? 1 - toBottom : fromTop, b = m_flipY ? 1 - fromTop : toBottom;
            for (int i : {0, 2}) quad[i].x = left + l * width;
            for (int i : {1, 3}) quad[i].x = left + r * width;
            // Fractions count down from the top while y counts up: with the bottom at 0 and the
            // top at 80, a `t` of 0.25 puts the upper edge at 60.
            for (int i : {2, 3}) quad[i].y = top - t * height;
            for (int i : {0, 1}) quad[i].y = top - b * height;
            // Uses the unflipped fractions, because the swaps below do the flipping. For a cut 100
            // wide at 40 in a texture of 200, ink from 0.1 to 0.6 gives 0.25 to 0.5.
            u0 = (cutX + fromLeft * cutW) / texW, u1 = (cutX + toRight * cutW) / texW;
            v0 = (cutY + fromTop * cutH) / texH, v1 = (cutY + toBottom * cutH) / texH;
        }
        if (m_flipX) std::swap(u0, u1);
        if (m_flipY) std::swap(v0, v1);
        // The lower corners take `v1`, since v grows downwards in the picture.
        quad[0].u = u0, quad[0].v = v1;
        quad[1].u = u1, quad[1].v = v1;
        quad[2].u = u0, quad[2].v = v0;
        quad[3].u = u1, quad[3].v = v0;
    } else {
        // Turned a quarter clockwise in the texture: the frame's left edge is the cut's top edge.
        if (m_flipX) std::swap(v0, v1);
        // In a cut on its side, left to right runs along v and bottom to top along u, so each flip
        // swaps the other pair than it does for an upright cut.
        if (m_flipY) std::swap(u0, u1);
        quad[0].u = u0, quad[0].v = v0;
        quad[1].u = u0, quad[1].v = v1;
        quad[2].u = u1, quad[2].v = v0;
        quad[3].u = u1, quad[3].v = v1;
    }
    // The batcher applies the current modelview matrix at once, so this must run while this node's
    // own matrix is in force.
    render::QuadBatcher::shared().add(m_texture->glName(),
                                      m_additive ? render::Blend::Additive : render::Blend::Premultiplied, quad);
}

}  // namespace engine
