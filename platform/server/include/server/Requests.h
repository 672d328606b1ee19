// Requests as the procedures see them, after the service has unescaped, decoded and decrypted the body.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

// The three local services. Used to tell requests apart in the recorder and to aim reply faults.
enum class Service { Game, Platform, Content };

std::string_view serviceName(Service service);

// One key/value pair of a key/value body, in body order. Keys may repeat ("dummy" comes twice).
struct Pair {
    std::string key;
    std::string value;
    friend bool operator==(const Pair&, const Pair&) = default;
};
using Pairs = std::vector<Pair>;

// How a game page carries its request: joined key/value pairs, or one JSON object.
enum class BodyForm { KeyValue, Json };

struct GameRequest {
    std::string page;  // "qx_call", "platform", "platformh" or "enctest"
    BodyForm form = BodyForm::KeyValue;
    std::string mode;
    std::string socialNo;  // "sNo": the sender's social id
    std::string authData;  // the platform ticket of a key/value body (empty)
    std::optional<std::int64_t> seq;
    Pairs pairs;       // key/value form: every pair, "mode" and the fixed pairs included
    Json::Value json;  // JSON form: the whole object ("mode", "data", "rdata", "rdata2", "seq", "sNo", "os_gubun")
    std::string text;  // the decoded text: the joined pairs or the JSON; a repeated request carries the same

    // The first pair with this key, or null.
    const std::string* find(std::string_view key) const;
    // The first pair with this key; ProcedureError "MISSING_<KEY>" when there is none.
    const std::string& require(std::string_view key) const;
};

// A sign-in request to the platform server: a JSON object with "mode" and a "data" array.
struct PlatformRequest {
    std::string page;  // "pvlive", "clerk" or "phpTest2"
    std::string mode;
    Json::Value data;  // an array of texts
    std::string text;  // the JSON text as posted

    // Element i of "data" as text; empty when absent.
    std::string dataText(Json::ArrayIndex index) const;
};

// A body that cannot be read. The reason names the step that refused it; the reply carries only "BAD_REQUEST".
class RequestError : public std::runtime_error {
public:
    enum class Reason {
        BadForm,            // the fields around the payload ("data=", "&sNo=", "&authData=", "req=")
        BadEscape,          // a percent sign not followed by a valid escape
        BadBase64,          // a character outside the alphabet, or a length that is no Base64
        BadCipherLength,    // a cipher text that is empty or not whole blocks
        BadPadding,         // the padding of the last block is wrong: the usual sign of a wrong key
        MissingTerminator,  // the text does not end in its zero byte
        BadPairs,           // the joined text does not start with "mode=", or a "seq" is not a number
        BadJson,            // not a JSON object with a text "mode"
    };

    RequestError(Reason reason, const std::string& detail);
    Reason reason() const { return m_reason; }

private:
    Reason m_reason;
};

}  // namespace server
