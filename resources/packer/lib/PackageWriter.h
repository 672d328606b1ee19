// Writes the app package: a zip whose entries are the package's resources, each named "assets/Resources/" plus its
// path below the resource root. The first run copies exactly these entries into the resource root, so the package
// holds files only: the copy makes folders from the file names, and a directory entry would fail it for good.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Resource.h"

namespace glimora::packer {

class PackageWriter {
public:
    static constexpr std::string_view kPrefix = "assets/Resources/";
    // The copy reads entry names into a buffer of 260 bytes, the terminating zero included.
    static constexpr std::size_t kMaxEntryName = 259;

    // The package's bytes for the package resources among `resources`, in path order.
    // Throws PackError on a name that would not fit the copy's buffer.
    static std::string build(const std::vector<const Resource*>& resources, const std::filesystem::path& scratch);

    // The folders that unpacking the package makes below the resource root, e.g. "Intro" and "Intro/phone".
    static std::set<std::string> foldersOf(const std::vector<const Resource*>& resources);
};

}  // namespace glimora::packer
