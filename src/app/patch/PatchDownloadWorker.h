// One download of the patch system: fetches an address into a file below the resource root and, for a zip,
// unpacks it next to itself and deletes it. Runs on its own thread; touches only its fields and its files.
#pragma once

#include <string>

#include "app/ThreadWorker.h"
#include "engine/Storage.h"

class cPatchDownloadWorker : public ThreadWorker {
public:
    // Each attempt may take this long before it counts as failed.
    static constexpr long kTimeLimitSeconds = 120;

    cPatchDownloadWorker(std::string root, std::string address, std::string key, int retry)
        : m_root(std::move(root)), m_address(std::move(address)), m_key(std::move(key)), m_retry(retry) {}

    void run() override;

    // Read by the manager once the worker has ended.
    bool succeeded() const { return m_success; }
    const std::string& address() const { return m_address; }
    const std::string& key() const { return m_key; }
    int retry() const { return m_retry; }
    // Why the download could not be written, when the folder is full or cannot be written.
    engine::StorageFault storageFault() const { return m_fault; }

private:
    bool fetch(const std::string& path, bool& namedContentType);

    std::string m_root;
    bool m_success = false;
    std::string m_address;
    std::string m_key;
    int m_retry = 0;
    engine::StorageFault m_fault = engine::StorageFault::None;
};

namespace patch {
// Writes every entry of the archive to folder + "/" + entry name, making the entry's sub-folders, then deletes the
// archive. False when the archive cannot be opened or an entry cannot be read or written whole (the unpacking stops
// there). An entry whose name would leave the folder, or that cannot be a file there, is skipped with a log line.
bool unzipIntoFolder(const std::string& archive, const std::string& folder);
}  // namespace patch
