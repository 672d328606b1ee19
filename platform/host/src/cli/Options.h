// The command line of glimora-play.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace host {

// How the account of a fresh data folder starts.
enum class ShopStart { New, Established, Largest };

struct Options {
    std::optional<std::string> dataDir;
    ShopStart shop = ShopStart::New;
    bool headless = false;
    std::optional<std::string> scriptFile;  // "-" is standard input
    std::optional<std::uint64_t> seed;
    // Only every n-th frame is drawn; the screen is drawn whenever a script reads it.
    unsigned drawEvery = 1;
    // The frames drawn between two reads of the screen fill no pixels (see --thin-frames).
    bool thinFrames = false;
    bool help = false;
};

// A clear message for a bad command line.
struct OptionError {
    std::string message;
};

std::variant<Options, OptionError> parseOptions(const std::vector<std::string>& arguments);
const char* shopStartName(ShopStart shop);
std::string usageText();

}  // namespace host
