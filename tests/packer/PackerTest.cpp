// The packer as the build runs it: a small source tree in, the package and the content folder out; a second run
// with nothing changed writes nothing, and a change redoes only what depends on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "ContentWriter.h"
#include "Files.h"
#include "Packer.h"
#include "PackerTestSupport.h"
#include "ZipArchive.h"

namespace glimora::packer {
namespace {

using testing::writeText;

// W and H come from the row's size column. The base slot falls back to cream unless the row's
// colours column sets it, as the btn row does with rose, so the palette has to name both colours.
constexpr const char* kTemplate =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{{W}}\" height=\"{{H}}\" viewBox=\"0 0 {{W}} {{H}}\">"
    "<rect width=\"{{W}}\" height=\"{{H}}\" fill=\"{{base|cream}}\"/></svg>\n";

// Builds a small but complete source tree that Packer::run accepts, so that a test can change one
// thing and tie the outcome to it. GoogleTest constructs the fixture anew for each test, which
// gives every test its own folder and no outputs from an earlier one. The tests then run the
// packer one or more times on the same options and look at the report and at the files below the
// output folder.
class PackerRun : public ::testing::Test {
protected:
    PackerRun() {
        // The img value n.png has to match a picture, here the manifest's Notice/n row. Renaming
        // either one alone makes the run throw.
        writeText(source("tables/notice.tsv"), "notice\tstart\tend\timg\turl\n1\t130101\t130131\tn.png\tnone\n");
        writeText(source("pictures/palette.tsv"), "name\tcolour\ncream\t#FFF6E6\nrose\t#E0607E\n");
        writeText(source("pictures/templates/plain.svg"), kTemplate);
        // The ship column decides where a picture goes: into the package, into the content folder
        // or into both. The tests rely on one row of each kind: intro_ci, EventNotice_AD and hat.
        writeText(source("pictures/manifest.tsv"),
                  "name\tsize\ttemplate\tcolours\tcaption\tship\n"
                  "Intro/phone/intro_ci\t48x32\tplain\t\t\tpackage\n"
                  "Intro/phone/intro_back\t48x32\tplain\t\t\tpackage\n"
                  "Intro/phone/login_mg_02\t32x4\tplain\t\t\tpackage\n"
                  "Intro/phone/btn\t20x10\tplain\tbase=rose\t\tpackage\n"
                  "EventNotice/EventNotice_AD\t36x24\tplain\t\t\tcontent\n"
                  "Mysteryshop/BoxIcon\t6x6\tplain\t\t\tcontent\n"
                  "Icon/CharacItem/hat\t8x8\tplain\t\t\tboth\n"
                  "Notice/n\t8x4\tplain\t\t\tcontent\n");
        writeText(source("sounds/Mobile_click01.sound"), "voice sine 0.5\nnotes E6/0.1\n");
        // A screen names its picture without the extension, exactly as the manifest's name column
        // writes it.
        writeText(source("screens/Intro/ui.xml"),
                  "<scene width=\"960\" height=\"640\"><button id=\"btn\" img=\"Intro/phone/btn\" openglX=\"10\" "
                  "openglY=\"20\"/></scene>\n");
        // The lines are read as given and none may be empty, which is why unused values are
        // written as "none".
        writeText(source("content/clientinfo.txt"), "0\nPesan\nnone\nnone\n100\nnone\n");
        writeText(source("content/patchversion.txt"), "1\n");
        // The font is copied as it is, so any bytes will do. It lies outside the source folder and
        // reaches the packer through its own option.
        writeText(m_dir / "font.otf", "font bytes");

        m_options.sourceDir = m_dir / "sources";
        m_options.outputDir = m_dir / "out";
        m_options.fontFile = m_dir / "font.otf";
    }

    std::filesystem::path source(std::string_view name) const { return m_dir / "sources" / name; }
    std::filesystem::path output(std::string_view name) const { return m_dir / "out" / name; }
    // Turns a key such as "Plist/plist.zip" into the path of the file in the content folder that
    // the client downloads.
    std::filesystem::path served(std::string_view key) const {
        return output("content/ZQ_IN_REAL/ANDROID_CDN/patch_new") / key;
    }

    // Maps each output file to its modification time. Comparing two such maps shows files that
    // were added, removed or written again, even when a rewrite left the bytes unchanged.
    std::map<std::string, std::filesystem::file_time_type> outputTimes() const {
        std::map<std::string, std::filesystem::file_time_type> times;
        for (const auto& file : listFiles(m_dir / "out")) {
            times[file] = std::filesystem::last_write_time(m_dir / "out" / file);
        }
        return times;
    }

