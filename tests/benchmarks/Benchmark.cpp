// Plays the optimised game against the local servers and prints what a player's phone would feel, one
// "name value unit" a line: frame times, taps, the shop's load and the heap, each against its goal, with the
// machine's load beside them. The largest shop is measured with its customers at their peak, after ten game
// minutes; long stretches of play draw only every 30th frame, so that an hour of play takes as long as its game
// logic. The measured minute and the taps draw every frame in full. The benchmark fails (exit code 1, a line
// saying why) when they did not, and when a figure is over its goal; it is never part of ./check, whose result
// must not hang on the machine's speed.
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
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
constexpr int kTaps = 200;
constexpr const char* kLoadStart = "----callBackSetUserInfo start";
constexpr const char* kLoadEnd = "hideLoadingUI - end";

struct Run {
    FrameStats stats;
    double loadStartedMs = -1, loadEndedMs = -1;
};

// A figure that would measure something else than drawn frames ends the benchmark.
struct NotMeasured : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Every frame of [from, until) in game seconds must have been drawn into the whole screen.
void requireDrawnInFull(const FrameStats& stats, double from, double until, const std::string& what) {
    std::size_t frames = 0, full = 0;
    for (const auto& frame : stats.frames) {
        if (frame.gameSeconds < from || frame.gameSeconds >= until) continue;
        ++frames;
        if (frame.drawnInFull()) ++full;
    }
    if (frames == 0 || full < frames)
        throw NotMeasured(what + " drew " + std::to_string(full) + " of its " + std::to_string(frames) +
                          " frames in full: its figures would not measure drawing");
}

