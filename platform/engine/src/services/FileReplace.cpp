/*
 * Replaces a file by writing a sibling with an added suffix and renaming it over the target. The
 * order matters: write, sync if asked, close, rename, then sync the folder. Being in the same
 * folder keeps both names on one file system, which rename requires.
 */
#include "FileReplace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace engine::detail {
namespace {

constexpr const char* kNewFileSuffix = ".new";
constexpr mode_t kFileMode = 0644;

// One write may take fewer bytes than asked, so the rest is offered again; a call interrupted by a
// signal is repeated.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool replaceFileContents(const std::string& path, std::string_view bytes, bool durable) {
    const std::filesystem::path target(path);
    if (target.has_parent_path()) {
        std::error_code error;
        // The error is not examined here: if the folder is still missing, open fails and sets
        // errno.
        std::filesystem::create_directories(target.parent_path(), error);
    }
    const std::string newPath = path + kNewFileSuffix;
    const int fd = ::open(newPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    if (fd < 0) return false;
    // errno stays that of the first step that failed, so that the caller can tell a full disk.
    int error = 0;
    bool ok = writeAll(fd, bytes);
    if (ok && durable) ok = ::fsync(fd) == 0;
    if (!ok) error = errno;
    // Some file systems report a failed write only on close, so this result counts too.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(newPath.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(newPath.c_str());
        // Restored because unlink may have changed it.
        errno = error;
        return false;
    }
    // A rename is a change to the folder, so syncing the file alone would not make it last.
    if (durable) syncFolder(target.parent_path());
    return true;
}

}  // namespace engine::detail
