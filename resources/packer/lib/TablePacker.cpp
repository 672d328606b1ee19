/*
 * Writes a parsed table as a property list by building the XML text directly. The column names are
 * checked first, so a bad header fails before any row is written. Each row then runs through the
 * columns in order, and each cell is left out, written as one string or split into a nested array.
 * All text passes through escapeXml, which SVG captions use too.
 */
#include "TablePacker.h"

#include <algorithm>
#include <vector>

#include "Files.h"

namespace glimora::packer {
namespace {

constexpr char kListSeparator = '|';

constexpr std::string_view kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<plist version=\"1.0\">\n"
    "<array>\n";
constexpr std::string_view kFooter =
    "</array>\n"
    "</plist>\n";

bool onlySpaces(std::string_view text) {
    // An empty text does not count as only spaces, so an empty cell is written as an empty string
    // element.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

void appendString(std::string& out, std::string_view indent, std::string_view value, const std::string& where) {
    if (onlySpaces(value)) throw PackError(where + ": a cell of only spaces would be read as \"0\"");
    out += indent;
    out += "<string>";
    out += escapeXml(value, where);
    out += "</string>\n";
}

}  // namespace

std::string escapeXml(std::string_view text, const std::string& where) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default:
                // The cast keeps bytes from 0x80 up out of this test where char is signed, so
                // UTF-8 text passes unchanged. A carriage return is refused like other control
                // characters.
                if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') {
                    throw PackError(where + ": control character in text");
                }
                out += c;
        }
    }
    return out;
}

std::string TablePacker::toPropertyList(const Tsv& table) {
    // "Level" and "Level[]" would both be written as the key "Level", and the loader keeps only the first.
    std::vector<std::string_view> keys;
    for (std::string_view column : table.columns) {
        const std::string_view key = columnKey(column);
        if (key.empty()) throw PackError(table.source + ": column \"" + std::string(column) + "\" has no key");
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
            throw PackError(table.source + ": key \"" + std::string(key) + "\" appears twice");
        }
        // One key is added for each column, so keys and table.columns share their indexes, which
        // the row loop relies on.
        keys.push_back(key);
    }

    std::string out(kHeader);
    for (const auto& row : table.rows) {
        const std::string where = table.source + ":" + std::to_string(row.line);
        out += "\t<dict>\n";
        for (std::size_t column = 0; column < table.columns.size(); ++column) {
            const std::string_view name = table.columns[column];
            const std::string_view key = keys[column];
            // Each row must hold at least as many cells as the table has columns, as the index is
            // not checked here.
            const std::string& cell = row.cells[column];
            // This has to come before the key is written, or a key without a value would be left
            // in the dict.
            if (cell.empty() && isOptionalColumn(name)) continue;
            const bool isList = isListColumn(name);
            out += "\t\t<key>";
            out += escapeXml(key, where);
            out += "</key>\n";
            if (!isList) {
                appendString(out, "\t\t", cell, where);
                continue;
            }
            // Without this case the loop below would turn an empty cell into a list of one empty
            // string.
            if (cell.empty()) {
                out += "\t\t<array/>\n";
                continue;
            }
            out += "\t\t<array>\n";
            std::size_t start = 0;
            while (true) {
                const std::size_t bar = cell.find(kListSeparator, start);
                // At the last piece bar is npos and substr stops at the end of the cell. "a||b"
                // gives three strings, the middle one empty.
                appendString(out, "\t\t\t", std::string_view(cell).substr(start, bar - start), where);
                if (bar == std::string::npos) break;
                start = bar + 1;
            }
            out += "\t\t</array>\n";
        }
        out += "\t</dict>\n";
    }
    out += kFooter;
    return out;
}

std::string TablePacker::toPropertyList(std::string_view tsvText, const std::string& source) {
    return toPropertyList(parseTsv(tsvText, source));
}

}  // namespace glimora::packer
