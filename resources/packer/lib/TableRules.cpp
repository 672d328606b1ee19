/*
 * Gives the table checks their shared tools and runs the three groups of checks over one TableSet.
 * RuleTable finds cells by column key, and its number method builds on text and wholeNumber. A bad
 * cell is reported through refuse, with the source and line from where.
 */
#include "TableRules.h"

#include <charconv>

#include "Files.h"

namespace glimora::packer {

void refuse(const std::string& where, const std::string& what) {
    throw PackError(where + ": " + what);
}

// Empty text gives no pieces, but a separator at the end adds an empty one: "a|b|" split at '|'
// gives "a", "b" and "".
std::vector<std::string> splitText(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        pieces.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return pieces;
}

// The number must fill the text: "12x", " 12" and "+12" give no value, nor does one too large for
// long long.
std::optional<long long> wholeNumber(std::string_view text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

int RuleTable::column(std::string_view key) const {
    for (std::size_t i = 0; i < m_tsv.columns.size(); ++i) {
        if (columnKey(m_tsv.columns[i]) == key) return static_cast<int>(i);
    }
    return -1;
}

bool RuleTable::has(const TsvRow& row, std::string_view key) const {
    const int index = column(key);
    if (index < 0) return false;
    const auto& name = m_tsv.columns[static_cast<std::size_t>(index)];
    return !(isOptionalColumn(name) && row.cells[static_cast<std::size_t>(index)].empty());
}

const std::string& RuleTable::text(const TsvRow& row, std::string_view key) const {
    // Static, so that the returned reference stays valid after the call.
    static const std::string kNone;
    const int index = column(key);
    return index < 0 ? kNone : row.cells[static_cast<std::size_t>(index)];
}

long long RuleTable::number(const TsvRow& row, std::string_view key) const {
    const std::string& cell = text(row, key);
    // A missing column and an empty cell both count as 0.
    if (cell.empty()) return 0;
    const auto value = wholeNumber(cell);
    if (!value) refuse(where(row), std::string(key) + " \"" + cell + "\" is not a whole number");
    // Reached only with a value, since refuse always throws.
    return *value;
}

std::string RuleTable::where(const TsvRow& row) const {
    return m_tsv.source + ":" + std::to_string(row.line);
}

const Tsv* TableSet::find(std::string_view name) const {
    const auto found = tables.find(name);
    // The pointer refers into the set and must not outlive it.
    return found == tables.end() ? nullptr : &found->second;
}

void TableRules::check(const TableSet& set) {
    checkLicenceTables(set);
    checkFurnitureTables(set);
    checkOtherTables(set);
}

}  // namespace glimora::packer
