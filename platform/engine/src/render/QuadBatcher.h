// Collects textured and coloured quads and sends runs of them out as one draw call. Quads are taken in the
// current node's pixel space and turned into window pixels at once with the current modelview matrix, so that
// sprites of different nodes that share a texture, a blend mode and a scissor go out together. Whatever changes
// GL state outside the batcher must flush it first (`gl::flush`); a scissor changed behind its back is noticed
// and the waiting quads still go out under the scissor they were drawn with.
#pragma once

#include <GLES/gl.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Geometry.h"

namespace engine::render {

enum class Blend : std::uint8_t {
    Premultiplied,  // ONE, ONE_MINUS_SRC_ALPHA: every texture and colour here carries premultiplied alpha
    Additive,       // ONE, ONE
};

struct Vertex {
    float x, y;  // window pixels once queued
    float u, v;
    std::uint8_t r, g, b, a;  // premultiplied
};

// One corner each: lower left, lower right, upper left, upper right.
using Quad = std::array<Vertex, 4>;

// The colour of a vertex: a node colour with an opacity, premultiplied.
Color4B premultiplied(Color3B color, std::uint8_t opacity);
Color4B premultiplied(Color4B color);

class QuadBatcher {
    struct ScissorState {
        bool enabled = false;
        std::array<GLint, 4> box{};
        bool operator==(const ScissorState&) const = default;
    };

public:
    // One draw call as it went out, kept for the benchmark's bare replay.
    struct Call {
        GLuint texture = 0;
        Blend blend = Blend::Premultiplied;
        ScissorState scissor;
        std::vector<Vertex> vertices;
        std::vector<GLushort> indices;
    };

    static QuadBatcher& shared();

    // `quad` in the current node's pixel space; texture 0 draws plain colour.
    void add(GLuint texture, Blend blend, const Quad& quad);
    // Sends out whatever waits.
    void flush();
    // Counts a draw call made outside the batcher (lines, fans).
    void countDrawCall() { ++m_callsThisFrame; }
    // Flushes and closes the frame's count of draw calls.
    void endFrame();
    // The same, for the frame numbered `frame` only (the pool's reminder of a frame that may have ended already).
    void endFrame(unsigned frame);
    unsigned drawCallsLastFrame() const { return m_callsLastFrame; }
    unsigned drawCallsThisFrame() const { return m_callsThisFrame; }

    // Keeps a copy of every draw call from now until takeRecording(), which hands them over.
    void startRecording() { m_recording = true; }
    std::vector<Call> takeRecording();
    // Draws the calls again with nothing around them: a clear, then each call's state and its one draw, finished.
    // The milliseconds it took: the GL driver's own cost of the quads. Leaves the matrix and scissor as they were.
    static double replay(const std::vector<Call>& calls);
    // The pixels that the calls' quads cover on a screen of that size, each clipped to the screen and its scissor
    // (by its bounding box): what the renderer fills.
    static double filledPixels(const std::vector<Call>& calls, float width, float height);

    // A drawing between frames (a screenshot, a screen listing): it leaves nothing in the end-of-frame pool, and
    // its draw calls count for no frame.
    class OutOfFrame {
    public:
        OutOfFrame();
        ~OutOfFrame();
        OutOfFrame(const OutOfFrame&) = delete;
        OutOfFrame& operator=(const OutOfFrame&) = delete;

    private:
        unsigned m_callsBefore;
    };

private:
    static ScissorState currentScissor();
    static void applyScissor(const ScissorState& state);
    void armFrameEnd();

    std::vector<Vertex> m_vertices;
    std::vector<GLushort> m_indices;
    GLuint m_texture = 0;
    Blend m_blend = Blend::Premultiplied;
    ScissorState m_scissor;
    unsigned m_callsThisFrame = 0;
    unsigned m_callsLastFrame = 0;
    unsigned m_frame = 0;  // counts ended frames
    bool m_frameEndArmed = false;
    int m_outOfFrame = 0;  // open OutOfFrame scopes
    bool m_recording = false;
    std::vector<Call> m_recorded;
};

// Sets the fixed-function state for drawing premultiplied quads with `blend`, texture 0 meaning none.
void bindForDrawing(GLuint texture, Blend blend);

}  // namespace engine::render
