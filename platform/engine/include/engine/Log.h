// The log: one line a call, printf-style, through the platform's log with the game's tag. Tests can take the lines.
#pragma once

#include <functional>
#include <string>

namespace engine {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Every logged line goes to the sink too (tag, text); null restores the default (standard error).
void setLogSink(std::function<void(const char* tag, const char* text)> sink);
// When false, lines are only handed to the sink (the host turns console output off in scripted runs).
void setLogToConsole(bool console);

}  // namespace engine
