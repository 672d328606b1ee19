// Zip archives as the packer writes and checks them: files only (never a directory entry), in the order given,
// each with the same fixed time stamp, so that the same entries always give the same bytes and so the same CRC.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace glimora::packer {

struct ZipEntry {
    std::string name;  // "/"-separated path inside the archive
    std::string bytes;
};

class ZipArchive {
public:
    // The archive's bytes. `scratch` is a file the archive is built in and removed from again.
    // Throws PackError on a name ending in "/" (a directory entry) or a write failure.
    static std::string build(const std::vector<ZipEntry>& entries, const std::filesystem::path& scratch);

    // Every entry of an archive in stored order, directory entries included (their names end in "/").
    static std::vector<ZipEntry> read(const std::filesystem::path& archive);
};

}  // namespace glimora::packer
