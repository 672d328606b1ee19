/*
 * Guards the two kinds of source text that decide where a resource is shipped and what it is
 * called: anything outside the accepted spellings throws a PackError that begins with the caller's
 * `where`.
 */
#include "Resource.h"

#include <cctype>

#include "Files.h"

namespace glimora::packer {

Ship parseShip(std::string_view text, const std::string& where) {
    if (text == "package") return Ship::Package;
    if (text == "content") return Ship::Content;
    if (text == "both") return Ship::Both;
    throw PackError(where + ": ship must be package, content or both, not \"" + std::string(text) + "\"");
}

void checkResourcePath(std::string_view path, const std::string& where) {
    const auto fail = [&](const char* why) {
        throw PackError(where + ": resource path \"" + std::string(path) + "\" " + why);
    };
    if (path.empty()) fail("is empty");
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        // At the last part `slash` is npos, so the count is huge and substr cuts it to the rest.
        // Both "/a" and "a//b" give an empty part here and fail.
        const std::string_view part = path.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") fail("has an empty, \".\" or \"..\" part");
        for (char c : part) {
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') {
                fail("may use only letters, digits and _-. in its parts");
            }
        }
        if (slash == std::string_view::npos) return;
        start = slash + 1;
    }
}

}  // namespace glimora::packer
