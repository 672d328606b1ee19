/*
 * Turns the raw body of a request into a GameRequest or a PlatformRequest. A key-value game body
 * is cut into its three fields, and its data is unescaped, decoded from Base64, decrypted and
 * split into pairs; other game bodies hold JSON, encrypted or plain as the page says. Platform
 * bodies are percent-encoded JSON. Both JSON routes go through parseJsonObject, and a check that
 * fails here throws a RequestError with its reason, so a half-filled request is never returned.
 */
#include "server/RequestDecoder.h"

#include <json/reader.h>

#include <array>
#include <charconv>
#include <memory>
#include <optional>

namespace server {
namespace {

using Reason = RequestError::Reason;

constexpr std::string_view kDataField = "data=";
constexpr std::string_view kSocialNoField = "&sNo=";
constexpr std::string_view kAuthDataField = "&authData=";
constexpr std::string_view kPlatformField = "req=";
constexpr std::string_view kFirstPair = "mode=";
// Besides letters and digits, only these may stand bare in the escaped text. The "+", "/" and "="
// of Base64 must come as escapes.
constexpr std::string_view kClientPlainPunctuation = "!'()*~";

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return std::nullopt;
}

bool isAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isKeyChar(char c) {
    return isAsciiAlnum(c) || c == '_';
}

// The byte of the two hex digits at text[at], or a RequestError.
char hexByte(std::string_view text, std::size_t at) {
    // Each index is checked before it is read, so text cut off inside an escape gives BadEscape
    // instead of a read past its end.
    const auto high = at < text.size() ? hexDigit(text[at]) : std::nullopt;
    const auto low = at + 1 < text.size() ? hexDigit(text[at + 1]) : std::nullopt;
    if (!high || !low) throw RequestError(Reason::BadEscape, "bad escape at offset " + std::to_string(at));
    return static_cast<char>(*high * 16 + *low);
}

// Base64 alphabet index of a character, or -1.
constexpr std::array<int, 256> kBase64Index = [] {
    std::array<int, 256> index{};
    // "=" keeps -1 as well, so padding anywhere but at the end is refused by decodeBase64.
    index.fill(-1);
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) index[static_cast<unsigned char>(kAlphabet[i])] = int(i);
    return index;
}();

Json::Value parseJsonObject(std::string_view text) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors)) {
        throw RequestError(Reason::BadJson, "not JSON: " + errors);
    }
    const Json::Value& object = root;  // const: reading a member adds none
    // The object test must come first, since a member can be looked up only in an object. A
    // missing "mode" reads as null and fails isString.
    if (!object.isObject() || !object["mode"].isString()) {
        throw RequestError(Reason::BadJson, "not a JSON object with a text \"mode\"");
    }
    return root;
}

std::optional<std::int64_t> parseSeq(std::string_view text) {
    std::int64_t seq = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seq);
    // from_chars stops at the first character it can't use, so "12a" is caught by the end test; an
    // overflow is caught by the error code.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw RequestError(Reason::BadPairs, "\"seq\" is not a number: " + std::string(text));
    }
    return seq;
}

// "seq" of a JSON body: the client sends it as text; a number is taken too.
std::optional<std::int64_t> jsonSeq(const Json::Value& seq) {
    // Null stands for both a missing "seq" and an explicit null.
    if (seq.isNull()) return std::nullopt;
    if (seq.isString()) return parseSeq(seq.asString());
    if (seq.isIntegral()) return seq.asInt64();
    throw RequestError(Reason::BadPairs, "\"seq\" is neither text nor a number");
}

}  // namespace

// An escape here has two percent signs: in "ab%%2Bc" the digits at 4 and 5 give "+", and the loop
// goes on at 6 with "c".
std::string unescapeClientText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '%') {
            if (!isAsciiAlnum(c) && kClientPlainPunctuation.find(c) == std::string_view::npos) {
                throw RequestError(Reason::BadEscape, "unescaped byte " +
                                                          std::to_string(static_cast<unsigned char>(c)) +
                                                          " at offset " + std::to_string(i));
            }
            out += c;
            continue;
        }
        if (i + 1 >= text.size() || text[i + 1] != '%') {
            throw RequestError(Reason::BadEscape, "a single percent sign at offset " + std::to_string(i));
        }
        // This test must precede hexByte, which would refuse the line break as a bad digit.
        if (i + 2 < text.size() && text[i + 2] == '\n') {
            i += 2;  // a Base64 line break
            continue;
        }
        out += hexByte(text, i + 2);
        i += 3;
    }
    return out;
}

// Collects six bits a character and emits a byte once eight are there. "TWE=" has 18 bits in its
// three characters: they give "Ma", and the last two bits are dropped.
std::string decodeBase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) {
        throw RequestError(Reason::BadBase64, "Base64 of " + std::to_string(text.size()) + " characters");
    }
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        const int index = kBase64Index[static_cast<unsigned char>(text[i])];
        if (index < 0) throw RequestError(Reason::BadBase64, "not Base64 at offset " + std::to_string(i));
        // Old bits are left to shift out at the top; at most 12 are pending, so 32 are plenty.
        bits = (bits << 6) | static_cast<std::uint32_t>(index);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            out += static_cast<char>((bits >> bitCount) & 0xFF);
        }
    }
    return out;
}

