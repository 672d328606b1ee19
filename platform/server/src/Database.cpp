/*
 * Wraps one SQLite connection so that all work on it goes through transactions, one at a time.
 * Database::begin first finishes overdue work, the schema and queued options, then hands out a
 * Transaction that holds the mutex until it is destroyed and rolls back unless committed. SQLite
 * errors become DatabaseError, whose fault tells a full or read-only store from other failures;
 * these two are survivable, and the overdue work is tried again at the next begin.
 */
#include "server/Database.h"

#include "server/Schema.h"

#include <sqlite3.h>

#include <utility>

namespace server {
namespace {

// Long enough for another process holding the file (a second server on the same data folder) to finish.
constexpr int kBusyTimeoutMs = 5'000;

StoreFault faultOf(int code) {
    // Extended codes keep the primary code in the low byte: SQLITE_READONLY_DBMOVED is 1032, and
    // 1032 & 0xff is 8, SQLITE_READONLY.
    switch (code & 0xff) {
        case SQLITE_FULL: return StoreFault::Full;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM: return StoreFault::ReadOnly;
        default: return StoreFault::None;
    }
}

// Must be called right after the failing call, because the message and code belong to the
// connection and the next SQLite call replaces them.
[[noreturn]] void fail(sqlite3* db, std::string_view what) {
    throw DatabaseError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory"),
                        db ? faultOf(sqlite3_extended_errcode(db)) : StoreFault::None);
}

}  // namespace

// --- Statement

Statement::Statement(Statement&& other) noexcept
    : m_db(other.m_db), m_statement(std::exchange(other.m_statement, nullptr)) {}

Statement::~Statement() {
    // A moved-from statement holds null, which sqlite3_finalize ignores.
    sqlite3_finalize(m_statement);
}

void Statement::check(int result, std::string_view what) const {
    if (result != SQLITE_OK) fail(m_db, what);
}

Statement& Statement::bindInteger(int index, std::int64_t value) {
    check(sqlite3_bind_int64(m_statement, index, value), "bind");
    return *this;
}

Statement& Statement::bind(int index, double value) {
    check(sqlite3_bind_double(m_statement, index, value), "bind");
    return *this;
}

Statement& Statement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's string may be gone
    // before the first step.
    check(sqlite3_bind_text64(m_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8), "bind");
    return *this;
}

Statement& Statement::bind(int index, Blob blob) {
    // A zero-length blob still binds as a blob, not as NULL.
    static constexpr char kNoBytes = 0;
    const char* bytes = blob.bytes.empty() ? &kNoBytes : blob.bytes.data();
    check(sqlite3_bind_blob64(m_statement, index, bytes, blob.bytes.size(), SQLITE_TRANSIENT), "bind");
    return *this;
}

Statement& Statement::bind(int index, std::nullptr_t) {
    check(sqlite3_bind_null(m_statement, index), "bind");
    return *this;
}

// True means a row is ready to read, false that the statement has finished. Anything else throws,
// including a busy database after the timeout.
bool Statement::step() {
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    fail(m_db, "step");
}

void Statement::run() {
    while (step()) {
    }
}

bool Statement::isNull(int column) const {
    // Ask this before reading the column as another type: after a conversion SQLite no longer
    // defines the column's type.
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

double Statement::real(int column) const {
    return sqlite3_column_double(m_statement, column);
}

std::string Statement::text(int column) const {
    // The text is fetched before its length, since the fetch may convert the value and change the
    // byte count. NULL reads as an empty string; only isNull tells the two apart.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                : std::string();
}

std::string Statement::blob(int column) const {
    // SQLite returns a null pointer for a zero-length blob as well as for NULL, so both read as an
    // empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                 : std::string();
}

// --- Transaction

Transaction::Transaction(std::unique_lock<std::mutex> lock, sqlite3* db)
    : m_lock(std::move(lock)), m_db(db), m_open(true) {
    // IMMEDIATE takes the write lock now, so a wait for another process happens here and not at
    // the first write halfway through. If it fails, the constructor throws: the destructor does
    // not run, but the lock member is still released.
    if (sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) fail(m_db, "begin");
}

Transaction::Transaction(Transaction&& other) noexcept
    : m_lock(std::move(other.m_lock)), m_db(other.m_db), m_open(std::exchange(other.m_open, false)) {}

Transaction::~Transaction() {
    if (m_open) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

// Compiles only the first statement of the text; several statements need executeScript.
Statement Transaction::prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
        fail(m_db, "prepare \"" + std::string(sql) + "\"");
    }
    return Statement(m_db, statement);
}

