// The cipher of game-server request bodies: AES-128 in ECB mode under one key shared by every player. The key
// is a setting of the build: up to 15 ASCII characters, zero-filled to 16 bytes as a C string would be.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace server {

// The key the build was configured with, unless the environment variable GLIMORA_REQUEST_KEY names another.
std::string defaultRequestKey();

class RequestCipher {
public:
    static constexpr std::size_t kKeyBytes = 16;
    static constexpr std::size_t kMaxKeyLength = kKeyBytes - 1;  // the last byte is the text's terminating zero
    static constexpr std::size_t kBlockBytes = 16;

    // Throws std::invalid_argument for an empty key or one longer than 15 characters.
    explicit RequestCipher(std::string_view keyText);

    // Decrypts whole blocks, checks and strips the PKCS #7 padding, then the text's terminating zero byte.
    // Throws RequestError for a cipher text that is not whole blocks, a bad padding or a missing zero.
    std::string decrypt(std::string_view cipherText) const;

private:
    std::array<unsigned char, kKeyBytes> m_key{};
};

}  // namespace server
