// The game's own tab-separated tables (the ones its resources ship), which the procedures read to price and fill
// what the client asks for. A procedure file registers the readers of its tables, and a server runs them all when
// it is made, so that a missing or malformed table (or a column a reader asks for and the table lacks) stops it at
// once with a message naming the table and the line, instead of answering zeros later:
//
//     const std::map<int, Licence>& licences();  // its rows from server::gameTable("LicenseData.tsv"), kept
//     const server::TableRegistration kTables{[] { licences(); }};
#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Table {
public:
    class Row {
    public:
        // The field of a column; "" where the row stops before it. TableError for a column the table lacks.
        const std::string& text(std::string_view column) const;
        // The field as a decimal number, 0 where it is empty.
        int number(std::string_view column) const;

    private:
        friend class Table;
        std::shared_ptr<const Table> m_table;
        std::vector<std::string> m_fields;
    };

    // Empty lines and lines that begin with '#' are skipped; the first other line names the columns. The marks
    // that a column name may carry ('?' for an optional field, '[' and ']' for a list) are not part of the name.
    // TableError, naming the table and the line, when there is no header, a column is named twice or a row has
    // more fields than there are columns.
    static std::vector<Row> parse(std::istream& in, const std::string& name);
    // The same, from a file; TableError when it cannot be read.
    static std::vector<Row> read(const std::filesystem::path& file);

private:
    std::string m_name;
    std::vector<std::string> m_columns;
};

// The rows of a table of the game's table folder by file name, read at the first call and kept for the process.
// TableError when it is missing or malformed (and again at the next call).
const std::vector<Table::Row>& gameTable(const std::string& file);

struct TableRegistration {
    explicit TableRegistration(std::function<void()> read);
};
// Runs every registered reader; the first that fails throws its TableError.
void readRegisteredTables();

}  // namespace server
