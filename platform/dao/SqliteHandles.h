#pragma once
// Owning handles on SQLite objects, shared by the database, its query definitions and its
// recordsets. Internal to the database stand-in.

#include <memory>
#include <string>

#include <sqlite3.h>

namespace platform::detail {

// One open connection; recordsets share it, so it lives as long as the last of them.
class Connection {
public:
    Connection(sqlite3* db, std::string fileName) : db_(db), fileName_(std::move(fileName)) {}
    ~Connection() { sqlite3_close_v2(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* Handle() const { return db_; }
    const std::string& FileName() const { return fileName_; }

    // "<file>: <what>: <SQLite's message>", or a plainer text for the faults a user may meet.
    std::string Describe(int rc, const std::string& what) const;
    [[noreturn]] void Fail(int rc, const std::string& what) const;
    [[noreturn]] void Fail(const std::string& detail) const;

private:
    sqlite3* db_;
    std::string fileName_;
};

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Prepares sql on the connection; a failure raises DaoError naming `what`.
StatementPtr Prepare(const Connection& connection, const std::string& sql, const std::string& what);

// The text of column `column` of the current row, or no value for Null.
bool ColumnText(sqlite3_stmt* statement, int column, std::string& text);

}  // namespace platform::detail
