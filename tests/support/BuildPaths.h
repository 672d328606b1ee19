// Where this build put the game program, its library and the prepared data folder. They are defined in a source of
// their own, so that the driver's other sources compile alike in any build folder.
#pragma once

#include <filesystem>
#include <optional>

namespace journey {

// Where the data folder that the first-run unpacking filled is kept for the journeys to copy.
std::filesystem::path preparedDataRoot();
// The game library beside the program, when this build made one.
std::optional<std::filesystem::path> libraryFile();

}  // namespace journey
