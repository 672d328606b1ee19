// Name resolution and file reading: the resource root on disk first, then the package's resource folder.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <mutex>

#include "engine/Log.h"
#include "engine/Storage.h"

namespace engine {
namespace {

// An empty path stays empty; adding a slash would turn "not set" into the root of the file system.
std::string withTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}

bool isAbsolute(const std::string& name) {
    return !name.empty() && name.front() == '/';
}

bool isPackagePath(const std::string& name) {
    return name.starts_with(FileUtils::kPackageScheme);
}

// Folders do not count, so a name that matches a folder on disk goes on to be looked up in the
// package.
bool isRegularFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// Zip entry names never hold empty segments, while names built by joining folders sometimes do ("a//b.png").
std::string collapseSlashes(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        if (c == '/' && !out.empty() && out.back() == '/') continue;
        out.push_back(c);
    }
    return out;
}

// An empty file gives an empty vector, while nullopt means it could not be opened or read.
std::optional<std::vector<std::uint8_t>> readDiskFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[64 * 1024];
    bool failed = false;
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
        bytes.insert(bytes.end(), buffer, buffer + got);
        // A short read means the end or an error, and ferror tells which. A file of 70000 bytes
        // arrives as 65536 and then 4464, which ends the loop.
        if (got < sizeof buffer) {
            failed = std::ferror(file) != 0;
            break;
        }
    }
    std::fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

}  // namespace

// The package stays open once read: the default font and the first pictures come from it many times early on.
struct FileUtils::Package {
    // Guards the reader and also the missing-resource handler. It is not recursive, so
    // packageHasEntry, readPackageEntry and reportMissing must not be called with it held.
    mutable std::mutex mutex;
    ZipReader zip;
    std::string openedPath;  // the package path the reader was opened for, or failed for
    bool failed = false;

    // Opens the package named by `path` when it is not the one already open. Holds `mutex`.
    bool ensureOpen(const std::string& path) {
        if (path.empty()) return false;
        // A failure is remembered as well, so a bad package is tried and logged once rather than
        // at every lookup. Another path has to be set before a new attempt is made.
        if (path == openedPath) return !failed;
        openedPath = path;
        failed = !zip.open(path);
        if (failed) log("FileUtils: cannot open the package %s", path.c_str());
        return !failed;
    }
};

FileUtils::FileUtils() : m_package(std::make_unique<Package>()) {}

FileUtils::~FileUtils() = default;

// Sorts an errno value into what the caller can act on. Any other error gives None, so None does
// not mean that the write succeeded.
StorageFault storageFaultOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:  // the process may write no more: to the player, as good as a full disk
            return StorageFault::Full;
        case EROFS:
        case EACCES:
        case EPERM: return StorageFault::ReadOnly;
        default: return StorageFault::None;
    }
}

FileUtils& FileUtils::shared() {
    static FileUtils instance;
    return instance;
}

// Also moves the resource root, unless one was set explicitly: "/d" gives the writable path "/d/"
// and the root "/d/data/".
void FileUtils::setWritablePath(std::string path) {
    m_writablePath = withTrailingSlash(std::move(path));
    if (!m_resourceRootSet) m_resourceRoot = m_writablePath.empty() ? "" : m_writablePath + "data/";
}

// An empty path withdraws the explicit root. Setting the writable path to itself then derives the
// default root again.
void FileUtils::setResourceRoot(std::string path) {
    m_resourceRootSet = !path.empty();
    m_resourceRoot = m_resourceRootSet ? withTrailingSlash(std::move(path)) : std::string();
    if (!m_resourceRootSet) setWritablePath(m_writablePath);
}

void FileUtils::setPackagePath(std::string path) {
    m_packagePath = std::move(path);
}

void FileUtils::setCachePath(std::string path) {
    m_cachePath = withTrailingSlash(std::move(path));
}

// Both folders get a trailing slash before the comparison, so "/a" and "/a/" are one mapping, and
// mapping it again replaces the local folder.
void FileUtils::mapDeviceFolder(std::string phoneFolder, std::string localFolder) {
    if (phoneFolder.empty() || localFolder.empty()) return;
    phoneFolder = withTrailingSlash(std::move(phoneFolder));
    localFolder = withTrailingSlash(std::move(localFolder));
    for (auto& [phone, local] : m_deviceFolders) {
        if (phone == phoneFolder) {
            local = std::move(localFolder);
            return;
        }
    }
    m_deviceFolders.emplace_back(std::move(phoneFolder), std::move(localFolder));
}

