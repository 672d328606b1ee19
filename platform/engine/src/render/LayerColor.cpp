/*
 * Fills a rectangle with one colour by handing a single untextured quad to the shared batcher; the
 * size is kept in points and scaled to pixels only when drawn.
 */
#include "QuadBatcher.h"
#include "engine/Director.h"
#include "engine/Layer.h"

namespace engine {

RefPtr<LayerColor> LayerColor::create(Color4B color) {
    const Size window = Director::shared().getWinSize();
    return create(color, window.width, window.height);
}

RefPtr<LayerColor> LayerColor::create(Color4B color, float width, float height) {
    auto layer = make<LayerColor>();
    if (!layer->initWithColor(color, width, height)) return nullptr;
    return layer;
}

// Until given a colour: opaque black over the window.
LayerColor::LayerColor() {
    m_color = Color3B{0, 0, 0};
}

bool LayerColor::initWithColor(Color4B color, float width, float height) {
    // Negative sizes fail before a field is changed, and create then returns null. Zero is
    // accepted, and draw skips it.
    if (width < 0 || height < 0) return false;
    m_color = Color3B{color.r, color.g, color.b};
    m_opacity = color.a;
    setContentSize(Size{width, height});
    return true;
}

// One plain quad over the content size; the layer's opacity is its colour's alpha.
void LayerColor::draw() {
    if (m_opacity == 0 || m_contentSize.width <= 0 || m_contentSize.height <= 0) return;
    const float scale = Director::shared().getContentScaleFactor();
    const float w = m_contentSize.width * scale, h = m_contentSize.height * scale;
    // The blend mode expects colour already multiplied by alpha: a red of 200 at opacity 128
    // becomes 100.
    const Color4B c = render::premultiplied(m_color, m_opacity);
    // The corner order (0,0), (w,0), (0,h), (w,h) is the one the batcher's triangle indices rely
    // on.
    render::Quad quad{{{0, 0, 0, 0, c.r, c.g, c.b, c.a},
                       {w, 0, 0, 0, c.r, c.g, c.b, c.a},
                       {0, h, 0, 0, c.r, c.g, c.b, c.a},
                       {w, h, 0, 0, c.r, c.g, c.b, c.a}}};
    render::QuadBatcher::shared().add(0, render::Blend::Premultiplied, quad);
}

}  // namespace engine
