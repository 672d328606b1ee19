// The local stand-in for the three servers the game talks to: the game server, the platform sign-in server and
// the content server, each on its own free loopback port. It keeps its state in one SQLite file, reads the
// request cipher's key from its options, and offers tests a clock to drive, a recorder of every request and a
// way to break any reply.
#pragma once

#include "server/Database.h"
#include "server/ProcedureTable.h"
#include "server/RequestCipher.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace server {

class ReplyFaults;
class RequestRecorder;
class ServerClock;

// The client asks for every content file below this path of the content server's address.
inline constexpr std::string_view kContentPath = "/ZQ_IN_REAL/ANDROID_CDN";

struct LocalServerOptions {
    std::filesystem::path databaseFile;   // created when missing; its folder must exist
    std::filesystem::path contentFolder;  // served as it is; it may be filled while the server runs
    std::string requestKey = defaultRequestKey();
    // How the shop of an account that has none starts: "new" (the player makes a character first),
    // "established" or "largest". Accounts that have a shop keep it.
    std::string accountStart = "new";
    // Told, on a serving thread, of each request that failed because the database file could not be written
    // (its disk full or read-only); the request is answered as a server error and nothing of it is kept.
    std::function<void(StoreFault)> onStoreFault{};
    // 0: a free port, the usual choice; tests always take one.
    int gamePort = 0;
    int platformPort = 0;
    int contentPort = 0;
};

class LocalServer {
public:
    // Reads the game tables the procedures answer from and opens the database; nothing listens until start().
    // Throws when a table is missing or malformed (server::TableError), the database cannot be opened or the key
    // is no request key.
    explicit LocalServer(LocalServerOptions options);
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;
    ~LocalServer();

    // Binds 127.0.0.1 only. Throws std::runtime_error when a port cannot be bound. Started again after a stop, the
    // services listen on the ports they had.
    void start();
    // Stops the services and waits for the requests in hand; replies held back by a delay go out at once.
    void stop();

    // Base addresses as the client's settings take them: the client adds "/qx_call.php" (and the other game
    // pages), "/pvlive.php", or kContentPath and a file.
    std::string gameBaseUrl() const;
    std::string platformBaseUrl() const;
    std::string contentBaseUrl() const;

    ServerClock& clock();
    RequestRecorder& recorder();
    ReplyFaults& faults();
    Database& database();

    // This server's procedures, copied from the registered ones. Change them before start() only.
    GameProcedureTable& gameProcedures();
    PlatformProcedureTable& platformProcedures();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

}  // namespace server
