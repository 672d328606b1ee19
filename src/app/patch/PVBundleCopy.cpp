#include "app/patch/PVBundleCopy.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr std::size_t kMaxEntryPath = 511;
}

int PVBundleCopy::deleteDirectoryAllFiles(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return CannotOpen;
    int result = Done;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        std::string path = folder + "/" + name;
        if (path.size() > kMaxEntryPath) path.resize(kMaxEntryPath);
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            result = CannotStat;
            break;
        }
        if (S_ISREG(info.st_mode)) ::unlink(path.c_str());
    }
    ::closedir(dir);
    return result;
}
