// Reads request bodies the way the game client writes them. No standard form decoder fits: the client doubles
// its percent signs ("%%2B" for "+"), leaves the Base64 line feeds in as "%%" and a raw line feed, and joins its
// key/value pairs without escaping them. Every step refuses what the client never sends with a RequestError.
#pragma once

#include "server/RequestCipher.h"
#include "server/Requests.h"

#include <string>
#include <string_view>

namespace server {

// The game-server pages and how each carries its request.
struct GamePage {
    std::string_view name;
    BodyForm form;
    bool encrypted;
};

inline constexpr GamePage kGamePages[] = {
    {.name = "qx_call", .form = BodyForm::KeyValue, .encrypted = true},
    {.name = "platform", .form = BodyForm::Json, .encrypted = true},
    {.name = "platformh", .form = BodyForm::Json, .encrypted = false},
    {.name = "enctest", .form = BodyForm::Json, .encrypted = true},
};

// The platform sign-in pages; each reads the same sign-in requests.
inline constexpr std::string_view kPlatformPages[] = {"pvlive", "clerk", "phpTest2"};

// "%%XX" becomes the byte 0xXX and "%%" followed by a line feed is dropped. Digits, letters and !'()*~ stand for
// themselves; any other character was not escaped by the client and is refused.
std::string unescapeClientText(std::string_view text);

// Standard Base64 ("+", "/", "=" padding) without line breaks.
std::string decodeBase64(std::string_view text);

// Plain URL percent-decoding ("%XX"), as the platform sign-in body "req=" uses; "+" stays a plus sign.
std::string decodePercent(std::string_view text);

// Splits "mode=...&key=value&..." into pairs. Values are not escaped, so an "&" inside a value cannot be told from
// a separator in general: an "&" starts a new pair only when a key of letters, digits or "_" and then "=" follow
// it; any other "&" stays in the value ("Tom & Jerry" survives, "a&b=c" does not). A value keeps every "=" after
// its key's first one. The text must start with the pair "mode".
Pairs splitPairs(std::string_view joined);

class RequestDecoder {
public:
    explicit RequestDecoder(RequestCipher cipher) : m_cipher(cipher) {}

    // qx_call: "data=<escaped cipher text>&sNo=<social id>&authData=<ticket>" holding joined pairs.
    // platform, enctest: "data=<escaped cipher text>" holding a JSON object; platformh: "data=<JSON object>".
    GameRequest decodeGame(const GamePage& page, std::string_view body) const;

    // "req=<percent-escaped JSON object>" with "mode" and a "data" array.
    PlatformRequest decodePlatform(std::string_view page, std::string_view body) const;

private:
    std::string decryptPayload(std::string_view escaped) const;

    RequestCipher m_cipher;
};

}  // namespace server
