// The avatars' animation tables and part pictures as this build made them: every animation number has its
// record, frames draw each part once, every garment the game can put on has a record whose picture is shipped
// and listed, and what the catalogue shows of an item is what the avatar wears.
#include <gtest/gtest.h>

#include <ResourcePaths.h>
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>

#include "AvatarTables.h"
#include "ContentWriter.h"
#include "Files.h"
#include "MallSheets.h"
#include "Tsv.h"
#include "ZipArchive.h"

namespace glimora::packer {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = resource_paths::kPackageResources;
const fs::path kContentBase = fs::path(resource_paths::kContentFolder) / ContentWriter::kBasePath;
// The tables are read from the source tree, not from the built package. Without the environment
// variable the path is relative, so the tests must then run from the folder that holds
// "resources".
fs::path sourceFolder() {
    const char* source = std::getenv("GLIMORA_SOURCE_DIR");
    return fs::path(source ? source : ".") / "resources";
}

// The struct mirrors the record's bytes in the file, so the order and size of its fields must not
// change. The number in an unused field's name is its byte offset: six fields of four bytes come
// before unused24.
struct Info {
    std::int32_t kind, item, texture;
    float width, x, y;
    std::int32_t unused24;
    float height;
    std::int32_t offset, unused36;
    // Indices into this same record table, with -1 for an empty place. A one-piece names the
    // record of its skirt in the first.
    std::int32_t sub[5];
};
struct Layer {
    std::int32_t part, frame, unused8;
    float rotation;
    std::int32_t unused16, unused20;
    float x, y;
    std::int32_t unused32, unused36;
    float scaleX, scaleY, opacity, flip;
};
// Both ends are inclusive. The same record serves two tables: an animation's range selects frames,
// and a frame's range selects layers.
struct Range {
    std::int32_t id, first, last;
};
// The records are copied as raw bytes, so padding or a field of another size would shift every
// value after it. All fields take four bytes: 15 make 60, 14 make 56 and 3 make 12.
static_assert(sizeof(Info) == 60 && sizeof(Layer) == 56 && sizeof(Range) == 12);

// The number of records follows from the file's size. An incomplete record at the end is left out
// and fails the expectation, but the whole ones are still returned: 130 bytes read as Range give
// 10 records and a remainder of 10. Values are taken in the byte order of the machine.
template <class T>
std::vector<T> records(const char* name) {
    const std::string bytes = readFile(kRoot / "Pivdata" / name);
    std::vector<T> out(bytes.size() / sizeof(T));
    // An empty vector may hand out a null pointer, which memcpy must not be given even for a
    // length of zero.
    if (!out.empty()) std::memcpy(out.data(), bytes.data(), out.size() * sizeof(T));
    EXPECT_EQ(bytes.size() % sizeof(T), 0U) << name;
    return out;
}

// The position in the result matters: a record's texture number is an index into it, counted from
// 0. Empty lines therefore keep their place. Text after the last line feed is not returned, which
// is why the file has to end with one.
std::vector<std::string> names() {
    std::vector<std::string> out;
    const std::string text = readFile(kRoot / "Pivdata" / "TEXTURENAME.piv");
    EXPECT_TRUE(text.empty() || text.back() == '\n');
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

Tsv table(const char* name) {
    return parseTsv(readFile(sourceFolder() / "tables" / (std::string(name) + ".tsv")), name);
}

// The slot the game puts a garment of a table row on in: by its kind, but that a licence's accessory of subtype 3
// goes on in slot 12.
int wornSlot(const Tsv& items, const TsvRow& row) {
    const int kind = std::stoi(items.cell(row, "Kind"));
    // The conditions are checked from left to right, so the _SUBTYPE cell is only asked for in a
    // row of kind 5 of the licence table. An accessory of CharacItems goes by its kind alone.
    const bool hat =
        kind == 5 && items.source.find("LicenseData") != std::string::npos && items.cell(row, "_SUBTYPE") == "3";
    return hat ? 12 : AvatarTables::slotOfKind(kind);
}

TEST(BuiltAvatars, EveryAnimationNumberOfBothSexesHasItsFramesAndEachFrameDrawsAPartOnce) {
    const auto animations = records<Range>("ANIMATION_DATA.piv");
    const auto frames = records<Range>("FRAMEDATA.piv");
    const auto layers = records<Layer>("ANIDATA_LAYER.piv");
    // Twice 121: the second sex repeats the numbers of the first from 121 on, so its number 2 is
    // 123.
    ASSERT_EQ(animations.size(), 242U);
    for (std::size_t id = 0; id < animations.size(); ++id) {
        const Range& animation = animations[id];
        ASSERT_LE(animation.first, animation.last) << id;
        // The cast turns a negative index into a huge one, so this single comparison refuses it
        // too. It has to be an ASSERT, because the loop below reads the frames up to this index.
        ASSERT_LT(std::size_t(animation.last), frames.size()) << id;
        for (int f = animation.first; f <= animation.last; ++f) {
            const Range& frame = frames[std::size_t(f)];
            ASSERT_LT(std::size_t(frame.last), layers.size()) << id;
            // Collected anew for each frame, since a part may return in the next frame but not
            // within one. A frame whose range is empty leaves the set empty and fails the check
            // for a head below.
            std::set<int> parts;
            for (int l = frame.first; l <= frame.last; ++l) {
                const Layer& layer = layers[std::size_t(l)];
                EXPECT_TRUE(parts.insert(layer.part).second)
                    << "animation " << id << " draws part " << layer.part << " twice in frame " << f;
                // No layer may name the parts 0, 1, 2 or 12, although the next test expects
                // garment records of the kinds 0 and 12.
                EXPECT_TRUE(layer.part != 0 && layer.part != 1 && layer.part != 2 && layer.part != 12) << layer.part;
                EXPECT_GE(layer.frame, 1);
                EXPECT_EQ(layer.opacity, 100);
                EXPECT_EQ(layer.flip, 1);
            }
            // A person: the walking numbers and the others alike draw a head; passers-by their own parts.
            EXPECT_TRUE(parts.count(14) || parts.count(42) || parts.count(45)) << "animation " << id;
        }
    }
    // The walk towards the viewer and to the right: legs, shoes, top, head and the carried thing.
    for (int id : {0, 2, 121 + 2}) {
        const Range& frame = frames[std::size_t(animations[std::size_t(id)].first)];
        std::set<int> parts;
        for (int l = frame.first; l <= frame.last; ++l) parts.insert(layers[std::size_t(l)].part);
        EXPECT_EQ(parts, (std::set<int>{6, 9, 10, 14, 15})) << id;
    }
}

TEST(BuiltAvatars, EveryGarmentTheGameCanPutOnHasARecordWithAListedPicture) {
    const auto infos = records<Info>("TEXTUREINFO.piv");
    const auto pictures = names();
    std::map<std::pair<int, int>, std::size_t> first;
    // try_emplace leaves an existing key alone, so of several records with the same kind and item
    // the one with the lowest index is kept.
    for (std::size_t i = 0; i < infos.size(); ++i) first.try_emplace({infos[i].kind, infos[i].item}, i);

    // Only the archive's first entry is read. An archive without entries gives an empty list, and
    // then each picture below is reported as not listed.
    const std::string list = [] {
        const auto entries = ZipArchive::read(fs::path(resource_paths::kContentFolder) / ContentWriter::kBasePath /
                                              "patch" / "downloadlist.zip");
        return entries.empty() ? std::string() : entries.front().bytes;
    }();
    for (const Info& info : infos) {
        ASSERT_LT(std::size_t(info.texture), pictures.size());
        const std::string& name = pictures[std::size_t(info.texture)];
        EXPECT_TRUE(fs::is_regular_file(kRoot / "Images" / (name + ".png"))) << name;
        // The checksum is computed from the shipped picture and written in decimal, so a picture
        // that changed after the list was made no longer matches its line.
        const std::string line =
            "/Images/\t" + name + ".png\t" + std::to_string(crc32Of(readFile(kRoot / "Images" / (name + ".png"))));
        EXPECT_NE(list.find(line), std::string::npos) << name;
        EXPECT_GT(info.width, 0);
        // The width is stored as a float and cut to a whole number before it is tested for being
        // even.
        EXPECT_EQ(int(info.width) % 2, 0);
        EXPECT_EQ(info.offset, -1);
    }
    for (int kind : {6, 9, 10, 14}) {
        // A map holds a key once at most, so this asks whether the record exists, not whether it
        // is the only one.
        EXPECT_EQ(first.count({kind, -1}), 1U) << kind;
        EXPECT_EQ(first.count({kind, -2}), 1U) << kind;
    }

    // An EXPECT rather than an ASSERT, so one run names all missing records, each with the table
    // and line that asks for it.
    const auto expectRecord = [&](int slot, int item, const std::string& from) {
        EXPECT_EQ(first.count({slot, item}), 1U) << from << ": slot " << slot << " item " << item;
    };
    // The characters' own outfits, e.g. the staff outfit 30 and the guest outfit 131, and the defaults.
    for (const auto& [slot, item] : {std::pair{0, 33},
                                     {6, 268},
                                     {9, 351},
                                     {10, 375},
                                     {12, 79},
                                     {9, 605},
                                     {9, 1},
                                     {9, 50},
                                     {10, 22},
                                     {10, 51},
                                     {15, 7},
                                     {15, 19}}) {
        expectRecord(slot, item, "outfits");
    }
    const Tsv charac = table("CharacItems");
    for (const auto& row : charac.rows) {
        expectRecord(AvatarTables::slotOfKind(std::stoi(charac.cell(row, "Kind"))), std::stoi(charac.cell(row, "Type")),
                     "CharacItems:" + std::to_string(row.line));
    }
    const Tsv licences = table("LicenseData");
    bool sawOnePiece = false;
    for (const auto& row : licences.rows) {
        const int kind = std::stoi(licences.cell(row, "Kind"));
        const int type = std::stoi(licences.cell(row, "Type"));
        const int slot = wornSlot(licences, row);
        expectRecord(slot, type, "LicenseData:" + std::to_string(row.line));
        // Only tops of kind 1 and one-pieces of kind 3 have further demands on their sub-records;
        // for the other kinds the record's existence is enough.
        if (kind != 1 && kind != 3) continue;
        const auto found = first.find({slot, type});
        // The missing record has already been reported by expectRecord; going on would read past
        // the end of the map.
        if (found == first.end()) continue;
        const Info& top = infos[found->second];
        if (kind == 3) {
            // A one-piece brings its skirt: a record of kind 10 at index 30 or above.
            sawOnePiece = true;
            // This also stops a -1, an absent skirt, before the value is used as an index two
            // lines on.
            ASSERT_GE(top.sub[0], 30) << type;
            ASSERT_LT(std::size_t(top.sub[0]), infos.size());
            EXPECT_EQ(infos[std::size_t(top.sub[0])].kind, 10) << type;
        } else {
            for (int sub : top.sub) EXPECT_EQ(sub, -1) << "plain top " << type;
        }
    }
    // Without a single row of kind 3 the skirt checks above would pass without having run.
    EXPECT_TRUE(sawOnePiece);
}

using Rgb = std::array<int, 3>;

// The largest difference in any one channel, not a sum: {242, 201, 76} and {240, 200, 72} differ
// by 2, 1 and 4, which gives 4.
int distance(const Rgb& a, const Rgb& b) {
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

// The colour that most solid pixels of a PNG share, leaving out what is no garment's colour: the outlines and trims,
// white details, skin, the cream figure of a hair's icon and the flap and clasp of a bag's. Colours are counted in
// steps of 8.
Rgb dominantColour(const fs::path& file) {
    // Pixels within 10 of one of these in every channel are not counted. A picture with no other
    // solid colours gives the marker -1000 in each channel: it lies at least 1000 from any real
    // colour, but at distance 0 from another marker.
    static const Rgb kNotGarment[] = {{0x5b, 0x3a, 0x29}, {0x5e, 0x2a, 0x53}, {0xff, 0xff, 0xff}, {0xfa, 0xfa, 0xfa},
                                      {0xf5, 0xcf, 0xa8}, {0xe2, 0xb0, 0x88}, {0xf6, 0xcf, 0xae}, {0xff, 0xf6, 0xe6},
                                      {0xf9, 0xc3, 0xd0}, {0xf5, 0xb8, 0x3a}};
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_from_png(file.c_str()), &cairo_surface_destroy);
    EXPECT_EQ(cairo_surface_status(surface.get()), CAIRO_STATUS_SUCCESS) << file;
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {-1000, -1000, -1000};
    // Cairo asks for a flush before the pixels are read directly, so that pending drawing has
    // reached the memory.
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    std::map<Rgb, int> counts;
    for (int y = 0; y < cairo_image_surface_get_height(surface.get()); ++y) {
        for (int x = 0; x < cairo_image_surface_get_width(surface.get()); ++x) {
            std::uint32_t pixel;
            // Rows are found by the stride, which may be wider than the pixels. A pixel is a
            // 32-bit number in the machine's own byte order, with alpha in the top byte; memcpy
            // reads it without any demand on alignment.
            std::memcpy(&pixel, data + y * stride + x * 4, 4);
            // Cairo stores colours multiplied by their alpha, so a half-transparent pixel would
            // also count as a darker colour than the one drawn.
            if ((pixel >> 24) < 250) continue;  // the soft rims of the shapes mix their colours
            const Rgb colour{int(pixel >> 16 & 0xff), int(pixel >> 8 & 0xff), int(pixel & 0xff)};
            if (std::any_of(std::begin(kNotGarment), std::end(kNotGarment),
                            [&](const Rgb& other) { return distance(colour, other) <= 10; }))
                continue;
            // Whole-number division drops the remainder, so near shades fall together: 242 and 245
            // both become 240, and {242, 201, 76} is counted as {240, 200, 72}.
            ++counts[{colour[0] / 8 * 8, colour[1] / 8 * 8, colour[2] / 8 * 8}];
        }
    }
    // With equal counts the first in the map's order wins, which is the colour with the lowest
    // red, then green, then blue, so the result is the same on each run.
    const auto top = std::max_element(counts.begin(), counts.end(),
                                      [](const auto& a, const auto& b) { return a.second < b.second; });
    return top == counts.end() ? Rgb{-1000, -1000, -1000} : top->first;
}

TEST(BuiltAvatars, EveryItemOfTheCatalogueIsWornInTheColourItsIconShows) {
    const auto infos = records<Info>("TEXTUREINFO.piv");
    const auto pictures = names();
    std::map<std::pair<int, int>, std::string> worn;  // the picture of each slot and item
    for (const Info& info : infos) {
        // A record with a bad texture number is left out here; the garment test above is the one
        // that reports it. As there, the first record of a slot and item wins.
        if (std::size_t(info.texture) < pictures.size())
            worn.try_emplace({info.kind, info.item}, pictures[std::size_t(info.texture)]);
    }
    const fs::path icons = kContentBase / ContentWriter::kFilesFolder;
    int compared = 0;
    const auto compare = [&](const char* name, const char* iconColumn, const std::string& iconFolder) {
        const Tsv items = table(name);
        for (const auto& row : items.rows) {
            const int kind = std::stoi(items.cell(row, "Kind"));
            const std::string icon = iconFolder + items.cell(row, iconColumn);
            // A face's icon shows a skin that the face layer does not draw; the empty accessory shows nothing.
            if (kind == 6 || icon.ends_with("/Icon_free")) continue;
            const auto found = worn.find({wornSlot(items, row), std::stoi(items.cell(row, "Type"))});
            // ASSERT leaves only the lambda: the remaining rows of this table are skipped, but the
            // other table is still compared.
            ASSERT_NE(found, worn.end()) << name << ":" << row.line;
            const Rgb shown = dominantColour(icons / (icon + ".png"));
            const Rgb wearing = dominantColour(kRoot / "Images" / (found->second + ".png"));
            // Two counting steps of 8 in each channel. Rounding alone can part nearly equal
            // colours by one step: 247 becomes 240, while 248 stays 248.
            EXPECT_LE(distance(shown, wearing), 16)
                << name << ":" << row.line << ": the icon " << icon << " shows " << std::hex << shown[0] << ","
                << shown[1] << "," << shown[2] << " and the avatar wears " << found->second << " in " << wearing[0]
                << "," << wearing[1] << "," << wearing[2];
            ++compared;
        }
    };
    compare("CharacItems", "ItemName", "Icon/CharacItem/");
    compare("LicenseData", "ImageName", "Icon/MannequinItem/");
    // Guards against a run that passes because nearly all rows were skipped or a table came out
    // short.
    EXPECT_GT(compared, 150);
}

TEST(MallSheetSource, NumbersAndRangesAndTheirErrors) {
    // A range includes both of its ends, and single numbers and ranges may be mixed in one list.
    EXPECT_EQ(MallSheets::readNumbers("3,5-7", "x"), (std::vector<int>{3, 5, 6, 7}));
    EXPECT_THROW(MallSheets::readNumbers("7-5", "x"), PackError);
    EXPECT_THROW(MallSheets::readNumbers("a", "x"), PackError);
}

TEST(AvatarSource, AMalformedSourceNamesItsLine) {
    AvatarSources sources;
    sources.items = "# comment\n9: 1 2\n44: 3\n";
    sources.actions = parseTsv("from\tto\tmotion\tview\n0\t4\twalk\teach\n", "actions");
    try {
        AvatarTables::build(sources);
        FAIL() << "slot 44 is drawn by nothing";
    } catch (const PackError& error) {
        EXPECT_NE(std::string(error.what()).find("items.txt:3"), std::string::npos) << error.what();
    }
    // The items are made valid first, so that the errors expected next can only come from the
    // actions. The first of these covers seven numbers, 0 to 6, where the other rows cover five, 0
    // to 4.
    sources.items = "9: 1\n";
    sources.actions = parseTsv("from\tto\tmotion\tview\n0\t6\twalk\teach\n", "actions");
    EXPECT_THROW(AvatarTables::build(sources), PackError);  // not a whole block
    sources.actions = parseTsv("from\tto\tmotion\tview\n0\t4\tdance\teach\n", "actions");
    EXPECT_THROW(AvatarTables::build(sources), PackError);
}

TEST(AvatarSource, ACatalogueItemIsWornAsItsIconShowsItAndAnIconOfAnotherKindIsRefused) {
    AvatarSources sources;
    // Only the header: these builds need no animations to yield their pictures.
    sources.actions = parseTsv("from\tto\tmotion\tview\n", "actions");
    const Tsv charac = parseTsv(
        "Kind\tType\tItemName\tSEX\n1\t2\tIcon_top_x\t0\n5\t40\tIcon_free\t2\n0\t3\tIcon_hair_x\t0\n"
        "0\t50\tIcon_hair_m\t1\n",
        "CharacItems");
    const auto icon = [](const char* name, const char* templateName, const char* slot, const char* colour) {
        PictureRow row;
        row.name = std::string("Icon/CharacItem/") + name;
        row.templateName = templateName;
        row.colours = {{slot, colour}};
        return row;
    };
    std::vector<PictureRow> pictures = {
        icon("Icon_top_x", "top", "base", "#F2C94C"), icon("Icon_free", "hat", "base", "cream"),
        icon("Icon_hair_x", "person", "hair", "cream"), icon("Icon_hair_m", "person", "hair", "#2B1D1A")};
    const std::map<std::string, std::string, std::less<>> palette = {{"cream", "#FFF6E6"}};
    // The sources hold pointers, so the table, the pictures and the palette must outlive each
    // build. The changes made to the pictures further down reach the next build without being set
    // again.
    sources.characItems = &charac;
    sources.pictures = &pictures;
    sources.palette = &palette;
    std::set<std::string> images;
    for (const AvatarLook& look : AvatarTables::build(sources).images) images.insert(look.name());
    // The yellow shirt is a yellow shirt, the empty accessory draws nothing, and a hair takes its icon's colour.
    EXPECT_TRUE(images.count("av_top_tee_f2c94c"));
    EXPECT_TRUE(images.count("av_acc_none"));
    // Two icons are cream, the hair's and the empty accessory's, but only the hair may yield a
    // picture in that colour.
    EXPECT_EQ(std::count_if(images.begin(), images.end(), [](const std::string& n) { return n.ends_with("_fff6e6"); }),
              1);
    // A man's hair is cut short whatever its number, which would give it a woman's long hair.
    EXPECT_TRUE(images.count("av_hair_short_2b1d1a"));
    EXPECT_FALSE(images.count("av_hair_long_2b1d1a"));

    pictures[0].templateName = "hat";
    try {
        AvatarTables::build(sources);
        FAIL() << "a top whose icon is a hat";
    } catch (const PackError& error) {
        EXPECT_NE(std::string(error.what()).find("CharacItems:2"), std::string::npos) << error.what();
    }
    // The template is put back so that the unknown colour is the only thing left to refuse: the
    // palette holds "cream" but not "sky".
    pictures[0].templateName = "top";
    pictures[0].colours = {{"base", "sky"}};
    EXPECT_THROW(AvatarTables::build(sources), PackError);  // a colour the palette does not name
}

}  // namespace
}  // namespace glimora::packer
