// How a request body is made unreadable on the way and put into the game servers' form encoding.
//
// The text is encrypted with AES-128 (ECB, PKCS #7 padding) under the request key, written in Base64 with a line
// feed after every 72 characters and at the end, and then put into the servers' percent form, in which an escaped
// byte reads "%%XX" and a line feed "%%" followed by the line feed itself. The servers expect exactly this form.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The text and its terminating zero byte, encrypted under the build's request key and written in Base64 lines.
std::string encryptString(std::string_view text);
// The same under another key (the login signature and tests).
std::string encryptString(std::string_view text, const std::array<std::uint8_t, 16>& key);

// Letters, digits and ! ' ( ) * ~ stay; every other byte becomes "%%" and char2hex of the byte.
std::string urlencode(std::string_view text);
// Two upper-case hexadecimal digits of the byte, high nibble first; the line feed stays itself.
std::string char2hex(char byte);

// Standard Base64 ("+", "/", "=") of the bytes, a line feed after every full line of 72 characters that is
// followed by more, and one after the last character. Empty input gives an empty text.
std::string base64Lines(std::string_view bytes);
