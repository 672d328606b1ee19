// The game server: the pages qx_call, platform, platformh and enctest. Each request is decoded, looked up in the
// procedure table by its mode and answered in one transaction; a repeat gets its stored answer. The answer is a
// MessagePack map with "mode" first, then the procedure's members ("return", "data", ...).
#pragma once

#include "HttpService.h"
#include "server/ProcedureTable.h"
#include "server/RequestDecoder.h"

#include <string>
#include <string_view>

namespace server {

class Database;
class ReplyFaults;
class RequestRecorder;
class ServerClock;

class GameService {
public:
    // Error words of the frame, in "return".
    static constexpr const char* kBadRequest = "BAD_REQUEST";
    static constexpr const char* kUnknownMode = "UNKNOWN_MODE";
    static constexpr const char* kServerError = "SERVER_ERROR";

    struct Parts {
        const RequestDecoder& decoder;
        Database& database;
        const ServerClock& clock;
        const GameProcedureTable& procedures;
        RequestRecorder& recorder;
        ReplyFaults& faults;
    };

    explicit GameService(Parts parts) : m_parts(parts) {}

    HttpReply serve(const GamePage& page, std::string_view body);

    // Routes the game pages, "/<page>.php", to this service.
    void mount(HttpService& http, const StopSignal& stop);

private:
    std::string answer(const GameRequest& request, struct RecordedRequest& record);

    Parts m_parts;
};

}  // namespace server
