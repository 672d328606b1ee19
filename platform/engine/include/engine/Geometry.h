// Points, sizes, rectangles, affine transforms and colours. Engine coordinates are points with the origin at
// the lower left; one point is `Director::contentScaleFactor()` pixels.
#pragma once

#include <cstdint>

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    constexpr Point operator*(float f) const { return {x * f, y * f}; }
    constexpr Point operator-() const { return {-x, -y}; }
    // Compares the floats exactly, with no tolerance, so points reached by different arithmetic
    // can differ in the last bit and count as unequal.
    constexpr bool operator==(const Point&) const = default;
    float length() const;
    float distance(Point o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size operator*(float f) const { return {width * f, height * f}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Point origin;
    Size size;

    // Must be asked for, since the constructors below suppress the implicit one; it gives an empty
    // rectangle at (0, 0).
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin{x, y}, size{w, h} {}
    constexpr Rect(Point o, Size s) : origin(o), size(s) {}

    constexpr float minX() const { return origin.x; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    // Edges included.
    constexpr bool contains(Point p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    // Touching edges count as an overlap, in line with `contains`: spans 0 to 10 and 10 to 15
    // meet, because 10 < 10 is false. The tests assume widths and heights that are not negative.
    constexpr bool intersects(const Rect& o) const {
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    constexpr bool operator==(const Rect&) const = default;
};

// The 2D affine transform  [a c tx; b d ty; 0 0 1]  applied to column vectors.
struct AffineTransform {
    // The defaults form the identity, which is why `identity()` can return an empty initialiser.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // A size is a direction, not a place, so tx and ty are left out. The result may be negative: a
    // quarter turn (a 0, b 1, c -1, d 0) takes 10 x 20 to -20 x 10.
    Size apply(Size s) const { return {a * s.width + c * s.height, b * s.width + d * s.height}; }
    // The bounding box of the transformed rectangle.
    Rect apply(const Rect& r) const;
    // this after other: first `other`, then this.
    AffineTransform concat(const AffineTransform& other) const;
    // An inverse exists only while a * d - b * c is not zero; a scale of 0 on either axis makes it
    // zero.
    AffineTransform inverted() const;
    AffineTransform translated(float x, float y) const;
    // Takes radians, unlike `gl::rotate` and `Node::setRotation`, which take degrees; convert with
    // `degreesToRadians` first.
    AffineTransform rotated(float radians) const;
    AffineTransform scaled(float sx, float sy) const;
};

struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};

// Channels run from 0 to 1 here, against 0 to 255 in `Color4B`; both default to opaque white.
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
};

namespace colors {
inline constexpr Color3B kWhite{255, 255, 255};
inline constexpr Color3B kBlack{0, 0, 0};
inline constexpr Color3B kRed{255, 0, 0};
inline constexpr Color3B kGreen{0, 255, 0};
inline constexpr Color3B kBlue{0, 0, 255};
inline constexpr Color3B kYellow{255, 255, 0};
inline constexpr Color3B kGray{166, 166, 166};
}  // namespace colors

float degreesToRadians(float degrees);

}  // namespace engine
