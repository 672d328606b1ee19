// Replies made the way the server packs them, and the log lines a test leaves behind.
#pragma once

#include <gtest/gtest.h>
#include <msgpack.hpp>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "replies/ReplyValues.h"
#include "support/LogLines.h"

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

using testsupport::LogLines;

// Gives back what the getters autoreleased, as the end of a frame does.
class ReplyTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::shared().drain(); }
    LogLines m_log;
};

}  // namespace replytest
