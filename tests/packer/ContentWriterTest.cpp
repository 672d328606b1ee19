// The content folder: protocol files the game reads whole, and a download list that names every served file with
// its true CRC-32, in folders a download can write to.
#include <gtest/gtest.h>

#include <algorithm>

#include "ContentWriter.h"
#include "Files.h"
#include "PackerTestSupport.h"
#include "ZipArchive.h"

namespace glimora::packer {
namespace {

using testing::linesOf;
using testing::referenceCrc32;

// A valid client information text that the other cases vary: the first line is the maintenance
// flag, the second the message and the fifth the minimum version.
constexpr const char* kClientInfo = "0\nServer sedang dalam perawatan.\nnone\nnone\n100\nnone\n";

// Holds a small set of resources that builds without error. Tests change m_resources and then call
// build(); googletest constructs a new fixture for each test, so no change carries over.
class ContentWriterTest : public ::testing::Test {
protected:
    // Five resources are served (four Content, one Both) and one is for the package only. Each
    // core file must be among them, or the tests that expect a successful build would throw.
    // "123456789" is the standard check input for CRC-32.
    ContentWriterTest() {
        m_resources = {
            {"Plist/plist.zip", "tables", Ship::Content},
            {"EventNotice/EventNotice_AD.png", "event", Ship::Content},
            {"Mysteryshop/BoxIcon.png", "box", Ship::Content},
            {"Pivdata/Pivdata.zip", "animations", Ship::Content},
            {"Icon/CharacItem/hat_01.png", "123456789", Ship::Both},
            {"Intro/phone/intro_ci.png", "logo", Ship::Package},
        };
    }

    // The input points into m_resources instead of copying it, so adding or removing a resource
    // can leave those pointers dangling. Call this again after each change and keep no earlier
    // result.
    ContentInput input() const {
        ContentInput in;
        for (const auto& resource : m_resources) in.resources.push_back(&resource);
        in.packageFolders = {"Intro", "Intro/phone"};
        in.clientInfo = kClientInfo;
        in.patchVersion = "3\n";
        in.clientVersion = "1.0.0";
        return in;
    }

    std::vector<ContentFile> build() const { return ContentWriter::build(input(), m_dir / "scratch"); }

    testing::TempDir m_dir;
    std::vector<Resource> m_resources;
};

TEST_F(ContentWriterTest, ServesTheProtocolFilesAndEveryServerFileAtItsDownloadAddress) {
    const auto files = build();
    std::map<std::string, std::string> byPath;
    for (const auto& file : files) byPath[file.path] = file.bytes;

    const std::string base = "ZQ_IN_REAL/ANDROID_CDN/";
    EXPECT_EQ(byPath.at(base + "clientinfo.txt"), kClientInfo);
    EXPECT_EQ(byPath.at(base + "patch/patchversion.txt"), "3\n");
    EXPECT_EQ(byPath.at(base + "patch_new/Icon/CharacItem/hat_01.png"), "123456789");
    EXPECT_EQ(byPath.at(base + "patch_new/Plist/plist.zip"), "tables");
    EXPECT_EQ(byPath.count(base + "patch_new/Intro/phone/intro_ci.png"), 0U);
    // Three protocol files (client information, patch version, zipped download list) plus the five
    // served resources. The exact total also rules out extra files that the lookups above would
    // not notice.
    EXPECT_EQ(files.size(), 3U + 5U);

    // The archive goes to disk first because it is read back by path.
    writeFileIfChanged(m_dir / "downloadlist.zip", byPath.at(base + "patch/downloadlist.zip"));
    const auto entries = ZipArchive::read(m_dir / "downloadlist.zip");
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries[0].name, "downloadlist.txt");
    EXPECT_EQ(entries[0].bytes, ContentWriter::downloadList(input()));
}

TEST_F(ContentWriterTest, ListsEachServedFileWithItsTrueCrcAndNothingElse) {
    const auto lines = linesOf(ContentWriter::downloadList(input()));
    // Each line is the folder with a slash at both ends, the file name and the decimal CRC, split
    // by tabs. The order is alphabetical although the fixture adds Plist first. Comparing the
    // whole vector also proves that the package-only logo is left out.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "/EventNotice/\tEventNotice_AD.png\t" + std::to_string(referenceCrc32("event")),
                         "/Icon/CharacItem/\that_01.png\t" + std::to_string(0xCBF43926U),
                         "/Mysteryshop/\tBoxIcon.png\t" + std::to_string(referenceCrc32("box")),
                         "/Pivdata/\tPivdata.zip\t" + std::to_string(referenceCrc32("animations")),
                         "/Plist/\tplist.zip\t" + std::to_string(referenceCrc32("tables")),
                     }));
}