// The longest matching folder wins, whatever the order of mapping. With "/card/" mapped to
// "/tmp/c/", "/card/x.txt" becomes "/tmp/c/x.txt" and "/card" becomes "/tmp/c", while "/card2"
// does not match because of the slash. An unmapped path comes back unchanged.
std::string FileUtils::devicePath(std::string_view phonePath) const {
    const std::pair<std::string, std::string>* best = nullptr;
    for (const auto& mapping : m_deviceFolders) {
        const std::string_view folder = mapping.first;
        // The folder itself, with or without its final slash, or anything below it.
        const bool holds = phonePath.starts_with(folder) || phonePath == folder.substr(0, folder.size() - 1);
        if (holds && (!best || folder.size() > best->first.size())) best = &mapping;
    }
    if (!best) return std::string(phonePath);
    // Only the folder named without its final slash is shorter than the mapping, so the answer
    // drops its slash too.
    if (phonePath.size() < best->first.size()) return best->second.substr(0, best->second.size() - 1);
    return best->second + std::string(phonePath.substr(best->first.size()));
}

bool FileUtils::packageHasEntry(const std::string& entry) const {
    std::lock_guard lock(m_package->mutex);
    return m_package->ensureOpen(m_packagePath) && m_package->zip.locate(entry);
}

std::optional<std::vector<std::uint8_t>> FileUtils::readPackageEntry(const std::string& entry) const {
    // readCurrentEntry takes no name and relies on the locate before it, so one lock has to span
    // both calls.
    std::lock_guard lock(m_package->mutex);
    if (!m_package->ensureOpen(m_packagePath) || !m_package->zip.locate(entry)) return std::nullopt;
    return m_package->zip.readCurrentEntry();
}

// Resolves a name to a disk path or a package path. Empty, absolute and package names pass through
// unchecked. Resolving a result again therefore gives the same package path or, under an absolute
// root, the same disk path.
std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty() || isAbsolute(name) || isPackagePath(name)) return name;
    std::string onDisk = m_resourceRoot + name;
    if (isRegularFile(onDisk)) return onDisk;
    std::string entry = std::string(kPackageResourceFolder) + collapseSlashes(name);
    if (packageHasEntry(entry)) return std::string(kPackageScheme) + entry;
    // Found nowhere: the disk path is returned all the same, so a result is no proof that the file
    // exists.
    return onDisk;
}

bool FileUtils::isFileExist(const std::string& path) const {
    const std::string full = fullPathForFilename(path);
    if (isPackagePath(full)) return packageHasEntry(full.substr(kPackageScheme.size()));
    return !full.empty() && isRegularFile(full);
}

std::optional<std::vector<std::uint8_t>> FileUtils::getFileData(const std::string& name) const {
    const std::string full = fullPathForFilename(name);
    if (isPackagePath(full)) {
        const std::string entry = full.substr(kPackageScheme.size());
        auto bytes = readPackageEntry(entry);
        if (!bytes) {
            // The second lookup tells an entry that is there but unreadable, which is only logged,
            // from one that is absent, which goes to the missing-resource handler.
            if (packageHasEntry(entry)) {
                log("FileUtils: cannot read %s from the package", entry.c_str());
            } else {
                reportMissing(name);
            }
        }
        return bytes;
    }
    if (full.empty() || !isRegularFile(full)) {
        reportMissing(name);
        return std::nullopt;
    }
    auto bytes = readDiskFile(full);
    if (!bytes) log("FileUtils: cannot read %s", full.c_str());
    return bytes;
}

std::optional<std::string> FileUtils::getFileText(const std::string& name) const {
    auto bytes = getFileData(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

void FileUtils::setMissingResourceHandler(std::function<void(const std::string&)> handler) {
    std::lock_guard lock(m_package->mutex);
    m_missing = std::move(handler);
}

// Logs the name as the caller gave it, then passes it to the handler if one is set.
void FileUtils::reportMissing(const std::string& name) const {
    log("FileUtils: missing resource %s", name.c_str());
    std::function<void(const std::string&)> handler;
    {
        std::lock_guard lock(m_package->mutex);
        // The handler is copied under the lock and called after its release, so it may use
        // FileUtils itself without a deadlock.
        handler = m_missing;
    }
    if (handler) handler(name);
}

}  // namespace engine
