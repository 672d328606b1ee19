/*
 * Gives the packer's tests their folders and input files, and reads back outputs with code of its
 * own, so that a mistake in the packer is not repeated in the check. A test writes sources below a
 * TempDir, runs the packer and passes the resulting bytes to the readers. Malformed property lists
 * and PNGs give empty values instead of exceptions, which leaves the test's own comparison to
 * fail.
 */
#include "PackerTestSupport.h"

#include <stdlib.h>
#include <pugixml.hpp>

#include <fstream>
#include <stdexcept>

namespace glimora::packer::testing {

TempDir::TempDir() {
    // mkdtemp overwrites the six X characters in place, so it needs a writable string that
    // outlives the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "glimora-packer-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    m_path = pattern;
}

TempDir::~TempDir() {
    std::error_code error;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_path, error);
}

void writeText(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::vector<Record> readPropertyList(const std::string& xml) {
    pugi::xml_document document;
    if (!document.load_string(xml.c_str())) return {};
    std::vector<Record> records;
    for (pugi::xml_node dict = document.child("plist").child("array").child("dict"); dict; dict = dict.next_sibling()) {
        Record record;
        // Steps over key and value together, so a stray element would shift all later pairs.
        for (pugi::xml_node key = dict.first_child(); key; key = key.next_sibling().next_sibling()) {
            const pugi::xml_node value = key.next_sibling();
            std::string text = value.text().get();
            if (text.empty()) text.push_back(std::string_view(value.name()) == "true" ? '1' : '0');
            // emplace leaves an existing key alone, which is how the first value wins.
            record.emplace(key.text().get(), text);
            if (!value) break;
        }
        records.push_back(std::move(record));
    }
    return records;
}

PngSize pngSize(std::string_view png) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    constexpr std::size_t kWidthAt = 16;  // signature, chunk length, "IHDR"
    if (png.size() < kWidthAt + 8 || !png.starts_with(kSignature) || png.substr(12, 4) != "IHDR") return {};
    const auto bigEndian = [&](std::size_t at) {
        std::uint32_t value = 0;
        // The cast stops bytes from 0x80 up from being sign-extended into the higher bits.
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(png[at + i]);
        return value;
    };
    return {bigEndian(kWidthAt), bigEndian(kWidthAt + 4)};
}

std::uint32_t referenceCrc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFU;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1U) != 0 ? (crc >> 1) ^ 0xEDB88320U : crc >> 1;
    }
    return ~crc;
}

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A final line break adds no empty line, but one in between does: "a\n\nb\n" gives "a", "" and
    // "b".
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace glimora::packer::testing
