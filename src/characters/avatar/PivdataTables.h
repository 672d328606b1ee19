// The avatar animation tables: fixed-size little-endian records without a header, read whole from "Pivdata/",
// and the text list of texture image names. The record layouts are those of the files, field by field.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// One animation: an inclusive range of frame records.
struct _ANIMATION_DATA {
    std::int32_t id;  // not read
    std::int32_t firstFrame;
    std::int32_t lastFrame;
};

// One frame: an inclusive range of layer records, drawn in file order.
struct _FRAMEDATA {
    std::int32_t id;  // not read
    std::int32_t firstLayer;
    std::int32_t lastLayer;
};

// One drawn layer of a frame.
struct _ANIDATA_LAYER {
    std::int32_t part;   // 0-39 body part and clothing slot; 14 also carries slots 0, 1, 2, 12; above 39 an extra part
    std::int32_t frame;  // strip frame, counted from 1
    std::int32_t unused8;
    float rotation;  // degrees
    std::int32_t unused16, unused20;
    float x;  // in a 100 x 125 box
    float y;  // downward from the top of the box
    std::int32_t unused32, unused36;
    float scaleX, scaleY;
    float opacity;   // percent
    float flipSign;  // -1 draws the part mirrored
};

// One part image: where its frames lie in a texture strip, and the sub-parts a garment brings.
struct _TEXTUREINFO {
    std::int32_t kind;          // 0-39, above 39 an extra part, 10 a one-piece, -1 an empty sub-part record
    std::int32_t item;          // item id; body parts -1 (sex 0) and -2 (sex 1); extra parts 1
    std::int32_t textureIndex;  // line of the texture name list
    float width;                // frame width in texture pixels
    float originX, originY;
    std::int32_t unused24;
    float height;
    std::int32_t offsetIndex;  // first offset record of the image's frames, -1 none
    std::int32_t unused36;
    std::array<std::int32_t, 5> subParts;  // texture-info indices, -1 none
};

// Fine offsets of one strip frame, for either sex.
struct _OFFSETDATA {
    float x0, y0;  // sex 0
    float x1, y1;  // sex 1
};

static_assert(sizeof(_ANIMATION_DATA) == 12 && sizeof(_FRAMEDATA) == 12);
static_assert(sizeof(_ANIDATA_LAYER) == 56 && sizeof(_TEXTUREINFO) == 60 && sizeof(_OFFSETDATA) == 16);

namespace pivdata {

inline constexpr std::size_t kNameSlot = 64;  // a name keeps at most 63 bytes

// The records of a whole file; a partial last record is ignored.
template <class Record>
std::vector<Record> readRecords(std::string_view bytes) {
    std::vector<Record> records(bytes.size() / sizeof(Record));
    if (!records.empty()) std::memcpy(records.data(), bytes.data(), records.size() * sizeof(Record));
    return records;
}

// The names of the texture list: one a line-feed-ended line, an initial byte-order mark skipped, each cut to 63
// bytes. Text after the last line feed is not a name.
std::vector<std::string> readTextureNames(std::string_view text);

// A name that could leave the image folder ("/..." or a ".." component) counts as no name.
bool isSafeImageName(std::string_view name);

}  // namespace pivdata
