// glimora-play: the game on a desktop. See ./play --help.
#include <string>
#include <vector>

#include "play/Program.h"

int main(int argc, char** argv) {
    return host::runProgram(std::vector<std::string>(argv + 1, argv + argc));
}
