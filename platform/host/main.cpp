// glimora-play: the game on a desktop. See ./play --help.
#include <string>
#include <vector>

#include "play/Program.h"

// The GL driver and SDL keep a few allocations until the process ends; they are not the game's leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa\nleak:libEGL_mesa\nleak:libgallium\nleak:libLLVM\nleak:libSDL2\nleak:libglapi\n"
           "leak:libdrm\nleak:dri\nleak:libfontconfig\nleak:libfreetype\n";
}

// The leak check guesses the bounds of the thread-local blocks of libraries loaded at run time (the software GL
// driver's compiler) from the C library's layout, a guess that the address sanitizer's own heap can defeat, and
// then faults in its scan. The game's own thread-local storage is in libraries loaded at start, scanned anyway.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

int main(int argc, char** argv) {
    return host::runProgram(std::vector<std::string>(argv + 1, argv + argc));
}
