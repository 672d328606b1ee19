/*
 * Builds request bodies as the client sends them, out of free functions that share no state. A
 * key/value request runs from requestPairs through joinPairs into keyValueBody, which encrypts the
 * joined text, turns it into Base64 lines and escapes those. A JSON body takes the same encryption
 * and escaping or goes out plain, while a platform body is only URL-escaped.
 */
#include "ClientEncoder.h"

#include <curl/curl.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace client {
namespace {

// Both the AES-128 key length and the cipher's block size, which encryptText uses as spare room
// for padding.
constexpr std::size_t kKeyBytes = 16;
constexpr std::size_t kBase64LineLength = 72;
// The Base64 characters '+', '/' and '=' are not in this list, so percentForm escapes them.
constexpr std::string_view kPlainPunctuation = "!'()*~";

bool staysPlain(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           kPlainPunctuation.find(static_cast<char>(c)) != std::string_view::npos;
}

std::string base64WithLines(const std::string& bytes) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 3; ++j) {
            group = (group << 8) | (j < count ? static_cast<unsigned char>(bytes[i + j]) : 0u);
        }
        for (std::size_t j = 0; j < 4; ++j) {
            // A group of count bytes gives count + 1 letters and '=' for the rest. The single byte
            // 0x41 makes the group 0x410000, whose first two six-bit values are both 16, hence
            // "QQ==".
            text += j <= count ? kAlphabet[(group >> (18 - 6 * j)) & 0x3F] : '=';
        }
    }
    std::string lines;
    // The last line gets its line feed too, but no empty line follows: 54 bytes make 72 characters
    // and one line feed, 55 bytes make 76 characters and two.
    for (std::size_t i = 0; i < text.size(); i += kBase64LineLength) {
        lines += text.substr(i, kBase64LineLength);
        lines += '\n';
    }
    return lines;
}

}  // namespace

std::string joinPairs(const Pairs& pairs) {
    std::string joined;
    for (const auto& [key, value] : pairs) {
        // The separator depends on the key, not the position, so "mode" has to be the first pair,
        // as requestPairs puts it.
        if (key != "mode") joined += '&';
        joined += key + "=" + value;
    }
    return joined;
}

std::string encryptText(std::string_view text, std::string_view key, bool withTerminator) {
    std::array<unsigned char, kKeyBytes> keyBytes{};
    // At most 15 key bytes are used; the sixteenth stays zero however long the key is.
    std::copy_n(key.begin(), std::min(key.size(), kKeyBytes - 1), keyBytes.begin());
    std::string plain(text);
    // The zero is encrypted with the text. A text of 15 characters then fills a block exactly, and
    // padding adds a whole second one, giving 32 bytes.
    if (withTerminator) plain += '\0';

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Padding adds between 1 and 16 bytes, so one extra block is enough room.
    std::string cipher(plain.size() + kKeyBytes, '\0');
    int written = 0;
    int finalWritten = 0;
    auto* out = reinterpret_cast<unsigned char*>(cipher.data());
    if (!EVP_EncryptInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, keyBytes.data(), nullptr) ||
        !EVP_EncryptUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(plain.data()),
                           static_cast<int>(plain.size())) ||
        !EVP_EncryptFinal_ex(context.get(), out + written, &finalWritten)) {
        throw std::runtime_error("encryption failed");
    }
    // Cuts the spare room off: "abc" with its zero gets a 20-byte buffer, of which 16 bytes are
    // cipher text.
    cipher.resize(static_cast<std::size_t>(written + finalWritten));
    return base64WithLines(cipher);
}

std::string percentForm(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (staysPlain(byte)) {
            out += c;
        } else if (byte == '\n') {
            out += "%%\n";
        } else {
            // A '+' (0x2B) comes out as "%%2B", with upper-case digits.
            out += "%%";
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

Pairs requestPairs(std::string_view mode, const Pairs& own, int seq) {
    Pairs pairs{{"mode", std::string(mode)}};
    pairs.insert(pairs.end(), own.begin(), own.end());
    pairs.push_back({"os_gubun", "2"});
    pairs.push_back({"seq", std::to_string(seq)});
    pairs.push_back({"dummy", "1004"});
    // Pairs is a list in which repeated keys survive, so both "dummy" entries reach the joined
    // text.
    pairs.push_back({"dummy", "1004"});
    return pairs;
}

std::string keyValueBody(std::string_view joined, std::string_view key, std::string_view socialNo,
                         std::string_view authData) {
    // Only the joined pairs are encrypted and escaped; the social number and the ticket are
    // appended exactly as given.
    return "data=" + percentForm(encryptText(joined, key)) + "&sNo=" + std::string(socialNo) +
           "&authData=" + std::string(authData);
}

std::string jsonBody(std::string_view json, std::string_view key, bool encrypted) {
    return "data=" + (encrypted ? percentForm(encryptText(json, key)) : std::string(json));
}

std::string platformBody(std::string_view json) {
    char* escaped = curl_easy_escape(nullptr, json.data(), static_cast<int>(json.size()));
    std::string body = "req=" + std::string(escaped);
    // The escaped text is curl's allocation, released with curl_free once body holds its own copy.
    curl_free(escaped);
    return body;
}

}  // namespace client
