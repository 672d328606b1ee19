/*
 * Renders a string to a picture through the text renderer and shows it as a sprite. Initialisation
 * and the setters store their values, and updateTexture then rebuilds texture, rectangle and
 * content size together from the stored fields. The setters compare with the stored value first,
 * because a rebuild draws the whole text again; changing three properties in turn renders three
 * times.
 */
#include "Fonts.h"
#include "TextRenderer.h"
#include "engine/Director.h"
#include "engine/Label.h"

namespace engine {

RefPtr<LabelTTF> LabelTTF::create(const std::string& text, const std::string& font, float size) {
    auto label = make<LabelTTF>();
    label->initWithString(text, font, size);
    return label;
}

RefPtr<LabelTTF> LabelTTF::create(const std::string& text, const std::string& font, float size, Size dimensions,
                                  TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto label = make<LabelTTF>();
    label->initWithString(text, font, size, dimensions, hAlignment, vAlignment);
    return label;
}

LabelTTF::LabelTTF() = default;

bool LabelTTF::initWithString(const std::string& text, const std::string& font, float size, Size dimensions,
                              TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Sprite::init();
    m_text = text;
    m_fontName = font;
    m_fontSize = size;
    m_dimensions = dimensions;
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    updateTexture();
    return true;
}

void LabelTTF::setString(const std::string& text) {
    // The same text again draws nothing new.
    if (text == m_text) return;
    m_text = text;
    updateTexture();
}

void LabelTTF::setFontSize(float size) {
    if (size == m_fontSize) return;
    m_fontSize = size;
    updateTexture();
}

void LabelTTF::setFontName(const std::string& font) {
    if (font == m_fontName) return;
    m_fontName = font;
    updateTexture();
}

void LabelTTF::setDimensions(Size dimensions) {
    if (dimensions == m_dimensions) return;
    m_dimensions = dimensions;
    updateTexture();
}

void LabelTTF::setHorizontalAlignment(TextHAlignment alignment) {
    if (alignment == m_hAlignment) return;
    m_hAlignment = alignment;
    updateTexture();
}

void LabelTTF::setVerticalAlignment(TextVAlignment alignment) {
    if (alignment == m_vAlignment) return;
    m_vAlignment = alignment;
    updateTexture();
}

// Scales the size just as updateTexture does, so the font is opened at the pixel size a label will
// ask for: 12 points at a content scale of 2 opens 24 pixels.
void LabelTTF::preloadFont(const std::string& font, float size) {
    // The font library keeps every font it opened, after the chain has gone.
    const render::FontChain opened(font, size * Director::shared().getContentScaleFactor());
}

void LabelTTF::updateTexture() {
    const float scale = Director::shared().getContentScaleFactor();
    render::TextStyle style;
    style.font = m_fontName;
    // Stored sizes are in points, the renderer's in pixels: at a scale of 2 a 100 by 40 box
    // becomes 200 by 80.
    style.sizePixels = m_fontSize * scale;
    style.boxPixels = m_dimensions * scale;
    style.hAlignment = m_hAlignment;
    style.vAlignment = m_vAlignment;
    // Empty text and a failed rendering both end with no texture.
    RefPtr<Image> image = m_text.empty() ? nullptr : render::renderText(m_text, style);
    RefPtr<Texture2D> texture = image ? Texture2D::createWithImage(*image) : nullptr;
    m_texture = texture;
    // The picture is made at the screen's resolution; the label measures it in points.
    const Size size = texture ? texture->getContentSize() : m_dimensions;
    // Without a texture the rectangle is empty, yet the content size keeps the requested
    // dimensions, so an emptied label in a fixed box still takes up its place.
    m_rect = Rect{Point{}, texture ? size : Size{}};
    m_rectRotated = false;
    m_untrimmedSize = size;
    m_frameOffset = {};
    setContentSize(size);
}

}  // namespace engine
