// The rules the game's data tables keep, checked before a package is made. The game reads its tables without
// questioning them: a licence numbered out of place, a hanger without capacity or a furniture number that collides
// with another piece's desk does not fail at once but breaks a screen, the tutorial or the map much later. So the
// packer refuses such a table and names the row: "tables/ShopItems.tsv:14: item 5004: a hanger needs Tile 2".
//
// Each table's own rules run when the table is there; the rules that join two tables (a recipe's materials, a
// collection's reward, a picture a row names) run when both are there, so a tree with a few tables packs too.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Tsv.h"

namespace glimora::packer {

// One table as the rules read it: cells by key, read the way the game reads them.
class RuleTable {
public:
    explicit RuleTable(const Tsv& tsv) : m_tsv(tsv) {}

    const Tsv& tsv() const { return m_tsv; }
    bool hasColumn(std::string_view key) const { return column(key) >= 0; }
    // Whether the record holds the key: the column exists and the cell is not an empty optional cell.
    bool has(const TsvRow& row, std::string_view key) const;
    // The text the game reads ("" when the record lacks the key).
    const std::string& text(const TsvRow& row, std::string_view key) const;
    // The integer the game reads: 0 for a missing key or an empty cell; any other text that is not a whole
    // number is refused, naming the row.
    long long number(const TsvRow& row, std::string_view key) const;
    // "tables/NAME.tsv:LINE", for messages.
    std::string where(const TsvRow& row) const;

private:
    int column(std::string_view key) const;

    const Tsv& m_tsv;
};

// Throws PackError "WHERE: WHAT".
[[noreturn]] void refuse(const std::string& where, const std::string& what);

// The pieces of a text between separators ("" gives no piece).
std::vector<std::string> splitText(std::string_view text, char separator);
// A whole decimal number, optionally negative; nothing for any other text.
std::optional<long long> wholeNumber(std::string_view text);

// The tables by name ("LicenseData" for tables/LicenseData.tsv) and every path the resource tree holds.
struct TableSet {
    std::map<std::string, Tsv, std::less<>> tables;
    std::set<std::string, std::less<>> paths;

    const Tsv* find(std::string_view name) const;
    bool hasPicture(std::string_view path) const { return paths.count(path) != 0; }
};

class TableRules {
public:
    // A new shop's gold: the tutorial's first licence and first piece of furniture must fit in it together.
    static constexpr long long kTutorialGold = 1000;
    // The action points a player of level 1 has at most before any sewing machine adds to them.
    static constexpr long long kBaseActionPoints = 100;
    static constexpr int kTopLevel = 60;
    static constexpr std::string_view kTutorialMirror = "Kaca rajutan coklat kayu";

    // Throws PackError at the first row that breaks a rule.
    static void check(const TableSet& set);
};

// The rules by topic (TableRulesLicences.cpp, TableRulesFurniture.cpp, TableRulesOther.cpp).
void checkLicenceTables(const TableSet& set);
void checkFurnitureTables(const TableSet& set);
void checkOtherTables(const TableSet& set);

}  // namespace glimora::packer
