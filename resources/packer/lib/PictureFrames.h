// The lines that frame a picture, read from the drawing it is made from: each stroked rectangle drawn in the
// picture's own points that spans at least half of it each way (a card's rim, a panel's stitched seam, a button's
// edge). Whatever is laid over a framed picture stays inside such a line or clear of it: letters on a seam, or a
// plate's edge over a rim, read as a fault.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PicturePacker.h"

namespace glimora::packer {

// A rectangle's centre line and its stroke, in points from the picture's top left.
struct FrameLine {
    double x = 0, y = 0, width = 0, height = 0;
    double radius = 0;      // of its corners, along the centre line
    double stroke = 0;      // width
    bool filled = false;    // a plate's edge, rather than a ring laid round something else
    bool stitched = false;  // drawn in dashes: a seam stitched inside a card's rim
};

// What a filled-in SVG picture of the given size in points draws: its frame lines, its round plate (a filled circle
// drawn in its own points that spans at least half of it each way: a round button, a badge), as the square with
// corners rounded by half its side that the circle's outline is, and whether it draws letters alone (a caption with
// no shape under it). Throws PackError naming `where` when the SVG cannot be read.
struct Drawing {
    std::vector<FrameLine> lines;
    std::optional<FrameLine> disc;
    bool lettersOnly = false;
};
Drawing readDrawing(std::string_view svg, double width, double height, const std::string& where);

// Every picture of a pictures folder (its manifest.tsv, palette.tsv and templates/) with the lines that frame it,
// by its name without ".png"; pictures that are neither framed, nor round, nor a caption are left out. Throws
// PackError on a fault in the sources.
struct FramedPicture {
    double width = 0, height = 0;  // points
    bool lettersOnly = false;      // it is a caption, drawn with no shape under it
    bool button = false;           // drawn as a button, whether the game lists it as one or tests taps on it itself
    std::vector<FrameLine> lines;
    std::optional<FrameLine> disc;  // its round plate
};
std::map<std::string, FramedPicture, std::less<>> readPictureFrames(const std::filesystem::path& picturesFolder);

}  // namespace glimora::packer
