// One file of the resource tree that the packer assembles before writing the package and the content folder, and
// where it is shipped.
#pragma once

#include <string>
#include <string_view>

namespace glimora::packer {

// Where a resource goes. Package files are unpacked into the resource root on the first run; content files are
// listed in the download list and fetched from the content server into the same root.
enum class Ship { Package, Content, Both };

constexpr bool inPackage(Ship ship) {
    return ship != Ship::Content;
}
constexpr bool onServer(Ship ship) {
    return ship != Ship::Package;
}

// Reads "package", "content" or "both"; throws PackError naming `where` otherwise.
Ship parseShip(std::string_view text, const std::string& where);

struct Resource {
    std::string path;  // relative to the resource root, "/"-separated, e.g. "Intro/phone/intro_ci.png"
    std::string bytes;
    Ship ship = Ship::Package;
};

// Throws PackError unless `path` is a plain relative path: no leading "/", no empty, "." or ".." parts, no
// backslashes, and only letters, digits and "_-." in its parts.
void checkResourcePath(std::string_view path, const std::string& where);

}  // namespace glimora::packer
