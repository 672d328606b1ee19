// The GL driver and SDL keep a few allocations until the process ends; they are not the game's leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa\nleak:libEGL_mesa\nleak:libgallium\nleak:libLLVM\nleak:libSDL2\nleak:libglapi\n"
           "leak:libdrm\nleak:dri\nleak:libfontconfig\nleak:libfreetype\n";
}
