// The data folder of a game that has done its first-run unpacking, made once for a build and then only copied.
#include "support/Player.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "BuildPaths.h"
#include "ResourcePaths.h"

namespace journey {

namespace {

namespace fs = std::filesystem;

// The writable folder below a data folder, and the marker the unpacking writes there once it is complete.
constexpr const char* kWritable = "files";
constexpr const char* kUnpackedMarker = "files/1.0.0.dat";
// A port nothing listens on: the unpacking run asks no server anything.
constexpr const char* kNoServer = "http://127.0.0.1:9";
// The unpacking takes a few game seconds; this bounds it.
constexpr double kUnpackLimitSeconds = 120;
constexpr double kPollSeconds = 0.25;

// What the unpacking depends on: the program, the library beside it and the package, by size and time of change.
std::string stampOf(const fs::path& program) {
    std::string stamp;
    std::vector<fs::path> inputs{program, resource_paths::kPackageFile};
    if (const auto library = libraryFile()) inputs.push_back(*library);
    for (const fs::path& input : inputs) {
        std::error_code error;
        const auto size = fs::file_size(input, error);
        const auto changed = fs::last_write_time(input, error).time_since_epoch().count();
        stamp += input.string() + ":" + std::to_string(error ? 0 : size) + ":" + std::to_string(changed) + ";";
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016zx", std::hash<std::string>{}(stamp));
    return hex;
}

// An exclusive lock on a file, held while it lives.
class FileLock {
public:
    explicit FileLock(const fs::path& file) : m_fd(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (m_fd < 0 || ::flock(m_fd, LOCK_EX) != 0) throw PlayerError("cannot lock " + file.string());
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { ::close(m_fd); }

private:
    int m_fd;
};

// Starts the program on an empty folder and lets it play until the unpacking is done; only the writable folder is
// kept, without the files the title scene began to fetch from the server that is not there.
void unpackInto(const fs::path& program, const fs::path& target) {
    Player player({.program = program,
                   .dataStart = DataStart::Empty,
                   .settings = {{"GLIMORA_GAME_URL", kNoServer},
                                {"GLIMORA_PLATFORM_URL", kNoServer},
                                {"GLIMORA_CONTENT_URL", kNoServer}}});
    for (double waited = 0; !fs::exists(player.dataFolder() / kUnpackedMarker); waited += kPollSeconds) {
        if (waited >= kUnpackLimitSeconds) throw PlayerError("the first-run unpacking did not end");
        player.wait(kPollSeconds);
    }
    player.finish();
    fs::create_directories(target);
    fs::copy(player.dataFolder() / kWritable, target / kWritable, fs::copy_options::recursive);
}

}  // namespace

fs::path preparedDataFolder(const fs::path& program) {
    // One test process asks once; the others find it made.
    static std::mutex mutex;
    std::lock_guard inProcess(mutex);
    const fs::path root = preparedDataRoot();
    const fs::path ready = root / ("unpacked-" + stampOf(program));
    if (fs::exists(ready)) return ready;

    fs::create_directories(root);
    FileLock lock(root / "lock");
    if (fs::exists(ready)) return ready;
    // Made beside its place and renamed into it whole, so that no one copies a half-made folder.
    const fs::path making = root / ("making-" + std::to_string(::getpid()));
    fs::remove_all(making);
    unpackInto(program, making);
    // The folders of earlier builds go.
    for (const auto& entry : fs::directory_iterator(root)) {
        if (entry.path().filename().string().starts_with("unpacked-")) fs::remove_all(entry.path());
    }
    fs::rename(making, ready);
    return ready;
}

}  // namespace journey
