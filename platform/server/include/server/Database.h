// The server's SQLite database: one file in the data folder, one connection, and one transaction a request.
// Requests take their turn at the connection, so a procedure sees the database as if it were alone.
#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

// Why the file could not take a write, when the player can mend it: the disk is full, or the file or its folder
// cannot be written.
enum class StoreFault { None, Full, ReadOnly };

class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const std::string& message, StoreFault fault = StoreFault::None)
        : std::runtime_error(message), m_fault(fault) {}
    StoreFault fault() const { return m_fault; }

private:
    StoreFault m_fault;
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
    // Opens or creates the file and brings its schema up to date (see Schema.h). A file that cannot be written
    // yet (a full or read-only disk) is still opened: its schema and the options set meanwhile are written by the
    // first transaction after there is room, and until then every transaction fails with the fault.
    explicit Database(const std::filesystem::path& file);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // Waits for the connection, then starts a write transaction.
    Transaction begin();
    // Sets a row of server_options; kept and written again by a later begin() when the store cannot take it.
    void setOption(const std::string& name, const std::string& value);

    // Told of every failed request whose store could not be written (from the serving threads).
    void setFaultListener(std::function<void(StoreFault)> listener) { m_faultListener = std::move(listener); }
    void reportFault(const std::exception& error) const;

private:
    void catchUp();  // the schema and options that a full or read-only store could not take

    std::mutex m_mutex;
    std::mutex m_pendingMutex;  // guards what is pending; taken before m_mutex
    bool m_schemaPending = false;
    std::vector<std::pair<std::string, std::string>> m_pendingOptions;
    std::function<void(StoreFault)> m_faultListener;
    sqlite3* m_db = nullptr;
};

}  // namespace server
