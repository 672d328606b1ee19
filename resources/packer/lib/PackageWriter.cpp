/*
 * Turns the shipped resources into zip entries in name order and derives the folders their paths
 * imply. Both functions pass over resources that inPackage rejects, so the folder set describes
 * the same files that become entries.
 */
#include "PackageWriter.h"

#include <algorithm>

#include "Files.h"
#include "ZipArchive.h"

namespace glimora::packer {

std::string PackageWriter::build(const std::vector<const Resource*>& resources, const std::filesystem::path& scratch) {
    std::vector<ZipEntry> entries;
    entries.reserve(resources.size());
    for (const Resource* resource : resources) {
        if (!inPackage(resource->ship)) continue;
        checkResourcePath(resource->path, "package");
        std::string name = std::string(kPrefix) + resource->path;
        // The limit covers the prefix too: its 17 bytes leave 242 for the path below the resource
        // root.
        if (name.size() > kMaxEntryName) {
            throw PackError("package entry " + name + " is longer than " + std::to_string(kMaxEntryName) + " bytes");
        }
        entries.push_back({std::move(name), resource->bytes});
    }
    // Sorting makes the entry order independent of the order of the input, and puts equal names
    // side by side, which adjacent_find needs to notice a repeat.
    std::sort(entries.begin(), entries.end(), [](const ZipEntry& a, const ZipEntry& b) { return a.name < b.name; });
    const auto repeated = std::adjacent_find(entries.begin(), entries.end(),
                                             [](const ZipEntry& a, const ZipEntry& b) { return a.name == b.name; });
    if (repeated != entries.end()) throw PackError("package entry " + repeated->name + " is given twice");
    return ZipArchive::build(entries, scratch);
}

std::set<std::string> PackageWriter::foldersOf(const std::vector<const Resource*>& resources) {
    std::set<std::string> folders;
    for (const Resource* resource : resources) {
        if (!inPackage(resource->ship)) continue;
        // Each slash ends one parent folder: "Intro/phone/a.png" adds "Intro", then "Intro/phone".
        // A path without a slash adds nothing.
        for (std::size_t slash = resource->path.find('/'); slash != std::string::npos;
             slash = resource->path.find('/', slash + 1)) {
            folders.insert(resource->path.substr(0, slash));
        }
    }
    return folders;
}

}  // namespace glimora::packer
