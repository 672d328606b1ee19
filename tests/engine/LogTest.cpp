// The log: lines through the platform log call under the game's tag, to standard error and the sink.
#include <android/log.h>
#include <gtest/gtest.h>

#include "engine/HostInterface.h"
#include "engine/Log.h"

namespace {

struct Line {
    std::string tag, text;
};

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures the fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        engine::setLogSink([this](const char* tag, const char* text) { lines.push_back({tag, text}); });
    }
    void TearDown() override {
        engine::setLogSink(nullptr);
        // The console switch is engine state that outlives the fixture, and some tests turn it
        // off.
        engine::setLogToConsole(true);
    }
    std::vector<Line> lines;
};

TEST_F(LogTest, EngineLinesGoToStandardErrorAndTheSinkUnderTheGameTag) {
    testing::internal::CaptureStderr();
    engine::log(">> MapDataLoad(%d) start", 3);
    const std::string console = testing::internal::GetCapturedStderr();
    // The console line carries the tag and a line break; the sink gets tag and text apart, without
    // the break.
    EXPECT_EQ(console, "GlimoraX: >> MapDataLoad(3) start\n");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].tag, "GlimoraX");
    EXPECT_EQ(lines[0].text, ">> MapDataLoad(3) start");
}

TEST_F(LogTest, WithoutConsoleOutputLinesOnlyReachTheSink) {
    engine::setLogToConsole(false);
    testing::internal::CaptureStderr();
    // A direct call to the platform log reaches the same sink and keeps its own tag.
    __android_log_print(ANDROID_LOG_ERROR, "Other", "%s=%d", "x", 5);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].tag, "Other");
    EXPECT_EQ(lines[0].text, "x=5");
}

TEST_F(LogTest, LongLinesAreCutToTheBuffer) {
    engine::setLogToConsole(false);
    const std::string longText(20'000, 'z');
    engine::log("%s", longText.c_str());
    ASSERT_EQ(lines.size(), 1u);
    // The buffer has 16 * 1024 = 16384 bytes and the last holds the terminating zero, so 16383 of
    // the 20,000 characters remain.
    EXPECT_EQ(lines[0].text.size(), 16 * 1024 - 1u);
    // Text is written as text, not read as a second format.
    __android_log_write(ANDROID_LOG_INFO, "T", "100%s");
    EXPECT_EQ(lines.back().text, "100%s");
}

// A plain function pointer cannot capture the fixture, so the lines are gathered in a global.
std::vector<std::string> g_exported;

TEST_F(LogTest, TheHostCanTakeLinesThroughAPlainFunction) {
    engine::setLogToConsole(false);
    glimoraEngineSetLogSink(
        [](const char* tag, const char* text) { g_exported.push_back(std::string(tag) + "|" + text); });
    engine::log("hello");
    // Null removes the host's sink, so the next line must not be added.
    glimoraEngineSetLogSink(nullptr);
    engine::log("unseen");
    EXPECT_EQ(g_exported, (std::vector<std::string>{"GlimoraX|hello"}));
}

}  // namespace
