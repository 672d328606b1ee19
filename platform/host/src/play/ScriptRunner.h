// Runs a script against a running game. After each command it prints "ok VERB" on its output (after the items of
// a `list`), so that a driver on the other end of a pipe knows when the command is done. A bad line or an unmet
// `expect` ends the run with a message naming the line.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/Script.h"
#include "play/ScreenListing.h"

namespace host {

class Session;

class ScriptRunner {
public:
    // How long `tap "TEXT"` and `expect "TEXT"` wait for their text, in game seconds.
    static constexpr double kTextWaitSeconds = 60;
    // How often they look at the screen meanwhile, in game seconds.
    static constexpr double kLookInterval = 0.1;
    // How long a tap waits for a picture to come clear of the people over it, in game seconds.
    static constexpr double kCoveredPictureWait = 3;
    // How often a tap looks again for an item drawn over, in game seconds.
    static constexpr double kSightInterval = 1;

    ScriptRunner(Session& session, std::ostream& out, std::ostream& errors);

    // 0 when every command ran; 1 at the first failure. `name` names the script in messages.
    int run(std::istream& script, const std::string& name);

private:
    // The failure's message, or nullopt when the command did its work.
    std::optional<std::string> execute(const Command& command);
    // Waits for the text to be shown (at `at`, when given), and for a tap also for a point of it that nothing else
    // takes first; what was last seen when the wait ends. `now` looks once, and takes a covered picture of the floor
    // where the fewest stand at once.
    TapPoint waitForText(const std::string& text, bool forTap, std::optional<std::pair<float, float>> at = std::nullopt,
                         bool now = false);

    // Whether the item seen shows at a point that a tap may take (only `only`, when given): then that point is
    // the one to tap; else the item is out of sight, its cover named.
    bool inSight(const std::vector<ScreenItem>& screen, TapPoint& seen, std::optional<std::pair<float, float>> only);

    // A tap at (x, y); `waitedBefore` says whether the shop was seen waiting for the server just before (looked
    // at when not given).
    void tap(float x, float y, std::optional<bool> waitedBefore = std::nullopt);

    Session& m_session;
    std::ostream& m_out;
    std::ostream& m_errors;
    // Where the finger of `press` is, until `release`.
    std::optional<std::pair<float, float>> m_finger;
};

}  // namespace host
