// Assembles the resource tree from the source folders: data tables become property lists, manifest rows become
// pictures, sound descriptions become MP3 files, screens and the font are taken as they are, and the two archives
// that every patch run fetches are made. Generated files are kept in a stage folder with their signatures, so that
// only what changed is made again.
//
// Source layout (below the source folder):
//   tables/NAME.tsv              -> Plist/NAME.plist (package) and an entry of Plist/plist.zip (server)
//   pictures/manifest.tsv        -> one PNG a row, see PicturePacker.h
//   pictures/palette.tsv         colour names for the manifest and the templates
//   pictures/templates/NAME.svg  the templates, see SvgTemplate.h
//   sounds/NAME.sound            -> Sound/NAME.mp3 (package), see SoundSynth.h
//   screens/PATH.xml             -> PATH.xml (package), a UI script; every picture it names must exist
//   particles/NAME.plist         -> Particles/NAME.plist (package), emitter settings; its texture must exist
//   content/clientinfo.txt, content/patchversion.txt   the content server's protocol files
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "PicturePacker.h"
#include "Resource.h"
#include "Stamps.h"
#include "Tsv.h"

namespace glimora::packer {

struct PackerOptions {
    std::filesystem::path sourceDir;  // the resources folder
    std::filesystem::path outputDir;  // where the package, its unpacked view and the content folder go
    std::filesystem::path fontFile;   // the bold font shipped as the game's text font
    std::string clientVersion = "1.0.0";
};

class ResourceBuilder {
public:
    // The font's name in the resource root: the game asks for it by this relative name.
    static constexpr std::string_view kFontPath = "meiryob_0.ttf";

    ResourceBuilder(const PackerOptions& options, Stamps& stamps);

    // Every resource, sorted by path. Throws PackError on any fault in the sources.
    std::vector<Resource> build();

    // How many files were made again in this run (the others came from the stage folder).
    int remade() const { return m_remade; }
    // Stage files of this run, relative to the stage folder; stale ones are removed by the caller.
    const std::set<std::string>& staged() const { return m_staged; }

    std::filesystem::path stageDir() const;

private:
    template <typename Make>
    std::string produce(const std::string& stagePath, std::uint64_t signature, Make make);

    void addTables(std::vector<Resource>& out);
    void addPictures(std::vector<Resource>& out);
    void addSounds(std::vector<Resource>& out);
    void addScreens(std::vector<Resource>& out);
    void addParticles(std::vector<Resource>& out);
    void addAnimationTables(std::vector<Resource>& out);
    void addMallSheets(std::vector<Resource>& out);
    void checkScreens(const std::vector<Resource>& resources) const;
    void checkParticles(const std::vector<Resource>& resources) const;

    const PackerOptions& m_options;
    Stamps& m_stamps;
    std::set<std::string> m_staged;
    std::map<std::string, Tsv, std::less<>> m_tables;  // the data tables by name, for their rules
    // The manifest and the palette: the avatars dress the catalogue's items as their icons show them.
    std::vector<PictureRow> m_pictures;
    std::map<std::string, std::string, std::less<>> m_palette;
    int m_remade = 0;
};

}  // namespace glimora::packer