TEST_F(ContentWriterTest, AServedFileMustLieInAFolderTheGameHasMade) {
    // A folder the package made takes downloads too.
    m_resources.push_back({"Intro/phone/login_mg_09.png", "x", Ship::Content});
    EXPECT_NO_THROW(build());
    // One folder that neither the patch nor the package has, one unknown subfolder, and one file
    // with no folder at all.
    for (const char* path : {"Shop/awning.png", "Icon/Hats/hat.png", "readme.txt"}) {
        m_resources.push_back({path, "x", Ship::Content});
        EXPECT_THROW(build(), PackError) << path;
        // Removed again so that each path is tried alone and a throw can be put down to that path.
        m_resources.pop_back();
    }
}

TEST_F(ContentWriterTest, EveryPatchRunsFilesMustBeServed) {
    for (std::string_view core : ContentWriter::kCoreFiles) {
        auto saved = m_resources;
        // Exactly one core file is missing in each round, since the full set is restored at the
        // end of the loop.
        std::erase_if(m_resources, [&](const Resource& r) { return r.path == core; });
        EXPECT_THROW(build(), PackError) << core;
        m_resources = saved;
    }
}

TEST_F(ContentWriterTest, RefusesAnEmptyList) {
    m_resources.clear();
    // Calls downloadList directly, because build() would also refuse this input for its missing
    // core files.
    EXPECT_THROW(ContentWriter::downloadList(input()), PackError);
}

TEST(ContentWriterClientInfo, TheGameMustReadEverySettingAndLetThisClientIn) {
    struct Case {
        const char* what;
        const char* text;
        bool accepted;
    };
    // The client is 1.0.0, which counts as 100, so a minimum of 90 or 100 is accepted and 101 is
    // refused. The minimum must be a plain number, not "1.0.0". The line count is strict both
    // ways: a sixth value must be there, and an empty seventh line is an error.
    const Case cases[] = {
        {"six values", kClientInfo, true},
        {"CRLF line ends", "0\r\nPesan\r\nnone\r\nnone\r\n100\r\nnone\r\n", true},
        {"maintenance on", "1\nPesan\nnone\n1001,1002\n100\nnone\n", true},
        {"an older minimum version", "0\nPesan\nnone\nnone\n90\nnone\n", true},
        {"an empty message line", "0\n\nnone\nnone\n100\nnone\n", false},
        {"a trailing empty line", "0\nPesan\nnone\nnone\n100\nnone\n\n", false},
        {"five values", "0\nPesan\nnone\nnone\n100\n", false},
        {"a tab cuts the message", "0\nPesan\tpanjang\nnone\nnone\n100\nnone\n", false},
        {"a minimum above 1.0.0", "0\nPesan\nnone\nnone\n101\nnone\n", false},
        {"a minimum that is no number", "0\nPesan\nnone\nnone\n1.0.0\nnone\n", false},
        {"a maintenance flag of 2", "2\nPesan\nnone\nnone\n100\nnone\n", false},
    };
    for (const auto& c : cases) {
        if (c.accepted) {
            EXPECT_NO_THROW(ContentWriter::checkClientInfo(c.text, "1.0.0")) << c.what;
        } else {
            EXPECT_THROW(ContentWriter::checkClientInfo(c.text, "1.0.0"), PackError) << c.what;
        }
    }
    // The three parts become the digits of one number: 1 * 100 + 2 * 10 + 3 = 123.
    EXPECT_EQ(ContentWriter::versionNumber("1.2.3"), 123);
}

TEST_F(ContentWriterTest, ThePatchVersionIsOneNumberAboveZero) {
    testing::TempDir dir;
    // In turn: no line at all, a zero, text that is no number, and two numbers where one is
    // expected.
    for (const char* version : {"", "0\n", "abc\n", "1\n2\n"}) {
        // Starts from the fixture's valid input, so only the patch version can cause the throw.
        ContentInput in = input();
        in.patchVersion = version;
        EXPECT_THROW(ContentWriter::build(in, dir / "scratch"), PackError) << version;
    }
}

}  // namespace
}  // namespace glimora::packer
