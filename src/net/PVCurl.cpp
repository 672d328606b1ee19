/*
 * Runs the game's HTTP posts and file downloads on a worker thread. The Async methods pack their
 * arguments into a PVNETMSG and queue it; executeMsg() turns each record into the matching
 * blocking call. A post's reply goes on to the queue of PVSsl together with its requester and
 * asked word, while a download ends as a file in the local folder, unpacked if it is a zip. PVSsl
 * has to exist before the worker and outlive it, because the worker reports to it.
 */
#include "net/PVCurl.h"

#include <curl/curl.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/patch/SafeResourcePath.h"
#include "engine/Engine.h"
#include "engine/StorageFaults.h"
#include "net/CurlPost.h"
#include "net/PVSsl.h"
#include "net/ServerSettings.h"

namespace {

constexpr std::size_t kRemotePathLimit = 511;
// Leaves 459 bytes for the remote path: 459 + 52 = 511 passes, 460 is refused as too long.
constexpr std::size_t kRemotePathReserve = 52;  // the base address's share of the 512-byte address
constexpr std::size_t kLocalPathLimit = 1023;
constexpr std::size_t kLocalFileLimit = 253;
constexpr std::size_t kRelativeFolderLimit = 510;

// libcurl's global setup has to be done once, before the first handle is made; call_once also
// covers callers on several threads.
void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_ALL); });
}

// How long a wait between attempts sleeps at most before it looks whether the worker is being stopped.
constexpr double kStopCheckSeconds = 0.25;

// Rounds down, which shapes the retry gap: an attempt that ended at 12.9 counts as 12, so with a
// gap of 6 the next may start at 18.0.
std::int64_t wholeSeconds() {
    return static_cast<std::int64_t>(std::floor(engine::Clock::get().now()));
}

bool endsWith(const std::string& text, std::string_view tail) {
    // The length test must come first, or the subtraction would wrap around for a text shorter
    // than the tail. The comparison is case-sensitive.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::size_t PVCurl::write_data(char* chunk, std::size_t size, std::size_t count, void* target) {
    auto& buffer = *static_cast<std::string*>(target);
    const std::size_t bytes = size * count;
    // Cannot wrap around: the buffer starts empty and each append adds at most the room left, so
    // its size never passes kReplyLimit.
    const std::size_t room = kReplyLimit - buffer.size();
    // What passes the end is dropped while the chunk is still taken: the cut reply reads as truncated.
    buffer.append(chunk, std::min(bytes, room));
    // libcurl calls with a size of 1, so the count equals the bytes offered. A smaller answer
    // would make it end the transfer with a write error.
    return count;
}

std::size_t PVCurl::write_file(char* chunk, std::size_t size, std::size_t count, void* target) {
    const std::size_t written = std::fwrite(chunk, size, count, static_cast<std::FILE*>(target));
    // A short write ends the download; a full or unwritable folder is told to the player as such.
    if (written != count) engine::reportFailedWrite();
    // A count below the one offered makes curl_easy_perform fail, after which downloadFromUrl()
    // removes the partial file.
    return written;
}

PVCurl* PVCurl::sharedPVCurl() {
    static PVCurl worker;
    static std::once_flag started;
    // The thread starts only once the static object is fully built, so it cannot meet a
    // half-constructed PVCurl.
    std::call_once(started, [] { worker.start(); });
    return &worker;
}

PVCurl::PVCurl() {
    globalInit();
    // Made before the worker, so that it outlives the worker at exit.
    PVSsl::sharedPVSsl();
}

PVCurl::~PVCurl() {
    // The worker has to be stopped before the members it uses are destroyed.
    deleteVariables();
}

void PVCurl::start() {
    m_worker.start();
}

void PVCurl::deleteVariables() {
    m_worker.stop([] {
        // Ends the other wait that can hold the worker, the one for a free reply slot.
        PVSsl::sharedPVSsl()->stopWaiting();
        // The worker is stopped as the application ends. A wait between attempts on simulated time would never
        // end now that nothing advances it: real time takes over, which ends every such wait.
        if (engine::Clock::get().isSimulated()) engine::Clock::useRealClock();
    });
}

bool PVCurl::existSameDownLoadQueue(const std::string& source) {
    return m_worker.anyPending(
        [&](const PVNETMSG& pending) { return pending.kind == PVNETMSG::Kind::Download && pending.source == source; });
}

