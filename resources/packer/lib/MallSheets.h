// Makes the background sheet of each mall: one picture holding the mall's pavement tiles and a set of street
// pieces, and its property list naming a frame for every tile kind ("Tile<n>.png") and every building number
// ("Furniture<n>.png") that the map draws from the sheet. Buildings share the street pieces, so the sheet stays
// small however many buildings a mall has; the four of the notice board have pieces of their own, and the
// buildings named as shop fronts draw the street pieces again before a front that hides the street behind; the two
// fronts beside the cell that the art's rows leave open reach over it and pave the street seen through it.
#pragma once

#include <string>
#include <vector>

#include "Resource.h"
#include "Tsv.h"

namespace glimora::packer {

struct SheetFrame {
    std::string name;                         // e.g. "Tile22.png"
    int x = 0, y = 0, width = 0, height = 0;  // pixels
};

struct MallSheet {
    std::string mall;
    std::string svg;  // the picture, in pixels
    int width = 0, height = 0;
    std::vector<SheetFrame> frames;

    std::string picturePath() const { return "Background/" + mall + "/bg_" + mall + "_universal.png"; }
    std::string listPath() const { return "Background/" + mall + "/bg_" + mall + "_universal.plist"; }
};

class MallSheets {
public:
    static constexpr int kTileWidth = 88, kTileHeight = 44;     // pixels: a 44 x 22 point cell
    static constexpr int kPieceWidth = 88, kPieceHeight = 132;  // a street piece standing on one cell
    static constexpr int kPieces = 8;
    // How much higher a tall front rises (pixels): the back row of the art reaches up to where the view of the
    // first two malls can be dragged (206 points over the scroll bound's cell, 10 rows below it), and a front
    // before an open cell of the row behind stands over it.
    static constexpr int kStorey = 110;
    static constexpr int kBoardPieces = 4;  // the notice board's, from its front end

    // Throws PackError naming the row on a malformed source.
    static std::vector<MallSheet> read(const Tsv& sheets);

    // The frame list of a sheet as a property list.
    static std::string propertyList(const MallSheet& sheet);

    // Numbers and ranges such as "22-69,80"; throws naming `where`.
    static std::vector<int> readNumbers(const std::string& text, const std::string& where);
};

}  // namespace glimora::packer
