// Point lengths and the affine-transform algebra.
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// Computes vector lengths, converts degrees to radians and combines 2D affine maps, in which x' =
// a*x + c*y + tx and y' = b*x + d*y + ty. The translate, rotate and scale steps all go through
// concat, which puts the new step on the right, so it acts on a point before the existing
// transform does. Each method returns a new value and leaves its object as it was.
float Point::length() const {
    return std::hypot(x, y);
}

float degreesToRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

// Rotation or skew can make any corner the extreme one, so all four are mapped and boxed. A 2 by 1
// rectangle at the origin, turned by 90 degrees, gives {-1, 0, 1, 2}.
Rect AffineTransform::apply(const Rect& r) const {
    const Point corners[] = {apply(Point{r.minX(), r.minY()}), apply(Point{r.maxX(), r.minY()}),
                             apply(Point{r.minX(), r.maxY()}), apply(Point{r.maxX(), r.maxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Point& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect{minX, minY, maxX - minX, maxY - minY};
}

// Applies o first, then this: a scale by 2 concatenated with a move by (3, 0) has tx = 2 * 3 = 6.
AffineTransform AffineTransform::concat(const AffineTransform& o) const {
    return AffineTransform{
        .a = a * o.a + c * o.b,
        .b = b * o.a + d * o.b,
        .c = a * o.c + c * o.d,
        .d = b * o.c + d * o.d,
        .tx = a * o.tx + c * o.ty + tx,
        .ty = b * o.tx + d * o.ty + ty,
    };
}

AffineTransform AffineTransform::inverted() const {
    const float determinant = a * d - b * c;
    // A scale of 0 on one axis has no inverse; the transform then comes back unchanged.
    if (determinant == 0) return *this;
    const float k = 1.0f / determinant;
    return AffineTransform{
        .a = k * d,
        .b = -k * b,
        .c = -k * c,
        .d = k * a,
        .tx = k * (c * ty - d * tx),
        .ty = k * (b * tx - a * ty),
    };
}

AffineTransform AffineTransform::translated(float x, float y) const {
    return concat(AffineTransform{.tx = x, .ty = y});
}

AffineTransform AffineTransform::rotated(float radians) const {
    const float s = std::sin(radians), co = std::cos(radians);
    return concat(AffineTransform{.a = co, .b = s, .c = -s, .d = co});
}

AffineTransform AffineTransform::scaled(float sx, float sy) const {
    return concat(AffineTransform{.a = sx, .d = sy});
}

}  // namespace engine
