// The content server: files as they are with their types, 404 for what is missing, nothing outside the folder,
// and thirty downloads at once.
#include "ServerTest.h"
#include "server/RequestRecorder.h"

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace {

using ContentServer = ServerTest;

// An empty key gives the content path with a closing slash, which asks for the folder itself.
std::string below(std::string_view key) {
    return std::string(server::kContentPath) + "/" + std::string(key);
}

TEST_F(ContentServer, ServesEachFileWithItsType) {
    struct Case {
        const char* key;
        const char* type;
    };
    // The type follows the file's extension in either case of letters, and the extension .piv gets
    // the general binary type.
    const Case cases[] = {
        {"patch/downloadlist.zip", "application/zip"},
        {"patch_new/Plist/plist.zip", "application/zip"},
        {"patch/patchversion.txt", "text/plain"},
        {"patch_new/Icon/coin.png", "image/png"},
        {"patch_new/Sound/bg.mp3", "audio/mpeg"},
        {"patch_new/Plist/shop.plist", "application/xml"},
        {"patch_new/Pivdata/a.piv", "application/octet-stream"},
        {"patch_new/Icon/UPPER.PNG", "image/png"},
    };
    // The length is explicit because the text holds a zero byte, at which a plain C string would
    // end after four characters. The 17 counts sixteen written characters and the literal's own
    // terminating zero, so the body must come back whole, control bytes and line ending included.
    const std::string bytes("PK\x03\x04\0\xff binary \r\n", 17);
    for (const auto& [key, type] : cases) writeContent(key, bytes);

    for (const auto& [key, type] : cases) {
        const auto result = getContent(below(key));
        ASSERT_EQ(result.code, CURLE_OK) << key;
        EXPECT_EQ(result.status, 200) << key;
        EXPECT_EQ(result.contentType, type) << key;
        EXPECT_EQ(result.body, bytes) << key;
    }
}

TEST_F(ContentServer, ServesTheFolderBelowAndWithoutTheContentPath) {
    writeContent("patch/patchversion.txt", "3\n");
    EXPECT_EQ(getContent(below("patch/patchversion.txt")).body, "3\n");
    EXPECT_EQ(getContent("/patch/patchversion.txt").body, "3\n");
    // Repeated slashes count as one, both after the content path and between folders.
    EXPECT_EQ(getContent(std::string(server::kContentPath) + "//patch///patchversion.txt").body, "3\n");
}

TEST_F(ContentServer, AFolderLaidOutBelowTheContentPathIsServedToo) {
    // The build's content folder keeps everything below ZQ_IN_REAL/ANDROID_CDN.
    writeContent("ZQ_IN_REAL/ANDROID_CDN/patch/patchversion.txt", "4\n");
    writeContent("ZQ_IN_REAL/ANDROID_CDN/clientinfo.txt", "0\n");
    EXPECT_EQ(getContent(below("patch/patchversion.txt")).body, "4\n");
    EXPECT_EQ(getContent(below("clientinfo.txt")).body, "0\n");
    // A file at the top still comes first.
    writeContent("patch/patchversion.txt", "5\n");
    // The copy in the lower folder is still there, so this answer shows which of the two wins, and
    // that the choice is made anew after an earlier request found the other.
    EXPECT_EQ(getContent(below("patch/patchversion.txt")).body, "5\n");
    // Missing in both places, so the second lookup ends in 404 as well.
    EXPECT_EQ(getContent(below("patch/missing.txt")).status, 404);
}

TEST_F(ContentServer, ClientInformationIsFoundInPatchToo) {
    const std::string clientInfo = "0\nmessage\nhttp://link\n\n100\nhttp://store\n";
    writeContent("patch/clientinfo.txt", clientInfo);
    EXPECT_EQ(getContent(below("clientinfo.txt")).body, clientInfo);
    // A copy at the top of the folder comes first.
    writeContent("clientinfo.txt", "1\n");
    EXPECT_EQ(getContent(below("clientinfo.txt")).body, "1\n");
}

TEST_F(ContentServer, MissingFilesAndFoldersAre404WithAnErrorPage) {
    writeContent("patch_new/Plist/plist.zip", "zip");
    // A missing file, a folder, the content path itself, the root, and a path that goes on below a
    // file as if it were a folder.
    for (const std::string& path : {below("patch_new/Plist/other.zip"), below("patch_new/Plist"), below(""),
                                    std::string("/"), below("patch_new/Plist/plist.zip/x")}) {
        const auto result = getContent(path);
        EXPECT_EQ(result.status, 404) << path;
        EXPECT_EQ(result.contentType, "text/html") << path;
        EXPECT_NE(result.body, "zip") << path;
    }
}

TEST_F(ContentServer, NothingOutsideTheFolderIsServed) {
    // The file lies right beside the content folder, so a single step up from the folder would
    // reach it.
    const auto outside = contentFolder().parent_path() / "secret.txt";
    std::ofstream(outside) << "secret";
    writeContent("patch/ok.txt", "ok");
    // The link's own path has nothing unusual in it; only following it shows that it leads out of
    // the folder.
    std::filesystem::create_symlink(outside, contentFolder() / "patch" / "link.txt");
    std::string absolute = "/";
    absolute += outside.string();

    for (const std::string& path : {
             // Steps up are tried plain and with dots, slash or backslash percent-encoded, then an
             // encoded zero byte before a harmless extension. "/patch/./ok.txt" names a file that
             // does exist inside the folder, and is still expected to be refused for its dot
             // segment.
             std::string("/../secret.txt"),
             below("../../../secret.txt"),
             std::string("/patch/..%2F..%2Fsecret.txt"),
             std::string("/%2E%2E/secret.txt"),
             std::string("/patch/%2e%2e/%2e%2e/secret.txt"),
             std::string("/..%5Csecret.txt"),
             std::string("/patch/ok.txt%00.png"),
             std::string("/patch/./ok.txt"),
             below("patch/link.txt"),
             absolute,
         }) {
        const auto result = getContent(path, true);
        // The exact status is left open, since the cases may be refused in different ways; what
        // counts is that none succeeds and the outside text never appears.
        EXPECT_NE(result.status, 200) << path;
        EXPECT_EQ(result.body.find("secret"), std::string::npos) << path;
    }
    // The ordinary path still works, so the refusals above come from the paths and not from a
    // missing file.
    EXPECT_EQ(getContent("/patch/ok.txt").body, "ok");
}

TEST_F(ContentServer, FilesWrittenWhileItRunsAreServed) {
    // Asking before the file exists shows that a 404 is not remembered once the file appears.
    EXPECT_EQ(getContent(below("patch_new/Notice/n1.png")).status, 404);
    writeContent("patch_new/Notice/n1.png", "png");
    EXPECT_EQ(getContent(below("patch_new/Notice/n1.png")).body, "png");
}

TEST_F(ContentServer, ThirtyDownloadsAtOnce) {
    constexpr int kDownloads = 30;
    constexpr auto kPatience = std::chrono::seconds(20);
    // Each file has its own length, from 1 to 30 bytes, so a reply handed to the wrong download
    // would show.
    for (int i = 0; i < kDownloads; ++i)
        writeContent("patch_new/Icon/" + std::to_string(i) + ".png", std::string(i + 1, 'p'));

    // Every download is held back until all thirty are in the server's hands at the same time.
    std::mutex mutex;
    std::condition_variable changed;
    int inFlight = 0;
    int handedBack = 0;
    bool allTogether = true;
    // The listener holds references to this test's locals, so it has to be removed before they go
    // out of scope.
    server().recorder().setListener([&](const server::RecordedRequest&) {
        std::unique_lock lock(mutex);
        ++inFlight;
        changed.notify_all();
        // Waiting releases the mutex, which lets the next request in to raise the count; the
        // thirtieth finds the condition met and wakes the others. A server that handles fewer at a
        // time runs into the 20 seconds, and the test then fails instead of hanging.
        if (!changed.wait_for(lock, kPatience, [&] { return inFlight >= kDownloads; })) allTogether = false;
        ++handedBack;
        changed.notify_all();
    });

    // Sized in advance so that each thread writes only its own element and needs no lock; i is
    // captured by value for the same reason.
    std::vector<http::Result> results(kDownloads);
    std::vector<std::thread> clients;
    for (int i = 0; i < kDownloads; ++i) {
        clients.emplace_back(
            [&, i] { results[i] = getContent(below("patch_new/Icon/" + std::to_string(i) + ".png")); });
    }
    for (auto& client : clients) client.join();
    {
        // The replies came back through sockets; this makes sure no listener is still busy with our locals.
        std::unique_lock lock(mutex);
        // Woken by the second notify_all in the listener, which follows each increase of
        // handedBack.
        changed.wait_for(lock, kPatience, [&] { return handedBack == kDownloads; });
    }
    server().recorder().setListener(nullptr);

    EXPECT_TRUE(allTogether);
    for (int i = 0; i < kDownloads; ++i) {
        EXPECT_EQ(results[i].status, 200) << i;
        EXPECT_EQ(results[i].body, std::string(i + 1, 'p')) << i;
    }
}

}  // namespace