void Transaction::executeScript(const std::string& sql) {
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) fail(m_db, "script");
}

int Transaction::changes() const {
    return sqlite3_changes(m_db);
}

std::int64_t Transaction::lastInsertId() const {
    return sqlite3_last_insert_rowid(m_db);
}

void Transaction::commit() {
    if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) fail(m_db, "commit");
    // Cleared only after a successful COMMIT, so a failed one is still rolled back by the
    // destructor.
    m_open = false;
}

// --- Database

Database::Database(const std::filesystem::path& file) {
    constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    const int opened = sqlite3_open_v2(file.c_str(), &m_db, kFlags, nullptr);
    if (opened != SQLITE_OK) {
        // The message is built before the close because it comes from the handle, which SQLite
        // usually supplies even when opening fails and which must then be closed.
        const std::string message = "open " + file.string() + ": " + (m_db ? sqlite3_errmsg(m_db) : "out of memory");
        sqlite3_close(m_db);
        throw DatabaseError(message, faultOf(opened));
    }
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    sqlite3_exec(m_db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
    try {
        applySchema(*this);
    } catch (const DatabaseError& error) {
        // A full or read-only store does not stop the start: the schema stays pending and begin
        // tries it again. For other errors the handle is closed by hand, as a throwing constructor
        // never reaches the destructor.
        if (error.fault() == StoreFault::None) {
            sqlite3_close(m_db);
            throw;
        }
        m_schemaPending = true;
    } catch (...) {
        sqlite3_close(m_db);
        throw;
    }
}

Database::~Database() {
    sqlite3_close(m_db);
}

Transaction Database::begin() {
    // Comes before the lock, because the overdue work opens transactions that take the same mutex.
    // For that reason a thread that still holds a transaction must not call begin.
    catchUp();
    return Transaction(std::unique_lock(m_mutex), m_db);
}

void Database::catchUp() {
    // The schema's own transactions come back here: they go on as plain ones.
    static thread_local bool catchingUp = false;
    // The flag is per thread: the thread applying the schema passes through, while others wait at
    // the mutex below until the work is done.
    if (catchingUp) return;
    std::lock_guard pending(m_pendingMutex);
    catchingUp = true;
    struct Done {
        // Clears the flag also when the schema or an option throws; otherwise this thread would
        // skip the overdue work from then on.
        ~Done() { catchingUp = false; }
    } done;
    if (m_schemaPending) {
        applySchema(*this);  // throws the fault while there is still no room
        m_schemaPending = false;
    }
    while (!m_pendingOptions.empty()) {
        const auto& [name, value] = m_pendingOptions.front();
        Transaction transaction{std::unique_lock(m_mutex), m_db};
        transaction.execute(
            "INSERT INTO server_options (name, value) VALUES (?1, ?2) "
            "ON CONFLICT (name) DO UPDATE SET value = excluded.value",
            name, value);
        transaction.commit();
        // Removed only after the commit, so an option whose write fails stays first in the queue.
        // The name and value above refer into this element and end with it.
        m_pendingOptions.erase(m_pendingOptions.begin());
    }
}

void Database::setOption(const std::string& name, const std::string& value) {
    {
        std::lock_guard pending(m_pendingMutex);
        // The last value wins: "designer visits" set to "0" and then to "1" before either is
        // written leaves only "1" in the queue.
        std::erase_if(m_pendingOptions, [&](const auto& option) { return option.first == name; });
        m_pendingOptions.emplace_back(name, value);
    }
    try {
        // Runs outside the block above because catchUp takes the pending lock itself.
        catchUp();
    } catch (const DatabaseError& error) {
        // With a full or read-only store the caller sees no error: the option waits in the queue
        // and the listener is told.
        if (error.fault() == StoreFault::None) throw;
        reportFault(error);
    }
}

void Database::reportFault(const std::exception& error) const {
    const auto* store = dynamic_cast<const DatabaseError*>(&error);
    if (store && store->fault() != StoreFault::None && m_faultListener) m_faultListener(store->fault());
}

}  // namespace server
