/*
 * Turns a line-based text log into typed rows and picks quantiles out of lists of samples. The
 * first word of a line selects the row type, its other fields are read by position, and a line of
 * another kind is passed over. A file that cannot be opened gives empty lists.
 */
#include "FrameStatsFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace bench {

FrameStats FrameStats::read(const std::filesystem::path& file) {
    FrameStats stats;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "frame") {
            FrameRow row;
            fields >> row.gameSeconds >> row.realMs >> row.logicMs >> row.sceneMs >> row.glMs >> row.wholeMs >>
                row.drawCalls >> row.targetPixels;
            // A missing or malformed field leaves the stream failed, so a half-filled row is
            // dropped.
            if (fields) stats.frames.push_back(row);
        } else if (kind == "heap") {
            HeapRow row;
            fields >> row.gameSeconds >> row.bytes >> row.nodes;
            if (fields) stats.heap.push_back(row);
        } else if (kind == "touch") {
            TouchRow row;
            fields >> row.phase >> row.realMs >> row.ms;
            if (fields) stats.touches.push_back(row);
        } else if (kind == "bare") {
            BareRow row;
            fields >> row.gameSeconds >> row.ms >> row.calls >> row.quads >> row.screensFilled;
            if (fields) stats.bare.push_back(row);
        } else if (kind == "mark") {
            MarkRow row;
            fields >> row.realMs;
            std::getline(fields >> std::ws, row.text);
            stats.marks.push_back(row);
        }
    }
    return stats;
}

double quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // For 10 values, q 0.5 gives rank 5, which is index 4; q 0 gives rank 0, which the clamp
    // raises to 1, the smallest value.
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

}  // namespace bench
