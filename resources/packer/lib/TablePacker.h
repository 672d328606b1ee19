// Turns a data table written as tab-separated text into the XML property list that the game's table loader reads:
// a "plist" root holding one "array" with one "dict" a row, in row order. Each cell becomes a key (the column's
// name) and a "string" value, so every value reaches the game as text, exactly as written.
//
// A column whose name ends in "[]" holds a list: its cell is split at '|' and written, under the name without the
// brackets, as a nested "array" of "string" values. The game's loader reads nested lists as the text "0"; they are
// there for readers that walk the nested elements themselves.
//
// The loader reads an empty element as "0", so an empty cell reaches the game as "0"; a cell of only spaces would
// too, unexpectedly, and is refused. Where the game tells a missing key from a present one (a price in gold or
// cash, a reward mark, the sewing options), the column's name ends in "?": an empty cell then leaves the key out.
#pragma once

#include <string>
#include <string_view>

#include "Tsv.h"

namespace glimora::packer {

class TablePacker {
public:
    // The property list of a parsed table. Throws PackError on a cell that XML cannot carry.
    static std::string toPropertyList(const Tsv& table);
    // Reads the text and converts it; `source` names the table in messages.
    static std::string toPropertyList(std::string_view tsvText, const std::string& source);
};

// Text escaped for XML character data or a double-quoted attribute; throws on characters XML 1.0 forbids.
std::string escapeXml(std::string_view text, const std::string& where);

}  // namespace glimora::packer
