// Replies made the way the server packs them, and the log lines a test leaves behind.
#pragma once

#include <gtest/gtest.h>
#include <msgpack.hpp>

#include <mutex>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "replies/ReplyValues.h"

namespace replytest {

// A packed reply and what was read from it; the map points into the handle, which lives as long as the reply.
struct Reply {
    msgpack::object_handle handle;
    ReplyMap map;
};

// Packs `write(packer)` (which must pack one map) and reads it back as the transport does.
template <class Write>
Reply reply(Write write) {
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    write(packer);
    Reply result;
    result.handle = msgpack::unpack(buffer.data(), buffer.size());
    result.map = ReplyMap(result.handle.get());
    return result;
}

class LogLines {
public:
    LogLines() {
        engine::setLogToConsole(false);
        engine::setLogSink([this](const char*, const char* text) {
            std::lock_guard lock(m_mutex);
            m_lines.emplace_back(text);
        });
    }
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

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

// Gives back what the getters autoreleased, as the end of a frame does.
class ReplyTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::shared().drain(); }
    LogLines m_log;
};

}  // namespace replytest
