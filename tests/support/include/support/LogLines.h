// Every line the engine's log takes while one lives, kept instead of printed, for the lines a path leaves behind.
// Lines may come from any thread.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace testsupport {

class LogLines {
public:
    LogLines() {
        engine::setLogToConsole(false);
        engine::setLogSink([this](const char*, const char* text) {
            std::lock_guard lock(m_mutex);
            m_lines.emplace_back(text);
        });
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    ~LogLines() {
        engine::setLogSink(nullptr);
        engine::setLogToConsole(true);
    }

    bool contains(const std::string& part) const {
        std::lock_guard lock(m_mutex);
        for (const auto& line : m_lines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> lines() const {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

}  // namespace testsupport
