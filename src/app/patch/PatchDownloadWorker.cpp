#include "app/patch/PatchDownloadWorker.h"

#include <curl/curl.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/patch/SafeResourcePath.h"
#include "engine/Engine.h"
#include "engine/StorageFaults.h"
#include "net/PVCurl.h"

namespace {

constexpr std::size_t kMaxEntryName = 1023;

// The address with its last path element percent-encoded.
std::string escapeLastElement(CURL* curl, const std::string& address) {
    const std::size_t slash = address.rfind('/');
    const std::string head = slash == std::string::npos ? "" : address.substr(0, slash + 1);
    const std::string tail = slash == std::string::npos ? address : address.substr(slash + 1);
    std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(curl, tail.c_str(), static_cast<int>(tail.size())), curl_free);
    return head + (escaped ? escaped.get() : tail);
}

}  // namespace

void cPatchDownloadWorker::run() {
    engine::TrackedJob job;
    m_success = false;
    engine::takeThreadStorageFault();  // a fault of an earlier job of this thread is not this one's
    const std::string path = m_root + m_key;
    bool namedContentType = false;
    if (!fetch(path, namedContentType)) {
        m_fault = engine::takeThreadStorageFault();
        return;
    }
    m_success = true;
    if (namedContentType && path.find(".zip") != std::string::npos) {
        const std::size_t slash = m_key.rfind('/');
        const std::string directory = slash == std::string::npos ? "" : m_key.substr(0, slash);
        // A zip that cannot be fully unpacked leaves tables missing or half-written: the attempt failed.
        if (!patch::unzipIntoFolder(path, m_root + directory)) {
            m_success = false;
            m_fault = engine::takeThreadStorageFault();
        }
    }
}

bool cPatchDownloadWorker::fetch(const std::string& path, bool& namedContentType) {
    // The folder is made here too, not only when the step began: a folder that could not be made then (a full or
    // read-only disk) is made by the attempt after the player has made room.
    std::error_code folderError;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), folderError);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        if (folderError) errno = folderError.value();
        engine::reportFailedWrite();
        return false;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        std::fclose(file);
        return false;
    }
    const std::string url = escapeLastElement(curl, m_address);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, PVCurl::write_file);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeLimitSeconds);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    // The HTTP status is not looked at: the CRC check before use finds a wrong file.
    const CURLcode result = curl_easy_perform(curl);
    char* contentType = nullptr;
    if (result == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &contentType);
    namedContentType = contentType != nullptr;
    curl_easy_cleanup(curl);
    const bool closed = std::fclose(file) == 0;
    if (!closed) engine::reportFailedWrite();
    return result == CURLE_OK && closed;
}

bool patch::unzipIntoFolder(const std::string& archive, const std::string& folder) {
    bool complete = false;
    {
        engine::ZipReader zip;
        if (zip.open(archive)) {
            complete = true;
            for (bool more = zip.goToFirstEntry(); more; more = zip.goToNextEntry()) {
                const auto entry = zip.currentEntry();
                if (!entry) {
                    complete = false;
                    break;
                }
                // A name that cannot be a file below the folder is left out; the rest of the archive still counts.
                if (entry->name.size() > kMaxEntryName || !patch::isSafeResourceName(entry->name)) {
                    engine::log("patch: skipped unsafe entry %s", entry->name.c_str());
                    continue;
                }
                const std::filesystem::path target = std::filesystem::path(folder) / entry->name;
                std::error_code error;
                if (entry->name.back() == '/') {  // a folder entry
                    std::filesystem::create_directories(target, error);
                    continue;
                }
                const auto bytes = zip.readCurrentEntry();
                if (!bytes) {  // a damaged archive: the tables would be half there
                    complete = false;
                    break;
                }
                std::filesystem::create_directories(target.parent_path(), error);
                std::FILE* out = std::fopen(target.c_str(), "wb");
                if (!out) {
                    engine::log("patch: skipped entry %s, it cannot be a file there", entry->name.c_str());
                    continue;
                }
                const bool written =
                    bytes->empty() || std::fwrite(bytes->data(), 1, bytes->size(), out) == bytes->size();
                if (std::fclose(out) != 0 || !written) {
                    engine::reportFailedWrite();
                    complete = false;
                    break;
                }
            }
            zip.close();
        }
    }
    std::remove(archive.c_str());
    return complete;
}
