// The package holds only files, all below "assets/Resources/", with names that fit the first-run copy.
#include <gtest/gtest.h>

#include "Files.h"
#include "PackageWriter.h"
#include "PackerTestSupport.h"
#include "ZipArchive.h"

namespace glimora::packer {
namespace {

// The result points into the caller's vector, so that vector has to outlive the pointers and must
// not reallocate while they are in use. Each test therefore keeps its resources in a named local.
std::vector<const Resource*> pointersTo(const std::vector<Resource>& resources) {
    std::vector<const Resource*> pointers;
    for (const auto& resource : resources) pointers.push_back(&resource);
    return pointers;
}

TEST(PackageWriter, HoldsEveryPackageFileBelowTheResourceFolderAndNoFolders) {
    testing::TempDir dir;
    // Package and Both go into the archive and Content stays out. The plist's empty text checks
    // that a file without bytes still becomes an entry.
    const std::vector<Resource> resources = {
        {"meiryob_0.ttf", "font", Ship::Package},
        {"Intro/phone/intro_ci.png", "png", Ship::Package},
        {"Plist/notice.plist", "", Ship::Both},
        {"Mysteryshop/BoxIcon.png", "box", Ship::Content},
    };
    writeFileIfChanged(dir / "glimora.apk", PackageWriter::build(pointersTo(resources), dir / "scratch"));

    const auto entries = ZipArchive::read(dir / "glimora.apk");
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.name);
    // Entries come out in byte order, not input order: capitals sort before small letters, so the
    // font, given first, ends up last.
    EXPECT_EQ(names,
              (std::vector<std::string>{"assets/Resources/Intro/phone/intro_ci.png",
                                        "assets/Resources/Plist/notice.plist", "assets/Resources/meiryob_0.ttf"}));
    EXPECT_EQ(entries[0].bytes, "png");
    EXPECT_EQ(entries[1].bytes, "");
    // The scratch folder is build's to use and to remove.
    EXPECT_FALSE(std::filesystem::exists(dir / "scratch"));
    // Folders are relative to the resource folder and include each parent:
    // "Intro/phone/intro_ci.png" yields both "Intro" and "Intro/phone", while the font at the root
    // yields none.
    EXPECT_EQ(PackageWriter::foldersOf(pointersTo(resources)),
              (std::set<std::string>{"Intro", "Intro/phone", "Plist"}));
}

TEST(PackageWriter, TheSameFilesGiveTheSameBytesWhateverTheirOrder) {
    testing::TempDir dir;
    std::vector<Resource> resources = {{"b/two.txt", "2", Ship::Package}, {"a/one.txt", "1", Ship::Package}};
    const std::string first = PackageWriter::build(pointersTo(resources), dir / "scratch");
    std::swap(resources[0], resources[1]);
    EXPECT_EQ(PackageWriter::build(pointersTo(resources), dir / "scratch"), first);
}

TEST(PackageWriter, RefusesNamesTheCopyCannotRead) {
    testing::TempDir dir;
    // 259 bytes with the prefix fit the copy's buffer with its terminating zero; 260 do not.
    const std::size_t longest = PackageWriter::kMaxEntryName - PackageWriter::kPrefix.size();
    // The prefix takes 17 bytes, leaving 242: 238 letters plus ".png" just fit, and 239 are one
    // too many.
    const std::vector<Resource> fits = {{std::string(longest - 4, 'a') + ".png", "", Ship::Package}};
    EXPECT_NO_THROW(PackageWriter::build(pointersTo(fits), dir / "scratch"));
    const std::vector<Resource> tooLong = {{std::string(longest - 3, 'a') + ".png", "", Ship::Package}};
    EXPECT_THROW(PackageWriter::build(pointersTo(tooLong), dir / "scratch"), PackError);

    // A repeated path is refused even where the two resources ship differently.
    const std::vector<Resource> twice = {{"a.png", "", Ship::Package}, {"a.png", "", Ship::Both}};
    EXPECT_THROW(PackageWriter::build(pointersTo(twice), dir / "scratch"), PackError);
    // In turn: a folder, a leading slash, a parent step, an empty segment and a backslash.
    for (const char* path : {"Intro/", "/Intro/a.png", "Intro/../a.png", "Intro//a.png", "Intro\\a.png"}) {
        const std::vector<Resource> bad = {{path, "", Ship::Package}};
        EXPECT_THROW(PackageWriter::build(pointersTo(bad), dir / "scratch"), PackError) << path;
    }
}

TEST(ZipArchive, RefusesDirectoryEntries) {
    testing::TempDir dir;
    // The archive layer refuses folders by itself, without relying on the path checks made by
    // PackageWriter.
    EXPECT_THROW(ZipArchive::build({{"Plist/", ""}}, dir / "scratch"), PackError);
}

}  // namespace
}  // namespace glimora::packer
