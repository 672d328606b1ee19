/*
 * Supplies the request key and decrypts request texts with AES-128 in ECB mode. decrypt checks the
 * length, decrypts whole blocks, then strips the padding and the terminating zero. Input that
 * breaks these rules raises a RequestError with its reason, while a failure of the cipher library
 * raises a plain runtime_error.
 */
#include "server/RequestCipher.h"

#include "server/Requests.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace server {

std::string defaultRequestKey() {
    // A variable that is set but empty counts as not set.
    if (const char* fromEnvironment = std::getenv("GLIMORA_REQUEST_KEY"); fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    return GLIMORA_DEFAULT_REQUEST_KEY;
}

RequestCipher::RequestCipher(std::string_view keyText) {
    // The limit also keeps the copy below within the key array.
    if (keyText.empty() || keyText.size() > kMaxKeyLength) {
        throw std::invalid_argument("the request key must have 1 to 15 characters");
    }
    std::ranges::copy(keyText, m_key.begin());
}

std::string RequestCipher::decrypt(std::string_view cipherText) const {
    using Reason = RequestError::Reason;
    // Refusing empty input here also lets the padding check read the last byte.
    if (cipherText.empty() || cipherText.size() % kBlockBytes != 0) {
        throw RequestError(Reason::BadCipherLength,
                           "cipher text of " + std::to_string(cipherText.size()) + " bytes is not whole blocks");
    }

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // With the library's padding off, the output is exactly as long as the input.
    std::string plain(cipherText.size(), '\0');
    int written = 0;
    int finalWritten = 0;
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    // The padding is checked below, so that a wrong key is told apart from a broken cipher library.
    const bool done =
        context && EVP_DecryptInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, m_key.data(), nullptr) &&
        EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
        EVP_DecryptUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(cipherText.data()),
                          static_cast<int>(cipherText.size())) &&
        EVP_DecryptFinal_ex(context.get(), out + written, &finalWritten);
    if (!done || static_cast<std::size_t>(written + finalWritten) != cipherText.size()) {
        throw std::runtime_error("AES-128 decryption failed");
    }

    const auto padding = static_cast<unsigned char>(plain.back());
    // The range is tested first, because the scan steps back that many bytes: a last byte of 200
    // would start it before a 16-byte text.
    const bool paddingValid = padding >= 1 && padding <= kBlockBytes &&
                              std::all_of(plain.end() - padding, plain.end(),
                                          [padding](char c) { return static_cast<unsigned char>(c) == padding; });
    if (!paddingValid) throw RequestError(Reason::BadPadding, "bad PKCS #7 padding (wrong key?)");

    // For a block of 10 text bytes, a zero and five bytes of value 5, this is 11, and the 10 text
    // bytes are returned. It is 0 when a single block is all padding.
    const std::size_t textEnd = plain.size() - padding;  // the text's terminating zero stands just before
    if (textEnd == 0 || plain[textEnd - 1] != '\0') {
        throw RequestError(Reason::MissingTerminator, "the decrypted text does not end in a zero byte");
    }
    return std::string(plain.data(), textEnd - 1);
}

}  // namespace server
