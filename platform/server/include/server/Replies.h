// What a procedure answers, and how it refuses.
#pragma once

#include "server/Value.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace server {

// A game reply: the members of the MessagePack map after "mode", which the service puts first. Key/value
// procedures answer "return" and usually "data"; JSON procedures answer "retCode" instead of "return".
struct GameReply {
    ValueMap members;

    static GameReply ok() { return GameReply{{{"return", kOk}}}; }
    static GameReply ok(Value data) { return GameReply{{{"return", kOk}, {"data", std::move(data)}}}; }
    // An upper-case error word in "return", such as "NOT_ENOUGH_CASH".
    static GameReply error(std::string word) { return GameReply{{{"return", std::move(word)}}}; }

    // Adds a further top-level member ("Calltype", "last_vdt").
    GameReply& with(std::string key, Value value) {
        members.emplace_back(std::move(key), std::move(value));
        return *this;
    }

    static constexpr const char* kOk = "OK";
};

// A platform sign-in reply: the text {"code":C,"mode":"M","data":D}. Code 0 is success; any other code makes the
// client forget its saved key. The data is written as given, for the client reads it as raw text, not as JSON.
struct PlatformReply {
    int code = kSuccess;
    std::string data = "[]";

    static constexpr int kSuccess = 0;
    // Codes of the frame.
    static constexpr int kBadRequest = 1;   // the body could not be read
    static constexpr int kUnknownMode = 2;  // no procedure for the mode
    static constexpr int kRefused = 3;      // the procedure threw a ProcedureError; its word is the data
    static constexpr int kServerError = 4;  // the procedure or the database failed
};

// Thrown by a procedure to refuse a request: everything it wrote in this request's transaction is rolled back
// and the reply carries the word in "return" (game) or as a non-zero code (platform).
class ProcedureError : public std::runtime_error {
public:
    explicit ProcedureError(std::string word) : std::runtime_error(word), m_word(std::move(word)) {}
    const std::string& word() const { return m_word; }

private:
    std::string m_word;
};

}  // namespace server
