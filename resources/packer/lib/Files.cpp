/*
 * Reads and writes whole files as raw bytes, walks folders and computes two checksums.
 * writeFileIfChanged() relies on readFile() to compare old and new content before it replaces
 * anything. A file that cannot be opened or written raises PackError, while failed folder creation
 * or renaming raises the standard library's own exception.
 */
#include "Files.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace glimora::packer {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw PackError("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool writeFileIfChanged(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    // The sizes are compared first, so a file of another length is never read.
    if (fs::is_regular_file(path, error) && fs::file_size(path, error) == bytes.size() && readFile(path) == bytes) {
        return false;
    }
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // Written beside the target and renamed over it, so that an interrupted run never leaves half a file behind.
    fs::path temporary = path;
    temporary += ".part";
    {
        // The block closes the stream, and so flushes it, before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw PackError("cannot write " + path.string());
    }
    fs::rename(temporary, path);
    return true;
}

std::vector<std::string> listFiles(const fs::path& folder) {
    std::vector<std::string> files;
    std::error_code error;
    if (!fs::is_directory(folder, error)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::uint32_t crc32Of(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes at most a uInt per call.
    constexpr std::size_t kChunk = 1U << 30;
    // Each call continues from the previous checksum, so the result equals a single pass: 2.5 GiB
    // takes three calls.
    for (std::size_t done = 0; done < bytes.size(); done += kChunk) {
        const auto size = static_cast<uInt>(std::min(kChunk, bytes.size() - done));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + done), size);
    }
    return static_cast<std::uint32_t>(crc);
}

std::uint64_t fnv1a(std::string_view bytes, std::uint64_t seed) {
    constexpr std::uint64_t kPrime = 0x100000001b3ULL;
    std::uint64_t hash = seed;
    // Unsigned, because a negative char would be sign-extended and flip the hash's upper bits.
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= kPrime;
    }
    return hash;
}

}  // namespace glimora::packer
