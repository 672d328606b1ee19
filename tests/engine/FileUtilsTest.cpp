// Resource names: the resource root on disk first, then the package, else missing and reported.
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "engine/Storage.h"

namespace engine {
namespace {

using testing::asText;
using testing::TempFolder;
using testing::writeFile;
using testing::writeZip;

// Checks how FileUtils turns a resource name into a path and its bytes, using a temporary folder
// with a small package and some loose files. Each file's text tells where it came from, so the
// content shows which copy was chosen. A relative name is looked up below the resource root and
// then below assets/Resources/ in the package, while "package:" names a package entry directly.
// FileUtils is shared between tests, so SetUp sets the writable folder, root and package anew.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The manifest lies outside assets/Resources/, so its plain name finds nothing and only
        // the "package:" form reaches it. bg.mp3 is in the package and on disk, to show which one
        // wins.
        writeZip(m_folder / "app.apk", {
                                           {"AndroidManifest.xml", "manifest"},
                                           {"assets/Resources/Intro/phone/intro_ci.png", "packaged intro"},
                                           {"assets/Resources/Sound/bg.mp3", "packaged music"},
                                           {"assets/Resources/meiryob_0.ttf", "packaged font"},
                                       });
        writeFile(m_folder / "files/data/Sound/bg.mp3", "unpacked music");
        writeFile(m_folder / "files/data/Plist/plist.zip", "downloaded table");
        files().setWritablePath(m_folder / "files");
        // An empty root means the data folder below the writable path, here files/data/, where the
        // loose files were just written.
        files().setResourceRoot("");
        files().setPackagePath(m_folder / "app.apk");
        files().setMissingResourceHandler([this](const std::string& name) { m_missing.push_back(name); });
    }
    // The handler holds a pointer to this fixture, and the shared object outlives it.
    void TearDown() override { files().setMissingResourceHandler(nullptr); }

    static FileUtils& files() { return FileUtils::shared(); }
    // Built from the folder and not asked of FileUtils, so the expected paths do not depend on the
    // code under test.
    std::string root() const { return m_folder / "files/data/"; }

    TempFolder m_folder;
    std::vector<std::string> m_missing;
};

TEST_F(FileUtilsTest, FoldersEndInASlashAndTheRootFollowsTheWritableFolder) {
    // The path was set without a slash at its end and comes back with one.
    EXPECT_EQ(files().getWritablePath(), m_folder / "files/");
    EXPECT_EQ(files().getResourceRoot(), root());

    files().setCachePath(m_folder / "cache");
    EXPECT_EQ(files().getCachePath(), m_folder / "cache/");

    files().setResourceRoot(m_folder / "elsewhere");
    EXPECT_EQ(files().getResourceRoot(), m_folder / "elsewhere/");
    files().setWritablePath(m_folder / "other");
    EXPECT_EQ(files().getResourceRoot(), m_folder / "elsewhere/");  // set on purpose: it stays

    // Clearing the root makes it follow the writable folder again, and at once: it is now below
    // "other", set while the root was still fixed.
    files().setResourceRoot("");
    EXPECT_EQ(files().getResourceRoot(), m_folder / "other/data/");
}

TEST_F(FileUtilsTest, ResolvesRelativeNamesAgainstTheRootThenThePackage) {
    struct Case {
        std::string name;
        std::string fullPath;
        std::string content;
    };
    // Besides the two places, the cases cover a doubled slash, which is folded into one, and names
    // that already say where they are and pass through unchanged.
    const Case cases[] = {
        {"Sound/bg.mp3", root() + "Sound/bg.mp3", "unpacked music"},  // both: the unpacked copy wins
        {"Plist/plist.zip", root() + "Plist/plist.zip", "downloaded table"},
        {"Intro/phone/intro_ci.png", "package:assets/Resources/Intro/phone/intro_ci.png", "packaged intro"},
        {"Intro/phone//intro_ci.png", "package:assets/Resources/Intro/phone/intro_ci.png", "packaged intro"},
        {"meiryob_0.ttf", "package:assets/Resources/meiryob_0.ttf", "packaged font"},
        {root() + "Sound/bg.mp3", root() + "Sound/bg.mp3", "unpacked music"},  // absolute names stay
        {"package:AndroidManifest.xml", "package:AndroidManifest.xml", "manifest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files().fullPathForFilename(c.name), c.fullPath);
        EXPECT_TRUE(files().isFileExist(c.name));
        const auto bytes = files().getFileData(c.name);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(asText(*bytes), c.content);
        EXPECT_EQ(files().getFileText(c.name), c.content);
    }
    // Lookups that succeed, from either place, never reach the handler.
    EXPECT_TRUE(m_missing.empty());
}

TEST_F(FileUtilsTest, AMissingResourceIsReportedOnceAndItsLoadFails) {
    // The manifest exists in the package but outside the resource folder, and "Sound" is a folder,
    // not a file; both count as missing.
    const std::string names[] = {"Image_UI/phone/btn_x.png", "AndroidManifest.xml", "package:assets/Resources/none",
                                 root() + "none.png", "Sound"};
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files().isFileExist(name));
        EXPECT_FALSE(files().getFileData(name));
    }
    // Even a missing name gets a path, the one it would have below the root.
    EXPECT_EQ(files().fullPathForFilename("Image_UI/phone/btn_x.png"), root() + "Image_UI/phone/btn_x.png");
    // Two questions were asked about each name and a third about the first one, yet each is listed
    // once, as it was asked for and in that order.
    EXPECT_EQ(m_missing, std::vector<std::string>(std::begin(names), std::end(names)));
}

