// The fixture of the server tests: a local server on free loopback ports with its database and content folder
// in a fresh temporary folder, and the client's ways of talking to it.
#pragma once

#include "ClientEncoder.h"
#include "HttpClient.h"
#include "ReplyReader.h"
#include "server/LocalServer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

using testsupport::TempFolder;

// Not the build's default key, so that a test never passes by accident of the environment.
inline constexpr std::string_view kTestKey = "UnitTestKey0015";
inline constexpr std::string_view kSocialNo = "7001";
// The server's clock in seconds: a day, and noon of some day, so that an hour either way stays on the same day.
inline constexpr std::int64_t kDay = 24 * 3600;
inline constexpr std::int64_t kNoon = 20'000 * kDay + 12 * 3600;

class ServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        createServer();
        start();
    }

    void createServer();
    // How the server starts the shop of an account that has none; set before createServer.
    std::string m_accountStart = "new";
    void start() { m_server->start(); }
    // The server, started with that account start, with the test's account holding its login key.
    void startWith(std::string_view accountStart);
    // The same for the established shop.
    void startEstablished() { startWith("established"); }
    // A key/value request with the next "seq", read as the client reads it.
    GameReplyReader call(std::string_view mode, const server::Pairs& pairs = {}) {
        return GameReplyReader(postGame(mode, pairs, ++m_seq).body);
    }
    int m_seq = 0;

    server::LocalServer& server() { return *m_server; }
    const std::filesystem::path& contentFolder() const { return m_content; }
    const std::filesystem::path& databaseFile() const { return m_database; }

    // A key/value request as the client sends it, with the fixed pairs after the procedure's own.
    http::Result postGame(std::string_view mode, const server::Pairs& own, int seq,
                          std::string_view socialNo = kSocialNo);
    http::Result postGameBody(std::string_view body, std::string_view page = "qx_call");
    // A JSON request to "platform" (encrypted) or "platformh" (plain).
    http::Result postJson(std::string_view page, std::string_view json, bool encrypted);
    http::Result postPlatform(std::string_view json, std::string_view page = "pvlive");
    http::Result getContent(std::string_view path, bool pathAsIs = false);

    void writeContent(const std::filesystem::path& relative, std::string_view bytes);

    // The single integer an SQL query answers.
    std::int64_t queryInteger(const std::string& sql);
    std::string queryText(const std::string& sql);

private:
    TempFolder m_folder;
    std::filesystem::path m_content;
    std::filesystem::path m_database;
    std::unique_ptr<server::LocalServer> m_server;
};
