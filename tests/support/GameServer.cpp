/*
 * Runs a local server for a test and gives access to its database, recorder, faults and clock.
 * Construction starts the services with a database file inside the object's own folder. Stopping
 * and starting again work as a pair: bound sockets take the place of the services' ports, and are
 * closed only once the services are back. Tests steer the server by writing options, replacing a
 * procedure or moving the clock, and observe it through queries and recorded requests.
 */
#include "support/GameServer.h"

#include "ResourcePaths.h"
#include "server/Database.h"
#include "server/ProcedureTable.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace journey {

namespace {

constexpr std::chrono::milliseconds kPollInterval{10};

// Reads the digits after the last colon, so a base URL ending in ":8080" gives 8080. The URL must
// name its port, or stoi throws.
int portOf(const std::string& baseUrl) {
    return std::stoi(baseUrl.substr(baseUrl.rfind(':') + 1));
}

// A socket bound to the loopback port and never listening: a connection to the port is refused, and a server that
// starts with a free port is given another. Both this and the services allow the address to be reused, so the
// services can bind the port again while it is held.
int holdPort(int port) {
    const int held = ::socket(AF_INET, SOCK_STREAM, 0);
    if (held < 0) throw std::runtime_error("cannot make a socket to hold port " + std::to_string(port));
    const int reuse = 1;
    ::setsockopt(held, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::bind(held, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(held);
        throw std::runtime_error("another server took the stopped port " + std::to_string(port));
    }
    // The caller owns the descriptor; closing it gives the port up.
    return held;
}

}  // namespace

// m_databaseFile is built from m_folder, so m_folder has to be declared before it. The key is kept
// in a member because settings() hands the same one to the game.
GameServer::GameServer(GameServerOptions options)
    : m_requestKey(std::move(options.requestKey)),
      m_contentFolder(options.contentFolder.empty() ? std::filesystem::path(resource_paths::kContentFolder)
                                                    : std::move(options.contentFolder)),
      m_databaseFile(m_folder.path() / "glimora-server.db") {
    m_server = std::make_unique<server::LocalServer>(server::LocalServerOptions{
        .databaseFile = m_databaseFile, .contentFolder = m_contentFolder, .requestKey = m_requestKey});
    m_server->start();
}

GameServer::~GameServer() {
    m_server->stop();
    // Sockets are left here only when the object goes while its services are stopped.
    for (const int held : m_heldPorts) ::close(held);
}

void GameServer::stop() {
    // On Linux a listening socket blocks a second bind even with address reuse, so the services
    // have to stop before their ports can be held. The base URLs must still name the old ports
    // afterwards.
    m_server->stop();
    for (const auto& url : {m_server->gameBaseUrl(), m_server->platformBaseUrl(), m_server->contentBaseUrl()})
        m_heldPorts.push_back(holdPort(portOf(url)));
}

// The services bind their ports while they are still held, so that no other server finds them free in between.
void GameServer::start() {
    m_server->start();
    for (const int held : m_heldPorts) ::close(held);
    m_heldPorts.clear();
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

// Setting a name twice leaves one row with the later value. The conflict clause needs a unique
// constraint on the name column.
void GameServer::setOption(std::string_view name, std::string_view value) {
    auto transaction = database().begin();
    transaction.execute(
        "INSERT INTO server_options (name, value) VALUES (?1, ?2) "
        "ON CONFLICT (name) DO UPDATE SET value = excluded.value",
        std::string(name), std::string(value));
    transaction.commit();
}

void GameServer::takeTodaysAttendance() {
    // The replacement answers with the list 1, 1 whatever the request or the database holds.
    local().gameProcedures().replace("dailycnt", {.handler = [](const server::GameRequest&, server::ProcedureContext&) {
                                         return server::GameReply::ok(server::ValueList{1, 1});
                                     }});
}

void GameServer::advanceClock(std::int64_t seconds) {
    // Relative to the server's clock, not the machine's, so calls add up.
    clock().setTime(clock().now() + seconds);
}

// Player drops inherited variables that start with GLIMORA_ and then adds these. The URLs are read
// at each call, so a relaunched game gets the current ones.
std::vector<Setting> GameServer::settings() const {
    return {
        {"GLIMORA_GAME_URL", m_server->gameBaseUrl()},
        {"GLIMORA_PLATFORM_URL", m_server->platformBaseUrl()},
        {"GLIMORA_CONTENT_URL", m_server->contentBaseUrl()},
        {"GLIMORA_REQUEST_KEY", m_requestKey},
    };
}

// Gives the first column of the first row, or nothing when the query finds no row. No commit
// follows, so this is for reading.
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

// A request recorded before the call also counts and ends the wait at once; of several, the last
// one listed is returned.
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
