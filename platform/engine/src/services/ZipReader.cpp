// The zip reader: a thin, checked layer over the minizip decoder, with a name index built on first lookup.
#include <minizip/unzip.h>

#include <algorithm>

#include "engine/Storage.h"

namespace engine {
namespace {

// Entries are read in pieces of this many bytes, so that a damaged size field cannot ask for a huge buffer up front.
constexpr std::size_t kReadChunk = 256 * 1024;
// The largest buffer reserved from an entry's declared size before any of it has been read.
constexpr std::uint64_t kMaxUpfrontReserve = 64ull * 1024 * 1024;

unzFile handle(void* zip) {
    return static_cast<unzFile>(zip);
}

std::optional<ZipReader::EntryInfo> readEntryInfo(unzFile zip) {
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return std::nullopt;
    std::string name(info.size_filename, '\0');
    if (unzGetCurrentFileInfo64(zip, &info, name.data(), uLong(name.size()), nullptr, 0, nullptr, 0) != UNZ_OK) {
        return std::nullopt;
    }
    return ZipReader::EntryInfo{std::move(name), info.uncompressed_size, std::uint32_t(info.crc)};
}

}  // namespace

ZipReader::ZipReader() = default;

ZipReader::~ZipReader() {
    close();
}

bool ZipReader::open(const std::string& path) {
    close();
    m_zip = unzOpen64(path.c_str());
    return m_zip != nullptr;
}

void ZipReader::close() {
    if (m_zip) unzClose(handle(m_zip));
    m_zip = nullptr;
    m_indexed = false;
    m_names.clear();
    m_index.clear();
}

bool ZipReader::isOpen() const {
    return m_zip != nullptr;
}

bool ZipReader::goToFirstEntry() {
    return m_zip && unzGoToFirstFile(handle(m_zip)) == UNZ_OK;
}

bool ZipReader::goToNextEntry() {
    return m_zip && unzGoToNextFile(handle(m_zip)) == UNZ_OK;
}

std::optional<ZipReader::EntryInfo> ZipReader::currentEntry() const {
    if (!m_zip) return std::nullopt;
    return readEntryInfo(handle(m_zip));
}

std::optional<std::vector<std::uint8_t>> ZipReader::readCurrentEntry() {
    if (!m_zip) return std::nullopt;
    auto info = readEntryInfo(handle(m_zip));
    if (!info || unzOpenCurrentFile(handle(m_zip)) != UNZ_OK) return std::nullopt;

    // Reads exactly the declared size, growing the buffer as data really arrives, then checks that nothing follows.
    const std::uint64_t declared = info->uncompressedSize;
    std::vector<std::uint8_t> bytes(std::size_t(std::min(declared, kMaxUpfrontReserve)));
    std::size_t used = 0;
    bool failed = false;
    while (used < declared) {
        if (used == bytes.size()) bytes.resize(std::size_t(std::min<std::uint64_t>(declared, used * 2)));
        const std::size_t wanted = std::min(bytes.size() - used, kReadChunk);
        const int got = unzReadCurrentFile(handle(m_zip), bytes.data() + used, unsigned(wanted));
        if (got <= 0) {
            failed = true;  // an error, or less data than the directory promised
            break;
        }
        used += std::size_t(got);
    }
    std::uint8_t extra;
    if (!failed && unzReadCurrentFile(handle(m_zip), &extra, 1) != 0) failed = true;  // more than promised
    // Closing checks the CRC once the whole entry has been read.
    const int closed = unzCloseCurrentFile(handle(m_zip));
    if (failed || closed != UNZ_OK) return std::nullopt;
    return bytes;
}

bool ZipReader::buildIndex() {
    if (m_indexed) return true;
    if (!m_zip) return false;
    m_names.clear();
    m_index.clear();
    for (int step = unzGoToFirstFile(handle(m_zip)); step == UNZ_OK; step = unzGoToNextFile(handle(m_zip))) {
        auto info = readEntryInfo(handle(m_zip));
        unz64_file_pos position{};
        if (!info || unzGetFilePos64(handle(m_zip), &position) != UNZ_OK) break;
        // The first of two entries with one name wins, as a sequential reader would meet it first.
        m_index.emplace(info->name, Position{position.pos_in_zip_directory, position.num_of_file});
        m_names.push_back(std::move(info->name));
    }
    m_indexed = true;
    return true;
}

bool ZipReader::locate(const std::string& name) {
    if (!buildIndex()) return false;
    const auto found = m_index.find(name);
    if (found == m_index.end()) return false;
    unz64_file_pos position{found->second.directoryOffset, found->second.entryNumber};
    return unzGoToFilePos64(handle(m_zip), &position) == UNZ_OK;
}

std::vector<std::string> ZipReader::entryNames() {
    if (!m_zip) return {};
    unz64_file_pos current{};
    const bool hadCurrent = unzGetFilePos64(handle(m_zip), &current) == UNZ_OK;
    buildIndex();
    if (hadCurrent) unzGoToFilePos64(handle(m_zip), &current);
    return m_names;
}

}  // namespace engine
