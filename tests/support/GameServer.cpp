#include "support/GameServer.h"

#include "ResourcePaths.h"
#include "server/Database.h"

#include <thread>

namespace journey {

namespace {

constexpr std::chrono::milliseconds kPollInterval{10};

}  // namespace

GameServer::GameServer(GameServerOptions options)
    : m_requestKey(std::move(options.requestKey)),
      m_contentFolder(options.contentFolder.empty() ? std::filesystem::path(GLIMORA_CONTENT_DIR)
                                                    : std::move(options.contentFolder)),
      m_databaseFile(m_folder.path() / "glimora-server.db") {
    m_server = std::make_unique<server::LocalServer>(server::LocalServerOptions{
        .databaseFile = m_databaseFile, .contentFolder = m_contentFolder, .requestKey = m_requestKey});
    m_server->start();
}

GameServer::~GameServer() {
    m_server->stop();
}

server::Database& GameServer::database() {
    return m_server->database();
}
server::RequestRecorder& GameServer::recorder() {
    return m_server->recorder();
}
server::ReplyFaults& GameServer::faults() {
    return m_server->faults();
}
server::ServerClock& GameServer::clock() {
    return m_server->clock();
}

void GameServer::advanceClock(std::int64_t seconds) {
    clock().setTime(clock().now() + seconds);
}

std::vector<Setting> GameServer::settings() const {
    return {
        {"GLIMORA_GAME_URL", m_server->gameBaseUrl()},
        {"GLIMORA_PLATFORM_URL", m_server->platformBaseUrl()},
        {"GLIMORA_CONTENT_URL", m_server->contentBaseUrl()},
        {"GLIMORA_REQUEST_KEY", m_requestKey},
    };
}

std::optional<std::int64_t> GameServer::queryInteger(const std::string& sql) {
    auto transaction = database().begin();
    auto statement = transaction.prepare(sql);
    if (!statement.step()) return std::nullopt;
    return statement.integer(0);
}

std::optional<std::string> GameServer::queryText(const std::string& sql) {
    auto transaction = database().begin();
    auto statement = transaction.prepare(sql);
    if (!statement.step()) return std::nullopt;
    return statement.text(0);
}

std::vector<server::RecordedRequest> GameServer::requestsOf(std::string_view mode) {
    std::vector<server::RecordedRequest> found;
    for (auto& request : recorder().requests(server::Service::Game)) {
        if (request.mode == mode) found.push_back(std::move(request));
    }
    return found;
}

std::optional<server::RecordedRequest> GameServer::waitForRequest(std::string_view mode,
                                                                  std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        auto found = requestsOf(mode);
        if (!found.empty()) return std::move(found.back());
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(kPollInterval);
    }
}

}  // namespace journey
