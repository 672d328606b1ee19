// Shared set-up of the transport tests: a local server on free loopback ports with its own folder, the client's
// settings pointed at it, a fresh player state, and the log lines of the test.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/PivGameData.h"
#include "engine/Engine.h"
#include "net/PVSsl.h"
#include "net/ServerSettings.h"
#include "server/LocalServer.h"
#include "server/RequestRecorder.h"
#include "support/LogLines.h"
#include "support/TempFolder.h"

namespace nettest {

inline constexpr const char* kTestKey = "UnitTestKey0015";

// Whether the server read the request and its procedure answered: the answer itself depends on the account (a
// sender without one is told so), the words of a body it could not read or a mode it does not know do not.
inline bool readByTheServer(const std::string& outcome) {
    return !outcome.empty() && outcome != "BAD_REQUEST" && outcome != "UNKNOWN_MODE" && outcome != "SERVER_ERROR";
}

using testsupport::TempFolder;

using testsupport::LogLines;

// Waits (real time) until the condition holds; false after the limit.
template <class Condition>
bool eventually(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class ServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        PivGameData::removesharedData();
        engine::FileUtils::shared().setWritablePath(m_folder.dir());
        server::LocalServerOptions options;
        options.databaseFile = m_folder.dir() + "server.db";
        options.contentFolder = m_folder.dir() + "content";
        std::filesystem::create_directories(options.contentFolder);
        options.requestKey = kTestKey;
        m_server = std::make_unique<server::LocalServer>(options);
        m_server->start();
        ServerSettings::setGameBaseUrl(m_server->gameBaseUrl());
        ServerSettings::setPlatformBaseUrl(m_server->platformBaseUrl());
        ServerSettings::setContentBaseUrl(m_server->contentBaseUrl());
        ServerSettings::setRequestKey(kTestKey);
    }
    // Replies that a test left behind are handled here, and so are the requests that their handlers send, so
    // that the next test starts on an empty queue, an idle worker and a drained frame pool.
    void TearDown() override {
        constexpr int kRounds = 5;  // a follow-up's reply may send one more request, never a chain this long
        for (int round = 0; round < kRounds; ++round) {
            // A worker waiting for room in a full reply queue is never idle: the queue is emptied meanwhile.
            eventually([] {
                while (PVSsl::sharedPVSsl()->pending() > 0) PVSsl::sharedPVSsl()->pooling();
                return engine::WorkTracker::shared().pendingJobs() == 0;
            });
            engine::WorkTracker::shared().waitUntilIdle(20);
            if (PVSsl::sharedPVSsl()->pending() == 0) break;
            while (PVSsl::sharedPVSsl()->pending() > 0) PVSsl::sharedPVSsl()->pooling();
        }
        engine::AutoreleasePool::shared().drain();
        m_server->stop();
    }

    server::LocalServer& server() { return *m_server; }
    std::vector<server::RecordedRequest> requests() { return m_server->recorder().requests(server::Service::Game); }
    bool waitForRequests(std::size_t count) {
        return m_server->recorder().waitForCount(count, std::chrono::seconds(20));
    }

    TempFolder m_folder;
    LogLines m_log;
    std::unique_ptr<server::LocalServer> m_server;
};

}  // namespace nettest
