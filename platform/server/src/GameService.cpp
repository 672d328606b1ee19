/*
 * Turns a request body into a packed reply. It decodes the body, lets a set fault refuse the
 * request or spoil its answer, and otherwise runs the procedure for the mode, with the duplicate
 * check, the procedure's writes and the stored answer all in one transaction. Failures become
 * error words in the reply, and the request is recorded whatever the outcome.
 */
#include "GameService.h"

#include "server/Database.h"
#include "server/DuplicateGuard.h"
#include "server/ReplyFaults.h"
#include "server/RequestRecorder.h"
#include "server/ServerClock.h"

#include <httplib.h>

namespace server {
namespace {

constexpr const char* kMessagePackType = "application/x-msgpack";
constexpr int kBadRequestStatus = 400;

std::string packReply(std::string_view mode, const GameReply& reply) {
    ValueMap map;
    map.reserve(reply.members.size() + 1);
    // The mode is left out only when empty, as for a body that could not be decoded.
    if (!mode.empty()) map.emplace_back("mode", std::string(mode));
    map.insert(map.end(), reply.members.begin(), reply.members.end());
    return packMessage(map);
}

// "return" of a key/value reply, "retCode" of a JSON one, as text.
std::string outcomeOf(const GameReply& reply) {
    // A member under either name that is neither text nor integer is passed over; with no usable
    // one the outcome is empty.
    for (const auto& [key, value] : reply.members) {
        if (key != "return" && key != "retCode") continue;
        if (const auto* text = std::get_if<std::string>(&value.storage())) return *text;
        if (const auto* number = std::get_if<std::int64_t>(&value.storage())) return std::to_string(*number);
    }
    return {};
}

}  // namespace

HttpReply GameService::serve(const GamePage& page, std::string_view body) {
    RecordedRequest record{.service = Service::Game, .page = std::string(page.name)};
    HttpReply reply{.contentType = kMessagePackType};
    try {
        const GameRequest request = m_parts.decoder.decodeGame(page, body);
        record.mode = request.mode;
        record.socialNo = request.socialNo;
        record.seq = request.seq;
        record.pairs = request.pairs;
        record.text = request.text;
        // Faults are looked up by mode, so this has to wait until the body is decoded.
        reply.fault = m_parts.faults.take(Service::Game, request.mode);
        if (reply.fault && reply.fault->kind == ReplyFault::Kind::Refused) {
            // Turned down before the procedure runs: nothing of the request is stored.
            record.outcome = reply.fault->word;
            reply.body = packReply(request.mode, GameReply::error(reply.fault->word));
        } else {
            // The record keeps the procedure's own outcome even if an ErrorWord fault replaces the
            // body below. When the client then repeats a tracked request, it gets the stored
            // answer and the procedure does not run again; after a Refused fault the repeat runs
            // for the first time.
            reply.body = answer(request, record);
        }
        // The request was handled and stored; only the answer is lost on the way.
        if (reply.fault && reply.fault->kind == ReplyFault::Kind::ErrorWord)
            reply.body = packReply(request.mode, GameReply::error(reply.fault->word));
    } catch (const RequestError& error) {
        record.detail = error.what();
        record.outcome = kBadRequest;
        reply.status = kBadRequestStatus;
        reply.body = packReply({}, GameReply::error(kBadRequest));
    }
    m_parts.recorder.record(std::move(record));
    return reply;
}

std::string GameService::answer(const GameRequest& request, RecordedRequest& record) {
    const GameProcedure* procedure = m_parts.procedures.find(request.mode);
    if (!procedure) {
        record.outcome = kUnknownMode;
        return packReply(request.mode, GameReply::error(kUnknownMode));
    }
    try {
        // Opened inside the try, so a database that cannot begin also ends as SERVER_ERROR in the
        // reply.
        auto transaction = m_parts.database.begin();
        if (procedure->restartsSequence) {
            // Part of the same transaction: if the handler then fails, the deleted answers come
            // back with the rollback.
            DuplicateGuard::restart(transaction, request.socialNo);
        } else if (auto stored = DuplicateGuard::storedReply(transaction, request)) {
            record.repeated = true;
            record.outcome = stored->outcome;
            // Leaves without a commit, as nothing was written. The stored bytes go out unchanged,
            // already packed with their mode.
            return stored->reply;
        }
        ProcedureContext context{.database = transaction, .now = m_parts.clock.now()};
        const GameReply reply = procedure->handler(request, context);
        std::string bytes = packReply(request.mode, reply);
        record.outcome = outcomeOf(reply);
        // A restarting request is applied every time, so its answer is never looked up again.
        if (!procedure->restartsSequence) {
            // Stored before the commit, so the effects and the answer are kept together or not at
            // all. Error words thrown by a procedure never get here, so a repeat of a failed
            // request runs again.
            DuplicateGuard::remember(transaction, request, {.outcome = record.outcome, .reply = bytes});
        }
        transaction.commit();
        return bytes;
    } catch (const ProcedureError& error) {
        // The transaction is gone by now: whatever the procedure wrote is rolled back.
        record.outcome = error.word();
        return packReply(request.mode, GameReply::error(error.word()));
    } catch (const std::exception& error) {
        // Reached after the transaction was destroyed, so the listener is called with the database
        // lock released.
        m_parts.database.reportFault(error);
        record.outcome = kServerError;
        record.detail = error.what();
        return packReply(request.mode, GameReply::error(kServerError));
    }
}

void GameService::mount(HttpService& http, const StopSignal& stop) {
    for (const GamePage& page : kGamePages) {
        // The handler holds references to the page in kGamePages, to this service and to the stop
        // signal; all must live as long as the routes.
        http.post(pagePattern(page.name), [this, &page, &stop](const std::string& body, httplib::Response& response) {
            writeReply(response, serve(page, body), stop);
        });
    }
}

}  // namespace server
