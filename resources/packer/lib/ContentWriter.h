// Writes the content server's folder: what the game fetches when it checks for patches and when a scene needs a
// resource it does not have. The folder is served as it is, so its layout is the one of the server's addresses:
//
//   ZQ_IN_REAL/ANDROID_CDN/clientinfo.txt           maintenance flag, message, link, whitelist, minimum version,
//                                                   store link: one value a line, no empty line
//   ZQ_IN_REAL/ANDROID_CDN/patch/patchversion.txt   the patch version, one integer
//   ZQ_IN_REAL/ANDROID_CDN/patch/downloadlist.zip   "downloadlist.txt": one line a file, "/Dir/<TAB>name<TAB>crc"
//   ZQ_IN_REAL/ANDROID_CDN/patch_new/<key>          the files themselves, e.g. patch_new/Plist/plist.zip
//
// A file counts as present in the game only when the list gives its true CRC-32, and a download writes into a
// folder that must already exist, so every listed file lies in a folder that the game makes for patches or that
// the package made.
#pragma once

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Resource.h"

namespace glimora::packer {

struct ContentFile {
    std::string path;  // relative to the content folder
    std::string bytes;
};

struct ContentInput {
    std::vector<const Resource*> resources;  // those shipped on the server are listed and served
    std::set<std::string> packageFolders;    // folders the package makes, see PackageWriter::foldersOf
    std::string clientInfo;                  // the text of clientinfo.txt
    std::string patchVersion;                // the text of patchversion.txt
    std::string clientVersion;               // the client's version, e.g. "1.0.0"
};

class ContentWriter {
public:
    static constexpr std::string_view kBasePath = "ZQ_IN_REAL/ANDROID_CDN";
    static constexpr std::string_view kFilesFolder = "patch_new";
    static constexpr std::string_view kListName = "downloadlist.txt";

    // The folders below the resource root that the game makes before it downloads patches.
    static constexpr std::array<std::string_view, 20> kPatchFolders = {
        "story_image",
        "Icon",
        "Icon/MannequinItem",
        "Icon/CharacItem",
        "Furniture",
        "Tile",
        "Manequin",
        "Manequin/body",
        "Manequin/body/female",
        "Manequin/body/male",
        "Manequin/Cloth",
        "Images",
        "Pivdata",
        "Notice",
        "Themebanner",
        "Plist",
        "EventNotice",
        "userPhoto",
        "VRM",
        "Mysteryshop",
    };

    // The files every patch run fetches; the content folder must serve them.
    static constexpr std::array<std::string_view, 4> kCoreFiles = {"Plist/plist.zip", "EventNotice/EventNotice_AD.png",
                                                                   "Mysteryshop/BoxIcon.png", "Pivdata/Pivdata.zip"};

    // The files of the content folder. Throws PackError on a bad client information text or patch version, a file
    // outside the allowed folders, a missing core file or a list line the game cannot read.
    static std::vector<ContentFile> build(const ContentInput& input, const std::filesystem::path& scratch);

    // The text of the download list for the server's resources, sorted by key.
    static std::string downloadList(const ContentInput& input);

    // Throws PackError unless the text is a client information file the game reads whole.
    static void checkClientInfo(std::string_view text, std::string_view clientVersion);

    // The client's version as the game compares it: the digits with the dots removed, "1.0.0" -> 100.
    static int versionNumber(std::string_view clientVersion);
};

}  // namespace glimora::packer
