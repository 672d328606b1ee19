// Marks an operation that a later part of the game will fill in: it logs the function's name the first time it is
// reached and returns, so that callers keep their real call and the log shows what is still missing.
#pragma once

#include <engine/Log.h>

#include <atomic>

#define NOT_BUILT()                                                                            \
    do {                                                                                       \
        static std::atomic<bool> glimoraNotBuiltLogged{false};                                 \
        if (!glimoraNotBuiltLogged.exchange(true))                                             \
            ::engine::log("not built yet: %s", static_cast<const char*>(__PRETTY_FUNCTION__)); \
    } while (false)
