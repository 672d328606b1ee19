// The folder of the game's tables, which the build names. It is defined in a source of its own, so that no other
// source compiles differently in another build folder.
#pragma once

namespace server {
const char* tablesFolder();
}  // namespace server
