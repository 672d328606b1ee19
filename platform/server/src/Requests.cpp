/*
 * Holds the lookups on decoded requests and the error type that the decoder throws.
 */
#include "server/Requests.h"
#include "server/Replies.h"

#include <algorithm>
#include <cctype>

namespace server {

std::string_view serviceName(Service service) {
    switch (service) {
        case Service::Game: return "game";
        case Service::Platform: return "platform";
        case Service::Content: return "content";
    }
    return "unknown";
}

const std::string* GameRequest::find(std::string_view key) const {
    // The first pair with the key wins. The pointer leads into pairs, so it lasts only while they
    // are unchanged.
    const auto found = std::ranges::find(pairs, key, &Pair::key);
    return found == pairs.end() ? nullptr : &found->value;
}

const std::string& GameRequest::require(std::string_view key) const {
    if (const auto* value = find(key)) return *value;
    // A missing "item" throws "MISSING_ITEM".
    std::string word = "MISSING_";
    for (const char c : key) word += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    throw ProcedureError(word);
}

std::string PlatformRequest::dataText(Json::ArrayIndex index) const {
    // A missing or non-text element reads as empty text.
    if (!data.isArray() || index >= data.size() || !data[index].isString()) return {};
    return data[index].asString();
}

RequestError::RequestError(Reason reason, const std::string& detail) : std::runtime_error(detail), m_reason(reason) {}

}  // namespace server