int PVCurl::insertMsgQueue(PVNETMSG record) {
    return m_worker.insertMsgQueue(std::move(record));
}

// The results of both calls are dropped here, so whoever queued a download does not learn its
// result code from this class.
void PVCurl::executeMsg(const PVNETMSG& record) {
    switch (record.kind) {
        case PVNETMSG::Kind::Request:
            requestToSever(record.procedureIndex, record.body, record.requester, record.askedWord);
            break;
        case PVNETMSG::Kind::Download:
            downloadDataFromWebAndSave(record.source, record.remotePath, record.localFolder);
            break;
        case PVNETMSG::Kind::Blank: break;
    }
}

int PVCurl::requestToSeverAsync(int procedureIndex, const std::string& body, const void* requester,
                                const std::string& askedWord) {
    PVNETMSG record;
    record.kind = PVNETMSG::Kind::Request;
    record.procedureIndex = procedureIndex;
    record.body = body;  // whole, whatever its length
    // Passed along as a bare pointer: it is not owned, and nothing in this class reads what it
    // points to.
    record.requester = requester;
    record.askedWord = askedWord;
    return insertMsgQueue(std::move(record));
}

int PVCurl::requestToSever(int procedureIndex, const std::string& body, const void* requester,
                           const std::string& askedWord) {
    const char* page = PVSsl::getProcedureName(procedureIndex);
    // An index without a page name gives an empty text, as a null pointer must not reach the
    // string concatenation.
    std::optional<std::string> reply = postDataToProcedure(page ? page : "", body);
    // Empty only when no handle could be made or the server could not be reached. Other failures
    // arrive as a reply, possibly an empty one, and are queued like any other.
    if (!reply) {
        engine::log("-------PVCurl::requestToSever--- ret == NULL-");
        return 0;
    }
    // Only the worker may wait for the main thread to free a reply slot; the main thread never waits for itself.
    const bool onWorker = m_worker.onWorkerThread();
    return PVSsl::sharedPVSsl()->insertMsgQueue(procedureIndex, *reply, requester, askedWord, onWorker);
}

std::optional<std::string> PVCurl::postDataToProcedure(const char* page, const std::string& body) {
    return postDataToUrl(ServerSettings::gameBaseUrl() + "/" + page + ".php", body);
}

// Blocks the calling thread through all attempts and the waits between them. One handle serves for
// up to kExtraAttempts + 1 attempts, and the first success ends the loop.
std::optional<std::string> PVCurl::postDataToUrl(const std::string& url, const std::string& body) {
    engine::log("====================== SEND ==========================");
    engine::log(">> url = %s", url.c_str());
    // The body can carry the player's keys: only its length is logged.
    engine::log(">> arg = %zu bytes", body.size());

    std::string reply;
    // Room for the largest reply is taken at once, so write_data() does not cause the buffer to
    // grow.
    reply.reserve(kReplyLimit);
    CURL* curl = curl_easy_init();
    if (!curl) return std::nullopt;
    net::setPostOptions(curl, url, reply, *this);
    // libcurl keeps only the pointer, so the body must stay unchanged until the last attempt; the
    // caller's reference ensures that.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    // With the size given, libcurl does not look for a closing zero, and a body with zero bytes is
    // sent whole.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));

    auto attempt = [&] {
        // Drops what a failed attempt left, which would otherwise stand in front of the next
        // reply.
        reply.clear();
        const CURLcode result = curl_easy_perform(curl);
        return std::pair{result, wholeSeconds()};
    };
    auto [result, endedAt] = attempt();
    for (int retry = 0; retry < kExtraAttempts && result != CURLE_OK; ++retry) {
        // At least 6 s after the last attempt ended, counted in whole seconds of the clock.
        while (wholeSeconds() - endedAt < kRetryGapSeconds) {
            // Leaves only the waiting loop; the same test after it leaves the retry loop, so no
            // new attempt starts during a stop.
            if (!isRunning()) break;
            const double left = static_cast<double>(endedAt + kRetryGapSeconds) - engine::Clock::get().now();
            // Sleeps in short steps so that a stop is noticed soon: with 3 s left it sleeps 0.25
            // s, with 0.1 s left just 0.1 s.
            engine::Clock::get().sleepFor(std::min(left, kStopCheckSeconds));
        }
        if (!isRunning()) break;
        std::tie(result, endedAt) = attempt();
        engine::log("%s -> nCntRetry = %d", "PVCurl::postDataToUrl", retry);
    }
    curl_easy_cleanup(curl);

    // Only a refused or failed connection counts as lost. A timeout or an unresolved host falls
    // through to the reply below.
    if (result == CURLE_COULDNT_CONNECT) {
        engine::log("---res == CURLE_COULDNT_CONNECT ---");
        // The main thread's next poll tells the scene; the worker never touches it.
        PVSsl::sharedPVSsl()->reportConnectionLost();
        return std::nullopt;
    }
    // Any other ending hands on what came, often nothing: the reply queue reports that as a broken reply.
    return reply;
}

