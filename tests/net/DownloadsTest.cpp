// Files fetched by the HTTP worker into a local folder, and archives unpacked there: what ends up on disk.
#include <filesystem>
#include <fstream>

#include "NetTestSupport.h"
#include "net/PVCurl.h"
#include "support/ZipArchive.h"

namespace {

namespace fs = std::filesystem;

using testsupport::writeZip;

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Downloads : public nettest::ServerTest {
protected:
    fs::path content() const { return m_folder.dir() + "content"; }
    std::string local() const { return m_folder.dir() + "local/inner"; }
    std::string source() const { return ServerSettings::contentBaseUrl() + "/"; }
};

TEST_F(Downloads, ArchiveIsUnpackedWithPicturesRenamedAndNothingOutsideItsFolder) {
    writeZip(content() / "packs/pack.zip", {{"a.png", "picture"},
                                            {"b.txt", "text"},
                                            {"sub/c.png", "deeper"},
                                            {"b.txt/d.txt", "b.txt is a file: this cannot be one below it"},
                                            {"../escaped.txt", "out"},
                                            {"sub/../../escaped2.txt", "out"},
                                            {"/absolute.txt", "out"},
                                            {"e.txt", "last"}});
    PVCurl& worker = *PVCurl::sharedPVCurl();
    // The entries whose names would leave the folder, or that cannot be a file there, are skipped; the rest is
    // unpacked.
    EXPECT_EQ(worker.downloadDataFromWebToMobileMachine(source(), "packs/pack.zip", local(), true, false),
              PVCurl::kSaved);
    EXPECT_EQ(fileText(fs::path(local()) / "a.piv"), "picture");
    EXPECT_EQ(fileText(fs::path(local()) / "b.txt"), "text");
    EXPECT_EQ(fileText(fs::path(local()) / "sub/c.piv"), "deeper");
    EXPECT_EQ(fileText(fs::path(local()) / "e.txt"), "last");
    EXPECT_FALSE(fs::exists(fs::path(local()) / "pack.zip"));
    EXPECT_FALSE(fs::exists(fs::path(m_folder.dir()) / "local/escaped.txt"));
    EXPECT_FALSE(fs::exists(fs::path(m_folder.dir()) / "escaped2.txt"));
    EXPECT_FALSE(fs::exists("/absolute.txt"));
}

TEST_F(Downloads, FailuresAreReportedAsSuch) {
    PVCurl& worker = *PVCurl::sharedPVCurl();
    EXPECT_EQ(worker.downloadDataFromWebToMobileMachine(source(), "", local(), true, false), PVCurl::kNoRemotePath);
    EXPECT_EQ(worker.downloadDataFromWebToMobileMachine(source(), std::string(460, 'x'), local(), true, false),
              PVCurl::kRemotePathTooLong);
    // The server's error page is no archive.
    EXPECT_EQ(worker.downloadDataFromWebToMobileMachine(source(), "packs/missing.zip", local(), true, false),
              PVCurl::kTransferFailed);
    // No server at all.
    server().stop();
    EXPECT_EQ(worker.downloadDataFromWebToMobileMachine(source(), "packs/other.txt", local(), false, false),
              PVCurl::kTransferFailed);
    EXPECT_FALSE(fs::exists(fs::path(local()) / "other.txt"));
    server().start();
}

TEST_F(Downloads, QueuedDownloadRunsOnTheWorker) {
    writeZip(content() / "packs/queued.zip", {{"q.txt", "queued"}});
    EXPECT_EQ(PVCurl::sharedPVCurl()->downloadDataFromWebAndSaveAsync(source(), "packs/queued.zip", local()), 1);
    EXPECT_TRUE(nettest::eventually([&] { return fs::exists(fs::path(local()) / "q.txt"); }));
    EXPECT_TRUE(engine::WorkTracker::shared().waitUntilIdle(20));
    EXPECT_EQ(fileText(fs::path(local()) / "q.txt"), "queued");
}

TEST_F(Downloads, FoldersAreMadeSegmentBySegment) {
    const std::string base = m_folder.dir();
    EXPECT_EQ(PVCurl::directoryCenter(base, "DCIM/Glimora"), 1);
    EXPECT_TRUE(fs::is_directory(base + "DCIM/Glimora"));
    EXPECT_EQ(PVCurl::directoryCenter(base, std::string(511, 'd')), 0);
}

}  // namespace
