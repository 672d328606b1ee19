// Draws the game's pictures from the manifest: each row names a picture, its size in points, the SVG template it
// is drawn from, its colours and its caption. Pictures are drawn at content scale 2, so a picture of W x H points
// becomes a PNG of 2W x 2H pixels; that size is also the picture's touch area in the game.
//
// Manifest columns (tab-separated, see Tsv.h):
//   name      path below the resource root without ".png", e.g. Intro/phone/intro_ci
//   size      W x H in points, e.g. 480x320
//   template  a file of the templates folder without ".svg", e.g. panel
//   colours   slot=colour pairs separated by ';', e.g. base=cream;accent=rose (may be empty)
//   caption   the caption text, in Indonesian (may be empty)
//   ship      package, content or both
// Further columns (such as "note") are ignored.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Resource.h"
#include "Tsv.h"

namespace glimora::packer {

constexpr int kContentScale = 2;

struct PictureRow {
    std::string name;  // without ".png"
    int width = 0;     // points
    int height = 0;    // points
    std::string templateName;
    std::map<std::string, std::string, std::less<>> colours;
    std::string caption;
    // The caption is sized as one of this many characters when it has fewer: the captions of a row of tabs share
    // the size of the row's longest (0: its own length).
    int letters = 0;
    Ship ship = Ship::Package;
    std::string where;  // manifest line, for messages

    std::string path() const { return name + ".png"; }
};

class PicturePacker {
public:
    // Reads the manifest rows; throws PackError on a malformed row or a name given twice.
    static std::vector<PictureRow> readManifest(const Tsv& manifest);

    // Reads a palette table (columns "name" and "colour").
    static std::map<std::string, std::string, std::less<>> readPalette(const Tsv& palette);

    // The filled-in SVG of one picture.
    static std::string svgFor(const PictureRow& picture, const std::string& templateText,
                              const std::map<std::string, std::string, std::less<>>& palette);

    // Renders an SVG document into a PNG of the given size in pixels.
    static std::string renderPng(const std::string& svg, int pixelWidth, int pixelHeight, const std::string& where);
};

}  // namespace glimora::packer
