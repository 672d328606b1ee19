// The resource packer as a whole: builds the resource tree from the sources and writes the three outputs below
// the output folder, touching only files whose bytes change:
//
//   package/glimora.apk                 the app package (see PackageWriter.h)
//   package-root/assets/Resources/...   the same files unpacked, for tools and tests that read them directly
//   content/...                         the content server's folder (see ContentWriter.h)
//
// The same sources always give the same bytes, so the CRCs in the download list are stable from build to build.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ResourceBuilder.h"

namespace glimora::packer {

struct PackReport {
    int remade = 0;                    // generated files made again (pictures, sounds, tables, archives)
    std::vector<std::string> written;  // output files written, relative to the output folder
    std::vector<std::string> removed;  // output files removed because no source makes them any more
};

class Packer {
public:
    static constexpr std::string_view kPackageFile = "package/glimora.apk";
    static constexpr std::string_view kPackageRoot = "package-root";
    static constexpr std::string_view kContentDir = "content";

    // Loaded before the package has been unpacked, straight from the package: without them the first screen and
    // the texts of the game cannot be shown.
    static constexpr std::array<std::string_view, 5> kRequiredPackageFiles = {
        "Intro/phone/intro_ci.png", "Intro/phone/intro_back.png", "Intro/phone/login_mg_02.png",
        ResourceBuilder::kFontPath, "Sound/Mobile_click01.mp3",
    };

    // Throws PackError on any fault in the sources; outputs already written then stay as they were or complete.
    static PackReport run(const PackerOptions& options);
};

}  // namespace glimora::packer