    testing::TempDir m_dir;
    PackerOptions m_options;
};

TEST_F(PackerRun, MakesThePackageItsUnpackedViewAndTheContentFolder) {
    Packer::run(m_options);

    std::vector<std::string> names;
    for (const auto& entry : ZipArchive::read(output(Packer::kPackageFile))) {
        names.push_back(entry.name);
        const auto unpacked = output("package-root") / entry.name;
        // An assertion that ends the test, because reading a file that is not there would hide
        // which entry lacks its unpacked copy.
        ASSERT_TRUE(std::filesystem::is_regular_file(unpacked)) << entry.name;
        EXPECT_EQ(readFile(unpacked), entry.bytes) << entry.name;
    }
    // One output for each kind of source: a drawn picture, a screen, a table turned from .tsv into
    // .plist, a sound turned from .sound into .mp3 and the font under its fixed name. The .piv
    // file has no source in this tree, so the packer supplies it by itself.
    for (const char* expected :
         {"Intro/phone/intro_ci.png", "Intro/ui.xml", "Plist/notice.plist", "Sound/Mobile_click01.mp3", "meiryob_0.ttf",
          "Pivdata/TEXTURENAME.piv", "Icon/CharacItem/hat.png"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), std::string("assets/Resources/") + expected), names.end())
            << expected;
    }
    // A picture shipped only as content must not add to the size of the package.
    EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const auto& n) { return n.find("EventNotice") != n.npos; }),
              0);
    EXPECT_EQ(readFile(output("package-root/assets/Resources/meiryob_0.ttf")), "font bytes");

    // The tables travel to the server as one flat archive, the animation tables as another.
    const auto tables = ZipArchive::read(served("Plist/plist.zip"));
    ASSERT_EQ(tables.size(), 1U);
    EXPECT_EQ(tables[0].name, "notice.plist");
    EXPECT_EQ(tables[0].bytes, readFile(output("package-root/assets/Resources/Plist/notice.plist")));
    // The fixture writes no animation tables, so all six entries come from the packer itself.
    EXPECT_EQ(ZipArchive::read(served("Pivdata/Pivdata.zip")).size(), 6U);
    // Pictures are drawn at two pixels per point: the row's 36 points become 72 pixels.
    EXPECT_EQ(testing::pngSize(readFile(served("EventNotice/EventNotice_AD.png"))).width, 72U);
    // A picture shipped to both places has to be the same file in each.
    EXPECT_EQ(readFile(served("Icon/CharacItem/hat.png")),
              readFile(output("package-root/assets/Resources/Icon/CharacItem/hat.png")));
}

TEST_F(PackerRun, CarriesParticleSystemsBesideTheirTexture) {
    const std::string burst = "<plist><dict><key>textureFileName</key><string>spark.png</string></dict></plist>\n";
    writeText(source("particles/Burst.plist"), burst);
    // Appends, so that the fixture's rows stay and the required pictures are still there. The
    // temporary stream closes at the end of the statement, which puts the row on disk before the
    // packer reads it.
    std::ofstream(source("pictures/manifest.tsv"), std::ios::app) << "Particles/spark\t8x8\tplain\t\t\tpackage\n";
    Packer::run(m_options);
    // The particle file is carried over byte for byte; the packer reads it only to check its
    // texture.
    EXPECT_EQ(readFile(output("package-root/assets/Resources/Particles/Burst.plist")), burst);
    EXPECT_TRUE(std::filesystem::is_regular_file(output("package-root/assets/Resources/Particles/spark.png")));
}

TEST_F(PackerRun, ASecondRunWithNothingChangedWritesNothing) {
    const auto first = Packer::run(m_options);
    // Without this, a counter that stayed at zero would let the check on the second run pass for
    // nothing.
    EXPECT_GT(first.remade, 0);
    const auto package = readFile(output(Packer::kPackageFile));
    const auto times = outputTimes();

    const auto second = Packer::run(m_options);
    EXPECT_EQ(second.remade, 0);
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(second.written.empty()) << second.written.front();
    EXPECT_TRUE(second.removed.empty());
    EXPECT_EQ(outputTimes(), times);

    // From scratch, the same sources give the same bytes.
    std::filesystem::remove_all(output(""));
    Packer::run(m_options);
    // With the earlier outputs gone nothing can be reused, so equal bytes mean that the package
    // does not depend on when it was built.
    EXPECT_EQ(readFile(output(Packer::kPackageFile)), package);
}

TEST_F(PackerRun, AChangedSourceRedoesOnlyWhatDependsOnIt) {
    Packer::run(m_options);

    // Only the end date differs, from 130131 to 130228. The picture name stays, so the table
    // remains valid and no picture is affected.
    writeText(source("tables/notice.tsv"), "notice\tstart\tend\timg\turl\n1\t130101\t130228\tn.png\tnone\n");
    auto report = Packer::run(m_options);
    // The order of the report is not part of what is tested, so it is sorted to match the list
    // below, which is in byte order.
    std::sort(report.written.begin(), report.written.end());
    // The new table reaches its unpacked copy, the package and the served archive. The download
    // list follows because it describes that archive, whose bytes have changed.
    EXPECT_EQ(report.written, (std::vector<std::string>{
                                  "content/ZQ_IN_REAL/ANDROID_CDN/patch/downloadlist.zip",
                                  "content/ZQ_IN_REAL/ANDROID_CDN/patch_new/Plist/plist.zip",
                                  "package-root/assets/Resources/Plist/notice.plist",
                                  std::string(Packer::kPackageFile),
                              }));
    // Fewer than the four files written, because the download list is written without being
    // counted as remade.
    EXPECT_EQ(report.remade, 3);  // the table, its archive and the package; no picture or sound

    // A source that goes takes its outputs with it.
    writeText(source("sounds/Mobile_notice01.sound"), "voice sine 0.5\nnotes C6/0.1\n");
    // This run creates the sound's output, so that the next one has something to remove.
    Packer::run(m_options);
    EXPECT_TRUE(std::filesystem::exists(output("package-root/assets/Resources/Sound/Mobile_notice01.mp3")));
    std::filesystem::remove(source("sounds/Mobile_notice01.sound"));
    report = Packer::run(m_options);
    // The report names only the unpacked copy. The staged copy below .packer goes too but is not
    // listed, so it is checked separately.
    EXPECT_EQ(report.removed, std::vector<std::string>{"package-root/assets/Resources/Sound/Mobile_notice01.mp3"});
    EXPECT_FALSE(std::filesystem::exists(output(".packer/stage/Sound/Mobile_notice01.mp3")));
}

