/*
 * Answers the platform sign-in pages. mount ties each page's route to serve, which decodes the
 * body, lets answer run the procedure registered for the mode, and formats the result as text. One
 * record of the request is filled in along the way and handed to the recorder last, whether or not
 * decoding succeeded.
 */
#include "PlatformService.h"

#include "server/Database.h"
#include "server/ReplyFaults.h"
#include "server/RequestRecorder.h"
#include "server/ServerClock.h"

#include <httplib.h>

namespace server {
namespace {

constexpr const char* kTextType = "text/plain; charset=utf-8";
constexpr int kBadRequestStatus = 400;

// A JSON string of the text; the mode comes from the client, which only ever sends letters.
std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        // Quotes and backslashes get a backslash before them: a"b goes out as "a\"b".
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

}  // namespace

std::string formatPlatformReply(std::string_view mode, const PlatformReply& reply) {
    // The data is pasted in as it stands, so a procedure must supply it as finished JSON text,
    // quotes and brackets included.
    return "{\"code\":" + std::to_string(reply.code) + ",\"mode\":" + jsonString(mode) + ",\"data\":" + reply.data +
           "}";
}

HttpReply PlatformService::serve(std::string_view page, std::string_view body) {
    RecordedRequest record{.service = Service::Platform, .page = std::string(page)};
    HttpReply reply{.contentType = kTextType};
    try {
        const PlatformRequest request = m_parts.decoder.decodePlatform(page, body);
        // Noted before the procedure runs, so the record names the request even when the procedure
        // fails.
        record.mode = request.mode;
        record.text = request.text;
        reply.body = formatPlatformReply(request.mode, answer(request, record));
        // Taken only after answer has returned: a broken reply does not undo what the procedure
        // committed, and a request that cannot be decoded uses up no fault.
        reply.fault = m_parts.faults.take(Service::Platform, request.mode);
    } catch (const RequestError& error) {
        record.detail = error.what();
        record.outcome = std::to_string(PlatformReply::kBadRequest);
        reply.status = kBadRequestStatus;
        reply.body = formatPlatformReply({}, {.code = PlatformReply::kBadRequest});
    }
    m_parts.recorder.record(std::move(record));
    return reply;
}

PlatformReply PlatformService::answer(const PlatformRequest& request, RecordedRequest& record) {
    PlatformReply reply;
    if (const PlatformProcedure* procedure = m_parts.procedures.find(request.mode)) {
        try {
            // The commit is reached only when the handler returns normally. Opening the
            // transaction is inside the try as well, so a failure there also becomes a server
            // error reply.
            auto transaction = m_parts.database.begin();
            ProcedureContext context{.database = transaction, .now = m_parts.clock.now()};
            reply = procedure->handler(request, context);
            transaction.commit();
        } catch (const ProcedureError& error) {
            // A refusal is an ordinary answer, not reported as a store fault; the word "taken"
            // goes out as the data ["taken"].
            reply = {.code = PlatformReply::kRefused, .data = "[" + jsonString(error.word()) + "]"};
        } catch (const std::exception& error) {
            m_parts.database.reportFault(error);
            // The error's text stays in the record; the client gets only the code.
            record.detail = error.what();
            reply = {.code = PlatformReply::kServerError};
        }
    } else {
        reply = {.code = PlatformReply::kUnknownMode};
    }
    record.outcome = std::to_string(reply.code);
    return reply;
}

void PlatformService::mount(HttpService& http, const StopSignal& stop) {
    for (const std::string_view page : kPlatformPages) {
        // The route keeps this service and the stop signal by reference, so both must outlive the
        // HTTP server's use of its routes.
        http.post(pagePattern(page), [this, page, &stop](const std::string& body, httplib::Response& response) {
            writeReply(response, serve(page, body), stop);
        });
    }
}

}  // namespace server
