// The address sanitizer's defaults for every test program.
//
// The leak check scans the thread-local blocks of libraries loaded at run time (here the compiler inside the
// software GL driver, used by the thread that draws). It finds such a block's bounds by a guess at the C
// library's layout, which a small block placed 16 bytes into a page by the sanitizer's own heap defeats: the
// check then reads a header that is not there and faults in its scan, at random with the heap's layout. Only
// those blocks go unscanned without it; what the game and the tests keep in thread-local storage belongs to
// programs and libraries loaded at start, whose storage the check reads with the thread's own.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
