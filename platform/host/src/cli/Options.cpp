/*
 * Turns the command line into an Options value or the message for the first argument that is
 * wrong. parseOptions walks the list once, and an option that needs a value takes the next
 * argument through a small lambda that moves the index on. The kinds of shop come from one table,
 * read by name when parsing and by value in shopStartName. The usage text is written by hand
 * beside them and is not derived from either.
 */
#include "cli/Options.h"

#include <charconv>

namespace host {

namespace {
struct ShopName {
    const char* name;
    ShopStart shop;
};
// The error messages of --shop and the usage text spell these names out again, so a new kind has
// to be added there as well as here.
constexpr ShopName kShopNames[] = {
    {"new", ShopStart::New},
    {"established", ShopStart::Established},
    {"largest", ShopStart::Largest},
};
}  // namespace

const char* shopStartName(ShopStart shop) {
    for (const ShopName& entry : kShopNames) {
        if (entry.shop == shop) return entry.name;
    }
    // Reached only for a value that has no row in the table.
    return "new";
}

// Covers the script commands as well as the options. Nothing ties it to the parsers, so a change
// to either has to be repeated here by hand.
std::string usageText() {
    return "usage: glimora-play [--data-dir DIR] [--shop new|established|largest] [--headless] [--script FILE]\n"
           "                    [--seed N] [--draw-every N] [--thin-frames] [--help]\n"
           "  --data-dir DIR  the game's data folder (default: $GLIMORA_DATA_DIR, else $XDG_DATA_HOME/glimora)\n"
           "  --shop KIND     how a fresh data folder's account starts (default: new)\n"
           "  --headless      no window and no sound device; time is simulated\n"
           "  --script FILE   run the commands of FILE ('-' for standard input), then quit\n"
           "  --seed N        seed of the game's random source\n"
           "  --draw-every N  draw only every N-th frame (default 1); the game steps every frame as before, and\n"
           "                  list, screenshot, tap \"TEXT\" and expect draw each frame they read\n"
           "  --thin-frames   the frames drawn meanwhile go through the whole scene but into a single point:\n"
           "                  no pixel is filled until list, screenshot, tap \"TEXT\" or expect draws in full\n"
           "Environment: GLIMORA_DATA_DIR, GLIMORA_GAME_URL, GLIMORA_PLATFORM_URL, GLIMORA_CONTENT_URL,\n"
           "GLIMORA_REQUEST_KEY; a server address that is not set is served by the program itself.\n"
           "Script commands, one a line, coordinates in points (480 x 320, origin lower left):\n"
           "  wait SECONDS | tap X Y | tap \"TEXT\" | tap \"TEXT\" X Y | expect \"TEXT\" | drag X1 Y1 X2 Y2\n"
           "  pinch FACTOR | type \"TEXT\" | background | foreground | list | screenshot FILE | photo FILE\n"
           "  reward COUNT \"NAME\" | coupon \"NUMBER\"  (the phone's analytics rewards and coupon numbers)\n"
           "  stall | unstall  (headless: frames stop waiting for the downloads under way, and wait again)\n"
           "  tap now \"TEXT\" X Y  (in this frame: a floor picture with people over it where the fewest stand)\n";
}

// The first element is already read as an option, so the list must come without the program's
// name. When an option is repeated, the later value replaces the earlier one.
std::variant<Options, OptionError> parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Moves i onto the value, so the loop's own step then passes over it and it is not read as
        // an option. With `--seed 7`, i goes from 0 to 1 here and the loop continues at 2. At the
        // end of the list it returns null and leaves i alone. The pointer refers into `arguments`,
        // which outlives it.
        auto value = [&]() -> const std::string* { return i + 1 < arguments.size() ? &arguments[++i] : nullptr; };
        if (option == "--help" || option == "-h") {
            // Parsing goes on after this, so a bad argument later in the line still yields an
            // error instead of the help flag.
            options.help = true;
        } else if (option == "--headless") {
            options.headless = true;
        } else if (option == "--data-dir") {
            const std::string* dir = value();
            if (!dir || dir->empty()) return OptionError{"--data-dir needs a folder"};
            options.dataDir = *dir;
        } else if (option == "--script") {
            const std::string* file = value();
            if (!file || file->empty()) return OptionError{"--script needs a file (or - for standard input)"};
            options.scriptFile = *file;
        } else if (option == "--shop") {
            const std::string* name = value();
            if (!name) return OptionError{"--shop needs one of new, established, largest"};
            bool known = false;
            for (const ShopName& entry : kShopNames) {
                if (*name == entry.name) {
                    options.shop = entry.shop;
                    known = true;
                }
            }
            if (!known) return OptionError{"--shop: unknown kind '" + *name + "' (new, established or largest)"};
        } else if (option == "--draw-every") {
            const std::string* text = value();
            if (!text) return OptionError{"--draw-every needs a number of frames"};
            unsigned frames = 0;
            const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), frames);
            // from_chars takes no leading blank or sign for an unsigned number and stops at the
            // first character that does not fit, hence the test of `end`: "3x" parses as 3 but
            // stops before the x and is refused. A number too large for unsigned sets `error`.
            // Zero is refused because the value is an interval between frames.
            if (error != std::errc() || end != text->data() + text->size() || text->empty() || frames == 0) {
                return OptionError{"--draw-every: '" + *text + "' is not a whole number from 1 up"};
            }
            options.drawEvery = frames;
        } else if (option == "--thin-frames") {
            options.thinFrames = true;
        } else if (option == "--seed") {
            const std::string* text = value();
            if (!text) return OptionError{"--seed needs a number"};
            std::uint64_t seed = 0;
            const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), seed);
            // The same whole-text test as for --draw-every, but 0 is a valid seed here. Options
            // keeps the seed optional, so a given 0 stays distinct from no seed at all.
            if (error != std::errc() || end != text->data() + text->size() || text->empty()) {
                return OptionError{"--seed: '" + *text + "' is not a whole number"};
            }
            options.seed = seed;
        } else {
            return OptionError{"unknown option '" + option + "'"};
        }
    }
    return options;
}

}  // namespace host
