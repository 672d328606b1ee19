/*
 * Copies an SVG template to the output and replaces each slot on the way. fillTemplate finds the
 * slots and sorts them into caption, colour or expression, in that order. Colours go through
 * resolveColour, while expressions are evaluated by ExpressionReader and written by formatNumber.
 * The reader computes the value while it parses, with one method for each level of precedence and
 * a single position, m_at, that they all move forward.
 */
#include "SvgTemplate.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "Files.h"
#include "TablePacker.h"

namespace glimora::packer {
namespace {

constexpr std::string_view kOpen = "{{";
constexpr std::string_view kClose = "}}";
constexpr std::string_view kCaptionSlot = "caption";

// Recursive-descent reader of slot expressions:
//   sum := product (('+' | '-') product)*;  product := factor (('*' | '/') factor)*;
//   factor := number | W | H | N | '-' factor | '(' sum ')' | (min | max) '(' sum ',' sum ')'
class ExpressionReader {
public:
    ExpressionReader(std::string_view text, double width, double height, double letters, const std::string& where)
        : m_text(text), m_width(width), m_height(height), m_letters(letters), m_where(where) {}

    // The rest of the text must be empty after the sum, so "W H" is refused and not read as W.
    double read() {
        const double value = sum();
        skipSpaces();
        if (m_at != m_text.size()) fail("unexpected \"" + std::string(m_text.substr(m_at)) + "\"");
        return value;
    }

private:
    // The loop makes operators of equal rank group from the left: 10 - 4 - 3 is 3, not 9. Since
    // every operand is a whole product, W + H * 2 multiplies first.
    double sum() {
        double value = product();
        while (true) {
            if (take('+')) {
                value += product();
            } else if (take('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        double value = factor();
        while (true) {
            if (take('*')) {
                value *= factor();
            } else if (take('/')) {
                const double divisor = factor();
                // Refused here because a floating-point division by zero would give an infinity or
                // a NaN, which would then be written into the SVG.
                if (divisor == 0) fail("division by zero");
                value /= divisor;
            } else {
                return value;
            }
        }
    }

    double factor() {
        skipSpaces();
        // The minus applies to the next factor only, so -W * 2 is (-W) * 2, and 2 * -3 works
        // without parentheses.
        if (take('-')) return -factor();
        if (take('(')) {
            const double value = sum();
            expect(')');
            return value;
        }
        if (m_at < m_text.size() && (std::isdigit(static_cast<unsigned char>(m_text[m_at])) || m_text[m_at] == '.')) {
            return number();
        }
        const std::string name = identifier();
        if (name == "W") return m_width;
        if (name == "H") return m_height;
        if (name == "N") return m_letters;
        if (name == "min" || name == "max") {
            expect('(');
            const double first = sum();
            expect(',');
            const double second = sum();
            expect(')');
            return name == "min" ? std::min(first, second) : std::max(first, second);
        }
        // An empty name means that no letter stood where a value was due, as after the plus in "2
        // +". No return is needed, as fail always throws.
        fail(name.empty() ? "a value is missing" : "unknown name \"" + name + "\"");
    }

    // Collects digits and dots and leaves the judgement to strtod, which stops at the second dot
    // of "1.2.3" and so gets it refused. Exponents are not read: in "1e3" the number is 1 and the
    // rest fails as unexpected text.
    double number() {
        const std::size_t start = m_at;
        while (m_at < m_text.size() &&
               (std::isdigit(static_cast<unsigned char>(m_text[m_at])) || m_text[m_at] == '.')) {
            ++m_at;
        }
        const std::string digits(m_text.substr(start, m_at - start));
        char* end = nullptr;
        const double value = std::strtod(digits.c_str(), &end);
        if (end != digits.c_str() + digits.size()) fail("bad number \"" + digits + "\"");
        return value;
    }

    std::string identifier() {
        const std::size_t start = m_at;
        while (m_at < m_text.size() && std::isalpha(static_cast<unsigned char>(m_text[m_at]))) ++m_at;
        return std::string(m_text.substr(start, m_at - start));
    }

    void skipSpaces() {
        while (m_at < m_text.size() && m_text[m_at] == ' ') ++m_at;
    }

    // Moves past the character only when it matches, so a caller can try one operator after
    // another at the same place. Spaces before it are skipped either way.
    bool take(char c) {
        skipSpaces();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    void expect(char c) {
        if (!take(c)) fail(std::string("expected '") + c + "'");
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw PackError(m_where + ": in {{" + std::string(m_text) + "}}: " + what);
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    double m_width;
    double m_height;
    double m_letters;
    // A reference, as m_text is a view: both must outlive the reader, which evaluateExpression
    // creates and uses up within a single statement.
    const std::string& m_where;
};

// Decides between a colour and an expression. W, H and N are left to the expressions, as is
// everything with an operator, a parenthesis, a space or a leading digit, so a palette slot cannot
// use these names.
bool isSlotName(std::string_view text) {
    if (text.empty() || text == "W" || text == "H" || text == "N") return false;
    for (char c : text) {
        // The cast is needed because isalnum is undefined for negative values, which the bytes of
        // non-ASCII text can have as plain char.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    return std::isalpha(static_cast<unsigned char>(text.front()));
}

bool isHexColour(std::string_view text) {
    if (text.size() != 7 || text.front() != '#') return false;
    for (char c : text.substr(1)) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// A hex value is returned as it is; any other text must be a palette name. The palette's value is
// not looked up again, so one palette name cannot refer to another.
std::string resolveColour(std::string_view colour, const TemplateValues& values, const std::string& where) {
    if (isHexColour(colour)) return std::string(colour);
    const auto found = values.palette.find(colour);
    if (found == values.palette.end()) throw PackError(where + ": unknown colour \"" + std::string(colour) + "\"");
    return found->second;
}

std::string formatNumber(double value) {
    char text[64];
    // Values that would round to zero are replaced by 0.0, as -0.0002 would otherwise be written
    // as "-0".
    std::snprintf(text, sizeof text, "%.3f", std::abs(value) < 0.0005 ? 0.0 : value);
    // Three decimals are always printed, so removing zeros stops at the point at the latest:
    // 12.500 becomes "12.5" and 100.000 becomes "100", not "1".
    std::string out(text);
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
    return out;
}

// Characters, not bytes: a UTF-8 continuation byte starts no character.
std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        // Counts the bytes that begin a character, so "é", two bytes in UTF-8, counts once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace

double evaluateExpression(std::string_view expression, double width, double height, const std::string& where,
                          double letters) {
    return ExpressionReader(expression, width, height, letters, where).read();
}

std::string fillTemplate(std::string_view svg, const TemplateValues& values, const std::string& where) {
    std::string out;
    out.reserve(svg.size());
    std::size_t at = 0;
    while (true) {
        const std::size_t open = svg.find(kOpen, at);
        // Without a further slot, open is npos and substr cuts the length to what is left, so the
        // tail of the template is copied before the return.
        out += svg.substr(at, open - at);
        if (open == std::string_view::npos) return out;
        const std::size_t close = svg.find(kClose, open);
        if (close == std::string_view::npos) throw PackError(where + ": a slot is not closed");
        const std::string_view slot = svg.substr(open + kOpen.size(), close - open - kOpen.size());
        // The search goes on after the closing braces in the template, never in the output, so
        // braces inside a caption are not taken for a slot.
        at = close + kClose.size();

        const std::size_t bar = slot.find('|');
        const std::string_view name = slot.substr(0, bar);
        // Only the bare word is the caption. With a bar after it, the slot is a colour named
        // caption.
        if (name == kCaptionSlot && bar == std::string_view::npos) {
            out += escapeXml(values.caption, where);
        } else if (isSlotName(name)) {
            // The picture's own colour comes first and the default is not even resolved then, so a
            // bad default shows up only in a picture that relies on it.
            const auto chosen = values.colours.find(name);
            if (chosen != values.colours.end()) {
                out += resolveColour(chosen->second, values, where);
            } else if (bar != std::string_view::npos) {
                out += resolveColour(slot.substr(bar + 1), values, where);
            } else {
                throw PackError(where + ": colour \"" + std::string(name) + "\" is neither given nor defaulted");
            }
        } else {
            // N is the largest of 1, the caption's characters and letters: a caption of 3
            // characters with letters 5 gives 5. A negative letters is raised to 0 first, since
            // its conversion to an unsigned type would give a huge number.
            out += formatNumber(
                evaluateExpression(slot, values.width, values.height, where,
                                   double(std::max<std::size_t>({1, characterCount(values.caption),
                                                                 std::size_t(std::max(values.letters, 0))}))));
        }
    }
}

}  // namespace glimora::packer