TEST_F(PackerRun, StopsOnSourcesThatWouldBreakTheGame) {
    // One way to spoil the valid tree: the text replaces the named file, or adds it where the
    // fixture has none.
    struct Case {
        const char* what;
        const char* file;
        const char* text;
    };
    // The longer manifests keep Intro/phone/btn and Notice/n, because the screen and the notice
    // table refer to them. Without those rows the run would stop on a broken reference instead of
    // the mistake the case describes.
    const Case cases[] = {
        {"a screen naming a picture nobody makes", "screens/Intro/ui.xml",
         "<scene><button img=\"Intro/phone/gone\" openglX=\"1\" openglY=\"2\"/></scene>"},
        {"a screen without a scene", "screens/Intro/ui.xml", "<screen/>"},
        {"a screen entry without a position", "screens/Intro/ui.xml", "<scene><a img=\"Intro/phone/btn\"/></scene>"},
        {"a required picture left out", "pictures/manifest.tsv",
         "name\tsize\ttemplate\tcolours\tcaption\tship\n"
         "Intro/phone/intro_ci\t48x32\tplain\t\t\tpackage\nIntro/phone/intro_back\t48x32\tplain\t\t\tpackage\n"
         "Intro/phone/btn\t20x10\tplain\t\t\tpackage\n"
         "EventNotice/EventNotice_AD\t36x24\tplain\t\t\tcontent\nMysteryshop/BoxIcon\t6x6\tplain\t\t\tcontent\n"
         "Notice/n\t8x4\tplain\t\t\tcontent\n"},
        {"a picture of an unknown template", "pictures/manifest.tsv",
         "name\tsize\ttemplate\tcolours\tcaption\tship\nIntro/phone/intro_ci\t48x32\tfancy\t\t\tpackage\n"},
        {"a downloaded picture in a folder no one makes", "pictures/manifest.tsv",
         "name\tsize\ttemplate\tcolours\tcaption\tship\n"
         "Intro/phone/intro_ci\t48x32\tplain\t\t\tpackage\nIntro/phone/intro_back\t48x32\tplain\t\t\tpackage\n"
         "Intro/phone/login_mg_02\t32x4\tplain\t\t\tpackage\nIntro/phone/btn\t20x10\tplain\t\t\tpackage\n"
         "EventNotice/EventNotice_AD\t36x24\tplain\t\t\tcontent\nMysteryshop/BoxIcon\t6x6\tplain\t\t\tcontent\n"
         "Notice/n\t8x4\tplain\t\t\tcontent\nShop/awning\t8x8\tplain\t\t\tcontent\n"},
        {"a client information file with an empty line", "content/clientinfo.txt", "0\n\nnone\nnone\n100\nnone\n"},
        {"a table in a sub-folder", "tables/quests/q.tsv", "a\n1\n"},
        {"a table breaking a rule of its own", "tables/notice.tsv",
         "notice\tstart\tend\timg\turl\n1\t130101\t130131\tgone.png\tnone\n"},
        {"a particle system whose texture no picture makes", "particles/Burst.plist",
         "<plist><dict><key>textureFileName</key><string>gone.png</string></dict></plist>"},
        {"a particle system without a texture", "particles/Burst.plist",
         "<plist><dict><key>duration</key><real>1</real></dict></plist>"},
        {"a particle system that is not a dictionary", "particles/Burst.plist", "<plist><array/></plist>"},
    };
    for (const auto& c : cases) {
        // A new folder for each case keeps one case's mistake, and anything its run wrote, out of
        // the next.
        testing::TempDir dir;
        std::filesystem::copy(m_dir / "sources", dir / "sources", std::filesystem::copy_options::recursive);
        // Has to follow the copy, which would otherwise meet a file already in its place.
        writeText(dir / "sources" / c.file, c.text);
        // The copied options still point to the fixture's font, which is not among the copied
        // sources.
        PackerOptions options = m_options;
        options.sourceDir = dir / "sources";
        options.outputDir = dir / "out";
        // An exception of another type fails as well: bad sources have to be reported as a
        // PackError.
        EXPECT_THROW(Packer::run(options), PackError) << c.what;
    }
}

}  // namespace
}  // namespace glimora::packer
