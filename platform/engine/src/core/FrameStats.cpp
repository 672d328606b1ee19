/*
 * Writes the benchmark's measurements as lines of text to one file, through a single recorder made
 * on first use from environment settings. Without a file the recorder is null, and the calls
 * return at once with neutral answers. The director's loop asks whether to draw and replay a
 * frame, zeroes the GL time before drawing, and hands over the totals once the frame is finished.
 * Touches and marked log lines are stamped with real time, heap samples and bare replays with game
 * time.
 */
#include "FrameStats.h"

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine::stats {

namespace {

// The mutex covers writes to the file. The frame counter, the replay schedule and the GL time are
// changed without it, so they belong to the thread that runs the frame loop.
struct Recorder {
    std::FILE* file = nullptr;
    std::vector<std::string> marks;
    std::mutex mutex;  // log lines come from workers too
    double lastHeapSample = -1;
    std::vector<std::pair<double, double>> sparse;  // [from, until) in game seconds
    unsigned long long frames = 0;
    double bareFrom = -1, bareUntil = -1;  // game seconds
    double nextBare = -1;
    double glMs = 0;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

Recorder* open() {
    const char* path = std::getenv("GLIMORA_FRAME_STATS");
    if (!path || !*path) return nullptr;
    auto* recorder = new Recorder();  // never destroyed: it is flushed and closed at exit
    recorder->file = std::fopen(path, "w");
    if (!recorder->file) {
        delete recorder;
        return nullptr;
    }
    if (const char* sparse = std::getenv("GLIMORA_FRAME_STATS_SPARSE")) {
        double from = 0, until = 0;
        int used = 0;
        // %n tells how far the scan got and isn't counted in the result. In "60:600,660:4300" the
        // first pass uses 6 characters and stops at the comma, and the next starts at 660. A
        // malformed range ends the list but keeps those before it.
        for (const char* at = sparse; std::sscanf(at, "%lf:%lf%n", &from, &until, &used) == 2;) {
            recorder->sparse.emplace_back(from, until);
            at += used;
            if (*at != ',') break;
            ++at;
        }
    }
    if (const char* bare = std::getenv("GLIMORA_FRAME_STATS_BARE")) {
        // A half-read setting such as "600" would leave bareFrom set, so both ends go back to -1,
        // which turns replays off.
        if (std::sscanf(bare, "%lf:%lf", &recorder->bareFrom, &recorder->bareUntil) != 2)
            recorder->bareFrom = recorder->bareUntil = -1;
        recorder->nextBare = recorder->bareFrom;
    }
    if (const char* marks = std::getenv("GLIMORA_FRAME_STATS_MARKS")) {
        std::string all = marks;
        for (std::size_t from = 0; from <= all.size();) {
            // Without a further bar, the end of the text closes the last mark. Empty marks are
            // dropped, since they would match every log line: "a||b" gives "a" and "b".
            const std::size_t bar = std::min(all.find('|', from), all.size());
            if (bar > from) recorder->marks.push_back(all.substr(from, bar - from));
            from = bar + 1;
        }
    }
    return recorder;
}

Recorder* recorder() {
    // Opened once, even when several threads call first. A failed open is remembered too, so
    // statistics then stay off for the whole run.
    static Recorder* r = open();
    return r;
}

// The heap in use by the game itself: what the allocator holds minus the pixels of the live textures. The driver
// holds a copy of every texture; a texture made from memory also keeps its image, to be rebuilt after a context
// loss, while one from a file reads its file again.
long long ownHeapBytes() {
    const struct mallinfo2 info = mallinfo2();
    long long pixels = 0;
    // Counts 4 bytes a pixel: a 256 by 256 texture takes off 262144 bytes, or twice that when it
    // keeps its image.
    for (const Texture2D* texture : Texture2D::liveTextures())
        pixels += static_cast<long long>(texture->pixelsWide()) * texture->pixelsHigh() * 4 *
                  (texture->keepsPixels() ? 2 : 1);
    return static_cast<long long>(info.uordblks) + static_cast<long long>(info.hblkhd) - pixels;
}

// Includes the node itself, so a scene with two childless children counts 3.
std::size_t nodesBelow(const Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.getChildren()) count += nodesBelow(*child);
    return count;
}

}  // namespace

bool enabled() {
    return recorder() != nullptr;
}

bool drawsFrame(double gameSeconds) {
    constexpr unsigned kSparseStride = 30;
    Recorder* r = recorder();
    if (!r) return true;
    // Counts frames outside the sparse stretches too, so the first frame drawn in a stretch can
    // come up to 29 frames after its start.
    ++r->frames;
    for (const auto& [from, until] : r->sparse)
        if (gameSeconds >= from && gameSeconds < until) return r->frames % kSparseStride == 0;
    return true;
}

// A true answer also moves the schedule on, so ask once per frame. With "600:660", a frame at
// 607.5 that finds 602 due sets the next to 608: missed replays are not made up.
bool replaysFrame(double gameSeconds) {
    Recorder* r = recorder();
    if (!r || r->bareFrom < 0 || gameSeconds < r->nextBare || gameSeconds >= r->bareUntil) return false;
    while (r->nextBare <= gameSeconds) r->nextBare += kBareEverySeconds;
    return true;
}

void bareFrame(double gameSeconds, double ms, std::size_t calls, std::size_t quads, double screensFilled) {
    Recorder* r = recorder();
    if (!r) return;
    std::lock_guard lock(r->mutex);
    std::fprintf(r->file, "bare %.3f %.4f %zu %zu %.3f\n", gameSeconds, ms, calls, quads, screensFilled);
    std::fflush(r->file);
}

double realMs() {
    Recorder* r = recorder();
    if (!r) return 0;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - r->start).count();
}

