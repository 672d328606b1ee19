// Gauges: a sprite shown in part, swept clockwise from twelve o'clock about the midpoint (radial) or grown from
// the midpoint along the axes of the change rate (bar).
#include <GLES/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "QuadBatcher.h"
#include "engine/Director.h"
#include "engine/Effects.h"

namespace engine {
namespace {

constexpr float kFullTurn = 6.28318530718f;
constexpr float kPercentFull = 100;

// Maps a point of the sprite's frame (unit coordinates, origin lower left) to the sprite's texture.
struct TextureMapping {
    float uLeft = 0, uRight = 1, vBottom = 1, vTop = 0;
    float u(float x) const { return uLeft + (uRight - uLeft) * x; }
    float v(float y) const { return vBottom + (vTop - vBottom) * y; }
};

TextureMapping mappingOf(const Sprite& sprite) {
    TextureMapping m;
    const Texture2D* texture = sprite.getTexture();
    const float scale = Director::shared().getContentScaleFactor();
    const Rect& r = sprite.getTextureRect();
    const float texW = float(texture->pixelsWide()), texH = float(texture->pixelsHigh());
    m.uLeft = r.minX() * scale / texW;
    m.uRight = r.maxX() * scale / texW;
    m.vTop = r.minY() * scale / texH;
    m.vBottom = r.maxY() * scale / texH;
    if (sprite.isFlipX()) std::swap(m.uLeft, m.uRight);
    if (sprite.isFlipY()) std::swap(m.vTop, m.vBottom);
    return m;
}

// Clockwise angle from straight up, 0 to one full turn.
float clockAngle(Point d) {
    float a = std::atan2(d.x, d.y);
    return a < 0 ? a + kFullTurn : a;
}

// Where the ray from `m` at clock angle `angle` leaves the unit square.
Point edgePoint(Point m, float angle) {
    const float dx = std::sin(angle), dy = std::cos(angle);
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (1 - m.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -m.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - m.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -m.y / dy);
    return {m.x + dx * t, m.y + dy * t};
}

// The outline of the swept part, unit coordinates: the midpoint, then the boundary from twelve o'clock on.
std::vector<Point> radialOutline(Point mid, float fraction, bool counterClockwise) {
    const float sweep = fraction * kFullTurn;
    // Measured the other way round for a counter-clockwise sweep.
    auto measured = [&](Point p) {
        const float a = clockAngle(p - mid);
        return counterClockwise ? std::fmod(kFullTurn - a, kFullTurn) : a;
    };
    auto direction = [&](float a) { return counterClockwise ? kFullTurn - a : a; };

    std::vector<std::pair<float, Point>> corners;
    for (Point c : {Point{1, 1}, Point{1, 0}, Point{0, 0}, Point{0, 1}}) {
        const float a = measured(c);
        if (a > 0 && a < sweep) corners.emplace_back(a, c);
    }
    std::sort(corners.begin(), corners.end(), [](const auto& l, const auto& r) { return l.first < r.first; });

    std::vector<Point> outline{mid, edgePoint(mid, 0)};
    for (const auto& corner : corners) outline.push_back(corner.second);
    outline.push_back(edgePoint(mid, direction(sweep)));
    return outline;
}

}  // namespace

RefPtr<ProgressTimer> ProgressTimer::create(Sprite* sprite) {
    if (!sprite) return nullptr;
    return make<ProgressTimer>(sprite);
}

ProgressTimer::ProgressTimer(Sprite* sprite) : m_sprite(sprite) {
    setAnchorPoint({0.5f, 0.5f});
    if (sprite) setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percent) {
    m_percentage = std::clamp(percent, 0.0f, kPercentFull);
}

void ProgressTimer::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    if (m_sprite) m_sprite->setOpacity(opacity);
}

void ProgressTimer::draw() {
    if (!m_sprite || !m_sprite->getTexture() || m_percentage <= 0) return;
    const Size size = m_sprite->getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    const float scale = Director::shared().getContentScaleFactor();
    const TextureMapping map = mappingOf(*m_sprite);
    const Color4B c = render::premultiplied(m_sprite->getColor(), m_sprite->getOpacity());
    const float fraction = m_percentage / kPercentFull;
    auto vertex = [&](Point unit) {
        return render::Vertex{unit.x * size.width * scale,
                              unit.y * size.height * scale,
                              map.u(unit.x),
                              map.v(unit.y),
                              c.r,
                              c.g,
                              c.b,
                              c.a};
    };

    if (m_type == Type::Bar) {
        const Point mid = m_reverse ? Point{1 - m_midpoint.x, 1 - m_midpoint.y} : m_midpoint;
        const Point shown{1 - m_barChangeRate.x + m_barChangeRate.x * fraction,
                          1 - m_barChangeRate.y + m_barChangeRate.y * fraction};
        const Point low{mid.x - mid.x * shown.x, mid.y - mid.y * shown.y};
        const Point high{mid.x + (1 - mid.x) * shown.x, mid.y + (1 - mid.y) * shown.y};
        render::QuadBatcher::shared().add(
            m_sprite->getTexture()->glName(), render::Blend::Premultiplied,
            {vertex(low), vertex({high.x, low.y}), vertex({low.x, high.y}), vertex(high)});
        return;
    }

    // A fan is no quad: what waits goes out first, and the fan is drawn in the node's space at once.
    render::QuadBatcher::shared().flush();
    std::vector<render::Vertex> fan;
    for (Point p : radialOutline(m_midpoint, fraction, m_reverse)) fan.push_back(vertex(p));
    render::bindForDrawing(m_sprite->getTexture()->glName(), render::Blend::Premultiplied);
    constexpr GLsizei kStride = sizeof(render::Vertex);
    glVertexPointer(2, GL_FLOAT, kStride, &fan[0].x);
    glTexCoordPointer(2, GL_FLOAT, kStride, &fan[0].u);
    glColorPointer(4, GL_UNSIGNED_BYTE, kStride, &fan[0].r);
    glDrawArrays(GL_TRIANGLE_FAN, 0, static_cast<GLsizei>(fan.size()));
    render::QuadBatcher::shared().countDrawCall();
}

}  // namespace engine
