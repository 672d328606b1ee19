#include "Fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Storage.h"

namespace engine {
namespace {

// SDL_ttf takes whole point sizes at a given resolution: 8 points at 9 dots per inch make one pixel, so sizes
// are kept to an eighth of a pixel.
constexpr int kSubPixelSteps = 8;
constexpr unsigned kDotsPerInch = 72 / kSubPixelSteps;

// Looked up in the system's font folders after the requested font, in this order.
constexpr const char* kFallbackFontFiles[] = {
    "Mplus1-Bold.otf",      // Latin and Japanese, when the package's font is not there
    "NanumGothicBold.ttf",  // Korean
    "NanumGothic.ttf",
    "DejaVuSans-Bold.ttf",  // symbols and the replacement mark
};

bool hasFontExtension(const std::string& name) {
    const auto dot = name.find_last_of('.');
    if (dot == std::string::npos) return false;
    std::string ext = name.substr(dot);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".ttf" || ext == ".otf" || ext == ".ttc";
}

// The bytes of a font file stay alive as long as any size of it is open.
struct FontFile {
    std::vector<std::uint8_t> bytes;
    std::map<int, TTF_Font*> sizes;  // by size in eighths of a pixel
};

class FontLibrary {
public:
    static FontLibrary& shared() {
        // Never destroyed: open fonts may be asked for until the program ends.
        static auto* library = new FontLibrary;
        return *library;
    }

    // Null when the file cannot be found or read.
    TTF_Font* open(const std::string& name, float sizePixels) {
        FontFile* file = load(name);
        if (!file) return nullptr;
        const int steps = std::max(1, static_cast<int>(std::lround(sizePixels * kSubPixelSteps)));
        if (auto found = file->sizes.find(steps); found != file->sizes.end()) return found->second;
        SDL_RWops* rw = SDL_RWFromConstMem(file->bytes.data(), static_cast<int>(file->bytes.size()));
        TTF_Font* font = TTF_OpenFontDPIRW(rw, 1, steps, kDotsPerInch, kDotsPerInch);
        if (!font) log("Fonts: cannot open %s: %s", name.c_str(), TTF_GetError());
        file->sizes[steps] = font;
        return font;
    }

private:
    FontLibrary() {
        if (!TTF_WasInit() && TTF_Init() != 0) log("Fonts: %s", TTF_GetError());
    }

    FontFile* load(const std::string& name) {
        if (auto found = m_files.find(name); found != m_files.end()) return found->second.get();
        std::unique_ptr<FontFile> file;
        // The resources first; a bare file name may also be one of the system's fonts.
        std::optional<std::vector<std::uint8_t>> bytes;
        if (FileUtils::shared().isFileExist(name)) {
            bytes = FileUtils::shared().getFileData(name);
        } else if (const std::string system = findSystemFontFile(name); !system.empty()) {
            bytes = FileUtils::shared().getFileData(system);
        }
        if (bytes && !bytes->empty()) {
            file = std::make_unique<FontFile>();
            file->bytes = std::move(*bytes);
        }
        FontFile* raw = file.get();
        m_files[name] = std::move(file);
        return raw;
    }

    std::unordered_map<std::string, std::unique_ptr<FontFile>> m_files;
};

}  // namespace

std::string findSystemFontFile(const std::string& fileName) {
    namespace fs = std::filesystem;
    static std::unordered_map<std::string, std::string> found;
    if (auto hit = found.find(fileName); hit != found.end()) return hit->second;

    std::vector<fs::path> folders = {"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME")) {
        folders.emplace_back(fs::path(home) / ".local/share/fonts");
        folders.emplace_back(fs::path(home) / ".fonts");
    }
    std::string result;
    for (const fs::path& folder : folders) {
        std::error_code error;
        for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
             !error && it != end; it.increment(error)) {
            if (it->path().filename() == fileName && it->is_regular_file(error)) {
                result = it->path().string();
                break;
            }
        }
        if (!result.empty()) break;
    }
    found[fileName] = result;
    return result;
}

namespace render {

FontChain::FontChain(const std::string& font, float sizePixels) : m_sizePixels(sizePixels) {
    const std::string file = hasFontExtension(font) ? font : std::string(kDefaultFontFile);
    if (TTF_Font* f = FontLibrary::shared().open(file, sizePixels)) m_fonts.push_back(f);
    if (m_fonts.empty()) openNextFallback();
}

bool FontChain::openNextFallback() const {
    while (m_nextFallback < std::size(kFallbackFontFiles)) {
        const char* fallback = kFallbackFontFiles[m_nextFallback++];
        if (findSystemFontFile(fallback).empty()) continue;
        if (TTF_Font* f = FontLibrary::shared().open(fallback, m_sizePixels)) {
            m_fonts.push_back(f);
            return true;
        }
    }
    return false;
}

int FontChain::fontFor(char32_t c) const {
    for (std::size_t i = 0;; ++i) {
        if (i == m_fonts.size() && !openNextFallback()) return -1;
        if (TTF_GlyphIsProvided32(m_fonts[i], static_cast<Uint32>(c))) return static_cast<int>(i);
    }
}

}  // namespace render
}  // namespace engine
