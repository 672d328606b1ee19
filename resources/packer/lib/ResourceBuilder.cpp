/*
 * Collects the resources in one vector, through one add method per kind of source, then packs the
 * tables into an archive, sorts by path and checks the result as a whole. Costly outputs pass
 * through produce, which reuses the stage file while its signature still matches. addTables also
 * leaves the parsed tables in m_tables, which addAnimationTables reads and build finally hands to
 * TableRules, so the tables must come first. The screen and particle checks look up paths in the
 * finished list and therefore run after everything is added.
 */
#include "ResourceBuilder.h"

#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <set>

#include "AvatarTables.h"
#include "Files.h"
#include "MallSheets.h"
#include "Mp3Encoder.h"
#include "PicturePacker.h"
#include "SoundSynth.h"
#include "TablePacker.h"
#include "TableRules.h"
#include "Tsv.h"
#include "ZipArchive.h"

namespace glimora::packer {
namespace {

// Raised whenever a generator changes its output for the same sources, so that every stage file is made again.
constexpr std::string_view kRevision = "2";

// Each suffix includes its dot, because stem cuts by length and the image suffix is appended as it
// stands.
constexpr std::string_view kTableSuffix = ".tsv";
constexpr std::string_view kSoundSuffix = ".sound";
constexpr std::string_view kScreenSuffix = ".xml";
constexpr std::string_view kParticleSuffix = ".plist";
constexpr std::string_view kImageSuffix = ".png";

// Folder names end in "/": they are joined directly to file names, and flatEntries removes them by
// length.
constexpr std::string_view kPlistFolder = "Plist/";
constexpr std::string_view kPlistArchive = "Plist/plist.zip";
constexpr std::string_view kSoundFolder = "Sound/";
constexpr std::string_view kParticleFolder = "Particles/";
constexpr std::string_view kAnimationFolder = "Pivdata/";
constexpr std::string_view kAnimationArchive = "Pivdata/Pivdata.zip";

constexpr std::string_view kAvatarImageFolder = "Images/";

// `file` must end with `suffix`, as names from filesWithSuffix do; the text is not compared, only
// shortened. "BoxList.tsv" loses four characters and gives "BoxList".
std::string stem(std::string_view file, std::string_view suffix) {
    return std::string(file.substr(0, file.size() - suffix.size()));
}

// The names are relative to `folder` and may contain "/", so callers that need a flat folder test
// for it themselves. The suffix match is case-sensitive.
std::vector<std::string> filesWithSuffix(const fs::path& folder, std::string_view suffix) {
    auto files = listFiles(folder);
    std::erase_if(files, [&](const std::string& f) { return !f.ends_with(suffix); });
    return files;
}

// Starting from the revision and the kind means that raising kRevision outdates every stage file,
// and that equal source text fed to two generators does not give them the same input to hash.
Signature signatureOf(std::string_view kind) {
    Signature signature;
    signature.add(kRevision).add(kind);
    return signature;
}

// An archive of the given resources, each under its bare file name: the game unpacks these archives into the
// folder they were downloaded to, without making folders.
std::vector<ZipEntry> flatEntries(const std::vector<Resource>& resources, std::string_view folder,
                                  std::string_view except) {
    std::vector<ZipEntry> entries;
    for (const auto& resource : resources) {
        // Skipping the archive's own path keeps an archive that lives in the folder it packs from
        // containing itself.
        if (!resource.path.starts_with(folder) || resource.path == except) continue;
        const std::string name = resource.path.substr(folder.size());
        if (name.find('/') != std::string::npos) throw PackError(resource.path + ": archives are flat");
        entries.push_back({name, resource.bytes});
    }
    return entries;
}

}  // namespace

// Both arguments are kept as references, so the options and the stamps must outlive the builder.
ResourceBuilder::ResourceBuilder(const PackerOptions& options, Stamps& stamps) : m_options(options), m_stamps(stamps) {}

fs::path ResourceBuilder::stageDir() const {
    return m_options.outputDir / ".packer" / "stage";
}

// Returns the bytes for `stagePath`, calling `make` only when the stage cannot supply them. `make`
// runs before this returns, or not at all, so callers may capture their locals by reference. The
// signature must cover whatever `make` depends on, or an outdated file would be reused.
template <typename Make>
std::string ResourceBuilder::produce(const std::string& stagePath, std::uint64_t signature, Make make) {
    // Noted before the stage is consulted, so that reused files count as well; the caller removes
    // stage files missing from this set.
    m_staged.insert(stagePath);
    const fs::path file = stageDir() / stagePath;
    const std::string stamp = "stage/" + stagePath;
    std::error_code error;
    // A matching stamp is not enough: if the stage file was deleted, it is made again. The
    // error_code overload makes a failed lookup count as "not there" instead of throwing.
    if (m_stamps.isCurrent(stamp, signature) && fs::is_regular_file(file, error)) return readFile(file);
    std::string bytes = make();
    writeFileIfChanged(file, bytes);
    // Recorded only after the write, so that if making or writing throws, the old stamp stays and
    // the next run tries again.
    m_stamps.record(stamp, signature);
    ++m_remade;
    return bytes;
}

std::vector<Resource> ResourceBuilder::build() {
    std::vector<Resource> resources;
    // addTables must run before addAnimationTables, which looks up tables in m_tables. The order
    // of the others does not show in the result, which is sorted by path.
    addTables(resources);
    addPictures(resources);
    addSounds(resources);
    addScreens(resources);
    addParticles(resources);
    addAnimationTables(resources);
    addMallSheets(resources);
    resources.push_back({std::string(kFontPath), readFile(m_options.fontFile), Ship::Package});

    std::sort(resources.begin(), resources.end(), [](const Resource& a, const Resource& b) { return a.path < b.path; });
    // The flat archive of the tables, made after sorting so that its entries come in name order.
    std::vector<ZipEntry> tables = flatEntries(resources, kPlistFolder, kPlistArchive);
    // Names and checksums enter in entry order, so the sort above also keeps this signature steady
    // from run to run. A changed, added, removed or renamed table changes it and the archive is
    // packed again.
    Signature tableSignature = signatureOf("plist.zip");
    for (const auto& entry : tables) tableSignature.add(entry.name).add(crc32Of(entry.bytes));
    resources.push_back({std::string(kPlistArchive),
                         produce(std::string(kPlistArchive), tableSignature.value(),
                                 [&] { return ZipArchive::build(tables, stageDir() / "plist.zip.part"); }),
                         Ship::Content});
    // The archive was appended at the end, so the list is sorted again; the duplicate check below
    // compares neighbours only and relies on equal paths lying side by side.
    std::sort(resources.begin(), resources.end(), [](const Resource& a, const Resource& b) { return a.path < b.path; });

    for (std::size_t i = 1; i < resources.size(); ++i) {
        if (resources[i].path == resources[i - 1].path) throw PackError(resources[i].path + " is made twice");
    }
    checkScreens(resources);
    checkParticles(resources);

    TableSet tableSet;
    // m_tables is given away here, once addAnimationTables is done with it; nothing after this
    // point may read the member.
    tableSet.tables = std::move(m_tables);
    for (const auto& resource : resources) tableSet.paths.insert(resource.path);
    TableRules::check(tableSet);
    return resources;
}

void ResourceBuilder::addTables(std::vector<Resource>& out) {
    const fs::path folder = m_options.sourceDir / "tables";
    for (const auto& file : filesWithSuffix(folder, kTableSuffix)) {
        const std::string source = "tables/" + file;
        if (file.find('/') != std::string::npos) throw PackError(source + ": tables lie directly in tables/");
        const std::string text = readFile(folder / file);
        const std::string path = std::string(kPlistFolder) + stem(file, kTableSuffix) + ".plist";
        checkResourcePath(path, source);
        // Parsed on every run, even when the property list comes from the stage, because the
        // animation tables and the table rules need the rows. The signature uses the raw text, so
        // any edit to the file remakes the list.
        Tsv table = parseTsv(text, source);
        out.push_back(
            {path,
             produce(path, signatureOf("table").add(text).value(), [&] { return TablePacker::toPropertyList(table); }),
             Ship::Package});
        // The move must follow produce, whose callback reads `table`. The key is the bare name,
        // such as "BoxList", by which addAnimationTables looks it up.
        m_tables.emplace(stem(file, kTableSuffix), std::move(table));
    }
}

void ResourceBuilder::addPictures(std::vector<Resource>& out) {
    const fs::path folder = m_options.sourceDir / "pictures";
    const std::string paletteText = readFile(folder / "palette.tsv");
    const auto palette = PicturePacker::readPalette(parseTsv(paletteText, "pictures/palette.tsv"));
    const auto pictures =
        PicturePacker::readManifest(parseTsv(readFile(folder / "manifest.tsv"), "pictures/manifest.tsv"));
    // Each template is read from disk once, however many rows draw from it.
    std::map<std::string, std::string> templates;
    for (const auto& picture : pictures) {
        auto found = templates.find(picture.templateName);
        if (found == templates.end()) {
            const fs::path file = folder / "templates" / (picture.templateName + ".svg");
            std::error_code error;
            if (!fs::is_regular_file(file, error)) {
                throw PackError(picture.where + ": no template " + picture.templateName + ".svg");
            }
            found = templates.emplace(picture.templateName, readFile(file)).first;
        }
        // The filled-in SVG is what the picture depends on: the row, the template and the colours it uses.
        const std::string svg = PicturePacker::svgFor(picture, found->second, palette);
        // Points become pixels here: 480 x 320 points give a PNG of 960 x 640.
        const int pixelWidth = picture.width * kContentScale;
        const int pixelHeight = picture.height * kContentScale;
        // The pixel size is added beside the SVG because a new kContentScale would change the PNG
        // without changing the SVG text.
        const auto signature = signatureOf("picture").add(svg).add(pixelWidth).add(pixelHeight).value();
        out.push_back({picture.path(),
                       produce(picture.path(), signature,
                               [&] { return PicturePacker::renderPng(svg, pixelWidth, pixelHeight, picture.where); }),
                       picture.ship});
    }
}

void ResourceBuilder::addSounds(std::vector<Resource>& out) {
    const fs::path folder = m_options.sourceDir / "sounds";
    for (const auto& file : filesWithSuffix(folder, kSoundSuffix)) {
        const std::string source = "sounds/" + file;
        const std::string text = readFile(folder / file);
        const std::string path = std::string(kSoundFolder) + stem(file, kSoundSuffix) + ".mp3";
        checkResourcePath(path, source);
        out.push_back({path,
                       produce(path, signatureOf("sound").add(text).value(),
                               [&] {
                                   // Parsing sits inside the callback, so an unchanged sound is
                                   // neither parsed nor rendered. A faulty one throws before its
                                   // stamp is recorded and so is reported again on the next run.
                                   const Score score = SoundSynth::parse(text, source);
                                   return Mp3Encoder::encode(SoundSynth::render(score, source),
                                                             SoundSynth::kSampleRate);
                               }),
                       Ship::Package});
    }
}

// Screens are copied byte for byte, keep their path below screens/, and bypass the stage, so they
// do not count in remade(). Their contents are examined later by checkScreens.
void ResourceBuilder::addScreens(std::vector<Resource>& out) {
    const fs::path folder = m_options.sourceDir / "screens";
    for (const auto& file : filesWithSuffix(folder, kScreenSuffix)) {
        checkResourcePath(file, "screens/" + file);
        out.push_back({file, readFile(folder / file), Ship::Package});
    }
}

// Copied unchanged, so "fire.plist" ships as "Particles/fire.plist". The texture it names is
// looked up later, in checkParticles.
void ResourceBuilder::addParticles(std::vector<Resource>& out) {
    const fs::path folder = m_options.sourceDir / "particles";
    for (const auto& file : filesWithSuffix(folder, kParticleSuffix)) {
        const std::string source = "particles/" + file;
        if (file.find('/') != std::string::npos)
            throw PackError(source + ": particle systems lie directly in particles/");
        const std::string path = std::string(kParticleFolder) + file;
        checkResourcePath(path, source);
        out.push_back({path, readFile(folder / file), Ship::Package});
    }
}

void ResourceBuilder::addAnimationTables(std::vector<Resource>& out) {
    // Without avatar sources the tables still give every animation number a record, and dress nobody.
    const fs::path folder = m_options.sourceDir / "avatars";
    std::error_code error;
    AvatarSources sources;
    if (fs::is_regular_file(folder / "items.txt", error)) sources.items = readFile(folder / "items.txt");
    // The fallback is a header without rows, so a missing file parses as a table that has its
    // columns but no actions.
    const std::string actionsText = fs::is_regular_file(folder / "actions.tsv", error)
                                        ? readFile(folder / "actions.tsv")
                                        : std::string("from\tto\tmotion\tview\n");
    sources.actions = parseTsv(actionsText, "avatars/actions.tsv");
    // The tables are cheap to make, so they are made on every run; the images go through the stage.
    const auto table = [&](std::string_view name) -> const Tsv* {
        // A missing table is passed on as a null pointer, not as an error. The pointers lead into
        // m_tables and hold only while its entries stay in place.
        const auto found = m_tables.find(name);
        return found == m_tables.end() ? nullptr : &found->second;
    };
    sources.characItems = table("CharacItems");
    sources.licences = table("LicenseData");
    sources.boxList = table("BoxList");
    constexpr std::string_view kLicenceIcons = "Icon/MannequinItem/";
    const fs::path pictures = m_options.sourceDir / "pictures" / "manifest.tsv";
    if (fs::is_regular_file(pictures, error))
        for (const PictureRow& picture :
             PicturePacker::readManifest(parseTsv(readFile(pictures), "pictures/manifest.tsv"))) {
            // Only a base colour written as a literal "#..." is taken; a palette name is skipped,
            // as no palette is applied here. The key is the rest of the picture name:
            // "Icon/MannequinItem/12" gives "12".
            const auto base = picture.colours.find("base");
            if (picture.name.starts_with(kLicenceIcons) && base != picture.colours.end() &&
                base->second.starts_with('#'))
                sources.iconColours.emplace(picture.name.substr(kLicenceIcons.size()), base->second);
        }
    const AvatarPack pack = AvatarTables::build(sources);

    // The array points into `pack` and fixes the order of the entries in both the archive and its
    // signature, so reordering it makes the archive again.
    const std::pair<std::string_view, const std::string*> files[] = {
        {"ANIMATION_DATA.piv", &pack.animation}, {"FRAMEDATA.piv", &pack.frame}, {"ANIDATA_LAYER.piv", &pack.layer},
        {"TEXTUREINFO.piv", &pack.textureInfo},  {"OFFSET.piv", &pack.offset},   {"TEXTURENAME.piv", &pack.textureName},
    };
    std::vector<ZipEntry> entries;
    Signature archiveSignature = signatureOf("Pivdata.zip");
    for (const auto& [name, bytes] : files) {
        out.push_back({std::string(kAnimationFolder) + std::string(name), *bytes, Ship::Package});
        entries.push_back({std::string(name), *bytes});
        // The checksum stands in for the bytes, so tables rebuilt with equal contents leave the
        // signature alone and the archive is reused.
        archiveSignature.add(name).add(crc32Of(*bytes));
    }
    out.push_back({std::string(kAnimationArchive),
                   produce(std::string(kAnimationArchive), archiveSignature.value(),
                           [&] { return ZipArchive::build(entries, stageDir() / "Pivdata.zip.part"); }),
                   Ship::Content});

    // The part images: in the package, and on the server so that the patch list vouches for them.
    for (const AvatarLook& look : pack.images) {
        const std::string path = std::string(kAvatarImageFolder) + look.name() + ".png";
        checkResourcePath(path, "avatars");
        const std::string svg = AvatarArt::svgFor(look);
        // The picture is a strip one frame high and as wide as the piece's frames together. These
        // sizes are already pixels, so kContentScale is not applied.
        const int width = AvatarArt::framesOf(look.piece) * AvatarArt::kFrameWidth;
        const int height = AvatarArt::kFrameHeight;
        out.push_back({path,
                       produce(path, signatureOf("avatar image").add(svg).value(),
                               [&] { return PicturePacker::renderPng(svg, width, height, path); }),
                       Ship::Both});
    }
}

void ResourceBuilder::addMallSheets(std::vector<Resource>& out) {
    const fs::path file = m_options.sourceDir / "malls" / "sheets.tsv";
    std::error_code error;
    // Mall sheets are optional: without the file nothing is added and the build goes on.
    if (!fs::is_regular_file(file, error)) return;
    const std::string text = readFile(file);
    for (const MallSheet& sheet : MallSheets::read(parseTsv(text, "malls/sheets.tsv"))) {
        // The list is made on every run, while its picture goes through the stage under a
        // signature of the sheet's SVG.
        out.push_back({sheet.listPath(), MallSheets::propertyList(sheet), Ship::Package});
        out.push_back(
            {sheet.picturePath(),
             produce(
                 sheet.picturePath(), signatureOf("mall sheet").add(sheet.svg).value(),
                 [&] { return PicturePacker::renderPng(sheet.svg, sheet.width, sheet.height, sheet.picturePath()); }),
             Ship::Package});
    }
}

// A screen names its pictures by path below the resource root, with or without ".png" and possibly with
// backslashes; a picture the tree lacks would leave a hole in the screen, so it stops the build.
void ResourceBuilder::checkScreens(const std::vector<Resource>& resources) const {
    std::set<std::string> paths;
    for (const auto& resource : resources) paths.insert(resource.path);
    const fs::path folder = m_options.sourceDir / "screens";
    for (const auto& file : filesWithSuffix(folder, kScreenSuffix)) {
        const std::string source = "screens/" + file;
        pugi::xml_document document;
        const auto parsed = document.load_file((folder / file).c_str());
        if (!parsed) throw PackError(source + ": " + parsed.description());
        const pugi::xml_node scene = document.child("scene");
        if (!scene) throw PackError(source + ": the root element must be \"scene\"");
        for (const pugi::xml_node entry : scene.children()) {
            // Comments and text between the elements are nodes too; without this test they would
            // fail the position check below.
            if (entry.type() != pugi::node_element) continue;
            const std::string where = source + ": element at offset " + std::to_string(entry.offset_debug());
            if (!entry.attribute("openglX") || !entry.attribute("openglY")) {
                throw PackError(where + " has no openglX and openglY");
            }
            std::string image = entry.attribute("img").as_string();
            // A missing img attribute reads as an empty string, so an element without a picture is
            // allowed, though it still needs its position.
            if (image.empty()) continue;
            // Brings the name into the form of the resource paths before the lookup:
            // "Intro\phone\intro_ci" becomes "Intro/phone/intro_ci.png". The comparison is
            // case-sensitive.
            std::replace(image.begin(), image.end(), '\\', '/');
            if (image.find(kImageSuffix) == std::string::npos) image += kImageSuffix;
            if (paths.count(image) == 0) throw PackError(where + " shows " + image + ", which no picture makes");
        }
    }
}

// A particle system is a property list of one dictionary of emitter settings; the texture it names lies beside it,
// and an emitter without one would draw nothing.
void ResourceBuilder::checkParticles(const std::vector<Resource>& resources) const {
    std::set<std::string> paths;
    for (const auto& resource : resources) paths.insert(resource.path);
    const fs::path folder = m_options.sourceDir / "particles";
    for (const auto& file : filesWithSuffix(folder, kParticleSuffix)) {
        const std::string source = "particles/" + file;
        pugi::xml_document document;
        const auto parsed = document.load_file((folder / file).c_str());
        if (!parsed) throw PackError(source + ": " + parsed.description());
        // pugixml returns an empty node when a child is missing and allows further calls on it, so
        // one test covers both a missing plist and a missing dict.
        const pugi::xml_node settings = document.child("plist").child("dict");
        if (!settings) throw PackError(source + ": the root must be \"plist\" holding one \"dict\"");
        std::string texture;
        // Keys and values are siblings in a property list, so the value is the node after its key.
        // If the key occurs twice, the last one counts.
        for (pugi::xml_node key = settings.child("key"); key; key = key.next_sibling("key")) {
            if (std::string_view(key.text().as_string()) == "textureFileName")
                texture = key.next_sibling().text().as_string();
        }
        if (texture.empty()) throw PackError(source + ": no textureFileName");
        // The texture is resolved against the particle folder: "fire.png" must exist as
        // "Particles/fire.png" among the finished resources.
        if (paths.count(std::string(kParticleFolder) + texture) == 0)
            throw PackError(source + ": its texture " + std::string(kParticleFolder) + texture +
                            " is made by no picture");
    }
}

}  // namespace glimora::packer
