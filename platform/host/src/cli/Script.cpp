/*
 * Reads the script language one line at a time and changes nothing outside its results. A line is
 * split into words, then matched either by the special handling of `tap` with a text or by a table
 * that gives each remaining form its count of numbers and its text. The outcome is a command, an
 * empty optional for a line with nothing to do, or an error. firstBadLine runs the same parser
 * over a whole script and keeps only the first error, so checking and reading cannot disagree
 * about the syntax.
 */
#include "cli/Script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace host {

namespace {

// The words of a line: bare words end at a blank, quoted ones at their closing quote.
struct Word {
    std::string text;
    // Kept apart from the text because the quotes themselves are dropped: the parser must still
    // tell `tap "now"` from `tap now`, and `"5"` from the number 5.
    bool quoted = false;
};

std::variant<std::vector<Word>, ScriptError> splitWords(std::string_view line) {
    std::vector<Word> words;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        // Blanks at the end of a line lead here and add no empty word. A quoted "" does add one,
        // with empty text.
        if (i >= line.size()) break;
        Word word;
        if (line[i] == '"') {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word.text += line[i++];
                } else {
                    word.text += c;
                }
            }
            if (!closed) return ScriptError{"unterminated quoted text"};
            // Without this, `"a"b` would split into two words although no blank parts them.
            if (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
                return ScriptError{"a blank must follow the closing quote"};
            }
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word.text += line[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

// Accepts a bare word that is a number from its first character to its last, so "1.5" passes and
// "1.5s" does not. from_chars ignores the locale, so the decimal sign is the point everywhere. It
// also reads "inf" and "nan", which the isfinite test turns away.
std::optional<float> number(const Word& word) {
    if (word.quoted || word.text.empty()) return std::nullopt;
    float value = 0;
    const char* end = word.text.data() + word.text.size();
    const auto [stop, error] = std::from_chars(word.text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

constexpr const char* kTapUsage = "tap X Y, tap \"TEXT\" or tap \"TEXT\" X Y";
constexpr const char* kTapNowUsage = "tap now \"TEXT\" or tap now \"TEXT\" X Y";

// One row describes a command as its name, then its numbers, then at most one text, in that order.
struct VerbShape {
    const char* name;
    int numbers;     // how many numbers follow
    bool takesText;  // one TEXT (quoted) or FILE (bare or quoted) follows
    Verb verb;
    const char* usage;
};

// The largest count a reward may carry: well inside what a float holds exactly.
constexpr float kMaxRewardCount = 1'000'000;

// "tap" has two shapes; the one with a quoted text is chosen by its argument.
constexpr VerbShape kShapes[] = {
    {"wait", 1, false, Verb::Wait, "wait SECONDS"},
    {"tap", 2, false, Verb::TapAt, kTapUsage},
    {"expect", 0, true, Verb::Expect, "expect \"TEXT\""},
    {"drag", 4, false, Verb::Drag, "drag X1 Y1 X2 Y2"},
    {"pinch", 1, false, Verb::Pinch, "pinch FACTOR"},
    {"type", 0, true, Verb::Type, "type \"TEXT\""},
    {"press", 2, false, Verb::Press, "press X Y"},
    {"move", 2, false, Verb::Move, "move X Y"},
    {"release", 0, false, Verb::Release, "release"},
    {"background", 0, false, Verb::Background, "background"},
    {"foreground", 0, false, Verb::Foreground, "foreground"},
    {"stall", 0, false, Verb::Stall, "stall"},
    {"unstall", 0, false, Verb::Unstall, "unstall"},
    {"list", 0, false, Verb::List, "list"},
    {"screenshot", 0, true, Verb::Screenshot, "screenshot FILE"},
    {"photo", 0, true, Verb::Photo, "photo FILE"},
    {"reward", 1, true, Verb::Reward, "reward COUNT \"NAME\""},
    {"coupon", 0, true, Verb::Coupon, "coupon \"NUMBER\""},
};

}  // namespace

ParsedLine parseScriptLine(std::string_view line) {
    auto split = splitWords(line);
    if (auto* error = std::get_if<ScriptError>(&split)) return *error;
    std::vector<Word>& words = std::get<std::vector<Word>>(split);
    // Only the first word is looked at for '#'. Later in a line it is an ordinary character, so
    // `list # all` has three words and fails the count for `list`.
    if (words.empty() || (!words[0].quoted && words[0].text.starts_with('#'))) return std::optional<Command>{};
    if (words[0].quoted) return ScriptError{"a line starts with a command, not a quoted text"};

    // This reference stays valid through the erase below, which moves only the words after the
    // first.
    const std::string& name = words[0].text;
    const bool now = name == "tap" && words.size() > 1 && !words[1].quoted && words[1].text == "now";
    if (now) {
        words.erase(words.begin() + 1);
        // With "now" erased the words are `tap "TEXT"` (2) or `tap "TEXT" X Y` (4). The size is
        // tested first because a lone `tap now` leaves no words[1] to look at.
        if ((words.size() != 2 && words.size() != 4) || !words[1].quoted)
            return ScriptError{std::string("expected: ") + kTapNowUsage};
    }
    // `tap 10 20` has three words and goes on to the table. So does `tap "Shop" 10`, where the
    // quoted word is then refused as a number.
    if (name == "tap" && (words.size() == 2 || words.size() == 4) && words[1].quoted) {
        Command command{Verb::TapText, {}, words[1].text, now};
        for (std::size_t n = 2; n < words.size(); ++n) {
            const auto value = number(words[n]);
            if (!value)
                return ScriptError{"'" + words[n].text +
                                   "' is not a number; expected: " + (now ? kTapNowUsage : kTapUsage)};
            command.numbers.push_back(*value);
        }
        return std::optional<Command>{command};
    }
    for (const VerbShape& shape : kShapes) {
        if (name != shape.name) continue;
        const std::size_t wanted = 1 + std::size_t(shape.numbers) + (shape.takesText ? 1 : 0);
        // The indexing below relies on this exact count. For `reward 5 "NAME"` it is 1 + 1 + 1 =
        // 3: the number is words[1] and the text is the last word.
        if (words.size() != wanted) return ScriptError{std::string("expected: ") + shape.usage};
        Command command{shape.verb, {}, {}};
        for (int n = 0; n < shape.numbers; ++n) {
            const auto value = number(words[1 + std::size_t(n)]);
            if (!value) {
                return ScriptError{"'" + words[1 + std::size_t(n)].text +
                                   "' is not a number; expected: " + shape.usage};
            }
            command.numbers.push_back(*value);
        }
        if (shape.takesText) {
            const Word& text = words.back();
            // A file name may go bare; a text to look for must be quoted, so that blanks are not lost.
            if (shape.verb != Verb::Screenshot && shape.verb != Verb::Photo && !text.quoted) {
                return ScriptError{std::string("the text must be quoted; expected: ") + shape.usage};
            }
            if (text.text.empty()) return ScriptError{std::string("empty text; expected: ") + shape.usage};
            command.text = text.text;
        }
        if (shape.verb == Verb::Wait && command.numbers[0] < 0) return ScriptError{"wait: a negative time"};
        if (shape.verb == Verb::Pinch && command.numbers[0] <= 0)
            return ScriptError{"pinch: the factor must be above 0"};
        // The range is tested before the conversion to int, which is undefined for a float that
        // int cannot hold. The last test finds fractions: 2.5 becomes 2 and no longer compares
        // equal.
        if (shape.verb == Verb::Reward && (command.numbers[0] < 0 || command.numbers[0] > kMaxRewardCount ||
                                           command.numbers[0] != float(int(command.numbers[0]))))
            return ScriptError{"reward: the count must be a whole number from 0 to 1000000"};
        return std::optional<Command>{command};
    }
    return ScriptError{"unknown command '" + name + "'"};
}

std::string badLineMessage(const std::string& name, int number, const std::string& message, std::string_view line) {
    return name + ":" + std::to_string(number) + ": " + message + "\n  " + std::string(line);
}

// Blank lines count too, so the number matches what an editor shows, starting at 1. A newline at
// the very end opens no further line.
std::optional<std::string> firstBadLine(std::string_view script, const std::string& name) {
    int number = 0;
    while (!script.empty()) {
        const std::size_t end = script.find('\n');
        std::string_view line = script.substr(0, end);
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
        ++number;
        // Lines ending in CR LF leave the CR behind. It is cut off so that it does not end up in
        // the quoted line of the message.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const ParsedLine parsed = parseScriptLine(line);
        if (const auto* error = std::get_if<ScriptError>(&parsed)) {
            return badLineMessage(name, number, error->message, line);
        }
    }
    return std::nullopt;
}

}  // namespace host
