// UTF-8 in and out for text drawing. Decoding never fails: every byte that does not start a well-formed sequence
// (stray continuation bytes, overlong forms, surrogates, values past U+10FFFF, cut-off sequences) becomes one
// U+FFFD, and decoding goes on with the next byte.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string decodeUtf8(std::string_view text);
void appendUtf8(std::string& out, char32_t codepoint);
std::string encodeUtf8(std::u32string_view text);

}  // namespace engine::render
