/*
 * Packs named byte strings into a zip and unpacks one again, using minizip. Building goes through
 * a scratch file, which is read back into memory and then deleted; reading returns each entry in
 * the archive's own order. Entries get a constant date, so the time of a run leaves no trace in
 * them.
 */
#include "ZipArchive.h"

#include <unzip.h>
#include <zip.h>

#include "Files.h"

namespace glimora::packer {
namespace {

// The earliest time a zip entry can carry: 1 January 1980, 00:00.
constexpr unsigned kFixedYear = 1980;
// The month is left at 0 by the zeroed zip_fileinfo, and minizip counts months from 0, so this is
// January.
constexpr unsigned kFixedDay = 1;
constexpr int kCompressionLevel = 9;

}  // namespace

std::string ZipArchive::build(const std::vector<ZipEntry>& entries, const std::filesystem::path& scratch) {
    std::filesystem::create_directories(scratch.parent_path());
    zipFile zip = zipOpen64(scratch.c_str(), APPEND_STATUS_CREATE);
    if (zip == nullptr) throw PackError("cannot create " + scratch.string());
    bool ok = true;
    std::string failed;
    for (const auto& entry : entries) {
        // The archive is closed before its file is removed, and both happen before the throw so
        // that no scratch file stays behind.
        if (entry.name.empty() || entry.name.ends_with('/')) {
            zipClose(zip, nullptr);
            std::filesystem::remove(scratch);
            throw PackError("\"" + entry.name + "\" is not a file name; archives hold no directory entries");
        }
        zip_fileinfo info{};
        info.tmz_date.tm_year = kFixedYear;
        info.tmz_date.tm_mday = kFixedDay;
        // The chain stops at the first failing step, and the entry's name is kept for the message.
        ok = zipOpenNewFileInZip64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                   kCompressionLevel, 0) == ZIP_OK &&
             zipWriteInFileInZip(zip, entry.bytes.data(), static_cast<unsigned>(entry.bytes.size())) == ZIP_OK &&
             zipCloseFileInZip(zip) == ZIP_OK;
        if (!ok) {
            failed = entry.name;
            break;
        }
    }
    // zipClose stands on the left so that it runs even after a failed entry. It also writes the
    // zip's central directory, so the file is complete only from here on and can be read back.
    ok = zipClose(zip, nullptr) == ZIP_OK && ok;
    std::string bytes = ok ? readFile(scratch) : std::string();
    std::filesystem::remove(scratch);
    // With no failed entry the close itself went wrong, and the message names the scratch file
    // instead.
    if (!ok) throw PackError("cannot write " + (failed.empty() ? scratch.string() : failed) + " into an archive");
    return bytes;
}

std::vector<ZipEntry> ZipArchive::read(const std::filesystem::path& archive) {
    unzFile zip = unzOpen64(archive.c_str());
    if (zip == nullptr) throw PackError("cannot open archive " + archive.string());
    std::vector<ZipEntry> entries;
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
        unz_file_info64 info{};
        char name[1024];
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) break;
        // The string gets its full size up front because minizip writes straight into its buffer.
        ZipEntry entry{name, std::string(info.uncompressed_size, '\0')};
        if (unzOpenCurrentFile(zip) != UNZ_OK) break;
        const int got = unzReadCurrentFile(zip, entry.bytes.data(), static_cast<unsigned>(entry.bytes.size()));
        unzCloseCurrentFile(zip);
        // Catches a short read as well as minizip's negative error codes. An empty entry passes
        // with 0 on both sides.
        if (got != static_cast<int>(entry.bytes.size())) {
            unzClose(zip);
            throw PackError("cannot read " + entry.name + " from " + archive.string());
        }
        entries.push_back(std::move(entry));
    }
    unzClose(zip);
    return entries;
}

}  // namespace glimora::packer
