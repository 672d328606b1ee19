/*
 * Reads numbers with std::from_chars, which reports an overflow instead of wrapping, skips no
 * blanks and takes no plus sign. The lenient reader first cuts the number out of its text and
 * hands that piece to the strict one, so the overflow and range checks are made in one place.
 * Versions stay digit texts and are never converted, which is why their length has no limit.
 */
#include "app/OutsideNumbers.h"

#include <charconv>

namespace outside {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::optional<long long> inRange(long long number, long long low, long long high) {
    if (number < low || number > high) return std::nullopt;
    return number;
}

}  // namespace

std::optional<long long> decimalNumber(std::string_view text, long long low, long long high) {
    long long number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars is content with a number at the front, so the end position is compared too: "12a"
    // stops at the "a" and is refused.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return inRange(number, low, high);
}

std::optional<long long> leadingNumber(std::string_view text, long long low, long long high) {
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start])) ++start;
    if (start < text.size() && text[start] == '+') ++start;
    const bool negative = start < text.size() && text[start] == '-';
    std::size_t end = start + (negative ? 1 : 0);
    while (end < text.size() && isDigit(text[end])) ++end;
    // Blanks or a sign without a digit after them are no number.
    if (end == start + (negative ? 1 : 0)) return std::nullopt;
    // For " +12abc" the piece handed on is "12".
    return decimalNumber(text.substr(start, end - start), low, high);
}

std::optional<unsigned long long> cNotationNumber(std::string_view text, unsigned long long high) {
    int base = 10;
    // The length test leaves a lone "0" to the decimal reading. "010" gives 8, "08" is refused as
    // octal, and "0x" leaves an empty text, which is refused below.
    if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    } else if (text.size() > 1 && text[0] == '0') {
        base = 8;
        text.remove_prefix(1);
    }
    // An unsigned reading takes no sign, so "-1" is no number rather than the largest one.
    unsigned long long number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base);
    if (text.empty() || error != std::errc() || stop != end || number > high) return std::nullopt;
    return number;
}

std::optional<Version> Version::of(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start])) ++start;
    std::size_t end = start;
    while (end < text.size() && isDigit(text[end])) ++end;
    if (end == start) return std::nullopt;
    while (start + 1 < end && text[start] == '0') ++start;
    return Version(std::string(text.substr(start, end - start)));
}

std::strong_ordering Version::operator<=>(const Version& other) const {
    // Without leading zeros, the longer number is the greater; of two as long, the first digit that differs tells.
    if (const auto byLength = m_digits.size() <=> other.m_digits.size(); byLength != 0) return byLength;
    return m_digits.compare(other.m_digits) <=> 0;
}

}  // namespace outside
