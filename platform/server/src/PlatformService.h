// The platform sign-in server: the pages pvlive, clerk and phpTest2. A request is "req=" and a percent-escaped
// JSON object with "mode" and "data"; the answer is the text {"code":C,"mode":"M","data":D}, which the client
// splits at its colons and commas rather than parsing it as JSON.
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

// The reply text of a sign-in request.
std::string formatPlatformReply(std::string_view mode, const PlatformReply& reply);

class PlatformService {
public:
    struct Parts {
        const RequestDecoder& decoder;
        Database& database;
        const ServerClock& clock;
        const PlatformProcedureTable& procedures;
        RequestRecorder& recorder;
        ReplyFaults& faults;
    };

    explicit PlatformService(Parts parts) : m_parts(parts) {}

    HttpReply serve(std::string_view page, std::string_view body);

    // Routes the sign-in pages, "/<page>.php", to this service.
    void mount(HttpService& http, const StopSignal& stop);

private:
    PlatformReply answer(const PlatformRequest& request, struct RecordedRequest& record);

    Parts m_parts;
};

}  // namespace server
