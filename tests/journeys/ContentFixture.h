// A private copy of the build's content folder that a journey may change while the game plays against it, with the
// file helpers the start-up journeys share: zips, CRCs, the game's user defaults and what the game asked for.
#pragma once

#include <gtest/gtest.h>
#include <unzip.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ResourcePaths.h"
#include "support/GameServer.h"
#include "support/Player.h"
#include "support/TempFolder.h"
#include "support/ZipArchive.h"

namespace contentjourney {

namespace fs = std::filesystem;

// What the title scene shows when the patch is done, and what the shop asks for once it takes over.
inline constexpr const char* kPatchDone = "login_mg_06";
inline constexpr const char* kShopAskedFor = "GameScene::initVariable() start";

using testsupport::readFile;
using testsupport::writeFile;
using testsupport::writeZip;
using testsupport::ZipEntry;

// The entries of a zip archive, in order, with their bytes.
inline std::vector<ZipEntry> zipEntries(const fs::path& path) {
    std::vector<ZipEntry> entries;
    unzFile zip = unzOpen(path.c_str());
    if (!zip) return entries;
    for (int more = unzGoToFirstFile(zip); more == UNZ_OK; more = unzGoToNextFile(zip)) {
        unz_file_info info{};
        char name[1024] = {};
        if (unzGetCurrentFileInfo(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) break;
        std::string bytes(info.uncompressed_size, '\0');
        if (unzOpenCurrentFile(zip) != UNZ_OK) break;
        const int read = unzReadCurrentFile(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
        unzCloseCurrentFile(zip);
        if (read != static_cast<int>(bytes.size())) break;
        entries.push_back({name, std::move(bytes)});
    }
    unzClose(zip);
    return entries;
}

inline std::uint32_t crcOf(const std::string& bytes) {
    return static_cast<std::uint32_t>(
        ::crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

// A private copy of the build's content folder that a test may change while the game plays against it.
class Content {
public:
    Content() { fs::copy(resource_paths::kContentFolder, m_folder.path(), fs::copy_options::recursive); }

    const fs::path& folder() const { return m_folder.path(); }
    fs::path served(const std::string& key) const { return m_folder.path() / "ZQ_IN_REAL/ANDROID_CDN" / key; }

    // Lines of clientinfo.txt replaced by number.
    void setClientInfo(const std::map<int, std::string>& lines) {
        std::vector<std::string> info;
        std::istringstream in(readFile(served("clientinfo.txt")));
        for (std::string line; std::getline(in, line);) info.push_back(line);
        for (const auto& [index, text] : lines) {
            if (static_cast<std::size_t>(index) >= info.size()) info.resize(index + 1, "none");
            info[index] = text;
        }
        std::string text;
        for (const auto& line : info) text += line + "\n";
        writeFile(served("clientinfo.txt"), text);
    }
    void setPatchVersion(int version) { writeFile(served("patch/patchversion.txt"), std::to_string(version) + "\n"); }
    int patchVersion() const { return std::stoi(readFile(served("patch/patchversion.txt"))); }
    // The download list made again from the files below patch_new, with more lines after them. The files whose
    // path below patch_new starts with one of `wrongCrc` ("Furniture/") are listed with a CRC that is not theirs.
    void rewriteDownloadList(const std::vector<std::string>& extraLines = {},
                             const std::vector<std::string>& wrongCrc = {}) {
        std::string list;
        for (const auto& entry : fs::recursive_directory_iterator(served("patch_new"))) {
            if (!entry.is_regular_file()) continue;
            const fs::path relative = fs::relative(entry.path(), served("patch_new"));
            std::uint32_t crc = crcOf(readFile(entry.path()));
            if (std::ranges::any_of(wrongCrc, [&](const auto& start) { return relative.string().starts_with(start); }))
                crc ^= 0x5A5A5A5Au;
            list += "/" + relative.parent_path().string() + "/\t" + relative.filename().string() + "\t" +
                    std::to_string(crc) + "\n";
        }
        for (const auto& line : extraLines) list += line + "\n";
        writeZip(served("patch/downloadlist.zip"), {{"downloadlist.txt", list}});
    }

private:
    testsupport::TempFolder m_folder{"glimora-content"};
};

// The value of a key in the game's user defaults, or nothing.
inline std::optional<std::string> userDefault(const journey::Player& player, const std::string& key) {
    const std::string text = readFile(player.dataFolder() / "files/UserDefault.xml");
    std::smatch match;
    const std::regex entry("<key>" + key + "</key>\\s*<(string|integer|true|false)(?:/>|>([^<]*)</\\w+>)");
    if (!std::regex_search(text, match, entry)) return std::nullopt;
    if (match[1] == "true" || match[1] == "false") return match[1].str();
    return match[2].str();
}

// The content files the game asked for, oldest first ("patch_new/Plist/plist.zip").
inline std::vector<std::string> contentAskedFor(journey::GameServer& server) {
    std::vector<std::string> files;
    for (const auto& request : server.recorder().requests(server::Service::Content)) files.push_back(request.page);
    return files;
}

inline long countOf(const std::vector<std::string>& files, const std::string& file) {
    return std::ranges::count(files, file);
}

}  // namespace contentjourney
