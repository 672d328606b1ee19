/*
 * Reads tab-separated table files into rows whose fields are found by column name. gameTable reads
 * a file at its first use and keeps the rows for the life of the process, so later changes to the
 * file are not seen. Registered readers are collected first and run together by
 * readRegisteredTables; a broken table shows up as a TableError.
 */
#include "server/GameTables.h"

#include "TablesFolder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace server {
namespace {

std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    // Empty fields between tabs are kept, but one after a last tab is not: "a", tab, tab, "b"
    // gives three fields, while "a", tab gives one.
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    return fields;
}

// Strips the marks at the end of a header name, so "items[]" is looked up as "items" and "id?" as
// "id".
std::string columnName(std::string name) {
    while (!name.empty() && (name.back() == '?' || name.back() == '[' || name.back() == ']')) name.pop_back();
    return name;
}

std::vector<std::function<void()>>& registeredReaders() {
    static std::vector<std::function<void()>> readers;
    return readers;
}

}  // namespace

// A column the table lacks is an error, but a row shorter than the header is not: its missing
// fields read as empty.
const std::string& Table::Row::text(std::string_view column) const {
    static const std::string empty;
    const auto& columns = m_table->m_columns;
    const auto found = std::find(columns.begin(), columns.end(), column);
    if (found == columns.end())
        throw TableError("table " + m_table->m_name + " has no column \"" + std::string(column) + "\"");
    const auto index = static_cast<std::size_t>(found - columns.begin());
    return index < m_fields.size() ? m_fields[index] : empty;
}

int Table::Row::number(std::string_view column) const {
    // An empty or non-numeric field gives 0, and "12a" gives 12; nothing is reported.
    return std::atoi(text(column).c_str());
}

std::vector<Table::Row> Table::parse(std::istream& in, const std::string& name) {
    // All rows share this table of column names, which lives as long as any row does, so rows may
    // be copied out freely.
    auto table = std::make_shared<Table>();
    table->m_name = name;
    std::vector<Row> rows;
    bool header = false;
    std::size_t lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank and comment lines are skipped, so an error names the line as an
        // editor shows it.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        auto fields = split(line);
        const std::string where = "table " + name + ", line " + std::to_string(lineNumber) + ": ";
        // The first line that is neither blank nor a comment is the header. Names are compared
        // after the marks are stripped, so "id" and "id?" clash.
        if (!header) {
            header = true;
            for (auto& field : fields) {
                std::string column = columnName(field);
                if (std::find(table->m_columns.begin(), table->m_columns.end(), column) != table->m_columns.end())
                    throw TableError(where + "the column \"" + column + "\" is named twice");
                table->m_columns.push_back(std::move(column));
            }
            continue;
        }
        // Under three columns, a line of two fields is accepted and a line of four throws.
        if (fields.size() > table->m_columns.size())
            throw TableError(where + std::to_string(fields.size()) + " fields under " +
                             std::to_string(table->m_columns.size()) + " columns");
        Row row;
        row.m_table = table;
        row.m_fields = std::move(fields);
        rows.push_back(std::move(row));
    }
    if (!header) throw TableError("table " + name + " has no header line");
    return rows;
}

std::vector<Table::Row> Table::read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        throw TableError("table " + file.filename().string() + " cannot be read from " + file.parent_path().string());
    return parse(in, file.filename().string());
}

const std::vector<Table::Row>& gameTable(const std::string& file) {
    static std::mutex mutex;
    static std::map<std::string, std::vector<Table::Row>> tables;
    // Held while the file is read, so two threads never read the same table twice; a table's
    // parsing must not call gameTable itself.
    std::lock_guard lock(mutex);
    if (const auto found = tables.find(file); found != tables.end()) return found->second;
    // A map never moves its entries, so returned references stay valid as more tables are added.
    // If the read throws, nothing is stored and the next call tries again.
    return tables.emplace(file, Table::read(std::filesystem::path(tablesFolder()) / file)).first->second;
}

TableRegistration::TableRegistration(std::function<void()> read) {
    registeredReaders().push_back(std::move(read));
}

void readRegisteredTables() {
    // Runs the readers in the order of registration; the first that throws stops the rest.
    for (const auto& read : registeredReaders()) read();
}

}  // namespace server