int PVCurl::downloadDataFromWebAndSaveAsync(const std::string& source, const std::string& remotePath,
                                            const std::string& localFolder) {
    // A source already waiting in the queue counts as accepted: the answer is 1 and no second
    // record is made.
    if (existSameDownLoadQueue(source)) return 1;
    PVNETMSG record;
    record.kind = PVNETMSG::Kind::Download;
    record.source = source;
    record.remotePath = remotePath;
    record.localFolder = localFolder;
    return insertMsgQueue(std::move(record));
}

// The form the queue uses: zips are unpacked and no progress is asked for.
int PVCurl::downloadDataFromWebAndSave(const std::string& source, const std::string& remotePath,
                                       const std::string& localFolder) {
    return downloadDataFromWebToMobileMachine(source, remotePath, localFolder, true, false);
}

// All checks on lengths and names come before any network use. The file lands directly in the
// local folder: remote path "maps/a.zip" with folder "/data" is saved as "/data/a.zip", without
// "maps".
int PVCurl::downloadDataFromWebToMobileMachine(const std::string& source, const std::string& remotePath,
                                               const std::string& localFolder, bool unzip, bool progress) {
    if (remotePath.empty()) return kNoRemotePath;
    std::string remoteFolder, fileName;
    getDirName(remoteFolder, fileName, remotePath);
    if (remotePath.size() + kRemotePathReserve > kRemotePathLimit) return kRemotePathTooLong;
    if (localFolder.size() + remoteFolder.size() + 1 > kLocalPathLimit) return kLocalPathTooLong;
    // A refused file name gives the same code as a failed transfer, so the result alone does not
    // tell them apart.
    if (!patch::isSafeResourceName(fileName)) return kTransferFailed;

    const std::string url = source + remotePath;
    engine::log("download files save path : %s%s", localFolder.c_str(), fileName.c_str());
    if (!downloadFromUrl(url, localFolder, fileName, "", progress)) return kTransferFailed;
    // Only a lower-case ".zip" is unpacked, and a failed unpacking makes the whole download count
    // as failed.
    if (unzip && endsWith(remotePath, ".zip") && !unzipPivResourceFile(fileName, localFolder)) return kTransferFailed;
    return kSaved;
}

int PVCurl::downloadFromUrl(const std::string& url, const std::string& folder, const std::string& name,
                            const std::string& subFolder, bool progress) {
    // The three lengths together may reach 252; the slash added before the name is not counted.
    if (folder.size() + subFolder.size() + name.size() >= kLocalFileLimit) return 0;
    if (!subFolder.empty()) directoryCenter(folder, subFolder);
    std::error_code ignored;
    // An error is ignored because a folder that is still absent makes the fopen below fail, and
    // that is reported.
    std::filesystem::create_directories(folder, ignored);
    const std::string path = folder + subFolder + "/" + name;

    // The file name part of the address is escaped; the part before it is kept as it is.
    std::string address = url;
    if (const std::size_t slash = url.rfind('/'); slash != std::string::npos) {
        // Only the name is escaped, since escaping the whole address would also change its slashes
        // and colon: "my map.zip" becomes "my%20map.zip". If escaping fails, the address is used
        // as given.
        if (char* escaped = curl_escape(url.c_str() + slash + 1, 0)) {
            address = url.substr(0, slash + 1) + escaped;
            curl_free(escaped);
        }
    }

    // Lets one download at a time run on this object, whichever thread calls, and is held until
    // the function returns.
    std::lock_guard downloading(m_downloadLock);
    CURL* curl = curl_easy_init();
    if (!curl) return 0;
    // Opening cuts an earlier copy to zero length at once, so after a failed transfer neither the
    // old nor the new file is there.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        engine::reportFailedWrite();
        curl_easy_cleanup(curl);
        return 0;
    }
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, write_file);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kAttemptLimitSeconds);
    if (progress) {
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, m_progressObject);
    }
    const CURLcode result = curl_easy_perform(curl);
    // Closing writes out what is still buffered, so a full disk may show only now; the result
    // therefore counts as much as the transfer's.
    const bool closed = std::fclose(file) == 0;
    curl_easy_cleanup(curl);
    if (result == CURLE_COULDNT_RESOLVE_HOST) engine::log("CURLE_COULDNT_RESOLVE_HOST");
    if (result != CURLE_OK || !closed) {
        std::filesystem::remove(path, ignored);
        return 0;
    }
    return 1;
}

