// The transport's settings of the build: the base addresses of the game, platform and content servers, the key of
// the request cipher and the constant that scrambles the login-key file.
//
// Each has a build default and can be overridden by the environment (GLIMORA_GAME_URL, GLIMORA_PLATFORM_URL,
// GLIMORA_CONTENT_URL, GLIMORA_REQUEST_KEY), which the desktop host sets before the library starts. The setters
// serve tests and the host. Safe to read from any thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class ServerSettings {
public:
    static constexpr std::size_t kRequestKeyBytes = 16;  // AES-128
    // The key is a text of up to 15 characters; its terminating zero byte is the key's 16th byte.
    static constexpr std::size_t kRequestKeyLength = kRequestKeyBytes - 1;
    using RequestKey = std::array<std::uint8_t, kRequestKeyBytes>;

    // Base addresses without a trailing "/", such as "http://127.0.0.1:8080".
    static std::string gameBaseUrl();
    static std::string platformBaseUrl();
    static std::string contentBaseUrl();
    static void setGameBaseUrl(std::string url);
    static void setPlatformBaseUrl(std::string url);
    static void setContentBaseUrl(std::string url);

    // The key text zero-filled to 16 bytes; a longer text keeps its first 15 characters.
    static RequestKey requestKey();
    static void setRequestKey(const std::string& text);

    // Every byte of the login-key file is stored XOR this constant.
    static constexpr std::uint8_t kKeyFileMask = 0x5A;
};
