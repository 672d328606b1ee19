// Names that come from outside (archive entries, download-list lines, file names in tables and replies) become local
// paths below the resource root or below a folder of it. This is the one check they all pass, so that no file is
// written, read or deleted outside it.
#pragma once

#include <string_view>

namespace patch {

// True when a segment between slashes (or backslashes) of `path` is exactly "..".
inline bool hasParentSegment(std::string_view path) {
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

// True when `name` can be joined below a folder and stays there: not empty, not absolute (no leading slash or
// backslash), no ".." segment and no control character (a zero byte would cut the path short).
inline bool isSafeResourceName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    }
    return !hasParentSegment(name);
}

}  // namespace patch
