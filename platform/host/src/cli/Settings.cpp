#include "cli/Settings.h"

#include <cstdlib>
#include <filesystem>

#ifndef GLIMORA_DEFAULT_REQUEST_KEY
#define GLIMORA_DEFAULT_REQUEST_KEY "GlimoraReqKey15"
#endif

namespace host {

Environment processEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    };
}

Settings resolveSettings(const Options& options, const Environment& environment) {
    auto read = [&](const char* name) -> std::optional<std::string> {
        std::optional<std::string> value = environment(name);
        if (value && value->empty()) return std::nullopt;
        return value;
    };
    Settings settings;
    if (options.dataDir) {
        settings.dataDir = *options.dataDir;
    } else if (auto dir = read("GLIMORA_DATA_DIR")) {
        settings.dataDir = *dir;
    } else if (auto xdg = read("XDG_DATA_HOME")) {
        settings.dataDir = *xdg + "/glimora";
    } else {
        settings.dataDir = read("HOME").value_or(".") + "/.local/share/glimora";
    }
    // The game's folders are absolute on the phone, and it tells a path to a file from a name below its folders by
    // the leading "/": a relative folder would be taken for a name and looked for below itself.
    settings.dataDir = std::filesystem::absolute(settings.dataDir).lexically_normal().string();
    settings.gameUrl = read("GLIMORA_GAME_URL").value_or("");
    settings.platformUrl = read("GLIMORA_PLATFORM_URL").value_or("");
    settings.contentUrl = read("GLIMORA_CONTENT_URL").value_or("");
    settings.requestKey = read("GLIMORA_REQUEST_KEY").value_or(GLIMORA_DEFAULT_REQUEST_KEY);
    return settings;
}

}  // namespace host
