// The one reading of numbers in texts that come from outside the game: downloaded files, tables, replies, the
// phone's stored defaults and texts from Java. A number is read as the decimal number it is; a text that holds
// none, or one that the reader's range does not hold, gives nothing, so that nothing read from outside wraps into
// another value.
#pragma once

#include <climits>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace outside {

// The whole text as one decimal number (an optional minus sign, then digits, nothing else) from `low` to `high`.
std::optional<long long> decimalNumber(std::string_view text, long long low = LLONG_MIN, long long high = LLONG_MAX);

// The number a text starts with (blanks and a sign before it, anything after it left out), from `low` to `high`:
// how the table records are read.
std::optional<long long> leadingNumber(std::string_view text, long long low = LLONG_MIN, long long high = LLONG_MAX);

// An unsigned number written as C writes one, the whole text: decimal, hexadecimal after "0x" or "0X", or octal
// after a leading "0"; up to `high`. No sign is taken.
std::optional<unsigned long long> cNotationNumber(std::string_view text, unsigned long long high = ULLONG_MAX);

// A version number: the decimal digits a text starts with (after blanks), of any length, compared as the numbers
// they are. "0120" is 120, and a version too long for any integer is greater than every shorter one.
class Version {
public:
    // Nothing when the text starts with no digit.
    static std::optional<Version> of(std::string_view text);
    static Version zero() { return Version("0"); }

    std::strong_ordering operator<=>(const Version& other) const;
    bool operator==(const Version& other) const = default;
    const std::string& digits() const { return m_digits; }

private:
    explicit Version(std::string digits) : m_digits(std::move(digits)) {}
    std::string m_digits;  // without leading zeros; "0" for zero
};

}  // namespace outside