// Unpacks the archive into its own folder, then deletes it. Returns 0 when it cannot be opened or
// has no first entry, and then it stays on disk. Once unpacking has begun it is deleted even after
// a failure, and files already written are kept.
int PVCurl::unzipPivResourceFile(const std::string& zipName, const std::string& folder) {
    if (zipName.empty() || folder.empty()) return 0;
    const std::string archive = folder + "/" + zipName;
    engine::ZipReader reader;
    if (!reader.open(archive) || !reader.goToFirstEntry()) return 0;
    bool whole = true;
    do {
        const auto entry = reader.currentEntry();
        if (!entry) {
            whole = false;
            break;
        }
        if (!patch::isSafeResourceName(entry->name)) {
            engine::log("unzip: entry skipped, it leaves the folder");
            // In a do-while loop continue jumps to the condition, so the reader still moves on to
            // the next entry.
            continue;
        }
        if (endsWith(entry->name, "/")) continue;  // a folder entry
        const auto bytes = reader.readCurrentEntry();
        if (!bytes) {
            whole = false;
            break;
        }
        std::string target = folder + "/" + entry->name;
        // Pictures get another ending: "icon.png" has 8 characters, the first 4 are kept and the
        // result is "icon.piv". A mixed-case "Png" is left alone.
        if (endsWith(target, "png") || endsWith(target, "PNG")) target = target.substr(0, target.size() - 4) + ".piv";
        std::error_code ignored;
        // Folder entries are skipped above, so each file makes the folders it needs.
        std::filesystem::create_directories(std::filesystem::path(target).parent_path(), ignored);
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        if (!out) {  // a name that cannot be a file there is left out; the rest of the archive still counts
            engine::log("unzip: entry skipped, it cannot be a file there");
            continue;
        }
        out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        if (!out) {
            whole = false;
            break;
        }
    } while (reader.goToNextEntry());
    // The reader lets go of the archive before the file is removed.
    reader.close();
    std::remove(archive.c_str());
    return whole ? 1 : 0;
}

// Makes each level of the relative path in turn, as mkdir makes only one. The base must bring its
// own closing slash: "/x/" with "a/b" makes "/x/a", then "/x/a/b". A level that already exists
// does no harm because the results are not looked at.
int PVCurl::directoryCenter(const std::string& base, const std::string& relative) {
    if (relative.size() > kRelativeFolderLimit) return 0;
    std::string path = base;
    std::string segment;
    for (char c : relative) {
        if (c == '/' || c == '\n') {
            path += segment;
            checkDirectoryAndMake(path);
            path += "/";
            segment.clear();
        } else {
            segment.push_back(c);
        }
    }
    path += segment;
    checkDirectoryAndMake(path);
    return 1;
}

// False also when the folder exists already, so it does not by itself mean that the path is
// unusable.
bool PVCurl::checkDirectoryAndMake(const std::string& path) {
    return ::mkdir(path.c_str(), 0755) == 0;
}

// Splits at the last slash, which goes to neither part: "a/b/c.zip" gives "a/b" and "c.zip". A
// path ending in a slash gives an empty name.
void PVCurl::getDirName(std::string& dir, std::string& name, const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        dir.clear();
        name = path;
    } else {
        dir = path.substr(0, slash);
        name = path.substr(slash + 1);
    }
}
