/*
 * Keeps a map from output name to signature, loaded from a text file in the constructor and
 * written back only by save. Changes made by record and keepOnly are lost unless save follows.
 */
#include "Stamps.h"

#include <cinttypes>
#include <cstdio>
#include <sstream>

#include "Files.h"

namespace glimora::packer {

Signature& Signature::add(std::string_view part) {
    const std::string length = std::to_string(part.size()) + ":";
    // The hash so far seeds the next one, so the order of the parts matters.
    m_hash = fnv1a(part, fnv1a(length, m_hash));
    return *this;
}

Stamps::Stamps(std::filesystem::path file) : m_file(std::move(file)) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(m_file, error)) return;
    std::istringstream lines(readFile(m_file));
    std::string line;
    while (std::getline(lines, line)) {
        // Splits at the last tab, so an output name may itself contain tabs.
        const auto tab = line.rfind('\t');
        if (tab == std::string::npos) continue;
        m_signatures[line.substr(0, tab)] = std::strtoull(line.c_str() + tab + 1, nullptr, 16);
    }
}

bool Stamps::isCurrent(const std::string& output, std::uint64_t signature) const {
    const auto found = m_signatures.find(output);
    return found != m_signatures.end() && found->second == signature;
}

void Stamps::record(const std::string& output, std::uint64_t signature) {
    m_signatures[output] = signature;
}

void Stamps::keepOnly(const std::set<std::string>& outputs) {
    std::erase_if(m_signatures, [&](const auto& entry) { return outputs.count(entry.first) == 0; });
}

void Stamps::save() const {
    std::string text;
    // The map iterates in sorted order, so equal contents give equal text and the file is left
    // alone.
    for (const auto& [output, signature] : m_signatures) {
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016" PRIx64, signature);
        text += output + "\t" + hex + "\n";
    }
    writeFileIfChanged(m_file, text);
}

}  // namespace glimora::packer