double& glMsThisFrame() {
    // Gives callers something to write to when there is no recorder.
    static double unused = 0;
    Recorder* r = recorder();
    return r ? r->glMs : unused;
}

void frame(double gameSeconds, double logicMs, double sceneMs, double glMs, double wholeMs, unsigned drawCalls,
           double targetPixels) {
    Recorder* r = recorder();
    if (!r) return;
    std::lock_guard lock(r->mutex);
    std::fprintf(r->file, "frame %.3f %.3f %.4f %.4f %.4f %.4f %u %.0f\n", gameSeconds, realMs(), logicMs, sceneMs,
                 glMs, wholeMs, drawCalls, targetPixels);
    std::fflush(r->file);
}

void heapSample(double gameSeconds) {
    Recorder* r = recorder();
    if (!r) return;
    // The negative start value lets the first sample through at once.
    if (r->lastHeapSample >= 0 && gameSeconds - r->lastHeapSample < 1.0) return;
    r->lastHeapSample = gameSeconds;
    const Scene* scene = Director::shared().getRunningScene();
    const long long bytes = ownHeapBytes();
    std::lock_guard lock(r->mutex);
    std::fprintf(r->file, "heap %.3f %lld %zu\n", gameSeconds, bytes, scene ? nodesBelow(*scene) : 0);
    std::fflush(r->file);
}

void touch(char phase, double ms) {
    Recorder* r = recorder();
    if (!r) return;
    std::lock_guard lock(r->mutex);
    std::fprintf(r->file, "touch %c %.3f %.4f\n", phase, realMs(), ms);
}

void logLine(const char* text) {
    Recorder* r = recorder();
    // The marks don't change once the recorder is open, so worker threads can read them without
    // the lock.
    if (!r || r->marks.empty()) return;
    const std::string line = text;
    for (const std::string& mark : r->marks) {
        if (line.find(mark) == std::string::npos) continue;
        std::lock_guard lock(r->mutex);
        // Writes the mark rather than the log line, and stops at the first match in the setting's
        // order.
        std::fprintf(r->file, "mark %.3f %s\n", realMs(), mark.c_str());
        return;
    }
}

}  // namespace engine::stats
