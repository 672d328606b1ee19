/*
 * Parses a JNI method signature in one pass from left to right, with readType moving a shared
 * position past each field type, and rejects text left over at the end.
 */
#include "jni/Signature.h"

namespace host::jni {

namespace {

constexpr std::string_view kPrimitiveCodes = "ZBCSIJFD";

// Reads one field type at `at`, moving past it; nullopt when there is none.
std::optional<TypeCode> readType(std::string_view text, std::size_t& at) {
    if (at >= text.size()) return std::nullopt;
    const char code = text[at];
    if (kPrimitiveCodes.find(code) != std::string_view::npos) {
        ++at;
        return code;
    }
    if (code == '[') {
        ++at;
        // The element type is read only to check it and move past it: "[[I" recurses twice and
        // yields one L.
        if (!readType(text, at)) return std::nullopt;
        return 'L';
    }
    if (code == 'L') {
        const std::size_t end = text.find(';', at);
        // An L needs a name before its semicolon, so "L;" is refused.
        if (end == std::string_view::npos || end == at + 1) return std::nullopt;
        at = end + 1;
        return 'L';
    }
    return std::nullopt;
}

}  // namespace

std::optional<Signature> parseSignature(std::string_view text) {
    if (text.empty() || text[0] != '(') return std::nullopt;
    Signature signature;
    std::size_t at = 1;
    while (at < text.size() && text[at] != ')') {
        // V is not a field type, so it is refused among the parameters.
        const auto type = readType(text, at);
        if (!type) return std::nullopt;
        signature.parameters.push_back(*type);
    }
    if (at >= text.size()) return std::nullopt;
    ++at;  // ')'
    if (at < text.size() && text[at] == 'V') {
        signature.result = 'V';
        ++at;
    } else {
        const auto type = readType(text, at);
        if (!type) return std::nullopt;
        signature.result = *type;
    }
    if (at != text.size()) return std::nullopt;
    return signature;
}

}  // namespace host::jni
