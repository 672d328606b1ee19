// glimora-play from its command line to its exit code: 0 when all went well, 1 when the game could not start or
// the script failed, 2 for a bad command line.
#pragma once

#include <string>
#include <vector>

namespace host {

int runProgram(const std::vector<std::string>& arguments);

}  // namespace host
