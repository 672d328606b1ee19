// Direct drawing for nodes that override visit, transform or draw: the current matrix (in pixels), lines and
// rectangles, and a scissor rectangle given in design pixels (960 x 640) at any window size.
#pragma once

#include "engine/Geometry.h"

namespace engine::gl {

void pushMatrix();
void popMatrix();
// Pixels.
void translate(float x, float y, float z = 0);
// Degrees about the z axis, counter-clockwise as in GL.
void rotate(float degrees);
void scale(float x, float y, float z = 1);
void multiply(const AffineTransform& transform);
// Back to the identity with an empty stack (the director does it at the start of each frame).
void loadIdentity();
// The model-view matrix in force, kept on the CPU: 16 floats, column-major, pixels.
const float* currentMatrix();
// Its 2D part.
AffineTransform currentTransform();

void setDrawColor(Color4B color);
void setLineWidth(float pixels);
// Points in the current node's space.
void drawLine(Point from, Point to);
void drawRect(Point origin, Point destination);
void drawSolidRect(Point origin, Point destination, Color4F color);

// Clipping in design pixels (origin lower left of the 960 x 640 design screen).
void enableScissor(Rect designPixels);
void disableScissor();
// True, with its rectangle, while a scissor is in force.
bool scissorInForce(Rect& designPixels);
// Intersects with the scissor in force for the duration of its scope.
class ScissorScope {
public:
    explicit ScissorScope(Rect designPixels);
    ~ScissorScope();
    ScissorScope(const ScissorScope&) = delete;
    ScissorScope& operator=(const ScissorScope&) = delete;

private:
    bool m_hadScissor;
    Rect m_previous;
};

// Quads are batched across nodes. `flush` sends out what waits: call it before reading pixels back or changing
// GL state by hand. `endFrame` flushes and closes the frame's count of draw calls; the end-of-frame pool does it
// after every frame that drew something, so the director need not.
void flush();
void endFrame();
// How many draw calls went out in the last frame (consecutive quads of one texture make one).
unsigned drawCallsLastFrame();
// Draw calls of the frame being drawn, so far.
unsigned drawCallsThisFrame();

}  // namespace engine::gl
