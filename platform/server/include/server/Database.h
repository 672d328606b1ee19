// The server's SQLite database: one file in the data folder, one connection, and one transaction a request.
// Requests take their turn at the connection, so a procedure sees the database as if it were alone.
#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Bytes for a BLOB column; a std::string_view binds as TEXT.
struct Blob {
    std::string_view bytes;
};

// A prepared statement of one transaction. Parameters are numbered from 1, columns from 0, as in SQLite.
class Statement {
public:
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    ~Statement();

    template <std::integral Integer>
    Statement& bind(int index, Integer value) {
        return bindInteger(index, static_cast<std::int64_t>(value));
    }
    Statement& bind(int index, double value);
    Statement& bind(int index, std::string_view text);
    Statement& bind(int index, Blob blob);
    Statement& bind(int index, std::nullptr_t);

    template <typename... Args>
    Statement& bindAll(const Args&... args) {
        int index = 0;
        (bind(++index, args), ...);
        return *this;
    }

    // Runs to the next row: true while there is one, false when the statement is done.
    bool step();
    // Runs to the end, for statements that return no rows.
    void run();

    bool isNull(int column) const;
    std::int64_t integer(int column) const;
    double real(int column) const;
    std::string text(int column) const;
    std::string blob(int column) const;

private:
    friend class Transaction;
    Statement(sqlite3* db, sqlite3_stmt* statement) : m_db(db), m_statement(statement) {}
    Statement& bindInteger(int index, std::int64_t value);
    void check(int result, std::string_view what) const;

    sqlite3* m_db;
    sqlite3_stmt* m_statement;
};

// Holds the connection from begin to commit. Destroyed without commit, it rolls back everything it wrote.
class Transaction {
public:
    Transaction(Transaction&& other) noexcept;
    Transaction& operator=(Transaction&&) = delete;
    ~Transaction();

    Statement prepare(std::string_view sql);

    // Runs one statement with its parameters and returns the number of rows it changed.
    template <typename... Args>
    int execute(std::string_view sql, const Args&... args) {
        prepare(sql).bindAll(args...).run();
        return changes();
    }
    // Runs several statements without parameters, such as a schema step.
    void executeScript(const std::string& sql);

    int changes() const;
    std::int64_t lastInsertId() const;

    void commit();

private:
    friend class Database;
    Transaction(std::unique_lock<std::mutex> lock, sqlite3* db);

    std::unique_lock<std::mutex> m_lock;
    sqlite3* m_db;
    bool m_open;
};

class Database {
public:
    // Opens or creates the file and brings its schema up to date (see Schema.h).
    explicit Database(const std::filesystem::path& file);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // Waits for the connection, then starts a write transaction.
    Transaction begin();

private:
    std::mutex m_mutex;
    sqlite3* m_db = nullptr;
};

}  // namespace server
