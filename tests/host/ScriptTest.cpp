// The script language: what each good line means, and a clear refusal of each bad one.
#include <gtest/gtest.h>

#include "cli/Script.h"

using host::Command;
using host::parseScriptLine;
using host::ScriptError;
using host::Verb;

namespace {

// A script line and the whole command it must give: the verb, its numbers in the order written,
// its text, and a last flag that the "tap now" rows set and the others leave at its default.
struct GoodLine {
    const char* line;
    Command command;
};

TEST(Script, GoodLinesMeanTheirCommand) {
    const GoodLine cases[] = {
        {"wait 2.5", {Verb::Wait, {2.5f}, ""}},
        {"  wait 0  ", {Verb::Wait, {0}, ""}},
        {"tap 120 45.5", {Verb::TapAt, {120, 45.5f}, ""}},
        {"tap \"Mulai\"", {Verb::TapText, {}, "Mulai"}},
        {"tap \"Pot bunga\"", {Verb::TapText, {}, "Pot bunga"}},
        {"tap \"Furniture100\" 120 45.5", {Verb::TapText, {120, 45.5f}, "Furniture100"}},
        {"tap now \"Furniture100\" 120 45.5", {Verb::TapText, {120, 45.5f}, "Furniture100", true}},
        {"tap now \"Mulai\"", {Verb::TapText, {}, "Mulai", true}},
        {"expect \"Ketukan: 1\"", {Verb::Expect, {}, "Ketukan: 1"}},
        {"expect \"say \\\"hi\\\" \\\\ bye\"", {Verb::Expect, {}, "say \"hi\" \\ bye"}},
        {"drag 10 20 30 -40", {Verb::Drag, {10, 20, 30, -40}, ""}},
        {"pinch 1.5", {Verb::Pinch, {1.5f}, ""}},
        {"press 10 20", {Verb::Press, {10, 20}, ""}},
        {"move 30 -4.5", {Verb::Move, {30, -4.5f}, ""}},
        {"release", {Verb::Release, {}, ""}},
        {"type \"Ani Rahma\"", {Verb::Type, {}, "Ani Rahma"}},
        {"background", {Verb::Background, {}, ""}},
        {"stall", {Verb::Stall, {}, ""}},
        {"unstall", {Verb::Unstall, {}, ""}},
        {"foreground\r", {Verb::Foreground, {}, ""}},
        {"list", {Verb::List, {}, ""}},
        {"screenshot /tmp/shot.png", {Verb::Screenshot, {}, "/tmp/shot.png"}},
        {"screenshot \"/tmp/a b/shot.png\"", {Verb::Screenshot, {}, "/tmp/a b/shot.png"}},
        {"expect \"Harga\tRp 5.000\"", {Verb::Expect, {}, "Harga\tRp 5.000"}},
        {"reward 500 \"Gold\"", {Verb::Reward, {500}, "Gold"}},
        {"reward 0 \"300 Bahan\"", {Verb::Reward, {0}, "300 Bahan"}},
        {"coupon \"GLM-2026\"", {Verb::Coupon, {}, "GLM-2026"}},
    };
    for (const GoodLine& good : cases) {
        const std::string line = good.line;
        const auto parsed = parseScriptLine(line);
        // The parser gives either an optional command or an error. A null pointer here means the
        // line was refused, and only then is the error read for the message.
        const auto* command = std::get_if<std::optional<Command>>(&parsed);
        ASSERT_NE(command, nullptr) << line << ": " << std::get<ScriptError>(parsed).message;
        // An empty optional stands for a line with nothing to do, so it has to be ruled out before
        // the command is read through it.
        ASSERT_TRUE(command->has_value()) << line;
        EXPECT_EQ(**command, good.command) << line;
    }
}

// Such lines are neither commands nor errors: the result is the optional, left empty. A # counts
// as a comment only at the start of a line, after blanks at most; behind a command it is refused,
// as a row of the bad lines shows.
TEST(Script, BlankLinesAndCommentsDoNothing) {
    for (const char* line : {"", "   ", "\t", "# tap 1 2", "   #comment"}) {
        const auto parsed = parseScriptLine(line);
        const auto* command = std::get_if<std::optional<Command>>(&parsed);
        ASSERT_NE(command, nullptr) << line;
        EXPECT_FALSE(command->has_value()) << line;
    }
}

struct BadLine {
    const char* line;
    // Only this part has to occur in the message, so the rest of the wording may change without
    // breaking the row.
    const char* messagePart;
};

TEST(Script, BadLinesAreRefusedWithAReason) {
    // Several rows sit just beside a good line. "wait 0" is good but "wait -1" is not, while a
    // pinch must be above 0. With the right number of words the bad number is named, as for "tap
    // "Mulai" 3 y"; with a word too few, as in "tap "Mulai" 3", only the expected form is given.
    const BadLine cases[] = {
        {"jump 1", "unknown command 'jump'"},
        {"Tap 1 2", "unknown command"},
        {"wait", "expected: wait SECONDS"},
        {"wait soon", "'soon' is not a number"},
        {"wait -1", "negative"},
        {"wait 1 2", "expected: wait SECONDS"},
        {"wait nan", "not a number"},
        {"tap 10", "expected: tap X Y"},
        {"tap 10 20 30", "expected: tap X Y"},
        {"tap Mulai", "expected: tap X Y"},
        {"tap \"Mulai\" 3", "expected: tap X Y"},
        {"tap \"Mulai\" 3 y", "'y' is not a number; expected: tap X Y"},
        {"tap now 1 2", "expected: tap now \"TEXT\""},
        {"tap now", "expected: tap now \"TEXT\""},
        {"tap now \"Mulai\" 3", "expected: tap now \"TEXT\""},
        {"tap now \"Mulai\" 3 y", "'y' is not a number; expected: tap now \"TEXT\""},
        {"tap \"Mulai", "unterminated"},
        {"tap \"Mu\"lai", "closing quote"},
        {"expect Mulai", "must be quoted"},
        {"expect \"\"", "empty text"},
        {"drag 1 2 3", "expected: drag X1 Y1 X2 Y2"},
        {"drag 1 2 3 x", "'x' is not a number"},
        {"press 1", "expected: press X Y"},
        {"move 1 2 3", "expected: move X Y"},
        {"release 1 2", "expected: release"},
        {"pinch 0", "above 0"},
        {"pinch -2", "above 0"},
        {"type", "expected: type"},
        {"list all", "expected: list"},
        {"background now", "expected: background"},
        {"screenshot", "expected: screenshot FILE"},
        {"screenshot a b", "expected: screenshot FILE"},
        {"\"tap\" 1 2", "starts with a command"},
        {"tap \"Mulai\" # note", "expected: tap X Y"},
        {"reward \"Gold\" 500", "is not a number"},
        {"reward 1.5 \"Gold\"", "whole number"},
        {"reward -1 \"Gold\"", "whole number"},
        {"reward 5 Gold", "must be quoted"},
        {"coupon", "expected: coupon"},
        {"coupon ABC", "must be quoted"},
    };
    for (const BadLine& bad : cases) {
        const auto parsed = parseScriptLine(bad.line);
        const auto* error = std::get_if<ScriptError>(&parsed);
        ASSERT_NE(error, nullptr) << bad.line << " was taken";
        EXPECT_NE(error->message.find(bad.messagePart), std::string::npos) << bad.line << " gave: " << error->message;
    }
}

TEST(Script, AWholeScriptNamesItsFirstBadLine) {
    EXPECT_EQ(host::firstBadLine("wait 1\r\n# a note\n\nexpect \"Mulai\"\n", "s.script"), std::nullopt);
    EXPECT_EQ(host::firstBadLine("", "s.script"), std::nullopt);
    EXPECT_EQ(host::firstBadLine("wait 1\n\ntap 1\nwait x\n", "s.script"),
              "s.script:3: expected: tap X Y, tap \"TEXT\" or tap \"TEXT\" X Y\n  tap 1");
    // The last line is checked even when no line break follows it.
    EXPECT_EQ(host::firstBadLine("list\njump", "s.script"), "s.script:2: unknown command 'jump'\n  jump");
}

}  // namespace
