// Duplicate detection of game requests. The client numbers its requests with "seq", starting again at 1 on each
// launch and after each return to the title scene, and repeats the number when it retries. A request whose
// sender and seq match one answered since that sender's last "makeloginkey", with the same decoded text, is a
// repeat: it gets the stored answer and is not applied again. The same seq with another text is a new request
// of a new run and replaces the stored one.
#pragma once

#include "server/Requests.h"

#include <optional>
#include <string>
#include <string_view>

namespace server {

class Transaction;

class DuplicateGuard {
public:
    struct StoredReply {
        std::string outcome;  // the "return" word, for the recorder
        std::string reply;    // the MessagePack bytes as sent
    };

    // Requests without a sender or a seq are never taken for repeats.
    static bool isTracked(const GameRequest& request);

    // The answer given to this request before, when it is a repeat.
    static std::optional<StoredReply> storedReply(Transaction& transaction, const GameRequest& request);

    static void remember(Transaction& transaction, const GameRequest& request, const StoredReply& answer);

    // Forgets the sender's answers: its seq numbering starts again.
    static void restart(Transaction& transaction, std::string_view socialNo);
};

}  // namespace server
