/*
 * Splits the texture name list into lines and vets image names before they become paths.
 */
#include "characters/avatar/PivdataTables.h"

#include <bit>

static_assert(std::endian::native == std::endian::little, "the tables are read as they lie in memory");

namespace pivdata {

std::vector<std::string> readTextureNames(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<std::string> names;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', start)) {
        // Line n becomes name n, so an empty line still takes a slot. A 70-byte line keeps its
        // first 63 bytes, and the next name starts after its line feed.
        names.emplace_back(text.substr(start, std::min(end - start, kNameSlot - 1)));
        start = end + 1;
    }
    return names;
}

bool isSafeImageName(std::string_view name) {
    if (name.starts_with('/')) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        // Compares whole components: "a/../b" fails, "a..b" passes.
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace pivdata
