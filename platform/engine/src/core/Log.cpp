// The log: the platform log call, which on a desktop writes "tag: text" lines to standard error, and the
// engine's own printf-style log on top of it. Workers log too, so the output is serialised.
#include "engine/Log.h"

#include <android/log.h>

#include "FrameStats.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

namespace engine {

namespace {
// The longest line; longer ones are cut.
constexpr std::size_t kLineCapacity = 16 * 1024;
constexpr const char* kLogTag = "GlimoraX";

struct LogState {
    std::mutex mutex;
    std::function<void(const char*, const char*)> sink;
    bool console = true;
};

LogState& state() {
    static LogState* s = new LogState();  // never destroyed: threads may log during exit
    return *s;
}
}  // namespace

void log(const char* format, ...) {
    char line[kLineCapacity];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    __android_log_write(ANDROID_LOG_INFO, kLogTag, line);
}

void setLogSink(std::function<void(const char* tag, const char* text)> sink) {
    std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}

void setLogToConsole(bool console) {
    std::lock_guard lock(state().mutex);
    state().console = console;
}

}  // namespace engine

extern "C" int __android_log_write(int priority, const char* tag, const char* text) {
    auto& s = engine::state();
    if (!tag) tag = "";
    if (!text) text = "";
    std::lock_guard lock(s.mutex);
    if (s.console) std::fprintf(stderr, "%s: %s\n", tag, text);
    if (s.sink) s.sink(tag, text);
    engine::stats::logLine(text);
    return 1;
}

extern "C" int __android_log_print(int priority, const char* tag, const char* format, ...) {
    char line[engine::kLineCapacity];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format ? format : "", args);
    va_end(args);
    return __android_log_write(priority, tag, line);
}
