// Plays the optimised game against the local servers and prints what a player's phone would feel, one
// "name value unit" a line: frame times, taps, the shop's load and the heap. The largest shop is measured with its
// customers at their peak, after ten game minutes; long stretches of play draw only every 30th frame, so that an
// hour of play takes as long as its game logic.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "FrameStatsFile.h"
#include "support/GameServer.h"
#include "support/Player.h"
#include "support/TempFolder.h"

namespace {

using bench::FrameStats;
using bench::quantile;

constexpr double kPeakFrom = 600, kPeakUntil = 660;   // game seconds: ten minutes in, one minute measured
constexpr double kHeapFrom = 600, kHeapUntil = 4200;  // game minute 10 to game minute 70
constexpr double kHeapWindow = 60;                    // game seconds of heap samples for one reading
constexpr const char* kLoadStart = "----callBackSetUserInfo start";
constexpr const char* kLoadEnd = "hideLoadingUI - end";

struct Run {
    FrameStats stats;
    double loadStartedMs = -1, loadEndedMs = -1;
};

Run play(const char* start, const std::filesystem::path& folder, const std::string& sparse, double untilGameSeconds,
         bool tapTheMap) {
    journey::GameServer server;
    server.setOption("account start", start);
    const auto file = folder / (std::string(start) + ".stats");
    journey::Player player(
        server, {.shop = std::string(start) == "largest" ? journey::Shop::Largest : journey::Shop::Established,
                 .settings = {{"GLIMORA_FRAME_STATS", file.string()},
                              {"GLIMORA_FRAME_STATS_MARKS", std::string(kLoadStart) + "|" + kLoadEnd},
                              {"GLIMORA_FRAME_STATS_SPARSE", sparse}},
                 .commandTimeout = std::chrono::milliseconds(1'800'000)});
    player.expect("btn_menu");
    player.wait(5);
    // The attendance card of the first sign-in holds the shop still.
    player.takeTheGreetings();
    // Wait in steps, so that no single verb runs for long.
    for (;;) {
        const auto stats = FrameStats::read(file);
        const double now = stats.frames.empty() ? 0 : stats.frames.back().gameSeconds;
        if (now >= untilGameSeconds) break;
        player.wait(std::min(120.0, untilGameSeconds - now + 1));
    }
    if (tapTheMap) {
        // Taps on the shop floor, away from the HUD, once the measured stretch of play is over (a tap may open a
        // panel, which holds the shop still).
        for (int i = 0; i < 40; ++i) {
            player.tap(150.0f + float(i % 8) * 25, 110.0f + float(i / 8) * 20);
            player.wait(0.5);
        }
    }
    player.finish();

    Run run{FrameStats::read(file)};
    for (const auto& mark : run.stats.marks) {
        if (mark.text == kLoadStart && run.loadStartedMs < 0) run.loadStartedMs = mark.realMs;
        if (mark.text == kLoadEnd && run.loadStartedMs >= 0 && run.loadEndedMs < 0) run.loadEndedMs = mark.realMs;
    }
    return run;
}

std::vector<double> inWindow(const FrameStats& stats, double from, double until, double bench::FrameRow::*field,
                             bool drawnOnly) {
    std::vector<double> values;
    for (const auto& frame : stats.frames)
        if (frame.gameSeconds >= from && frame.gameSeconds < until && (!drawnOnly || frame.drawn()))
            values.push_back(frame.*field);
    return values;
}

double nodesAt(const FrameStats& stats, double from, double until) {
    std::vector<double> counts;
    for (const auto& sample : stats.heap)
        if (sample.gameSeconds >= from && sample.gameSeconds < until) counts.push_back(double(sample.nodes));
    return quantile(counts, 0.5);
}

// The heap at a game time: the median of the game minute before it. The heap goes up and down by megabytes as
// customers come and go, so a single sample says more about who is in the shop than about growth.
double heapAt(const FrameStats& stats, double gameSeconds) {
    std::vector<double> bytes;
    for (const auto& sample : stats.heap)
        if (sample.gameSeconds > gameSeconds - kHeapWindow && sample.gameSeconds <= gameSeconds)
            bytes.push_back(double(sample.bytes));
    return quantile(bytes, 0.5);
}

void print(const char* name, double value, const char* unit) {
    std::printf("%s %.3f %s\n", name, value, unit);
    std::fflush(stdout);
}

}  // namespace

int main() {
    if (!journey::playProgram()) {
        std::fprintf(stderr, "this build has no game program\n");
        return 1;
    }
    testsupport::TempFolder folder("glimora-bench");
    const std::string sparse = "60:" + std::to_string(int(kPeakFrom)) + "," + std::to_string(int(kPeakUntil)) + ":" +
                               std::to_string(int(kHeapUntil));

    const Run largest = play("largest", folder.path(), sparse, kHeapUntil, true);
    const auto& stats = largest.stats;
    const auto steps = inWindow(stats, kPeakFrom, kPeakUntil, &bench::FrameRow::logicMs, false);
    print("step_median", quantile(steps, 0.5), "ms");
    print("step_p99", quantile(steps, 0.99), "ms");
    print("scene_median", quantile(inWindow(stats, kPeakFrom, kPeakUntil, &bench::FrameRow::sceneMs, true), 0.5), "ms");
    print("frame_median", quantile(inWindow(stats, kPeakFrom, kPeakUntil, &bench::FrameRow::wholeMs, true), 0.5), "ms");
    std::vector<double> draws;
    for (const auto& frame : stats.frames)
        if (frame.gameSeconds >= kPeakFrom && frame.gameSeconds < kPeakUntil) draws.push_back(frame.drawCalls);
    print("draw_calls", quantile(draws, 0.5), "calls");

    const Run established =
        play("established", folder.path(), "60:" + std::to_string(int(kPeakFrom)), kPeakUntil, false);
    const double largestPerNode = quantile(steps, 0.5) / std::max(1.0, nodesAt(stats, kPeakFrom, kPeakUntil));
    const double establishedPerNode =
        quantile(inWindow(established.stats, kPeakFrom, kPeakUntil, &bench::FrameRow::logicMs, false), 0.5) /
        std::max(1.0, nodesAt(established.stats, kPeakFrom, kPeakUntil));
    print("step_scaling", establishedPerNode > 0 ? largestPerNode / establishedPerNode : 0, "ratio");

    // A tap: the touch's beginning and its end, each handed to the delegates.
    std::vector<double> taps;
    for (std::size_t i = 0; i + 1 < stats.touches.size(); ++i)
        if (stats.touches[i].phase == 'B' && stats.touches[i + 1].phase == 'E')
            taps.push_back(stats.touches[i].ms + stats.touches[i + 1].ms);
    print("tap_p99", quantile(taps, 0.99), "ms");
    print("shop_load", largest.loadEndedMs >= 0 ? largest.loadEndedMs - largest.loadStartedMs : -1, "ms");

    long long peak = 0;
    for (const auto& sample : stats.heap) peak = std::max(peak, sample.bytes);
    print("heap_peak", double(peak) / (1024 * 1024), "MB");
    print("heap_growth", (heapAt(stats, kHeapUntil) - heapAt(stats, kHeapFrom)) / (1024 * 1024), "MB");
    return 0;
}
