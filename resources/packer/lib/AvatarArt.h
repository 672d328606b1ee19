// Draws the avatar part images: each a horizontal strip of frames of 60 x 100 pixels, one frame a view (0 towards
// the viewer, 1 down-right, 2 right, 3 up-right, 4 away) and, for the parts that walk, four steps of each view.
// A frame shows its part where it lies on a whole person standing with the feet at (30, 97), so every part of a
// frame is drawn at the same place and the parts line up by themselves.
#pragma once

#include <string>
#include <vector>

namespace glimora::packer {

enum class AvatarPiece {
    BodyHead,
    BodyTorso,
    BodyLegs,
    BodyFeet,
    Hair,
    Face,
    Accessory,
    Top,
    Bottom,
    DressTop,
    DressSkirt,
    Shoes,
    Carried,
    CrowdLegs,
    CrowdTorso,
    CrowdHead,
};

struct AvatarLook {
    AvatarPiece piece = AvatarPiece::BodyHead;
    int style = 0;           // a drawing of the piece, from 0
    int colour = 0;          // an entry of the garment colours (of the hair colours for hair), from 0
    int sex = 0;             // for the body and the crowd
    std::string shade = {};  // "#rrggbb" in place of the colour entry: the colour of the item's catalogue icon

    // The image's name, unique for each look.
    std::string name() const;
};

class AvatarArt {
public:
    static constexpr int kFrameWidth = 60;
    static constexpr int kFrameHeight = 100;
    static constexpr int kViews = 5;
    static constexpr int kSteps = 4;

    // Accessories that only an item's icon asks for: a handbag worn at the hip, and the empty accessory.
    static constexpr int kBagAccessory = 4, kNoAccessory = 5;
    // The cut of a man's hair: the other cuts reach the shoulders or are tied up.
    static constexpr int kShortHair = 3;

    // Frames in the strip of a piece: one a view, or four steps a view for the parts that walk.
    static int framesOf(AvatarPiece piece);
    static bool walks(AvatarPiece piece);
    // The styles that item numbers cycle through.
    static int stylesOf(AvatarPiece piece);
    static int colourCount();

    // The SVG of a look's whole strip, in pixels.
    static std::string svgFor(const AvatarLook& look);
};

}  // namespace glimora::packer
