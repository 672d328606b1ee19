// Support code of the packer's tests: a fresh folder per test, and readers that look at the packer's outputs the way
// the game does (property lists by the table loader's rules, PNG sizes, CRC-32 computed bit by bit).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace glimora::packer::testing {

// A new empty folder, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(std::string_view name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

void writeText(const std::filesystem::path& file, std::string_view text);

using Record = std::map<std::string, std::string>;

// Reads a property list as the game's table loader does: the first "array" of "plist", from its first "dict" on,
// key and value elements in pairs; a value with text gives the text, an empty "true" gives "1", anything else
// empty (including a nested array) gives "0"; a repeated key keeps its first value.
std::vector<Record> readPropertyList(const std::string& xml);

struct PngSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};
// The size from a PNG's header; {0, 0} when the bytes are not a PNG.
PngSize pngSize(std::string_view png);

// CRC-32 computed bit by bit (reflected, polynomial 0xEDB88320), independently of the packer's.
std::uint32_t referenceCrc32(std::string_view bytes);

// The lines of a text, without their line breaks.
std::vector<std::string> linesOf(std::string_view text);

}  // namespace glimora::packer::testing