// Unlike unescapeClientText, an escape has one percent sign, other bytes pass unchanged, and "+"
// stays a plus.
std::string decodePercent(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        out += hexByte(text, i + 1);
        i += 2;
    }
    return out;
}

// Values may hold a bare "&": "mode=a&name=b&c&seq=5" gives three pairs, the second with the value
// "b&c".
Pairs splitPairs(std::string_view joined) {
    if (!joined.starts_with(kFirstPair)) {
        throw RequestError(Reason::BadPairs, "the first pair is not \"mode\"");
    }
    // A separator is an "&" followed by a key and "=".
    const auto startsPair = [joined](std::size_t at) {
        std::size_t end = at;
        while (end < joined.size() && isKeyChar(joined[end])) ++end;
        // The key needs at least one character, so "&=" stays part of a value.
        return end > at && end < joined.size() && joined[end] == '=';
    };
    Pairs pairs;
    std::size_t start = 0;
    while (start <= joined.size()) {
        std::size_t next = joined.find('&', start);
        while (next != std::string_view::npos && !startsPair(next + 1)) next = joined.find('&', next + 1);
        const std::string_view piece = joined.substr(start, next == std::string_view::npos ? next : next - start);
        // An "=" is always found, as each piece starts with a key and "=". Only the first one
        // splits, so later ones stay in the value.
        const std::size_t equals = piece.find('=');
        pairs.push_back({std::string(piece.substr(0, equals)), std::string(piece.substr(equals + 1))});
        if (next == std::string_view::npos) break;
        start = next + 1;
    }
    return pairs;
}

std::string RequestDecoder::decryptPayload(std::string_view escaped) const {
    return m_cipher.decrypt(decodeBase64(unescapeClientText(escaped)));
}

GameRequest RequestDecoder::decodeGame(const GamePage& page, std::string_view body) const {
    if (!body.starts_with(kDataField)) throw RequestError(Reason::BadForm, "the body does not start with data=");
    GameRequest request;
    request.page = page.name;
    request.form = page.form;

    if (page.form == BodyForm::KeyValue) {
        // The escaped cipher text holds no "&", so the first one ends it.
        const std::size_t socialAt = body.find('&');
        if (socialAt == std::string_view::npos || !body.substr(socialAt).starts_with(kSocialNoField)) {
            throw RequestError(Reason::BadForm, "no &sNo= after the data");
        }
        // The social id ends at the next "&", while authData takes all the rest of the body,
        // further "&" included.
        const std::size_t authAt = body.find('&', socialAt + 1);
        if (authAt == std::string_view::npos || !body.substr(authAt).starts_with(kAuthDataField)) {
            throw RequestError(Reason::BadForm, "no &authData= after the social id");
        }
        const std::size_t socialFrom = socialAt + kSocialNoField.size();
        // In "data=QUJD&sNo=42&authData=x" the separators are at 9 and 16, so the id starts at 14
        // and is two characters long.
        request.socialNo = body.substr(socialFrom, authAt - socialFrom);
        request.authData = body.substr(authAt + kAuthDataField.size());
        request.text = decryptPayload(body.substr(kDataField.size(), socialAt - kDataField.size()));
        request.pairs = splitPairs(request.text);
        // splitPairs has thrown unless the text starts with "mode=", so the front pair exists and
        // is the mode.
        request.mode = request.pairs.front().value;
        if (const auto* seq = request.find("seq")) request.seq = parseSeq(*seq);
        return request;
    }

    const std::string_view payload = body.substr(kDataField.size());
    // A plain payload is taken as it stands, with no unescaping.
    request.text = page.encrypted ? decryptPayload(payload) : std::string(payload);
    request.json = parseJsonObject(request.text);
    // Read through a const reference, since looking up a missing member of request.json itself
    // would add a null one.
    const Json::Value& json = request.json;
    request.mode = json["mode"].asString();
    // An "sNo" that isn't text is passed over, not refused.
    if (json["sNo"].isString()) request.socialNo = json["sNo"].asString();
    request.seq = jsonSeq(json["seq"]);
    return request;
}

PlatformRequest RequestDecoder::decodePlatform(std::string_view page, std::string_view body) const {
    if (!body.starts_with(kPlatformField)) throw RequestError(Reason::BadForm, "the body does not start with req=");
    PlatformRequest request;
    request.page = page;
    request.text = decodePercent(body.substr(kPlatformField.size()));
    const Json::Value root = parseJsonObject(request.text);  // const: reading a member adds none
    request.mode = root["mode"].asString();
    request.data = root["data"];
    // A missing or null "data" becomes an empty array, so a returned request always holds an
    // array.
    if (request.data.isNull()) request.data = Json::Value(Json::arrayValue);
    if (!request.data.isArray()) throw RequestError(Reason::BadJson, "\"data\" is not an array");
    return request;
}

}  // namespace server
