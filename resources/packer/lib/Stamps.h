// The packer's memory of what it made: for every generated file, the signature of everything it was made from
// (source bytes, settings, the packer's own revision for that kind of file). A file whose signature is unchanged
// is not made again, which keeps a build that changed no resource quick and its outputs untouched.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace glimora::packer {

// Builds a signature from parts; each part is length-prefixed, so ("ab", "c") and ("a", "bc") differ.
class Signature {
public:
    Signature& add(std::string_view part);
    Signature& add(std::int64_t number) { return add(std::to_string(number)); }
    std::uint64_t value() const { return m_hash; }

private:
    std::uint64_t m_hash = 0xcbf29ce484222325ULL;
};

class Stamps {
public:
    // Reads the stamp file; a missing or unreadable one means nothing is current.
    explicit Stamps(std::filesystem::path file);

    bool isCurrent(const std::string& output, std::uint64_t signature) const;
    void record(const std::string& output, std::uint64_t signature);
    // Forgets the outputs not in the set, so that removed sources leave no stamps behind.
    void keepOnly(const std::set<std::string>& outputs);

    // Writes the stamp file when it changed.
    void save() const;

private:
    std::filesystem::path m_file;
    std::map<std::string, std::uint64_t> m_signatures;
};

}  // namespace glimora::packer