TEST_F(FileUtilsTest, AnUnpackedFileTakesOverFromThePackageAtOnce) {
    EXPECT_EQ(files().getFileText("Intro/phone/intro_ci.png"), "packaged intro");
    // The name was already found in the package, so the second read shows that the earlier result
    // is not kept: the disk is looked at first again.
    writeFile(root() + "Intro/phone/intro_ci.png", "unpacked intro");
    EXPECT_EQ(files().getFileText("Intro/phone/intro_ci.png"), "unpacked intro");
}

TEST_F(FileUtilsTest, WithoutAPackageOnlyTheRootIsSearched) {
    // No package path and a path to no file behave alike: packaged names are missing and loose
    // files still load.
    for (const std::string& package : {std::string(), m_folder / "no-such.apk"}) {
        files().setPackagePath(package);
        EXPECT_FALSE(files().isFileExist("Intro/phone/intro_ci.png"));
        EXPECT_EQ(files().getFileText("Sound/bg.mp3"), "unpacked music");
    }
    // A package that appears under a new path is opened then.
    files().setPackagePath(m_folder / "app.apk");
    EXPECT_EQ(files().getFileText("Intro/phone/intro_ci.png"), "packaged intro");
}

TEST_F(FileUtilsTest, PhonePathsLieBelowTheirMappedFolders) {
    files().mapDeviceFolder("/data/data/com.example.app/", "/home/a/glimora/files/");
    // This folder lies inside the one mapped above but leads elsewhere, so the longest matching
    // folder has to decide. It is also given without a slash at the end, which must make no
    // difference.
    files().mapDeviceFolder("/data/data/com.example.app/cache", "/home/a/glimora/cache");
    files().mapDeviceFolder("/mnt/sdcard/", "/tmp/elsewhere/");
    // Mapping the same folder again replaces its target; no expected path below leads to
    // /tmp/elsewhere/.
    files().mapDeviceFolder("/mnt/sdcard/", "/home/a/glimora/sdcard/");  // moved
    const std::pair<const char*, const char*> cases[] = {
        {"/mnt/sdcard/DCIM/Glimora/Glimora1_2_3_4_5.jpg", "/home/a/glimora/sdcard/DCIM/Glimora/Glimora1_2_3_4_5.jpg"},
        {"/data/data/com.example.app/data/Plist/a.plist", "/home/a/glimora/files/data/Plist/a.plist"},
        {"/data/data/com.example.app/data", "/home/a/glimora/files/data"},
        // The longer folder wins.
        {"/data/data/com.example.app/cache/userPhoto/7.jpg", "/home/a/glimora/cache/userPhoto/7.jpg"},
        {"/data/data/com.example.app/cache", "/home/a/glimora/cache"},
        // Only whole folder names match.
        {"/mnt/sdcardX/a.jpg", "/mnt/sdcardX/a.jpg"},
        {"/data/data/com.example.application/x", "/data/data/com.example.application/x"},
        {"relative/name.png", "relative/name.png"},
        {"", ""},
    };
    // A path below no mapped folder comes back unchanged, as do relative and empty ones.
    for (const auto& [phone, local] : cases) EXPECT_EQ(files().devicePath(phone), local) << phone;
}

TEST_F(FileUtilsTest, WorkerThreadsReadThePackageTogether) {
    constexpr int kThreads = 4;
    constexpr int kReads = 50;
    // Threads only count mismatches here; the check itself is made once, on the test's own thread.
    std::atomic<int> wrong{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is copied because the loop changes it while the threads run. The rest
        // is captured by reference and stays alive until they are joined.
        workers.emplace_back([&, t] {
            // Odd and even threads read different entries, so reads that disturbed each other in
            // the shared package could show up as the wrong text.
            const std::string name = (t % 2) ? "meiryob_0.ttf" : "Intro/phone/intro_ci.png";
            const std::string expected = (t % 2) ? "packaged font" : "packaged intro";
            for (int i = 0; i < kReads; ++i) {
                if (files().getFileText(name) != expected) ++wrong;
            }
        });
    }
    // Joining comes before the count is read, so it covers all 4 x 50 = 200 reads.
    for (auto& worker : workers) worker.join();
    EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
}  // namespace engine
