/*
 * Turns a request text into the value of a form field in two steps that the caller chains. First
 * encryptString encrypts the text and has base64Lines write the result as lines; then urlencode
 * escapes those lines, using char2hex for each escaped byte. The functions keep no state, and the
 * request key comes from ServerSettings unless the caller passes another.
 */
#include "net/RequestEncoding.h"

#include <cryptopp/aes.h>
#include <cryptopp/base64.h>
#include <cryptopp/filters.h>
#include <cryptopp/modes.h>

#include "net/ServerSettings.h"

namespace {

constexpr std::size_t kBase64LineLength = 72;

bool isUnescaped(unsigned char c) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    switch (c) {
        case '!':
        case '\'':
        case '(':
        case ')':
        case '*':
        case '~': return true;
        default: return false;
    }
}

}  // namespace

std::string base64Lines(std::string_view bytes) {
    std::string plain;
    // The false turns off the encoder's own line breaks, since the loop below sets them. 54 bytes
    // give 72 characters and one line; 55 bytes give 76 characters, a line of 72 and one of 4.
    CryptoPP::StringSource source(reinterpret_cast<const CryptoPP::byte*>(bytes.data()), bytes.size(), true,
                                  new CryptoPP::Base64Encoder(new CryptoPP::StringSink(plain), false));
    std::string lines;
    lines.reserve(plain.size() + plain.size() / kBase64LineLength + 1);
    for (std::size_t at = 0; at < plain.size(); at += kBase64LineLength) {
        lines.append(plain, at, kBase64LineLength);
        lines.push_back('\n');
    }
    return lines;
}

std::string encryptString(std::string_view text, const std::array<std::uint8_t, 16>& key) {
    // The terminating zero byte travels too: the servers strip it after the padding.
    std::string input(text);
    // The zero counts before padding: 15 characters fill a block of 16, so a whole block of
    // padding follows and 32 bytes come out.
    input.push_back('\0');

    CryptoPP::ECB_Mode<CryptoPP::AES>::Encryption cipher;
    cipher.SetKey(key.data(), key.size());
    std::string encrypted;
    CryptoPP::StringSource source(
        input, true,
        new CryptoPP::StreamTransformationFilter(cipher, new CryptoPP::StringSink(encrypted),
                                                 CryptoPP::BlockPaddingSchemeDef::PKCS_PADDING));
    return base64Lines(encrypted);
}

std::string encryptString(std::string_view text) {
    return encryptString(text, ServerSettings::requestKey());
}

std::string char2hex(char byte) {
    if (byte == '\n') return std::string(1, '\n');
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // A char may be signed; without the cast a byte from 0x80 up could give a negative index.
    const auto value = static_cast<unsigned char>(byte);
    return {kDigits[value >> 4], kDigits[value & 0x0F]};
}

std::string urlencode(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text) {
        if (isUnescaped(static_cast<unsigned char>(c))) {
            out.push_back(c);
        } else {
            // Both percent signs are literal, as append does no formatting: "+" becomes "%%2B".
            out.append("%%");
            out.append(char2hex(c));
        }
    }
    return out;
}
