// Names that come from outside (archive entries, download-list lines) become local paths below the resource root.
// A name is refused when any of its path segments is "..", so that no file is written or deleted outside it.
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

}  // namespace patch
