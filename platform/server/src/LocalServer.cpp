#include "server/LocalServer.h"

#include "ContentService.h"
#include "GameService.h"
#include "HttpService.h"
#include "PlatformService.h"
#include "server/Database.h"
#include "server/GameTables.h"
#include "server/ReplyFaults.h"
#include "server/RequestDecoder.h"
#include "server/RequestRecorder.h"
#include "server/ServerClock.h"

namespace server {
namespace {

// The client's HTTP worker sends one request at a time; the rest are for tests and a second client.
constexpr std::size_t kGameWorkers = 8;
constexpr std::size_t kPlatformWorkers = 4;
// The client downloads up to 30 files at once, each on a connection of its own.
constexpr std::size_t kContentWorkers = 40;

}  // namespace

struct LocalServer::Parts {
    explicit Parts(LocalServerOptions options)
        : options(std::move(options)),
          database(this->options.databaseFile),
          decoder(RequestCipher(this->options.requestKey)),
          gameProcedures(registeredGameProcedures()),
          platformProcedures(registeredPlatformProcedures()),
          game({decoder, database, clock, gameProcedures, recorder, faults}),
          platform({decoder, database, clock, platformProcedures, recorder, faults}),
          content(this->options.contentFolder, database, recorder, faults) {}

    LocalServerOptions options;
    ServerClock clock;
    RequestRecorder recorder;
    ReplyFaults faults;
    Database database;
    RequestDecoder decoder;
    GameProcedureTable gameProcedures;
    PlatformProcedureTable platformProcedures;
    StopSignal stop;

    GameService game;
    PlatformService platform;
    ContentService content;

    // Declared last: they stop, and no longer call the services, before anything above goes.
    HttpService gameHttp{"game", kGameWorkers};
    HttpService platformHttp{"platform", kPlatformWorkers};
    HttpService contentHttp{"content", kContentWorkers};
    bool mounted = false;
};

LocalServer::LocalServer(LocalServerOptions options) {
    readRegisteredTables();
    m_parts = std::make_unique<Parts>(std::move(options));
    m_parts->database.setFaultListener(m_parts->options.onStoreFault);
    m_parts->database.setOption("account start", m_parts->options.accountStart);
}

LocalServer::~LocalServer() {
    stop();
}

void LocalServer::start() {
    auto& parts = *m_parts;
    if (!parts.mounted) {
        parts.game.mount(parts.gameHttp, parts.stop);
        parts.platform.mount(parts.platformHttp, parts.stop);
        parts.content.mount(parts.contentHttp, parts.stop);
        parts.mounted = true;
    }
    parts.stop.reset();
    try {
        // Started again after a stop, each service takes the port it had, so that its clients find it there.
        auto portOf = [](int asked, const HttpService& service) { return asked != 0 ? asked : service.port(); };
        parts.gameHttp.start(portOf(parts.options.gamePort, parts.gameHttp));
        parts.platformHttp.start(portOf(parts.options.platformPort, parts.platformHttp));
        parts.contentHttp.start(portOf(parts.options.contentPort, parts.contentHttp));
    } catch (...) {
        stop();
        throw;
    }
    // Procedures that hand out addresses of served files (players' pictures) read the content address here.
    parts.database.setOption("content url", contentBaseUrl() + std::string(kContentPath));
}

void LocalServer::stop() {
    auto& parts = *m_parts;
    parts.stop.raise();
    parts.gameHttp.stop();
    parts.platformHttp.stop();
    parts.contentHttp.stop();
}

std::string LocalServer::gameBaseUrl() const {
    return m_parts->gameHttp.baseUrl();
}
std::string LocalServer::platformBaseUrl() const {
    return m_parts->platformHttp.baseUrl();
}
std::string LocalServer::contentBaseUrl() const {
    return m_parts->contentHttp.baseUrl();
}

ServerClock& LocalServer::clock() {
    return m_parts->clock;
}
RequestRecorder& LocalServer::recorder() {
    return m_parts->recorder;
}
ReplyFaults& LocalServer::faults() {
    return m_parts->faults;
}
Database& LocalServer::database() {
    return m_parts->database;
}
GameProcedureTable& LocalServer::gameProcedures() {
    return m_parts->gameProcedures;
}
PlatformProcedureTable& LocalServer::platformProcedures() {
    return m_parts->platformProcedures;
}

}  // namespace server
