// Small helpers for the file, archive and settings tests: a private temporary folder, files and zip archives.
#pragma once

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
#include "support/ZipArchive.h"

namespace engine::testing {

using testsupport::readFile;
using testsupport::TempFolder;
using testsupport::writeFile;
using testsupport::writeZip;
using testsupport::ZipEntry;

inline std::string asText(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

inline std::uint32_t crcOf(const std::string& bytes) {
    return std::uint32_t(::crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
}

}  // namespace engine::testing
