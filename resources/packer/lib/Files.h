// File utilities of the packer: whole-file reads, writes that leave an unchanged file alone (so that its time stamp
// and the build's dependency checks stay quiet), sorted folder walks, and the checksums used for output names.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace glimora::packer {

namespace fs = std::filesystem;

// Raised for every problem with the sources or the outputs; the message names the file at fault.
class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string readFile(const fs::path& path);

// Writes the bytes unless the file already holds exactly them. Answers true when the file was written.
bool writeFileIfChanged(const fs::path& path, std::string_view bytes);

// Every regular file below the folder, as paths relative to it with "/" separators, sorted bytewise so that the
// result does not depend on the order in which the file system lists a folder. A missing folder gives no files.
std::vector<std::string> listFiles(const fs::path& folder);

// The standard CRC-32 (reflected, polynomial 0xEDB88320), the checksum the client compares downloaded files with.
std::uint32_t crc32Of(std::string_view bytes);

// A 64-bit FNV-1a hash, chained through `seed`; used for the signatures that decide whether an output is current.
std::uint64_t fnv1a(std::string_view bytes, std::uint64_t seed = 0xcbf29ce484222325ULL);

}  // namespace glimora::packer
