// Lines and rectangles for nodes that draw by hand. Points are in the current node's space; the modelview matrix
// works in pixels, so every coordinate is scaled by the content-scale factor first.
#include <GLES/gl.h>

#include <algorithm>

#include "QuadBatcher.h"
#include "engine/Director.h"
#include "engine/Draw.h"

namespace engine::gl {
namespace {

struct LineState {
    Color4B color{255, 255, 255, 255};
    float widthPixels = 1;
};

LineState& lineState() {
    static LineState state;
    return state;
}

float pointsToPixels() {
    return Director::shared().getContentScaleFactor();
}

// Draws a strip of points (node space) with the current line colour, straight away.
void drawLines(GLenum mode, const Point* points, int count) {
    render::QuadBatcher::shared().flush();
    const float s = pointsToPixels();
    GLfloat xy[8];
    for (int i = 0; i < count; ++i) {
        xy[2 * i] = points[i].x * s;
        xy[2 * i + 1] = points[i].y * s;
    }
    const Color4B c = render::premultiplied(lineState().color);
    render::bindForDrawing(0, render::Blend::Premultiplied);
    glDisableClientState(GL_COLOR_ARRAY);
    glColor4ub(c.r, c.g, c.b, c.a);
    glLineWidth(lineState().widthPixels);
    glVertexPointer(2, GL_FLOAT, 0, xy);
    glDrawArrays(mode, 0, count);
    glColor4ub(255, 255, 255, 255);
    render::QuadBatcher::shared().countDrawCall();
}

}  // namespace

void setDrawColor(Color4B color) {
    lineState().color = color;
}

void setLineWidth(float pixels) {
    lineState().widthPixels = pixels;
}

void drawLine(Point from, Point to) {
    const Point points[] = {from, to};
    drawLines(GL_LINES, points, 2);
}

void drawRect(Point origin, Point destination) {
    const Point points[] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    drawLines(GL_LINE_LOOP, points, 4);
}

void drawSolidRect(Point origin, Point destination, Color4F color) {
    const auto channel = [](float f) { return static_cast<std::uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255 + 0.5f); };
    const Color4B c =
        render::premultiplied(Color4B{channel(color.r), channel(color.g), channel(color.b), channel(color.a)});
    const float s = pointsToPixels();
    const float x0 = origin.x * s, y0 = origin.y * s, x1 = destination.x * s, y1 = destination.y * s;
    render::Quad quad{{{x0, y0, 0, 0, c.r, c.g, c.b, c.a},
                       {x1, y0, 0, 0, c.r, c.g, c.b, c.a},
                       {x0, y1, 0, 0, c.r, c.g, c.b, c.a},
                       {x1, y1, 0, 0, c.r, c.g, c.b, c.a}}};
    render::QuadBatcher::shared().add(0, render::Blend::Premultiplied, quad);
}

}  // namespace engine::gl
