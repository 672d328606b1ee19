// Reader of the tab-separated text that every source table of the packer is written in (data tables, the picture
// manifest, the palette). The first line that is not a comment names the columns; each further line is one row.
//
// Rules: UTF-8, an opening byte-order mark is skipped, lines end in LF or CRLF; a line whose first character is '#'
// is a comment and a line of only spaces is skipped; a cell may write "\n", "\t" and "\\" for a line break, a tab
// and a backslash. A row with fewer cells than columns has empty cells at its end; one with more is an error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glimora::packer {

struct TsvRow {
    int line = 0;  // 1-based line in the source, for messages
    std::vector<std::string> cells;
};

struct Tsv {
    std::string source;  // the file's name, for messages
    std::vector<std::string> columns;
    std::vector<TsvRow> rows;

    // The index of a column, or -1.
    int columnIndex(std::string_view name) const;
    // The cell of a named column; throws when the table has no such column.
    const std::string& cell(const TsvRow& row, std::string_view column) const;
};

// Throws PackError on a missing or repeated column name or an overlong row.
Tsv parseTsv(std::string_view text, std::string source);

// A column's name may end in "?" (an optional key: an empty cell leaves the key out of the record) and before
// that in "[]" (a list, see TablePacker.h). The key is the name without them: "Award?" -> "Award".
std::string_view columnKey(std::string_view column);
bool isOptionalColumn(std::string_view column);
bool isListColumn(std::string_view column);

}  // namespace glimora::packer