Run play(const char* start, const std::filesystem::path& folder, const std::string& sparse, double untilGameSeconds,
         bool tapTheMap, const std::string& bare = "") {
    // Every frame is drawn in full, unless the frame statistics' sparse stretches leave it out.
    journey::GameServer server;
    server.setOption("account start", start);
    const auto file = folder / (std::string(start) + ".stats");
    journey::Player player(
        server, {.shop = std::string(start) == "largest" ? journey::Shop::Largest : journey::Shop::Established,
                 .drawEvery = journey::kEveryFrame,
                 .settings = {{"GLIMORA_FRAME_STATS", file.string()},
                              {"GLIMORA_FRAME_STATS_MARKS", std::string(kLoadStart) + "|" + kLoadEnd},
                              {"GLIMORA_FRAME_STATS_SPARSE", sparse},
                              {"GLIMORA_FRAME_STATS_BARE", bare}},
                 .commandTimeout = std::chrono::milliseconds(1'800'000)});
    player.expect("btn_menu");
    player.wait(5);
    // The attendance card of the first sign-in holds the shop still.
    player.takeTheGreetings();
    // Wait in steps, so that no single verb runs for long. The measured minute is checked as soon as it is over.
    bool peakChecked = false;
    for (;;) {
        const auto stats = FrameStats::read(file);
        const double now = stats.frames.empty() ? 0 : stats.frames.back().gameSeconds;
        if (!peakChecked && now >= kPeakUntil) {
            requireDrawnInFull(stats, kPeakFrom, kPeakUntil,
                               std::string("the measured minute of the ") + start + " shop");
            peakChecked = true;
        }
        if (now >= untilGameSeconds) break;
        player.wait(std::min(120.0, untilGameSeconds - now + 1));
    }
    const double tapsFrom = FrameStats::read(file).frames.back().gameSeconds;
    if (tapTheMap) {
        // Taps on the shop floor, away from the HUD, once the measured stretch of play is over (a tap may open a
        // panel, which holds the shop still): a grid of 40 points, five times over, so that the 99th percentile is
        // not the single slowest tap, which on a shared machine is whichever the scheduler interrupted.
        for (int i = 0; i < kTaps; ++i) {
            const int point = i % 40;
            player.tap(150.0f + float(point % 8) * 25, 110.0f + float(point / 8) * 20);
            player.wait(0.5);
        }
    }
    player.finish();

    Run run{FrameStats::read(file)};
    if (tapTheMap) requireDrawnInFull(run.stats, tapsFrom, 1e9, "the stretch of the taps");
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

// The figures over their goals, named at the end.
std::vector<std::string> missed;

// A figure, with the value it must stay under when it has a goal.
void print(const char* name, double value, const char* unit, double goal = 0) {
    if (goal > 0) {
        std::printf("%s %.3f %s (goal: under %g)\n", name, value, unit, goal);
        if (!(value < goal)) missed.push_back(std::string(name) + " " + std::to_string(value) + " " + unit);
    } else {
        std::printf("%s %.3f %s\n", name, value, unit);
    }
    std::fflush(stdout);
}

// The machine's load average over the last minute: the timed figures depend on it.
void printLoad(const char* when) {
    double load = -1;
    if (std::FILE* file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%lf", &load) != 1) load = -1;
        std::fclose(file);
    }
    std::printf("load_average_%s %.2f (%u cores)\n", when, load, std::thread::hardware_concurrency());
    std::fflush(stdout);
}

int measure() {
    if (!journey::playProgram()) {
        std::fprintf(stderr, "this build has no game program\n");
        return 1;
    }
    printLoad("at_start");
    testsupport::TempFolder folder("glimora-bench");
    const std::string sparse = "60:" + std::to_string(int(kPeakFrom)) + "," + std::to_string(int(kPeakUntil)) + ":" +
                               std::to_string(int(kHeapUntil));

    // Now and then in the measured minute, a frame's draw calls are drawn again bare.
    const Run largest = play("largest", folder.path(), sparse, kHeapUntil, true,
                             std::to_string(int(kPeakFrom)) + ":" + std::to_string(int(kPeakUntil)));
    const auto& stats = largest.stats;
    const auto steps = inWindow(stats, kPeakFrom, kPeakUntil, &bench::FrameRow::logicMs, false);
    print("step_median", quantile(steps, 0.5), "ms", 0.3);
    print("step_p99", quantile(steps, 0.99), "ms", 3);
    print("scene_median", quantile(inWindow(stats, kPeakFrom, kPeakUntil, &bench::FrameRow::sceneMs, true), 0.5), "ms",
          1);
    const double frameMedian = quantile(inWindow(stats, kPeakFrom, kPeakUntil, &bench::FrameRow::wholeMs, true), 0.5);
    print("frame_median", frameMedian, "ms", 33);
    // The same quads with nothing around them, drawn right after frames of the measured minute: the frame's time
    // against this says how close it is to what the renderer itself needs.
    if (stats.bare.empty()) throw NotMeasured("no frame of the measured minute was drawn again bare");
    std::vector<double> bare, filled;
    for (const auto& row : stats.bare) {
        bare.push_back(row.ms);
        filled.push_back(row.screensFilled);
    }
    print("fill_median", quantile(filled, 0.5), "screens");
    const double bareMedian = quantile(bare, 0.5);
    print("bare_gl_median", bareMedian, "ms");
    print("frame_to_bare_gl", bareMedian > 0 ? frameMedian / bareMedian : 0, "ratio");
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
    print("step_scaling", establishedPerNode > 0 ? largestPerNode / establishedPerNode : 0, "ratio", 1.5);

    // A tap: the touch's beginning and its end, each handed to the delegates.
    std::vector<double> taps;
    for (std::size_t i = 0; i + 1 < stats.touches.size(); ++i)
        if (stats.touches[i].phase == 'B' && stats.touches[i + 1].phase == 'E')
            taps.push_back(stats.touches[i].ms + stats.touches[i + 1].ms);
    print("tap_p99", quantile(taps, 0.99), "ms", 2);
    print("shop_load", largest.loadEndedMs >= 0 ? largest.loadEndedMs - largest.loadStartedMs : -1, "ms", 500);

    long long peak = 0;
    for (const auto& sample : stats.heap) peak = std::max(peak, sample.bytes);
    print("heap_peak", double(peak) / (1024 * 1024), "MB", 100);
    print("heap_growth", (heapAt(stats, kHeapUntil) - heapAt(stats, kHeapFrom)) / (1024 * 1024), "MB", 1);
    printLoad("at_end");
    for (const auto& figure : missed) std::printf("benchmark failed: %s is over its goal\n", figure.c_str());
    return missed.empty() ? 0 : 1;
}

}  // namespace

int main() {
    try {
        return measure();
    } catch (const NotMeasured& failure) {
        std::printf("benchmark failed: %s\n", failure.what());
        return 1;
    }
}
