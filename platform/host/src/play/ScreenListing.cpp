#include "play/ScreenListing.h"

#include <charconv>

namespace host {

namespace {
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

std::optional<float> number(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

std::vector<ScreenItem> parseScreenListing(std::string_view listing) {
    std::vector<ScreenItem> items;
    for (std::string_view line : split(listing, '\n')) {
        const auto fields = split(line, '\t');
        if (fields.size() != 6 && fields.size() != 10) continue;  // a label adds where its letters are
        const auto x = number(fields[2]), y = number(fields[3]), w = number(fields[4]), h = number(fields[5]);
        if (!x || !y || !w || !h) continue;
        items.push_back(ScreenItem{std::string(fields[0]), std::string(fields[1]), *x, *y, *w, *h});
    }
    return items;
}

bool itemMatches(const ScreenItem& item, std::string_view wanted) {
    if (wanted.empty()) return false;
    if (item.text == wanted) return true;
    if (item.kind == "Label") return false;
    if (item.text.size() > wanted.size() && item.text.starts_with(wanted) && item.text[wanted.size()] == ' ')
        return true;
    std::string_view name = item.text;
    if (const auto slash = name.rfind('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    if (name == wanted) return true;
    if (const auto dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    return name == wanted;
}

std::optional<ScreenItem> findOnScreen(const std::vector<ScreenItem>& items, std::string_view wanted) {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (itemMatches(*it, wanted)) return *it;
    }
    return std::nullopt;
}

}  // namespace host
