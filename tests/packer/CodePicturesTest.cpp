// The pictures the game's code names: every one must be a picture the packer makes, or the screen that asks for it
// goes without it. A name is read from the code in its two written forms: a whole path ("Image_UI/phone/btn_x.png")
// or a bare name beside a folder constant ("label_clean", CleaningView::kFolder). Names the code builds at run time
// ("gold_%d") are not read here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Files.h"
#include "PicturePacker.h"
#include "Tsv.h"

namespace glimora::packer {
namespace {

namespace fs = std::filesystem;

fs::path sourceFolder() {
    const char* source = std::getenv("GLIMORA_SOURCE_DIR");
    return fs::path(source ? source : ".");
}

struct CodeFile {
    fs::path path;
    std::string text;
};

std::vector<CodeFile> gameCode() {
    std::vector<CodeFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(sourceFolder() / "src")) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h"))
            files.push_back({entry.path(), readFile(entry.path())});
    }
    return files;
}

int lineOf(const std::string& text, std::size_t offset) {
    return 1 + int(std::count(text.begin(), text.begin() + std::ptrdiff_t(offset), '\n'));
}

// The folder constants of the code ("kFolder = "Image_UI_clean/""), by name, with the files that define them.
std::multimap<std::string, std::pair<fs::path, std::string>> folderConstants(const std::vector<CodeFile>& files) {
    static const std::regex definition(R"re(\b(k\w*Folder\w*)\s*=\s*"([^"]*)")re");
    std::multimap<std::string, std::pair<fs::path, std::string>> constants;
    for (const auto& file : files)
        for (std::sregex_iterator it(file.text.begin(), file.text.end(), definition), end; it != end; ++it)
            constants.emplace((*it)[1], std::pair{file.path, (*it)[2].str()});
    return constants;
}

// The folder a constant names where it is used: the one of the user's own source or header, the one of the class
// that qualifies it, or the only value the name has anywhere.
std::string resolve(const std::multimap<std::string, std::pair<fs::path, std::string>>& constants, const fs::path& user,
                    const std::string& owner, const std::string& name) {
    const auto [first, last] = constants.equal_range(name);
    std::set<std::string> values;
    for (auto it = first; it != last; ++it) {
        const fs::path& at = it->second.first;
        if (!owner.empty() ? at.stem() == owner : at.stem() == user.stem()) return it->second.second;
        values.insert(it->second.second);
    }
    return values.size() == 1 ? *values.begin() : std::string();
}

TEST(GamePictures, EveryPictureTheCodeNamesIsMadeByThePacker) {
    const fs::path manifest = sourceFolder() / "resources" / "pictures" / "manifest.tsv";
    std::set<std::string> made, folders;
    for (const auto& row : PicturePacker::readManifest(parseTsv(readFile(manifest), "manifest.tsv"))) {
        made.insert(row.name);
        for (auto slash = row.name.find('/'); slash != std::string::npos; slash = row.name.find('/', slash + 1))
            folders.insert(row.name.substr(0, slash));
    }
    std::string topFolders;
    for (const auto& folder : folders)
        if (folder.find('/') == std::string::npos) topFolders += (topFolders.empty() ? "" : "|") + folder;

    const auto files = gameCode();
    const auto constants = folderConstants(files);
    // A literal that starts with "/" is a folder of downloaded files, whose names come from the tables.
    const std::regex wholePath("\"((?:" + topFolders + R"re()/[A-Za-z0-9_./-]*[A-Za-z0-9_])")re");
    const std::regex nameBesideFolder(R"re("([A-Za-z0-9_]+)"\s*,\s*(?:(\w+)::)?(k\w*Folder\w*)\b)re");
    std::set<std::string> asked, unresolved;
    std::map<std::string, std::string> missing;  // picture -> where the code asks for it
    auto check = [&](std::string picture, const CodeFile& file, std::size_t offset) {
        if (picture.ends_with(".png")) picture.resize(picture.size() - 4);
        if (picture.find('.') != std::string::npos || folders.contains(picture)) return;  // a script, a folder
        asked.insert(picture);
        if (!made.contains(picture))
            missing.emplace(picture, file.path.lexically_relative(sourceFolder()).string() + ":" +
                                         std::to_string(lineOf(file.text, offset)));
    };
    for (const auto& file : files) {
        for (std::sregex_iterator it(file.text.begin(), file.text.end(), wholePath), end; it != end; ++it)
            check((*it)[1], file, std::size_t(it->position()));
        for (std::sregex_iterator it(file.text.begin(), file.text.end(), nameBesideFolder), end; it != end; ++it) {
            std::string folder = resolve(constants, file.path, (*it)[2], (*it)[3]);
            if (folder.empty()) {
                unresolved.insert((*it)[3].str() + " in " + file.path.filename().string());
                continue;
            }
            if (folder.starts_with('/')) folder.erase(0, 1);
            if (!folder.ends_with('/')) folder += '/';
            check(folder + (*it)[1].str(), file, std::size_t(it->position()));
        }
    }
    for (const auto& [picture, where] : missing) ADD_FAILURE() << picture << " (asked for at " << where << ")";
    for (const auto& constant : unresolved) ADD_FAILURE() << "the folder of " << constant << " is not known";
    EXPECT_GT(asked.size(), 150u) << "the code was not read";
}

}  // namespace
}  // namespace glimora::packer
