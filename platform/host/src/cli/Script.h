// The script language of glimora-play: one command a line, coordinates in points (origin lower left).
//   wait SECONDS | tap X Y | tap "TEXT" | tap "TEXT" X Y | tap now "TEXT" X Y | expect "TEXT"
//   drag X1 Y1 X2 Y2 | pinch FACTOR
//   type "TEXT"
//   press X Y | move X Y | release | background | foreground | list | screenshot FILE | photo FILE
//   reward COUNT "NAME" | coupon "NUMBER"
// `tap "TEXT"` taps the top item that TEXT names, and `tap "TEXT" X Y` the top one of them that lies at X Y, each at
// a point that nothing else under the finger takes first (another person, a button over it). `tap now` taps in the
// frame it is read, for a moment that lasts a few frames: a picture of the floor where people stand over it where
// the fewest stand, as `tap` does once they have stood there a while; it fails when the item is not seen then.
// `press`, `move` and `release` are a drag cut into commands, so that the screen can be looked at (`list`,
// `screenshot`) while the finger is still down.
// Blank lines and lines starting with '#' are skipped. In a quoted TEXT, \" and \\ stand for " and \.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace host {

enum class Verb {
    Wait,
    TapAt,
    TapText,
    Expect,
    Drag,
    Pinch,
    Type,
    Press,
    Move,
    Release,
    Background,
    Foreground,
    Stall,
    Unstall,
    List,
    Screenshot,
    Photo,
    Reward,
    Coupon
};

struct Command {
    Verb verb;
    std::vector<float> numbers;  // SECONDS; X Y (of a tap on a text too); X1 Y1 X2 Y2; FACTOR; COUNT
    std::string text;            // TEXT, FILE, NAME or NUMBER
    bool now = false;            // a tap on a text: in this frame, without waiting
    bool operator==(const Command&) const = default;
};

struct ScriptError {
    std::string message;
};

// Nullopt for a line with nothing to do (blank or a comment).
using ParsedLine = std::variant<std::optional<Command>, ScriptError>;
ParsedLine parseScriptLine(std::string_view line);

// The first bad line of a whole script, as "NAME:LINE: message" with the line below it; nullopt when every line
// is good. A script file is checked before the game starts, so that a slip on its last line costs no run.
std::optional<std::string> firstBadLine(std::string_view script, const std::string& name);
// The message for a bad line, in that form.
std::string badLineMessage(const std::string& name, int number, const std::string& message, std::string_view line);

}  // namespace host
