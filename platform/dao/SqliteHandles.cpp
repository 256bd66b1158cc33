#include "platform/dao/SqliteHandles.h"

#include <string_view>

#include "platform/dao/DaoError.h"

namespace platform::detail {

std::string Connection::Describe(int rc, const std::string& what) const {
    const int primary = rc & 0xff;
    if (primary == SQLITE_NOTADB) return fileName_ + ": is not a database file";
    const std::string_view message = sqlite3_errmsg(db_);
    constexpr std::string_view noTable = "no such table: ";
    if (message.substr(0, noTable.size()) == noTable) {
        return fileName_ + ": no such table " + std::string(message.substr(noTable.size()));
    }
    return fileName_ + ": " + what + ": " + std::string(message);
}

void Connection::Fail(int rc, const std::string& what) const { throw DaoError(Describe(rc, what)); }

void Connection::Fail(const std::string& detail) const { throw DaoError(fileName_ + ": " + detail); }

StatementPtr Prepare(const Connection& connection, const std::string& sql, const std::string& what) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(connection.Handle(), sql.c_str(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    StatementPtr statement(raw);
    if (rc != SQLITE_OK) connection.Fail(rc, what);
    if (!statement) connection.Fail(what + ": empty statement");
    return statement;
}

bool ColumnText(sqlite3_stmt* statement, int column, std::string& text) {
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) return false;
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    text.assign(bytes ? bytes : "", bytes ? static_cast<std::size_t>(size) : 0);
    return true;
}

}  // namespace platform::detail
