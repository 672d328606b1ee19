// The packer refuses a data table that would break the game later, and names the row. Each case takes the game's
// own tables, breaks one row the way an editor might, and expects the packer's message for that row.
#include <gtest/gtest.h>

#include <ResourcePaths.h>

#include <cstdlib>
#include <functional>

#include "ContentWriter.h"
#include "Files.h"
#include "TableRules.h"

namespace glimora::packer {
namespace {

namespace fs = std::filesystem;

// The game's tables as the build reads them, and the pictures this build made.
const TableSet& gameTables() {
    // The set is built on the first call and then shared by the tests in this file. It is handed
    // out as const, so a test that wants to break something has to copy it first, and one case's
    // edit cannot leak into the next.
    static const TableSet set = [] {
        TableSet tables;
        // When the variable is not set the tables are looked for from the working directory, as
        // "./resources/tables".
        const char* source = std::getenv("GLIMORA_SOURCE_DIR");
        const fs::path folder = fs::path(source ? source : ".") / "resources" / "tables";
        for (const auto& file : listFiles(folder)) {
            // Cuts a four-character ending, so "LicenseData.tsv" is stored under "LicenseData",
            // the name the cases use. The full "tables/LicenseData.tsv" still goes to parseTsv,
            // and that is the form in which the expected messages name a place.
            const std::string name = file.substr(0, file.size() - 4);
            tables.tables.emplace(name, parseTsv(readFile(folder / file), "tables/" + file));
        }
        // Paths are kept relative to their folder, as in "Icon/FurnitureIcon104.png". Pictures
        // from the package and pictures served later land in one set, so a rule that looks for a
        // picture need not know which of the two folders it came from.
        for (const auto& path : listFiles(resource_paths::kPackageResources)) tables.paths.insert(path);
        const fs::path served =
            fs::path(resource_paths::kContentFolder) / ContentWriter::kBasePath / ContentWriter::kFilesFolder;
        for (const auto& path : listFiles(served)) tables.paths.insert(path);
        return tables;
    }();
    return set;
}

// The row of `table` whose `key` column holds `value`.
TsvRow& rowOf(TableSet& set, const std::string& table, std::string_view key, std::string_view value) {
    // at() throws for a table that is not in the set, where operator[] would add an empty one and
    // hide a misspelt name in a case.
    Tsv& tsv = set.tables.at(table);
    for (auto& row : tsv.rows) {
        // The first matching row wins. The answer is a reference into the set's own rows: writing
        // through it changes the set, and adding or erasing rows of that table afterwards can
        // leave it dangling.
        if (RuleTable(tsv).text(row, key) == value) return row;
    }
    // A case that names a row the tables no longer hold ends the test with this text, instead of
    // going on and reporting a puzzling mismatch of messages.
    throw std::runtime_error(table + " has no row " + std::string(key) + " " + std::string(value));
}

// Cells have no names of their own, they are matched to columns by position. So `row` has to be a
// row of that same `table`; a row of another table would get the value in an unrelated column.
void setCell(TableSet& set, const std::string& table, TsvRow& row, std::string_view key, std::string value) {
    const Tsv& tsv = set.tables.at(table);
    for (std::size_t i = 0; i < tsv.columns.size(); ++i) {
        // A heading can carry marks after its key, as "Price?" or "Items[]" do, so the bare key is
        // compared and not the heading as written.
        if (columnKey(tsv.columns[i]) == key) {
            row.cells[i] = std::move(value);
            return;
        }
    }
    throw std::runtime_error(table + " has no column " + std::string(key));
}

// One broken row: in `table`, the row whose `key` is `value` gets `column` = `cell` (or is removed when `column`
// is empty); the packer's message must name that row's line and say `message`.
struct Case {
    const char* table;
    const char* key;
    const char* value;
    const char* column;
    const char* cell;
    const char* message;
};

// A change of the set that is not one cell, with the place and words the message must hold.
struct Change {
    const char* what;
    // Receives the case's own copy of the set and may change rows, cells or paths. When the fault
    // is a row that has gone, there is no line to point at and the answer is the table's source
    // alone.
    std::function<std::string(TableSet&)> apply;  // answers where the message points ("tables/X.tsv:LINE")
    const char* message;
};

// Turns the outcome of a check into one text that the tests can search. Only a PackError counts as
// a refusal; another exception passes through and fails the test as an error.
std::string refusal(const TableSet& set) {
    try {
        TableRules::check(set);
    } catch (const PackError& error) {
        return error.what();
    }
    // This text holds neither a table's place nor a rule's words, so a broken table that is let
    // through fails both searches of its case and shows up in the output as "(accepted)".
    return "(accepted)";
}

// The other tests rest on this one: each starts from these tables and changes one thing, so a
// refusal can be put down to that change only while the unchanged tables pass.
TEST(TableRules, TheGameTablesKeepEveryRule) {
    // A set with only a few tables can be accepted as well, as the last test shows. The count
    // therefore comes first, so that a wrong or half-filled folder does not pass for the whole
    // game.
    ASSERT_GE(gameTables().tables.size(), 20U);
    EXPECT_EQ(refusal(gameTables()), "(accepted)");
}

TEST(TableRules, ABrokenCellIsRefusedNamingItsRow) {
    // Each entry changes one cell and leaves the rest of the game's tables as they are. Take
    // licence 7 with ServiceArray "1,3,25": the row is found by LicenseNum 7, its last count 25 is
    // more than the 20 the smallest hanger holds, and the refusal must name that row. Some entries
    // change the key column itself, such as licence 5 becoming 6; that works because the row is
    // looked up before the cell is written.
    const Case cases[] = {
        // Licences
        {"LicenseData", "LicenseNum", "5", "LicenseNum", "6", "this row must be licence 5"},
        {"LicenseData", "LicenseNum", "0", "Kind", "2", "the tutorial's licence is a woman's top"},
        {"LicenseData", "LicenseNum", "0", "LicenseCost", "800", "at most half a new shop's gold"},
        {"LicenseData", "LicenseNum", "0", "_SUBTYPE", "1", "cannot have _SUBTYPE 1"},
        {"LicenseData", "LicenseNum", "7", "Kind", "7", "Kind must be 1 (top) to 5"},
        {"LicenseData", "LicenseNum", "7", "Level", "61", "Level must lie between 1 and 60"},
        {"LicenseData", "LicenseNum", "7", "mtrl", "5^1,2", "must name three materials"},
        {"LicenseData", "LicenseNum", "7", "mtrl", "0^1,2,3", "must be the top level"},
        {"LicenseData", "LicenseNum", "7", "mtrl", "5^1,2,99", "material 99 of mtrl is not for sale"},
        {"LicenseData", "LicenseNum", "7", "SupplyArray", "1,2", "as many counts as costs"},
        {"LicenseData", "LicenseNum", "7", "ServiceArray", "", "or the licence cannot be sewn"},
        {"LicenseData", "LicenseNum", "7", "ServiceArray", "1,3,25", "overfills the smallest hanger (20)"},
        {"LicenseData", "LicenseNum", "7", "SupplyArray", "2,4,101", "more action points than 100"},
        {"LicenseData", "LicenseNum", "7", "lcMaxLicenseNum", "8", "must name an IT licence"},
        {"LicenseData", "LicenseNum", "7", "_THEME", "Pesta_baru", "must be a name without \"_\""},
        {"LicenseData", "LicenseNum", "7", "_TYPE", "1,2", "must list as many entries"},
        {"LicenseData", "LicenseNum", "7", "freeitem", "1", "freeitem is \"true\" or left out"},
        {"LicenseData", "LicenseNum", "7", "ImageName", "lic_none", "no picture makes its icon"},
        {"LicenseData", "LicenseNum", "4", "Mpose", "2", "Mpose of men's clothes is 0 or 1"},
        {"LicenseData", "LicenseNum", "8", "_POSE", "a", "_POSE must be two letters"},
        {"LicenseData", "LicenseNum", "4", "_POSE", "c", "_POSE must be one letter of ab"},
        {"LicenseData", "LicenseNum", "4", "buyType", "2", "a licence bought for cash has LicenseCost 0"},
        {"LicenseData", "LicenseNum", "4", "Level", "1", "licence 0 must be the only top to learn at level 1"},
        {"LicenseData", "LicenseNum", "5", "_SEX", "0", "style set Pesta 1 mixes sexes"},
        {"LicenseData", "LicenseNum", "3", "Kind", "1", "style set Kasual 1 has two pieces of kind 1"},
        {"LicenseData", "LicenseNum", "9", "Kind", "1", "puts a one-piece with a top or a bottom"},
        // Materials
        {"MTRLData", "m_cd", "0", "pb", "0.5", "the first row is the invalid material"},
        {"MTRLData", "m_cd", "4", "m_nm", "Kancing toska", "appears twice"},
        {"MTRLData", "m_cd", "2", "pb", "x", "pb must be a fraction"},
        {"MtrlItemSprice", "level", "7", "buyCash", "6", "buyCash is 5 at every level"},
        {"MtrlItemSprice", "level", "7", "level", "8", "this is level 7"},
        // Furniture
        {"ShopItems", "ObjectNum", "5000", "Tile", "1", "a hanger needs Tile 2"},
        {"ShopItems", "ObjectNum", "5000", "Capacity", "", "a hanger needs its Capacity"},
        {"ShopItems", "ObjectNum", "3304", "Capacity", "50", "only hangers have a Capacity"},
        {"ShopItems", "ObjectNum", "100", "Ability", "20", "must stay below every hanger's Capacity"},
        {"ShopItems", "ObjectNum", "100", "ActionPoint", "", "needs its Ability and ActionPoint"},
        {"ShopItems", "ObjectNum", "3304", "ObjectNum", "2004", "only the mannequins 2000 and 2001"},
        {"ShopItems", "ObjectNum", "3304", "ObjectNum", "3302", "at least 4 apart, leaving room after 3300"},
        {"ShopItems", "ObjectNum", "3304", "ImgNum", "102", "ImgNum 102 is a part of item 100"},
        {"ShopItems", "ObjectNum", "3304", "ObjectNum", "202", "202 and 2999 belong to"},
        {"ShopItems", "ObjectNum", "3304", "ImgNum", "29997", "lie between 1 and 29996"},
        {"ShopItems", "ObjectNum", "3304", "Cash", "5", "a row has one price"},
        {"ShopItems", "ObjectNum", "3304", "Price", "", "needs a Price, Cash or heart"},
        {"ShopItems", "ObjectNum", "3304", "Award", "1", "Award marks a reward"},
        {"ShopItems", "ObjectNum", "3304", "Kind", "8", "8 has no button"},
        {"ShopItems", "ObjectNum", "3304", "SortNum", "99999", "after a piece of a higher Level"},
        {"ShopItems", "ObjectNum", "21204", "ObjectNum", "22004", "floor tiles lie in 200..21999"},
        {"ShopItems", "ObjectNum", "21204", "heart", "30", "only windows and floor decorations"},
        {"ShopItems", "ObjectNum", "3312", "ObjectNum", "858", "the rug numbers are one-tile decorations"},
        {"ShopItems", "ObjectNum", "3300", "Level", "4", "Level 3 at most"},
        {"ShopItems", "ObjectNum", "3300", "ObjectNum", "917", "no rug"},
        {"ShopItems", "ObjectNum", "3300", "Price", "600", "at most half a new shop's"},
        {"ShopItems", "ObjectNum", "3304", "Name", "Kaca rajutan coklat kayu", "exactly one row is named"},
        {"ShopItems", "ObjectNum", "2001", "Functional", "0", "2000 and 2001 are the mannequins"},
        {"ShopItems", "ObjectNum", "3304", "Theme", "Antik", "Theme Antik has no banner"},
        {"ShopItems", "ObjectNum", "21200", "Kind", "3", "item 21200 (Kind 4) is needed"},
        // Shop sizes, popularity, levels
        {"ShopExtendTable", "ShopLevel", "7", "Level", "15", "from shop level 7 on the player needs level 16"},
        {"ShopExtendTable", "ShopLevel", "1", "Level", "2", "a shop starts at this size"},
        {"ShopExtendTable", "ShopLevel", "5", "X", "9", "X = Y = r + 5"},
        {"ShopExtendTable", "ShopLevel", "5", "deco", "100000", "deco is above the popularity"},
        {"ShopExtendTable", "ShopLevel", "5", "price", "1", "price is 2 (with its cash) or 3"},
        {"DecoPopPointTable", "Level", "9", "DecoPopMax", "0", "DecoPopMax must be above 0"},
        {"level_cap", "level", "3", "level", "4", "this is level 3"},
        // Cloths, coordination game, collections
        {"ClothInfo", "NAME", "cloth_000", "m_Kind", "1", "one row, m_Kind other than 1, pose 0"},
        {"ClothInfo", "NAME", "cloth_008", "m_Kind", "1", "of _SUBTYPE 1 needs m_Kind 2"},
        {"ClothInfo", "NAME", "cloth_002", "m_LICENSE", "0", "must stand together"},
        {"ClothInfo", "NAME", "cloth_002", "NAME", "cloth_none", "no picture makes Manequin/Cloth/cloth_none.png"},
        {"DPGAME", "_THEME", "Kampus", "Type", "99", "in 3 to 5 kinds, not 0"},
        {"Collection_License", "CollectionSet_Num", "1", "LicenseCount", "3", "LicenseCount must be 3 to 5 and match"},
        {"Collection_License", "CollectionSet_Num", "1", "LicenseList", "0^1^2^4", "is not for the set's sex"},
        {"Collection_License", "CollectionSet_Num", "1", "Map_Type", "2", "which is played in city 0"},
        {"Collection_License", "CollectionSet_Num", "1", "Reward_Furniture", "9999", "is no ShopItems row"},
        // Wardrobe, boxes, switches
        {"CharacItems", "ItemName", "Icon_top_f02", "Cash", "10", "Price (gold) or Cash, exactly one"},
        {"CharacItems", "ItemName", "Icon_top_m02", "Kind", "3", "one-pieces are for women only"},
        {"CharacItems", "ItemName", "Icon_top_f03", "Type", "2", "name another item already"},
        {"CharacItems", "ItemName", "Icon_free", "ItemName", "Icon_top_f01", "the empty item \"Icon_free\""},
        {"BoxList", "BoxID", "101", "NPC", "1^2^3^4^5^6", "at most five designers"},
        {"BoxList", "BoxID", "101", "BoxType", "4", "BoxType must be 1"},
        {"BoxItems", "ItemName", "Pot tanaman rustik", "Type1", "9999", "Type1 is no ShopItems number"},
        {"BoxItems", "Image", "lic_000", "Image", "lic_001", "Image must be the licence's ImageName"},
        {"gameData", "onoff_web", "0", "start_cash", "13", "start_cash is a day YYMMDD or 0"},
        {"notice", "notice", "1", "img", "missing.png", "no picture makes Notice/missing.png"},
    };
    for (const auto& c : cases) {
        // Copied anew for each case, so that the breakages do not add up and every message has a
        // single cause.
        TableSet set = gameTables();
        TsvRow& row = rowOf(set, c.table, c.key, c.value);
        const std::string where = set.tables.at(c.table).source + ":" + std::to_string(row.line) + ":";
        setCell(set, c.table, row, c.column, c.cell);
        // The check ends at the PackError it throws, so one message comes back per case. A new
        // case must break its cell in such a way that the expected rule is the one that reports
        // it, and not another rule that the same value also breaks.
        const std::string message = refusal(set);
        EXPECT_NE(message.find(where), std::string::npos)
            << c.table << " " << c.column << "=" << c.cell << ": " << message;
        EXPECT_NE(message.find(c.message), std::string::npos)
            << c.table << " " << c.column << "=" << c.cell << ": " << message;
    }
}

TEST(TableRules, AMissingRowOrPictureIsRefusedNamingWhatIsMissing) {
    // Erases each row whose cell equals `value`, which can be several for a grade or an item
    // level. If nothing matches, the set stays whole, the check accepts it and the case fails, so
    // a stale value in a case is noticed.
    const auto removeRows = [](TableSet& set, const std::string& table, std::string_view key, std::string_view value) {
        auto& rows = set.tables.at(table).rows;
        std::erase_if(rows, [&](const TsvRow& row) { return RuleTable(set.tables.at(table)).text(row, key) == value; });
        return set.tables.at(table).source;
    };
    // These cases cover what one cell cannot express: rows that are gone, a value cleared in
    // several rows, and pictures that are gone while the tables stay untouched.
    const Change changes[] = {
        {"the free licence of level 5 is taken away",
         [](TableSet& set) {
             // Clears freeitem in every row of level 5, so the case need not know which of them is
             // the free one and keeps working when the tables move it to another licence.
             const auto& t = set.tables.at("LicenseData");
             for (auto& row : set.tables.at("LicenseData").rows) {
                 if (RuleTable(t).text(row, "Level") == "5") setCell(set, "LicenseData", row, "freeitem", "");
             }
             // The rule is about a level and not about one row, so only the table is expected in
             // the message.
             return t.source;
         },
         "level 5 needs a free licence"},
        {"a bottom lacks its pose c",
         [&](TableSet& set) {
             // Takes away the rows of licence 1 with m_pose 2, the third pose when counted from 0,
             // and leaves the other two poses standing.
             auto& rows = set.tables.at("ClothInfo").rows;
             const RuleTable t(set.tables.at("ClothInfo"));
             std::erase_if(
                 rows, [&](const TsvRow& r) { return t.text(r, "m_LICENSE") == "1" && t.text(r, "m_pose") == "2"; });
             const RuleTable l(set.tables.at("LicenseData"));
             // The rows are erased from ClothInfo, but the message has to point at the licence
             // that needs them, since the licence's row is the one still there to be named.
             return set.tables.at("LicenseData").source + ":" +
                    std::to_string(rowOf(set, "LicenseData", "LicenseNum", "1").line);
         },
         "needs a ClothInfo row for each of its 3 poses"},
        {"a material the customers need", [&](TableSet& set) { return removeRows(set, "MTRLData", "m_cd", "39"); },
         "material 39 is needed"},
        {"a theme banner", [&](TableSet& set) { return removeRows(set, "Themebanner", "ThemeNum", "8"); },
         "use a multiple of 4 rows"},
        {"the licence prizes of level 60",
         [&](TableSet& set) { return removeRows(set, "BoxItems", "ItemLevel", "60"); },
         "needs prizes for ItemLevel 60"},
        {"a grade of the coordination game", [&](TableSet& set) { return removeRows(set, "DPGAME", "_GRADE", "6"); },
         "grade 6 needs a theme for sex 0"},
        {"the empty accessory", [&](TableSet& set) { return removeRows(set, "CharacItems", "ItemName", "Icon_free"); },
         "the empty item \"Icon_free\""},
        {"the free top of men",
         [&](TableSet& set) { return removeRows(set, "CharacItems", "ItemName", "Icon_top_m01"); },
         "Kind 1 Type 50: it needs a free row of SEX 1"},
        {"the full picture of a hanger",
         [](TableSet& set) {
             // Only the path is removed. The row of hanger 5000 stays correct in itself, so the
             // refusal can only come from comparing the table with the pictures.
             set.paths.erase("Furniture/Furniture5000A.png");
             return set.tables.at("ShopItems").source + ":" +
                    std::to_string(rowOf(set, "ShopItems", "ObjectNum", "5000").line);
         },
         "Furniture/Furniture5000A.png, which the map draws it with"},
        {"the icon of a furniture",
         [](TableSet& set) {
             set.paths.erase("Icon/FurnitureIcon104.png");
             return set.tables.at("ShopItems").source + ":" +
                    std::to_string(rowOf(set, "ShopItems", "ObjectNum", "104").line);
         },
         "no picture makes its icon Icon/FurnitureIcon104.png"},
    };
    for (const auto& change : changes) {
        TableSet set = gameTables();
        // The change has to run before the check, and it also answers the expected place, because
        // only the change knows which row it left wanting.
        const std::string where = change.apply(set);
        const std::string message = refusal(set);
        EXPECT_NE(message.find(where), std::string::npos) << change.what << ": " << message;
        EXPECT_NE(message.find(change.message), std::string::npos) << change.what << ": " << message;
    }
}

TEST(TableRules, TablesWithoutTheirPartnersKeepTheirOwnRules) {
    // A tree with only a few tables packs: the rules that join tables wait for both.
    TableSet set;
    set.tables.emplace("MtrlItemSprice", gameTables().tables.at("MtrlItemSprice"));
    set.tables.emplace("ClothInfo", gameTables().tables.at("ClothInfo"));
    // All the paths are kept although there are just two tables: ClothInfo names pictures, and
    // with an empty set of paths its rows would be refused for those.
    set.paths = gameTables().paths;
    EXPECT_EQ(refusal(set), "(accepted)");
    // Drops the last level, leaving 1 to 59. The refusal that follows shows that a table standing
    // alone is still held to its own rules, and that the acceptance above did not come from
    // skipping them.
    set.tables.at("MtrlItemSprice").rows.pop_back();
    EXPECT_NE(refusal(set).find("needs one row for each level from 1 to 60"), std::string::npos);
}

}  // namespace
}  // namespace glimora::packer
