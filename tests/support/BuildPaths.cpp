/*
 * Turns the paths that the build passes in as macros into values: without its macro the program or
 * the library is an empty optional, while the prepared data folder falls back to one under the
 * system's temporary directory.
 */
#include "BuildPaths.h"

#include "support/Player.h"

namespace journey {

std::optional<std::filesystem::path> playProgram() {
#ifdef GLIMORA_PLAY_PROGRAM
    return std::filesystem::path(GLIMORA_PLAY_PROGRAM);
#else
    return std::nullopt;
#endif
}

std::optional<std::filesystem::path> libraryFile() {
#ifdef GLIMORA_LIBRARY_FILE
    return std::filesystem::path(GLIMORA_LIBRARY_FILE);
#else
    return std::nullopt;
#endif
}

std::filesystem::path preparedDataRoot() {
#ifdef GLIMORA_PREPARED_DATA_DIR
    return GLIMORA_PREPARED_DATA_DIR;
#else
    return std::filesystem::temp_directory_path() / "glimora-prepared-data";
#endif
}

}  // namespace journey
