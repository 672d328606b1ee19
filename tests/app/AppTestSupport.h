// Shared set-up of the frame tests: a fresh player state, an empty director and a simulated clock at a known
// wall time, and private data and resource folders.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/PivGameData.h"
#include "app/WZUserData.h"
#include "engine/Engine.h"
#include "support/TempFolder.h"

namespace apptest {

using testsupport::TempFolder;
using testsupport::writeFile;

// 1 March 2026, 12:00:00 UTC, in epoch seconds.
inline constexpr double kWallStart = 1'772'366'400;

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useSimulatedClock(kWallStart);
        engine::Director::shared().reset();
        auto& files = engine::FileUtils::shared();
        files.setWritablePath(m_folder / "files");
        files.setResourceRoot(m_folder / "files/data/");
        files.setCachePath(m_folder / "cache/");
        engine::UserDefault::shared().reload();
        PivGameData::removesharedData();
        WZUserData::sharedWZUserData()->setServerLevel(1);
    }
    void TearDown() override {
        PivGameData::removesharedData();
        engine::Director::shared().reset();
        engine::Clock::useRealClock();
    }

    static PivGameData& state() { return *PivGameData::sharedData(); }
    static std::int64_t now() { return std::int64_t(engine::Clock::get().wallTime()); }
    static void advance(double seconds) { engine::advanceSimulatedTime(seconds); }
    std::string resourceRoot() const { return m_folder / "files/data/"; }

    TempFolder m_folder;
};

}  // namespace apptest
