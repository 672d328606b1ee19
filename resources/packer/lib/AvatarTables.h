// Makes the avatars' animation tables and the part images they name, from two short sources: the clothing items
// that the characters' own outfits use (avatars/items.txt) and how each animation number moves
// (avatars/actions.tsv), together with the data tables that name garments (the dressing room's items, the
// licences, the designer's outfit of the mystery boxes). A garment of the data tables is drawn as its catalogue
// icon shows it: the icon's template gives the kind of piece and its main colour the colour.
//
// Every part image is a strip of 60 x 100 pixel frames drawn by AvatarArt; every item gets one texture-info
// record, and items that look alike share an image. Animations come in blocks of five numbers, one record a view
// for the walking blocks and one record for the other blocks, the same for both sexes (the sex-1 records follow
// the sex-0 ones). The files are little-endian records without a header.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "AvatarArt.h"
#include "PicturePacker.h"
#include "Tsv.h"

namespace glimora::packer {

struct AvatarSources {
    std::string items;  // the text of avatars/items.txt
    Tsv actions;        // avatars/actions.tsv
    const Tsv* characItems = nullptr;
    const Tsv* licences = nullptr;
    const Tsv* boxList = nullptr;
    // The pictures of the manifest and the palette: an item of the dressing room or a licence is worn in the kind
    // and colour of its catalogue icon, so that what the player picks is what the avatar wears.
    const std::vector<PictureRow>* pictures = nullptr;
    const std::map<std::string, std::string, std::less<>>* palette = nullptr;
};

struct AvatarPack {
    std::string animation, frame, layer, textureInfo, offset, textureName;  // the six files' bytes
    std::vector<AvatarLook> images;                                         // one per line of textureName
    int animationRecords = 0;
    int textureInfoRecords = 0;
};

class AvatarTables {
public:
    static constexpr int kIdsPerSex = 121;
    static constexpr int kMaxNumber = 464;

    // Throws PackError naming the source line on a malformed source.
    static AvatarPack build(const AvatarSources& sources);

    // The animation record id of a number for sex 0, as the avatar looks it up.
    static int recordIdOf(int number);

    // The clothing slot a garment kind of the data tables is worn in (1 top, 2 bottom, 3 one-piece, 4 shoes,
    // 5 accessory, 6 face, 0 hair).
    static int slotOfKind(int kind);
    // The slot a licence's garment is worn in: as its kind's, but that an accessory of subtype 3 (a hat) goes on
    // in the head's second accessory slot, 12, as the game puts it on.
    static int slotOfLicence(int kind, int subtype);

    // The manifest name of the catalogue icon of an item of the dressing room's table (column "ItemName") or of
    // the licence table (column "ImageName").
    static std::string characIconName(std::string_view itemName);
    static std::string licenceIconName(std::string_view imageName);
};

}  // namespace glimora::packer
