// The zip reader: entries in archive order with their sizes and checksums, lookup by name, and damaged archives.
#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "engine/Storage.h"

namespace engine {
namespace {

using testing::crcOf;
using testing::readFile;
using testing::TempFolder;
using testing::writeFile;
using testing::writeZip;
using testing::ZipEntry;

// Repetition makes text that compresses well, so the deflated entry really differs from its plain
// bytes.
std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Bytes that do not compress, from a fixed linear congruential sequence.
std::string noise(std::size_t length) {
    // The start value is fixed, so each run gets the same bytes. Unsigned arithmetic wraps by
    // definition, and the top byte is taken because the low bits of such a sequence repeat after a
    // short period.
    std::string out(length, '\0');
    std::uint32_t state = 12345;
    for (auto& c : out) {
        state = state * 1103515245u + 12345u;
        c = char(state >> 24);
    }
    return out;
}

// Both the input for the archive and the expected result, so the order here is the order the
// reader must report. Tests refer to entries by index: 0 the manifest, 1 the compressed table, 3
// the entry stored without compression, marked by the trailing true.
const std::vector<ZipEntry>& sampleEntries() {
    static const std::vector<ZipEntry> entries = {
        {"META-INF/MANIFEST.MF", "Manifest-Version: 1.0\n"},
        {"assets/Resources/Plist/table.plist", repeated("<dict><key>Level</key><string>3</string></dict>", 400)},
        {"assets/Resources/empty.txt", ""},
        {"assets/Resources/Intro/phone/intro_ci.png", repeated(std::string("\x89PNG\0\xff", 6), 100), true},
        {"assets/Resources/Sound/bg.mp3", noise(700'000)},  // read in several pieces
    };
    return entries;
}

class ZipReaderTest : public ::testing::Test {
protected:
    // The archive is written anew for each test, so a test may damage it freely.
    void SetUp() override { writeZip(m_archive, sampleEntries()); }

    TempFolder m_folder;
    // Built from m_folder and therefore declared after it, since members are initialised in order
    // of declaration.
    std::string m_archive = m_folder / "package.zip";
};

TEST_F(ZipReaderTest, WalksEveryEntryInOrderWithItsSizeChecksumAndBytes) {
    ZipReader zip;
    ASSERT_TRUE(zip.open(m_archive));
    ASSERT_TRUE(zip.goToFirstEntry());
    for (std::size_t i = 0; i < sampleEntries().size(); ++i) {
        const auto& expected = sampleEntries()[i];
        SCOPED_TRACE(expected.name);
        const auto info = zip.currentEntry();
        ASSERT_TRUE(info);
        EXPECT_EQ(info->name, expected.name);
        EXPECT_EQ(info->uncompressedSize, expected.bytes.size());
        EXPECT_EQ(info->crc32, crcOf(expected.bytes));
        const auto bytes = zip.readCurrentEntry();
        ASSERT_TRUE(bytes);
        EXPECT_EQ(testing::asText(*bytes), expected.bytes);
        // The step succeeds for the first four entries and fails after the fifth. It is taken
        // after a full read, so reading must not move the current entry itself.
        EXPECT_EQ(zip.goToNextEntry(), i + 1 < sampleEntries().size());
    }
}

TEST_F(ZipReaderTest, LocatesByExactNameAndListsNamesWithoutMovingTheCurrentEntry) {
    ZipReader zip;
    ASSERT_TRUE(zip.open(m_archive));
    ASSERT_TRUE(zip.goToFirstEntry());
    ASSERT_TRUE(zip.goToNextEntry());

    // Listing has to visit the whole archive, yet the reader must still stand on the second entry
    // afterwards, as the check on currentEntry shows.
    const auto names = zip.entryNames();
    ASSERT_EQ(names.size(), sampleEntries().size());
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], sampleEntries()[i].name);
    EXPECT_EQ(zip.currentEntry()->name, sampleEntries()[1].name);

    // The first lookup goes forward to the fourth entry and the second back to the first, so the
    // search cannot depend on the current position.
    ASSERT_TRUE(zip.locate("assets/Resources/Intro/phone/intro_ci.png"));
    EXPECT_EQ(testing::asText(*zip.readCurrentEntry()), sampleEntries()[3].bytes);
    ASSERT_TRUE(zip.locate("META-INF/MANIFEST.MF"));
    EXPECT_EQ(testing::asText(*zip.readCurrentEntry()), sampleEntries()[0].bytes);
    EXPECT_FALSE(zip.locate("assets/resources/empty.txt"));  // names are case-sensitive
    // A folder that is merely the beginning of other names is no entry, so a prefix does not
    // match.
    EXPECT_FALSE(zip.locate("assets/Resources/"));
}

TEST_F(ZipReaderTest, ReopeningForgetsTheFormerArchive) {
    const std::string other = m_folder / "other.zip";
    writeZip(other, {{"only.txt", "x"}});
    ZipReader zip;
    ASSERT_TRUE(zip.open(m_archive));
    ASSERT_TRUE(zip.locate("META-INF/MANIFEST.MF"));
    // Opened without closing the first archive: the names found before must be gone. After close,
    // the calls report failure by their return value.
    ASSERT_TRUE(zip.open(other));
    EXPECT_FALSE(zip.locate("META-INF/MANIFEST.MF"));
    EXPECT_EQ(zip.entryNames(), std::vector<std::string>{"only.txt"});
    zip.close();
    EXPECT_FALSE(zip.isOpen());
    EXPECT_FALSE(zip.goToFirstEntry());
    EXPECT_FALSE(zip.currentEntry());
    EXPECT_FALSE(zip.readCurrentEntry());
}

TEST_F(ZipReaderTest, RefusesWhatIsNoArchive) {
    writeFile(m_folder / "text.zip", "this is not an archive at all");
    writeFile(m_folder / "empty.zip", "");
    const std::string whole = readFile(m_archive);
    writeFile(m_folder / "cut.zip", whole.substr(0, whole.size() / 2));  // the directory at the end is lost

    // A new reader for each file, and a failed open must leave it closed, not half open.
    for (const char* name : {"missing.zip", "text.zip", "empty.zip", "cut.zip"}) {
        ZipReader zip;
        EXPECT_FALSE(zip.open(m_folder / name)) << name;
        EXPECT_FALSE(zip.isOpen()) << name;
    }
}

TEST_F(ZipReaderTest, DamagedEntryDataFailsToReadWhileTheOthersStillRead) {
    // A stored entry's bytes lie in the file as they are: change one of them behind the checksum's back.
    std::string whole = readFile(m_archive);
    const std::string& stored = sampleEntries()[3].bytes;
    const auto at = whole.find(stored);
    // Without this check a search that found nothing would send the write below far outside the
    // string.
    ASSERT_NE(at, std::string::npos);
    // The XOR with a non-zero value is certain to change the byte and leaves the length alone. The
    // directory still fits, so opening and locating succeed and only the checksum gives the damage
    // away.
    whole[at + stored.size() / 2] ^= 0x5a;
    writeFile(m_archive, whole);

    ZipReader zip;
    ASSERT_TRUE(zip.open(m_archive));
    ASSERT_TRUE(zip.locate("assets/Resources/Intro/phone/intro_ci.png"));
    EXPECT_FALSE(zip.readCurrentEntry());
    // Failing on one entry must not spoil the reader for the next.
    ASSERT_TRUE(zip.locate("assets/Resources/Plist/table.plist"));
    EXPECT_EQ(testing::asText(*zip.readCurrentEntry()), sampleEntries()[1].bytes);
}

TEST_F(ZipReaderTest, DamagedCompressedDataFailsToRead) {
    // The entry's local header ends with its name (no extra field); the deflated bytes follow at once.
    std::string whole = readFile(m_archive);
    const std::string name = "assets/Resources/Plist/table.plist";
    // The name also stands in the directory at the end of the archive; find returns the first
    // match, which is the local header right before the data.
    const auto dataStart = whole.find(name) + name.size();
    // Inverts eight bytes, from offset 4 to 11 of the deflated data. Inverting changes each byte
    // for certain, and the headers and the directory stay whole, so the failure has to come from
    // the read and not from the lookup.
    for (std::size_t i = dataStart + 4; i < dataStart + 12; ++i) whole[i] = char(~whole[i]);
    writeFile(m_archive, whole);

    ZipReader zip;
    ASSERT_TRUE(zip.open(m_archive));
    ASSERT_TRUE(zip.locate(name));
    EXPECT_FALSE(zip.readCurrentEntry());
}

}  // namespace
}  // namespace engine
