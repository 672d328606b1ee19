// The game, platform and content servers of a journey, started in the test process on free loopback ports with a
// database of their own. A test reads and changes the servers' state here while the game plays against them: the
// database, the recorded requests, the replies it breaks and the servers' clock.
#pragma once

#include "server/LocalServer.h"
#include "server/ReplyFaults.h"
#include "server/RequestRecorder.h"
#include "server/ServerClock.h"
#include "support/TempFolder.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {
class Database;
}

namespace journey {

// Not the build's default key, so that a journey shows that the game really takes its key from the settings.
inline constexpr std::string_view kJourneyRequestKey = "JourneyKey00015";
// The player's own shop in the server's tables, as an SQL condition: the player's account is the server's first,
// the friends' shops come after it.
inline constexpr const char* kPlayersShop = "user_id = (SELECT min(user_id) FROM accounts)";

struct GameServerOptions {
    // Empty: the content folder the build made. A test that changes content files gives a copy of its own.
    std::filesystem::path contentFolder{};
    std::string requestKey = std::string(kJourneyRequestKey);
};

// One environment setting of the game program.
using Setting = std::pair<std::string, std::string>;

class GameServer {
public:
    // Starts the three services at once. Throws when the database cannot be made or a port cannot be bound.
    explicit GameServer(GameServerOptions options = {});
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;
    ~GameServer();

    server::LocalServer& local() { return *m_server; }

    // The servers go away in the middle of play: the three services stop, and their ports stay taken (bound, not
    // listening), so that the game's connections are refused and no server of a test running beside this one can
    // start on a freed port and answer in their place. start() brings them back on the same ports. A test stops
    // and starts its servers only through these. Throws when a port cannot be held.
    void stop();
    void start();
    server::Database& database();
    server::RequestRecorder& recorder();
    server::ReplyFaults& faults();
    server::ServerClock& clock();

    // Sets one of the servers' options ("account start", "account level", ...), which shape the shop a new account
    // starts with and what the servers do besides.
    void setOption(std::string_view name, std::string_view value);
    // Today's attendance counts as taken: the day's count answers that its card was seen, so that no attendance
    // card stands over the shop.
    void takeTodaysAttendance();

    // Stands the servers' clock still at its present second moved on by `seconds`: a day passes for the server in a
    // moment. The game keeps a clock of its own.
    void advanceClock(std::int64_t seconds);

    const std::string& requestKey() const { return m_requestKey; }
    const std::filesystem::path& contentFolder() const { return m_contentFolder; }
    const std::filesystem::path& databaseFile() const { return m_databaseFile; }

    // The settings that point the game program at these servers: the three addresses and the request key.
    std::vector<Setting> settings() const;

    // The first column of the first row a query answers, or nothing when it answers no row. Throws
    // server::DatabaseError on a bad query. The query runs in a transaction of its own that is never committed.
    std::optional<std::int64_t> queryInteger(const std::string& sql);
    std::optional<std::string> queryText(const std::string& sql);

    // Waits until a game request of this mode has been recorded (at most the timeout) and returns the latest one.
    std::optional<server::RecordedRequest> waitForRequest(std::string_view mode,
                                                          std::chrono::milliseconds timeout = kRequestWait);
    // The recorded game requests of this mode, oldest first.
    std::vector<server::RecordedRequest> requestsOf(std::string_view mode);

    static constexpr std::chrono::milliseconds kRequestWait{60'000};

private:
    testsupport::TempFolder m_folder{"glimora-server"};
    std::string m_requestKey;
    std::filesystem::path m_contentFolder;
    std::filesystem::path m_databaseFile;
    std::unique_ptr<server::LocalServer> m_server;
    std::vector<int> m_heldPorts;  // sockets that keep the stopped services' ports taken
};

}  // namespace journey
