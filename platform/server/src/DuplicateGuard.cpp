/*
 * Lets a repeated request get its first answer again instead of running twice. Callers look up,
 * run and remember within one transaction, so an answer is kept exactly when the request's effects
 * are.
 */
#include "server/DuplicateGuard.h"

#include "server/Database.h"

namespace server {

bool DuplicateGuard::isTracked(const GameRequest& request) {
    // Without a sequence number or a social number a repeat cannot be recognised, so such requests
    // run every time.
    return request.seq && !request.socialNo.empty();
}

auto DuplicateGuard::storedReply(Transaction& transaction, const GameRequest& request) -> std::optional<StoredReply> {
    if (!isTracked(request)) return std::nullopt;
    auto stored = transaction.prepare(
        "SELECT outcome, reply FROM request_replies WHERE social_no = ?1 AND seq = ?2 AND mode = ?3 AND request = ?4");
    // The request text must match too: the same number and mode with other text counts as a new
    // request.
    if (!stored.bindAll(request.socialNo, *request.seq, request.mode, request.text).step()) return std::nullopt;
    return StoredReply{.outcome = stored.text(0), .reply = stored.blob(1)};
}

void DuplicateGuard::remember(Transaction& transaction, const GameRequest& request, const StoredReply& answer) {
    if (!isTracked(request)) return;
    transaction.execute(
        "INSERT OR REPLACE INTO request_replies (social_no, seq, mode, request, outcome, reply) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
        request.socialNo, *request.seq, request.mode, request.text, answer.outcome, Blob{answer.reply});
}

void DuplicateGuard::restart(Transaction& transaction, std::string_view socialNo) {
    transaction.execute("DELETE FROM request_replies WHERE social_no = ?1", socialNo);
}

}  // namespace server
