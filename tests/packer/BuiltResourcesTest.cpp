// The package and the content folder that this build made from resources/: what the game needs before and
// after its first patch run is there, and the download list tells the truth about every served file.
#include <gtest/gtest.h>

#include <ResourcePaths.h>

#include <algorithm>
#include <set>

#include "ContentWriter.h"
#include "Files.h"
#include "PackageWriter.h"
#include "Packer.h"
#include "PackerTestSupport.h"
#include "ZipArchive.h"

namespace glimora::packer {
namespace {

namespace fs = std::filesystem;
using testing::linesOf;

// The content tests below resolve paths against this one root. The protocol files sit directly
// under it or in patch/, and the served files sit under its kFilesFolder.
const fs::path kContentBase = fs::path(resource_paths::kContentFolder) / ContentWriter::kBasePath;

// Reads the archive afresh on each call, so the tests share no state and each may take its own
// copy apart.
std::vector<ZipEntry> packageEntries() {
    return ZipArchive::read(resource_paths::kPackageFile);
}

TEST(BuiltPackage, HoldsOnlyFilesBelowTheResourceFolderWithNamesTheCopyCanRead) {
    const auto entries = packageEntries();
    ASSERT_FALSE(entries.empty());
    for (const auto& entry : entries) {
        EXPECT_TRUE(entry.name.starts_with(PackageWriter::kPrefix)) << entry.name;
        // A name ending in a slash is a zip folder entry; only file entries are allowed, so a
        // folder exists only through the files in it.
        EXPECT_FALSE(entry.name.ends_with('/')) << entry.name;
        EXPECT_LE(entry.name.size(), PackageWriter::kMaxEntryName) << entry.name;
    }
}

TEST(BuiltPackage, HoldsWhatTheGameLoadsBeforeUnpackingAndTheScreensAndTables) {
    std::map<std::string, std::string> files;
    // Keys lose the package prefix, so they compare directly with paths below the resource folder.
    // substr throws if a name is shorter than the prefix, which ends the test with a failure.
    for (auto& entry : packageEntries()) files[entry.name.substr(PackageWriter::kPrefix.size())] = entry.bytes;
    // count() comes before the lookups with operator[] further down, because operator[] would
    // insert an empty entry for a missing file and hide its absence.
    for (std::string_view required : Packer::kRequiredPackageFiles) {
        EXPECT_EQ(files.count(std::string(required)), 1U) << required;
    }
    // The opening screens fill the 480 x 320 point screen at content scale 2.
    for (const char* screen : {"Intro/phone/intro_ci.png", "Intro/phone/intro_back.png"}) {
        const auto size = testing::pngSize(files[screen]);
        EXPECT_EQ(size.width, 960U) << screen;
        EXPECT_EQ(size.height, 640U) << screen;
    }
    // A size floor is enough to tell a real sound file from an absent one: a missing key yields an
    // empty string of size 0.
    EXPECT_GT(files["Sound/bg.mp3"].size(), 10'000U);
    EXPECT_FALSE(testing::readPropertyList(files["Plist/notice.plist"]).empty());
    EXPECT_NE(files["Intro/noticeUi.xml"].find("<scene"), std::string::npos);
    // The unpacked view is the package, file for file.
    EXPECT_EQ(listFiles(resource_paths::kPackageResources).size(), files.size());
}

TEST(BuiltPackage, HoldsEveryTableTheGameLoadsInThePackageAndThePatch) {
    // The nineteen tables of the loader, and the tips of the loading screen.
    const char* tables[] = {"LicenseData",        "LicenseDesc", "CharacItems",    "ClothInfo",
                            "ShopItems",          "Themebanner", "MapExtendTable", "ShopExtendTable",
                            "DecoPopPointTable",  "MTRLData",    "MtrlItemSprice", "DPGAME",
                            "Collection_License", "BoxList",     "BoxItems",       "notice",
                            "gameData",           "exquest",     "level_cap",      "JP_TipDesc"};
    std::map<std::string, std::string> patched;
    // Keyed by the bare entry name, such as "LicenseData.plist". This works because the patch
    // archive has no folders inside, which the last test of this file checks.
    for (auto& entry : ZipArchive::read(kContentBase / ContentWriter::kFilesFolder / "Plist/plist.zip")) {
        patched[entry.name] = entry.bytes;
    }
    for (const std::string table : tables) {
        const std::string file = table + ".plist";
        const std::string packaged = readFile(fs::path(resource_paths::kPackageResources) / "Plist" / file);
        // The two copies must match byte for byte, so a game that has patched holds the same rows
        // as one running from its package. A table absent from the patch archive reads as an empty
        // string here and so differs from any packaged table with content.
        EXPECT_EQ(patched[file], packaged) << file;
        EXPECT_FALSE(testing::readPropertyList(packaged).empty()) << file << " has no rows";
    }
    const auto licences = testing::readPropertyList(patched["LicenseData.plist"]);
    // An ASSERT rather than an EXPECT, since the lines below index the first row and must not run
    // on an empty table.
    ASSERT_GE(licences.size(), 140U);
    EXPECT_EQ(licences[0].at("LicenseNum"), "0");
    EXPECT_EQ(licences[0].count("freeitem"), 0U) << "an optional key left empty is not written";
}

TEST(BuiltContent, ClientInformationHasItsSixValuesAndLetsThisClientIn) {
    const auto lines = linesOf(readFile(kContentBase / "clientinfo.txt"));
    ASSERT_GE(lines.size(), 6U);
    // A file with CRLF line ends may leave "\r" on a line, so a line holding nothing else counts
    // as empty too.
    for (const auto& line : lines) EXPECT_FALSE(line.empty() || line == "\r");
    EXPECT_EQ(lines[0], "0");
    // The fifth line is the lowest client version let in, written as a plain number: 1.0.0 is 100,
    // so 100 or less admits this client. stoi stops at the first non-digit, which lets a trailing
    // "\r" pass, and throws if there is no number at all.
    EXPECT_LE(std::stoi(lines[4]), 100);
    EXPECT_GT(std::stoi(readFile(kContentBase / "patch/patchversion.txt")), 0);
}

TEST(BuiltContent, TheDownloadListNamesEveryServedFileWithItsTrueCrcInAFolderTheGameHas) {
    const auto list = ZipArchive::read(kContentBase / "patch/downloadlist.zip");
    ASSERT_EQ(list.size(), 1U);
    ASSERT_EQ(list[0].name, "downloadlist.txt");

    std::set<std::string> packageFolders;
    for (const auto& file : listFiles(resource_paths::kPackageResources)) {
        // Collects each ancestor folder, not just the direct parent: "Intro/phone/intro_ci.png"
        // adds "Intro" and "Intro/phone". A file at the top level adds nothing.
        for (auto slash = file.find('/'); slash != std::string::npos; slash = file.find('/', slash + 1)) {
            packageFolders.insert(file.substr(0, slash));
        }
    }
    const auto& patchFolders = ContentWriter::kPatchFolders;

    std::set<std::string> listed;
    for (const auto& line : linesOf(list[0].bytes)) {
        const auto firstTab = line.find('\t');
        const auto secondTab = line.find('\t', firstTab + 1);
        // One check covers both tabs. If the first is missing, firstTab + 1 wraps round to 0, the
        // second search starts at the beginning of the line and finds nothing either.
        ASSERT_NE(secondTab, std::string::npos) << line;
        const std::string directory = line.substr(0, firstTab);
        const std::string name = line.substr(firstTab + 1, secondTab - firstTab - 1);
        ASSERT_TRUE(directory.starts_with('/') && directory.ends_with('/')) << line;
        // Drops the outer slashes to match the form of both folder lists: "/Icon/CharacItem/"
        // becomes "Icon/CharacItem".
        const std::string folder = directory.substr(1, directory.size() - 2);
        EXPECT_TRUE(std::find(patchFolders.begin(), patchFolders.end(), folder) != patchFolders.end() ||
                    packageFolders.count(folder) == 1)
            << line;
        const std::string key = folder + "/" + name;
        const fs::path file = kContentBase / ContentWriter::kFilesFolder / key;
        ASSERT_TRUE(fs::is_regular_file(file)) << line;
        // Base 0 lets stoul take the number as decimal or as hexadecimal with 0x. The expected
        // value comes from the test support's own CRC over the bytes on disk, not from the packer.
        EXPECT_EQ(std::stoul(line.substr(secondTab + 1), nullptr, 0), testing::referenceCrc32(readFile(file))) << line;
        listed.insert(key);
    }
    // And every served file is listed: an unlisted file can never be asked for.
    const auto served = listFiles(kContentBase / ContentWriter::kFilesFolder);
    // Comparing whole sets catches a file that is served but not listed, whichever folder it lies
    // in.
    EXPECT_EQ(std::set<std::string>(served.begin(), served.end()), listed);
    for (std::string_view core : ContentWriter::kCoreFiles) EXPECT_EQ(listed.count(std::string(core)), 1U) << core;
}

TEST(BuiltContent, ThePatchArchivesAreFlatAndNotEmpty) {
    for (const char* archive : {"Plist/plist.zip", "Pivdata/Pivdata.zip"}) {
        const auto entries = ZipArchive::read(kContentBase / ContentWriter::kFilesFolder / archive);
        EXPECT_FALSE(entries.empty()) << archive;
        for (const auto& entry : entries) EXPECT_EQ(entry.name.find('/'), std::string::npos) << entry.name;
    }
}

}  // namespace
}  // namespace glimora::packer
