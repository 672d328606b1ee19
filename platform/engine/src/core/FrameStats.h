// Frame statistics for the benchmark. With the setting GLIMORA_FRAME_STATS naming a file, the engine writes there
// one line per frame (game time, real time, milliseconds of game logic, of scene walking, of GL calls, the draw
// calls, the pixels of the target drawn into: 0 for a frame not drawn, 1 for a thin one), one per handled touch, a heap
// sample with the number of nodes in the scene every game second, and the log lines that contain one of the texts of
// GLIMORA_FRAME_STATS_MARKS ("|"-separated). Without the setting every call here is a test of one flag.
#pragma once

#include <chrono>
#include <cstddef>

namespace engine::stats {

bool enabled();

// Whether the frame at this game time is drawn: GLIMORA_FRAME_STATS_SPARSE lists stretches of game seconds
// ("60:600,660:4300") in which only every 30th frame is, so that a long stretch of play runs at the speed of its
// game logic.
bool drawsFrame(double gameSeconds);

// Whether the draw calls of the frame at this game time are to be drawn again bare, right after the frame, to
// measure what the GL driver alone takes for them: GLIMORA_FRAME_STATS_BARE names a stretch of game seconds
// ("600:660") in which one frame every kBareEverySeconds is.
bool replaysFrame(double gameSeconds);
inline constexpr double kBareEverySeconds = 2;
// How often a recorded frame is drawn again.
inline constexpr int kBareRepeats = 3;
// One bare drawing of a frame's calls: its milliseconds, the draw calls, the quads, and the screens' worth of
// pixels that the quads cover.
void bareFrame(double gameSeconds, double ms, std::size_t calls, std::size_t quads, double screensFilled);

// Milliseconds since the first call, on the steady clock.
double realMs();

// A span of real time, added to a running total when it ends.
class Span {
public:
    explicit Span(double& total) : m_total(total), m_start(std::chrono::steady_clock::now()) {}
    ~Span() {
        m_total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count();
    }
    Span(const Span&) = delete;
    Span& operator=(const Span&) = delete;

private:
    double& m_total;
    std::chrono::steady_clock::time_point m_start;
};

// Time inside GL draw calls during the current frame, in milliseconds.
double& glMsThisFrame();

// One frame: its game logic, walking the scene and building vertices, GL calls, and the whole frame with the
// renderer finished; the pixels of the target it was drawn into.
void frame(double gameSeconds, double logicMs, double sceneMs, double glMs, double wholeMs, unsigned drawCalls,
           double targetPixels);
// A heap sample with the number of nodes in the running scene, at most one every game second; taken once the
// frame's autoreleased objects have gone.
void heapSample(double gameSeconds);
// A touch phase handed to the touch delegates: 'B' began, 'E' ended.
void touch(char phase, double ms);
// A log line; written when it holds one of the mark texts.
void logLine(const char* text);

}  // namespace engine::stats
