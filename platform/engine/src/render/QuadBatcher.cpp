/*
 * Gathers quads, already transformed to window pixels, into a run that goes to GL in one draw
 * call. A run shares one texture, blend mode and scissor; add flushes it when one of these changes
 * or the run is full, so drawing order is kept. Code that draws with GL directly must flush first,
 * or its output lands beneath quads added earlier. The first quad of a frame also arranges for the
 * frame to be closed. Flushed runs can be recorded, then replayed for timing or measured for the
 * area they fill.
 */
#include "QuadBatcher.h"

#include "../core/FrameStats.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/Draw.h"
#include "engine/Object.h"

namespace engine::render {
namespace {

// Indices are 16 bits wide: a run holds at most this many quads before it goes out.
constexpr std::size_t kMaxQuadsPerCall = 65536 / 4;

// Put in the end-of-frame pool by the first quad of a frame. The pool drains right after the scene is drawn, so
// its destruction sends out the frame's last quads and closes the frame's count of draw calls.
class FrameEnd : public Object {
public:
    explicit FrameEnd(unsigned frame) : m_frame(frame) {}
    ~FrameEnd() override { QuadBatcher::shared().endFrame(m_frame); }

private:
    // The frame this entry was made for, compared on destruction with the batcher's current one.
    unsigned m_frame;
};

// Divides by 255 with rounding to nearest: 200 at alpha 128 gives 25727 / 255 = 100. Alpha 255
// leaves a channel unchanged and alpha 0 clears it.
std::uint8_t scaleChannel(std::uint8_t channel, std::uint8_t alpha) {
    return static_cast<std::uint8_t>((unsigned(channel) * alpha + 127) / 255);
}

}  // namespace

Color4B premultiplied(Color3B color, std::uint8_t opacity) {
    return {scaleChannel(color.r, opacity), scaleChannel(color.g, opacity), scaleChannel(color.b, opacity), opacity};
}

Color4B premultiplied(Color4B color) {
    return premultiplied(Color3B{color.r, color.g, color.b}, color.a);
}

QuadBatcher& QuadBatcher::shared() {
    // Never destroyed: the end-of-frame pool may still reach it while the program exits.
    static auto* batcher = new QuadBatcher;
    return *batcher;
}

QuadBatcher::ScissorState QuadBatcher::currentScissor() {
    ScissorState state;
    state.enabled = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    // The box is read only while the test is on; otherwise it keeps its initial value, not GL's
    // rectangle.
    if (state.enabled) glGetIntegerv(GL_SCISSOR_BOX, state.box.data());
    return state;
}

void QuadBatcher::applyScissor(const ScissorState& state) {
    if (state.enabled) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(state.box[0], state.box[1], state.box[2], state.box[3]);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

// Puts at most one entry in the pool per frame, and none while an OutOfFrame scope is open, since
// that drawing must not close the frame.
void QuadBatcher::armFrameEnd() {
    if (m_frameEndArmed || m_outOfFrame > 0) return;
    m_frameEndArmed = true;
    (new FrameEnd(m_frame))->autorelease();
}

void QuadBatcher::add(GLuint texture, Blend blend, const Quad& quad) {
    armFrameEnd();
    const ScissorState scissor = currentScissor();
    if (!m_vertices.empty()) {
        if (scissor != m_scissor || texture != m_texture || blend != m_blend ||
            m_vertices.size() / 4 >= kMaxQuadsPerCall) {
            flush();
        }
    }
    // Set only after the flush above, which still needs the old run's texture, blend and scissor.
    m_texture = texture;
    m_blend = blend;
    m_scissor = scissor;

    // Applying the node's matrix here, on the processor, is what lets quads from different nodes
    // share one draw call.
    const float* m = gl::currentMatrix();  // column-major, pixels
    // Fits 16 bits: a run accepts a quad only while it holds fewer than 16384, so base is at most
    // 65532 and the last index 65535.
    const auto base = static_cast<GLushort>(m_vertices.size());
    for (Vertex v : quad) {
        const float x = v.x, y = v.y;
        v.x = m[0] * x + m[4] * y + m[12];
        v.y = m[1] * x + m[5] * y + m[13];
        m_vertices.push_back(v);
    }
    // Two triangles share the edge between corners 1 and 2. The second quad of a run gets 4, 5, 6,
    // 6, 5, 7.
    for (GLushort i : {0, 1, 2, 2, 1, 3}) m_indices.push_back(static_cast<GLushort>(base + i));
}

void bindForDrawing(GLuint texture, Blend blend) {
    glEnable(GL_BLEND);
    // The source factor is one because colours arrive already multiplied by alpha; multiplying
    // again would darken translucent edges.
    glBlendFunc(GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    if (texture) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    } else {
        glDisable(GL_TEXTURE_2D);
        // The coordinate array must be off for plain quads, which set no texture pointer; GL would
        // otherwise read through one left by an earlier draw.
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
}

void QuadBatcher::flush() {
    if (m_vertices.empty()) return;
    // The scissor may have moved since these quads were drawn: they go out under the one they were drawn with.
    stats::Span inGl(stats::glMsThisFrame());
    const ScissorState scissor = currentScissor();
    if (scissor != m_scissor) applyScissor(m_scissor);
    bindForDrawing(m_texture, m_blend);
    constexpr GLsizei kStride = sizeof(Vertex);
    glVertexPointer(2, GL_FLOAT, kStride, &m_vertices[0].x);
    glColorPointer(4, GL_UNSIGNED_BYTE, kStride, &m_vertices[0].r);
    if (m_texture) glTexCoordPointer(2, GL_FLOAT, kStride, &m_vertices[0].u);

    // The vertices are in window pixels already. The matrix is put back from the engine's own copy rather than
    // GL's stack, which may be nearly full in a deep tree.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_indices.size()), GL_UNSIGNED_SHORT, m_indices.data());
    glLoadMatrixf(gl::currentMatrix());
    ++m_callsThisFrame;
    // Callers get back the scissor they had set, whatever the run needed.
    if (scissor != m_scissor) applyScissor(scissor);

    // Copied before the vectors are cleared. Empty runs return early, so each recorded call has at
    // least one quad, which replay relies on when it takes element 0.
    if (m_recording) m_recorded.push_back(Call{m_texture, m_blend, m_scissor, m_vertices, m_indices});
    m_vertices.clear();
    m_indices.clear();
}

void QuadBatcher::endFrame() {
    // Flushed first, so that the last run counts towards the frame being closed.
    flush();
    m_callsLastFrame = m_callsThisFrame;
    m_callsThisFrame = 0;
    m_frameEndArmed = false;
    // Moving to the next number makes a pool entry still waiting for the old frame harmless.
    ++m_frame;
}

std::vector<QuadBatcher::Call> QuadBatcher::takeRecording() {
    // Recording is still on here, so the waiting run is included.
    flush();
    m_recording = false;
    return std::exchange(m_recorded, {});
}

// Draws recorded runs straight to GL and returns the milliseconds taken, including the clear. It
// adds nothing to the call count or the recording.
double QuadBatcher::replay(const std::vector<Call>& calls) {
    const ScissorState before = currentScissor();
    const auto start = std::chrono::steady_clock::now();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    ScissorState scissor = before;
    for (const Call& call : calls) {
        if (call.scissor != scissor) applyScissor(call.scissor);
        scissor = call.scissor;
        bindForDrawing(call.texture, call.blend);
        constexpr GLsizei kStride = sizeof(Vertex);
        glVertexPointer(2, GL_FLOAT, kStride, &call.vertices[0].x);
        glColorPointer(4, GL_UNSIGNED_BYTE, kStride, &call.vertices[0].r);
        if (call.texture) glTexCoordPointer(2, GL_FLOAT, kStride, &call.vertices[0].u);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indices.size()), GL_UNSIGNED_SHORT, call.indices.data());
    }
    // Waits until GL has finished; without it the clock would cover little more than handing over
    // the commands.
    glFinish();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    glLoadMatrixf(gl::currentMatrix());
    if (scissor != before) applyScissor(before);
    return ms;
}

// Sums the area of each quad's bounding box, clipped to the window and its scissor. Overlaps count
// each time, and a rotated quad counts its whole box. A 100 by 50 quad hanging half off the left
// edge adds 50 * 50 = 2500.
double QuadBatcher::filledPixels(const std::vector<Call>& calls, float width, float height) {
    double pixels = 0;
    for (const Call& call : calls) {
        float left = 0, bottom = 0, right = width, top = height;
        if (call.scissor.enabled) {
            left = std::max(left, float(call.scissor.box[0]));
            bottom = std::max(bottom, float(call.scissor.box[1]));
            right = std::min(right, float(call.scissor.box[0] + call.scissor.box[2]));
            top = std::min(top, float(call.scissor.box[1] + call.scissor.box[3]));
        }
        for (std::size_t i = 0; i + 4 <= call.vertices.size(); i += 4) {
            // Starting from the opposite limits leaves a quad wholly outside with no positive
            // width or height, so it adds nothing.
            float x0 = right, y0 = top, x1 = left, y1 = bottom;
            for (std::size_t k = i; k < i + 4; ++k) {
                x0 = std::min(x0, call.vertices[k].x), x1 = std::max(x1, call.vertices[k].x);
                y0 = std::min(y0, call.vertices[k].y), y1 = std::max(y1, call.vertices[k].y);
            }
            x0 = std::max(x0, left), y0 = std::max(y0, bottom), x1 = std::min(x1, right), y1 = std::min(y1, top);
            if (x1 > x0 && y1 > y0) pixels += double(x1 - x0) * double(y1 - y0);
        }
    }
    return pixels;
}

// Quads already waiting belong to the frame, so they are sent and counted before the count is
// saved.
QuadBatcher::OutOfFrame::OutOfFrame() {
    QuadBatcher& batcher = shared();
    batcher.flush();
    m_callsBefore = batcher.m_callsThisFrame;
    ++batcher.m_outOfFrame;
}

// The scope's own quads go out before the count is put back, which leaves them out of the frame's
// total. The depth is a counter, so scopes can nest.
QuadBatcher::OutOfFrame::~OutOfFrame() {
    QuadBatcher& batcher = shared();
    batcher.flush();
    batcher.m_callsThisFrame = m_callsBefore;
    --batcher.m_outOfFrame;
}

// If frame 7 was ended by hand, m_frame is already 8 when the entry for 7 is destroyed, and frame
// 8 stays open.
void QuadBatcher::endFrame(unsigned frame) {
    // A frame already ended by hand leaves its pool entry with nothing to do.
    if (frame == m_frame) endFrame();
}

}  // namespace engine::render

namespace engine::gl {

void flush() {
    render::QuadBatcher::shared().flush();
}

void endFrame() {
    render::QuadBatcher::shared().endFrame();
}

unsigned drawCallsLastFrame() {
    return render::QuadBatcher::shared().drawCallsLastFrame();
}

unsigned drawCallsThisFrame() {
    return render::QuadBatcher::shared().drawCallsThisFrame();
}

}  // namespace engine::gl
