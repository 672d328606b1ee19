// Fills in an SVG template for one picture. A template is an SVG file with slots written between double braces:
//
//   {{caption}}           the picture's caption, escaped for XML;
//   {{name|default}}      a colour: the picture's colour called `name`, or `default` when the picture names none;
//                         either may be a palette name or a "#rrggbb" value;
//   {{expression}}        a number computed from the picture's size in points, W and H, and from N, the number of
//                         characters of the caption (at least 1, and at least `letters` when given): numbers,
//                         + - * /, parentheses, min(a, b) and
//                         max(a, b); written with at most three decimals.
//
// Templates draw in points (viewBox 0 0 W H); the renderer doubles that into pixels.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace glimora::packer {

struct TemplateValues {
    double width = 0;   // points
    double height = 0;  // points
    std::string caption;
    int letters = 0;  // N is at least this many characters: a caption sized as the longest of its row
    std::map<std::string, std::string, std::less<>> colours;  // slot name -> palette name or #rrggbb
    std::map<std::string, std::string, std::less<>> palette;  // palette name -> #rrggbb
};

// Throws PackError naming `where` on an unclosed slot, an unknown colour or a malformed expression.
std::string fillTemplate(std::string_view svg, const TemplateValues& values, const std::string& where);

// Evaluates one slot expression, N being `letters`; exposed for tests.
double evaluateExpression(std::string_view expression, double width, double height, const std::string& where,
                          double letters = 1);

}  // namespace glimora::packer
