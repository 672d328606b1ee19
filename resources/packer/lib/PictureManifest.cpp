// Reading the picture manifest and the palette, and filling in a picture's template: what the pictures are drawn
// from, apart from the drawing itself (PicturePacker.cpp).
#include "PicturePacker.h"

#include <charconv>
#include <set>

#include "Files.h"
#include "SvgTemplate.h"

namespace glimora::packer {
namespace {

// Large enough for any screen of the game (480 x 320 points) with room for tall scroll backgrounds.
constexpr int kMaxPoints = 2048;
// Beside the colours, "letters=N" sizes the caption as one of N characters (PictureRow::letters).
constexpr std::string_view kLettersKey = "letters";

// The whole text must be one decimal number from 1 to kMaxPoints. std::from_chars takes no leading
// spaces or plus sign and reports overflow, and comparing `end` with the end of the text rejects
// trailing characters: for "480x320x2" the height text is "320x2", which stops at the x and
// throws.
int readDimension(std::string_view text, const std::string& where) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0 || value > kMaxPoints) {
        throw PackError(where + ": bad size \"" + std::string(text) + "\"");
    }
    return value;
}

// Cuts the text at each ';' and each pair at its first '='. For "base=cream;accent=rose" the first
// pair is characters 0 to 9 and the next starts at 11. Empty pairs are skipped, so an empty cell
// or a closing ';' is fine. A slot given twice keeps its first colour, because emplace does not
// overwrite.
std::map<std::string, std::string, std::less<>> readColours(std::string_view text, const std::string& where) {
    std::map<std::string, std::string, std::less<>> colours;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view pair = text.substr(start, end - start);
        start = end + 1;
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos || equals == 0 || equals + 1 == pair.size()) {
            throw PackError(where + ": colour \"" + std::string(pair) + "\" is not slot=colour");
        }
        colours.emplace(std::string(pair.substr(0, equals)), std::string(pair.substr(equals + 1)));
    }
    return colours;
}

}  // namespace

std::vector<PictureRow> PicturePacker::readManifest(const Tsv& manifest) {
    std::vector<PictureRow> pictures;
    std::set<std::string> names;
    for (const auto& row : manifest.rows) {
        PictureRow picture;
        // Set before anything is checked, since the later messages of this row, and those of
        // svgFor and renderPng, start with it.
        picture.where = manifest.source + ":" + std::to_string(row.line);
        picture.name = manifest.cell(row, "name");
        checkResourcePath(picture.path(), picture.where);
        if (!names.insert(picture.name).second)
            throw PackError(picture.where + ": " + picture.name + " is drawn twice");

        const std::string& size = manifest.cell(row, "size");
        const std::size_t cross = size.find('x');
        if (cross == std::string::npos) throw PackError(picture.where + ": size must read WxH");
        picture.width = readDimension(std::string_view(size).substr(0, cross), picture.where);
        picture.height = readDimension(std::string_view(size).substr(cross + 1), picture.where);

        picture.templateName = manifest.cell(row, "template");
        checkResourcePath(picture.templateName, picture.where);
        picture.colours = readColours(manifest.cell(row, "colours"), picture.where);
        // The letters entry shares the cell with the colours but is a number, so it is moved into
        // its own field and svgFor passes on colours alone. The value is read before the erase,
        // which invalidates the iterator.
        if (const auto letters = picture.colours.find(kLettersKey); letters != picture.colours.end()) {
            picture.letters = readDimension(letters->second, picture.where);
            picture.colours.erase(letters);
        }
        picture.caption = manifest.cell(row, "caption");
        if (picture.caption.find_first_of("\n\t") != std::string::npos) {
            throw PackError(picture.where + ": a caption is one line");
        }
        picture.ship = parseShip(manifest.cell(row, "ship"), picture.where);
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

// A colour name listed twice takes its last row, unlike a picture name in readManifest, which
// throws.
std::map<std::string, std::string, std::less<>> PicturePacker::readPalette(const Tsv& palette) {
    std::map<std::string, std::string, std::less<>> colours;
    for (const auto& row : palette.rows) {
        colours[palette.cell(row, "name")] = palette.cell(row, "colour");
    }
    return colours;
}

// ResourceBuilder hashes the returned text to decide whether a picture must be drawn again, so
// whatever changes the drawing has to end up in it. The error prefix names both the manifest line
// and the template, as either may be at fault.
std::string PicturePacker::svgFor(const PictureRow& picture, const std::string& templateText,
                                  const std::map<std::string, std::string, std::less<>>& palette) {
    TemplateValues values;
    values.width = picture.width;
    values.height = picture.height;
    values.caption = picture.caption;
    values.letters = picture.letters;
    values.colours = picture.colours;
    values.palette = palette;
    return fillTemplate(templateText, values, picture.where + " (" + picture.templateName + ".svg)");
}

}  // namespace glimora::packer
