/*
 * Checks the texts of the content folder and lays out its files in memory, as paths with bytes.
 * build() validates the client information and the patch version, insists on the core files, then
 * returns both texts unchanged, the zipped download list and the resources' bytes. The list and
 * the copies both take their resources from served(), so they cover the same files in the same
 * order. A failed check throws PackError, so no partial result comes back.
 */
#include "ContentWriter.h"

#include <algorithm>
#include <charconv>

#include "Files.h"
#include "ZipArchive.h"

namespace glimora::packer {
namespace {

// Limits of the game's readers of these files.
constexpr std::size_t kMaxListLine = 255;  // characters, line break excluded
// Holds for directory, name and key alike. The key is the other two joined, so it is the longest:
// "/Plist/" (7) and "plist.zip" (9) make a key of 16.
constexpr std::size_t kMaxListField = 199;
constexpr std::size_t kMaxClientInfoLine = 1023;
constexpr std::size_t kClientInfoLines = 6;
constexpr std::size_t kMaxClientInfoLines = 12;
constexpr std::size_t kMaintenanceLine = 0;
constexpr std::size_t kMinimumVersionLine = 4;

std::string basePath(std::string_view rest) {
    return std::string(ContentWriter::kBasePath) + "/" + std::string(rest);
}

// The views point into `text`, which must outlive them. A final line break opens no further line:
// "1\n" gives one line, "1\n\n" gives two, the second empty. Empty text gives none.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Accepts only a text that is a number from end to end: "", "+5", " 5" and "12x" fail, as does a
// number too large for int. from_chars reads a minus sign, hence the test for negative values.
// `value` may have changed even when the answer is false.
bool readInteger(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

// Compares the whole folder path, so an allowed parent does not admit its subfolders.
bool isAllowedFolder(std::string_view folder, const std::set<std::string>& packageFolders) {
    const auto& patch = ContentWriter::kPatchFolders;
    return std::find(patch.begin(), patch.end(), folder) != patch.end() ||
           packageFolders.count(std::string(folder)) > 0;
}

// Sorting by path makes the result independent of the order of the input. The pointers still
// belong to the caller's resources.
std::vector<const Resource*> served(const ContentInput& input) {
    std::vector<const Resource*> files;
    for (const Resource* resource : input.resources) {
        if (onServer(resource->ship)) files.push_back(resource);
    }
    std::sort(files.begin(), files.end(), [](const Resource* a, const Resource* b) { return a->path < b->path; });
    return files;
}

}  // namespace

int ContentWriter::versionNumber(std::string_view clientVersion) {
    std::string digits;
    for (char c : clientVersion) {
        if (c != '.') digits += c;
    }
    int value = 0;
    // A version of dots alone leaves no digits and is refused here too.
    if (!readInteger(digits, value)) throw PackError("client version \"" + std::string(clientVersion) + "\" is odd");
    return value;
}

void ContentWriter::checkClientInfo(std::string_view text, std::string_view clientVersion) {
    const auto lines = splitLines(text);
    const auto fail = [](const std::string& why) { throw PackError("clientinfo.txt: " + why); };
    if (lines.size() < kClientInfoLines || lines.size() > kMaxClientInfoLines) {
        fail("needs 6 to 12 lines, has " + std::to_string(lines.size()));
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = "line " + std::to_string(i + 1);
        // The game stops reading at the first line without a value, and a value ends at a tab.
        if (lines[i].empty()) fail(line + " is empty");
        if (lines[i].find('\t') != std::string_view::npos) fail(line + " holds a tab");
        if (lines[i].size() > kMaxClientInfoLine) fail(line + " is too long");
    }
    if (lines[kMaintenanceLine] != "0" && lines[kMaintenanceLine] != "1") fail("line 1 must be 0 or 1");
    int minimum = 0;
    if (!readInteger(lines[kMinimumVersionLine], minimum)) fail("line 5 must be a version number");
    // Equal versions pass: for client "1.0.0", which counts as 100, a minimum of 100 is accepted
    // and 101 is refused.
    if (minimum > versionNumber(clientVersion)) {
        fail("minimum version " + std::to_string(minimum) + " is above the client's " + std::string(clientVersion));
    }
}

std::string ContentWriter::downloadList(const ContentInput& input) {
    std::string list;
    for (const Resource* resource : served(input)) {
        const std::size_t slash = resource->path.rfind('/');
        if (slash == std::string::npos) {
            throw PackError(resource->path + ": a downloaded file lies in a folder below the resource root");
        }
        const std::string folder = resource->path.substr(0, slash);
        const std::string name = resource->path.substr(slash + 1);
        if (!isAllowedFolder(folder, input.packageFolders)) {
            throw PackError(resource->path + ": the game makes no folder " + folder +
                            " before downloading, and the package makes none either");
        }
        // For "Plist/plist.zip" the directory is "/Plist/", the name "plist.zip" and the key
        // "/Plist/plist.zip".
        const std::string directory = "/" + folder + "/";
        const std::string key = "/" + resource->path;
        if (directory.size() > kMaxListField || name.size() > kMaxListField || key.size() > kMaxListField) {
            throw PackError(resource->path + ": too long for the download list");
        }
        // The checksum is written in decimal and taken over the same bytes that build() places
        // under patch_new, so the two agree.
        std::string line = directory + "\t" + name + "\t" + std::to_string(crc32Of(resource->bytes));
        if (line.size() > kMaxListLine) throw PackError(resource->path + ": the list line is too long");
        list += line;
        list += '\n';
    }
    // build() finds the core files before it asks for the list, so this guards direct callers.
    if (list.empty()) throw PackError("the download list is empty; the game refuses an empty list");
    return list;
}

std::vector<ContentFile> ContentWriter::build(const ContentInput& input, const std::filesystem::path& scratch) {
    checkClientInfo(input.clientInfo, input.clientVersion);
    const auto versionLines = splitLines(input.patchVersion);
    int patchVersion = 0;
    // One trailing line break is fine, because splitLines() adds no empty line for it.
    if (versionLines.size() != 1 || !readInteger(versionLines[0], patchVersion) || patchVersion == 0) {
        throw PackError("patchversion.txt must hold one number above 0");
    }

    const auto files = served(input);
    for (std::string_view core : kCoreFiles) {
        // Looks among the served files only, so a core file that ships solely in the package still
        // counts as missing.
        const bool found = std::any_of(files.begin(), files.end(), [&](const Resource* r) { return r->path == core; });
        if (!found) throw PackError("the content server must serve " + std::string(core));
    }

    std::vector<ContentFile> out;
    out.push_back({basePath("clientinfo.txt"), input.clientInfo});
    out.push_back({basePath("patch/patchversion.txt"), input.patchVersion});
    out.push_back({basePath("patch/downloadlist.zip"),
                   ZipArchive::build({{std::string(kListName), downloadList(input)}}, scratch)});
    for (const Resource* resource : files) {
        out.push_back({basePath(std::string(kFilesFolder) + "/" + resource->path), resource->bytes});
    }
    return out;
}

}  // namespace glimora::packer
