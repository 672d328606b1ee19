/*
 * Turns text into a table by cutting it into lines, each line into cells at its tabs, and each
 * cell into its unescaped value. The source name and line number travel down with the text, so an
 * error deep in a cell still says where it is. Column names are stored as written, suffixes
 * included; the suffix helpers interpret them on request, while the lookups compare the full
 * stored name.
 */
#include "Tsv.h"

#include <algorithm>

#include "Files.h"

namespace glimora::packer {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string unescape(std::string_view cell, const std::string& where) {
    std::string out;
    out.reserve(cell.size());
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '\\') {
            out += cell[i];
            continue;
        }
        // Tested before the index moves on, since the escape is read from the next character.
        if (i + 1 == cell.size()) throw PackError(where + ": a cell ends in a lone backslash");
        switch (cell[++i]) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case '\\': out += '\\'; break;
            default: throw PackError(where + ": unknown escape \\" + std::string(1, cell[i]));
        }
    }
    return out;
}

// Tabs are found before escapes are resolved, so an escaped tab stays inside its cell. A tab at
// the end of the line yields one more, empty cell.
std::vector<std::string> splitCells(std::string_view line, const std::string& where) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        // For the last cell tab is npos, and substr cuts the oversized length down to the rest of
        // the line.
        cells.push_back(unescape(line.substr(start, tab - start), where));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return cells;
}

// True for an empty line too. A line of tabs is not blank and is read as cells.
bool isBlank(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' '; });
}

}  // namespace

// The order matters: "Award[]?" loses "?" first, which brings "[]" to the end where it can be
// removed. The result points into the argument's text and must not outlive it.
std::string_view columnKey(std::string_view column) {
    if (column.ends_with('?')) column.remove_suffix(1);
    if (column.ends_with("[]")) column.remove_suffix(2);
    return column;
}

bool isOptionalColumn(std::string_view column) {
    return column.ends_with('?');
}

bool isListColumn(std::string_view column) {
    if (column.ends_with('?')) column.remove_suffix(1);
    return column.ends_with("[]");
}

int Tsv::columnIndex(std::string_view name) const {
    const auto found = std::find(columns.begin(), columns.end(), name);
    return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
}

// The name must match the header exactly, so a column written "Award?" is not found as "Award".
// Indexing the row relies on parseTsv having given it one cell per column; the reference lives as
// long as the row's cells.
const std::string& Tsv::cell(const TsvRow& row, std::string_view column) const {
    const int index = columnIndex(column);
    if (index < 0) throw PackError(source + ": no column \"" + std::string(column) + "\"");
    return row.cells[static_cast<std::size_t>(index)];
}

Tsv parseTsv(std::string_view text, std::string source) {
    Tsv table;
    table.source = std::move(source);
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    int lineNumber = 0;
    bool haveHeader = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before comments and blank lines are skipped, so messages give the line an editor
        // shows.
        ++lineNumber;
        // Must precede the blank test, or an empty line ending in CRLF would count as data.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.starts_with('#') || isBlank(line)) continue;

        const std::string where = table.source + ":" + std::to_string(lineNumber);
        auto cells = splitCells(line, where);
        if (!haveHeader) {
            for (const auto& name : cells) {
                if (name.empty()) throw PackError(where + ": a column has no name");
                if (std::count(cells.begin(), cells.end(), name) > 1) {
                    throw PackError(where + ": column \"" + name + "\" appears twice");
                }
            }
            table.columns = std::move(cells);
            haveHeader = true;
            continue;
        }
        if (cells.size() > table.columns.size()) {
            throw PackError(where + ": " + std::to_string(cells.size()) + " cells for " +
                            std::to_string(table.columns.size()) + " columns");
        }
        // Longer rows were refused above, so this only adds: 3 cells under 5 columns gain two
        // empty ones.
        cells.resize(table.columns.size());
        table.rows.push_back({lineNumber, std::move(cells)});
    }
    // Reached with empty text or with nothing but comments and blank lines. A header without rows
    // is a valid, empty table.
    if (!haveHeader) throw PackError(table.source + ": no header line");
    return table;
}

}  // namespace glimora::packer
