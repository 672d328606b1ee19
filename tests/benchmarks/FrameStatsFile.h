// The frame statistics that the engine writes when GLIMORA_FRAME_STATS names a file, read back.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

struct FrameRow {
    double gameSeconds = 0, realMs = 0;
    double logicMs = 0, sceneMs = 0, glMs = 0, wholeMs = 0;
    unsigned drawCalls = 0;
    double targetPixels = 0;  // of what the frame was drawn into: 0 not drawn, 1 a thin frame
    // Whether the scene was drawn in this frame (a sparse stretch draws only some).
    bool drawn() const { return drawCalls > 0 || sceneMs > 0; }
    // Whether it was drawn into the whole screen, with draw calls.
    bool drawnInFull() const { return drawCalls > 0 && targetPixels > 1; }
};

struct HeapRow {
    double gameSeconds = 0;
    long long bytes = 0;
    std::size_t nodes = 0;  // in the running scene
};

struct TouchRow {
    char phase = 0;  // 'B' began, 'E' ended
    double realMs = 0, ms = 0;
};

// A frame's draw calls drawn again with nothing around them.
struct BareRow {
    double gameSeconds = 0, ms = 0;
    std::size_t calls = 0, quads = 0;
    double screensFilled = 0;  // the pixels the quads cover, in screens
};

struct MarkRow {
    double realMs = 0;
    std::string text;
};

struct FrameStats {
    std::vector<FrameRow> frames;
    std::vector<HeapRow> heap;
    std::vector<TouchRow> touches;
    std::vector<MarkRow> marks;
    std::vector<BareRow> bare;

    static FrameStats read(const std::filesystem::path& file);
};

// The q-quantile (0..1) of the values, by the nearest rank; 0 for none.
double quantile(std::vector<double> values, double q);

}  // namespace bench
