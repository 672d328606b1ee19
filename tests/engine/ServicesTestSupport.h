// Small helpers for the file, archive and settings tests: a private temporary folder, files and zip archives.
#pragma once

#include <minizip/zip.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Storage.h"
#include "support/TempFolder.h"

namespace engine::testing {

using testsupport::readFile;
using testsupport::TempFolder;
using testsupport::writeFile;

inline std::string asText(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

inline std::uint32_t crcOf(const std::string& bytes) {
    return std::uint32_t(::crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
}

struct ZipEntry {
    std::string name;
    std::string bytes;
    bool stored = false;  // written without compression
};

// Writes a zip archive holding the entries in order.
inline void writeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const auto& entry : entries) {
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                        entry.stored ? 0 : Z_DEFLATED, entry.stored ? 0 : Z_DEFAULT_COMPRESSION, 0),
                  ZIP_OK);
        if (!entry.bytes.empty()) {
            ASSERT_EQ(zipWriteInFileInZip(zip, entry.bytes.data(), unsigned(entry.bytes.size())), ZIP_OK);
        }
        ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

}  // namespace engine::testing
