// The avatars' animation tables and part pictures as this build made them: every animation number has its
// record, frames draw each part once, and every garment the game can put on has a record whose picture is
// shipped and listed.
#include <gtest/gtest.h>

#include <ResourcePaths.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

#include "AvatarTables.h"
#include "ContentWriter.h"
#include "Files.h"
#include "MallSheets.h"
#include "PicturePacker.h"
#include "Tsv.h"
#include "ZipArchive.h"

namespace glimora::packer {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = resource_paths::kPackageResources;
fs::path sourceFolder() {
    const char* source = std::getenv("GLIMORA_SOURCE_DIR");
    return fs::path(source ? source : ".") / "resources";
}

struct Info {
    std::int32_t kind, item, texture;
    float width, x, y;
    std::int32_t unused24;
    float height;
    std::int32_t offset, unused36;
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
struct Range {
    std::int32_t id, first, last;
};
static_assert(sizeof(Info) == 60 && sizeof(Layer) == 56 && sizeof(Range) == 12);

template <class T>
std::vector<T> records(const char* name) {
    const std::string bytes = readFile(kRoot / "Pivdata" / name);
    std::vector<T> out(bytes.size() / sizeof(T));
    if (!out.empty()) std::memcpy(out.data(), bytes.data(), out.size() * sizeof(T));
    EXPECT_EQ(bytes.size() % sizeof(T), 0U) << name;
    return out;
}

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

TEST(BuiltAvatars, EveryAnimationNumberOfBothSexesHasItsFramesAndEachFrameDrawsAPartOnce) {
    const auto animations = records<Range>("ANIMATION_DATA.piv");
    const auto frames = records<Range>("FRAMEDATA.piv");
    const auto layers = records<Layer>("ANIDATA_LAYER.piv");
    ASSERT_EQ(animations.size(), 242U);
    for (std::size_t id = 0; id < animations.size(); ++id) {
        const Range& animation = animations[id];
        ASSERT_LE(animation.first, animation.last) << id;
        ASSERT_LT(std::size_t(animation.last), frames.size()) << id;
        for (int f = animation.first; f <= animation.last; ++f) {
            const Range& frame = frames[std::size_t(f)];
            ASSERT_LT(std::size_t(frame.last), layers.size()) << id;
            std::set<int> parts;
            for (int l = frame.first; l <= frame.last; ++l) {
                const Layer& layer = layers[std::size_t(l)];
                EXPECT_TRUE(parts.insert(layer.part).second)
                    << "animation " << id << " draws part " << layer.part << " twice in frame " << f;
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
    for (std::size_t i = 0; i < infos.size(); ++i) first.try_emplace({infos[i].kind, infos[i].item}, i);

    const std::string list = [] {
        const auto entries = ZipArchive::read(fs::path(resource_paths::kContentFolder) / ContentWriter::kBasePath /
                                              "patch" / "downloadlist.zip");
        return entries.empty() ? std::string() : entries.front().bytes;
    }();
    for (const Info& info : infos) {
        ASSERT_LT(std::size_t(info.texture), pictures.size());
        const std::string& name = pictures[std::size_t(info.texture)];
        EXPECT_TRUE(fs::is_regular_file(kRoot / "Images" / (name + ".png"))) << name;
        const std::string line =
            "/Images/\t" + name + ".png\t" + std::to_string(crc32Of(readFile(kRoot / "Images" / (name + ".png"))));
        EXPECT_NE(list.find(line), std::string::npos) << name;
        EXPECT_GT(info.width, 0);
        EXPECT_EQ(int(info.width) % 2, 0);
        EXPECT_EQ(info.offset, -1);
    }
    for (int kind : {6, 9, 10, 14}) {
        EXPECT_EQ(first.count({kind, -1}), 1U) << kind;
        EXPECT_EQ(first.count({kind, -2}), 1U) << kind;
    }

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
        const int slot = AvatarTables::slotOfKind(kind);
        expectRecord(slot, type, "LicenseData:" + std::to_string(row.line));
        if (kind != 1 && kind != 3) continue;
        const auto found = first.find({slot, type});
        if (found == first.end()) continue;
        const Info& top = infos[found->second];
        if (kind == 3) {
            // A one-piece brings its skirt: a record of kind 10 at index 30 or above.
            sawOnePiece = true;
            ASSERT_GE(top.sub[0], 30) << type;
            ASSERT_LT(std::size_t(top.sub[0]), infos.size());
            EXPECT_EQ(infos[std::size_t(top.sub[0])].kind, 10) << type;
        } else {
            for (int sub : top.sub) EXPECT_EQ(sub, -1) << "plain top " << type;
        }
    }
    EXPECT_TRUE(sawOnePiece);
}

TEST(BuiltAvatars, ALicencesGarmentOnAPersonHasTheColourOfItsIcon) {
    // The coordination game's customer leaves in the pieces the player picked by their icons: the blue shirt
    // picked is a blue shirt on her.
    const auto infos = records<Info>("TEXTUREINFO.piv");
    const auto pictures = names();
    std::map<std::pair<int, int>, std::size_t> first;
    for (std::size_t i = 0; i < infos.size(); ++i) first.try_emplace({infos[i].kind, infos[i].item}, i);
    std::map<std::string, std::string, std::less<>> iconColour;
    for (const PictureRow& picture : PicturePacker::readManifest(
             parseTsv(readFile(sourceFolder() / "pictures" / "manifest.tsv"), "pictures/manifest.tsv")))
        if (picture.colours.count("base")) iconColour[picture.name] = picture.colours.at("base");
    const auto pictureOf = [&](std::size_t record) { return pictures.at(std::size_t(infos[record].texture)); };
    const Tsv licences = table("LicenseData");
    int checked = 0;
    for (const auto& row : licences.rows) {
        const std::string icon = "Icon/MannequinItem/" + std::string(licences.cell(row, "ImageName"));
        ASSERT_TRUE(iconColour.count(icon)) << icon;
        const std::string colour = "_c" + iconColour[icon].substr(1);
        const auto found = first.find(
            {AvatarTables::slotOfKind(std::stoi(licences.cell(row, "Kind"))), std::stoi(licences.cell(row, "Type"))});
        ASSERT_NE(found, first.end()) << icon;
        EXPECT_TRUE(pictureOf(found->second).ends_with(colour)) << icon << ": " << pictureOf(found->second);
        if (const int skirt = infos[found->second].sub[0]; licences.cell(row, "Kind") == "3" && skirt >= 0) {
            EXPECT_TRUE(pictureOf(std::size_t(skirt)).ends_with(colour))
                << icon << ": " << pictureOf(std::size_t(skirt));
        }
        ++checked;
    }
    EXPECT_EQ(checked, int(licences.rows.size()));
}

TEST(MallSheetSource, NumbersAndRangesAndTheirErrors) {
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
    sources.items = "9: 1\n";
    sources.actions = parseTsv("from\tto\tmotion\tview\n0\t6\twalk\teach\n", "actions");
    EXPECT_THROW(AvatarTables::build(sources), PackError);  // not a whole block
    sources.actions = parseTsv("from\tto\tmotion\tview\n0\t4\tdance\teach\n", "actions");
    EXPECT_THROW(AvatarTables::build(sources), PackError);
}

}  // namespace
}  // namespace glimora::packer
