/*
 * Keeps the server addresses and the request key in one process-wide object, built on first use
 * from the environment or the defaults. From then on only the setters change the values, so a
 * variable set later has no effect. Getters and setters share one mutex, and the getters return
 * copies, which later changes do not touch.
 */
#include "net/ServerSettings.h"

#include <cstdlib>
#include <mutex>

#ifndef GLIMORA_DEFAULT_REQUEST_KEY
#define GLIMORA_DEFAULT_REQUEST_KEY "GlimoraReqKey15"
#endif

namespace {

constexpr const char* kDefaultGameUrl = "http://127.0.0.1:18080";
constexpr const char* kDefaultPlatformUrl = "http://127.0.0.1:18081";
constexpr const char* kDefaultContentUrl = "http://127.0.0.1:18082";

// An unset and an empty variable both give the fallback.
std::string fromEnvironment(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    std::string text = (value && *value) ? value : fallback;
    while (!text.empty() && text.back() == '/') text.pop_back();
    return text;
}

// The array starts zeroed and the loop stops after 15 characters, so the last byte stays zero:
// "abc" gives three bytes and thirteen zeros.
ServerSettings::RequestKey keyFromText(const std::string& text) {
    ServerSettings::RequestKey key{};
    for (std::size_t i = 0; i < text.size() && i < ServerSettings::kRequestKeyLength; ++i) {
        key[i] = static_cast<std::uint8_t>(text[i]);
    }
    return key;
}

struct Settings {
    std::mutex mutex;
    std::string game = fromEnvironment("GLIMORA_GAME_URL", kDefaultGameUrl);
    std::string platform = fromEnvironment("GLIMORA_PLATFORM_URL", kDefaultPlatformUrl);
    std::string content = fromEnvironment("GLIMORA_CONTENT_URL", kDefaultContentUrl);
    ServerSettings::RequestKey key = keyFromText(fromEnvironment("GLIMORA_REQUEST_KEY", GLIMORA_DEFAULT_REQUEST_KEY));
};

Settings& settings() {
    // A local static is initialised once even when several threads arrive together, so the
    // environment is read a single time.
    static Settings instance;
    return instance;
}

std::string read(std::string Settings::*field) {
    // The returned copy is made before the guard releases the mutex.
    std::lock_guard lock(settings().mutex);
    return settings().*field;
}

// Trims its own copy before taking the lock: "host//" is stored as "host".
void write(std::string Settings::*field, std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    std::lock_guard lock(settings().mutex);
    settings().*field = std::move(url);
}

}  // namespace

std::string ServerSettings::gameBaseUrl() {
    return read(&Settings::game);
}
std::string ServerSettings::platformBaseUrl() {
    return read(&Settings::platform);
}
std::string ServerSettings::contentBaseUrl() {
    return read(&Settings::content);
}
void ServerSettings::setGameBaseUrl(std::string url) {
    write(&Settings::game, std::move(url));
}
void ServerSettings::setPlatformBaseUrl(std::string url) {
    write(&Settings::platform, std::move(url));
}
void ServerSettings::setContentBaseUrl(std::string url) {
    write(&Settings::content, std::move(url));
}

ServerSettings::RequestKey ServerSettings::requestKey() {
    std::lock_guard lock(settings().mutex);
    return settings().key;
}

void ServerSettings::setRequestKey(const std::string& text) {
    const RequestKey key = keyFromText(text);
    std::lock_guard lock(settings().mutex);
    settings().key = key;
}
