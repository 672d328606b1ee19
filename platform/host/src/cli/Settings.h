// Where the game keeps its data and which servers it talks to. Each setting has a build default and is
// overridden by the environment; the command line's data folder goes before both.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "cli/Options.h"

namespace host {

struct Settings {
    std::string dataDir;
    // Empty: served by the program itself.
    std::string gameUrl, platformUrl, contentUrl;
    std::string requestKey;

    bool needsLocalServer() const { return gameUrl.empty() || platformUrl.empty() || contentUrl.empty(); }
};

// Reads one environment variable; nullopt when it is not set.
using Environment = std::function<std::optional<std::string>(const std::string& name)>;
Environment processEnvironment();

// The data folder: --data-dir, else GLIMORA_DATA_DIR, else $XDG_DATA_HOME/glimora, else
// $HOME/.local/share/glimora. Empty variables count as not set.
Settings resolveSettings(const Options& options, const Environment& environment);

}  // namespace host
