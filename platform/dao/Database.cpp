#include "platform/dao/Database.h"

#include <filesystem>
#include <utility>

#include "platform/dao/RecordSources.h"
#include "platform/dao/SqliteHandles.h"

namespace platform {

namespace {

std::string QueryDescription(const std::string& sql) { return "query \"" + sql + "\""; }

std::shared_ptr<detail::QueryState> PrepareQuery(const std::shared_ptr<detail::Connection>& connection,
                                                 const std::string& sql) {
    auto state = std::make_shared<detail::QueryState>();
    state->connection = connection;
    state->statement = detail::Prepare(*connection, sql, "cannot prepare " + QueryDescription(sql));
    state->columns = detail::ColumnNamesOf(state->statement.get());
    return state;
}

}  // namespace

// --- QueryDef -------------------------------------------------------------------------------

QueryDef::QueryDef(std::shared_ptr<detail::QueryState> state, std::string sql)
    : state_(std::move(state)), sql_(std::move(sql)) {
    parameters_.resize(static_cast<std::size_t>(sqlite3_bind_parameter_count(state_->statement.get())));
}

QueryDef::Value& QueryDef::Slot(int index) {
    if (index < 1 || index > static_cast<int>(parameters_.size())) {
        state_->connection->Fail(QueryDescription(sql_) + " has no parameter " + std::to_string(index));
    }
    return parameters_[static_cast<std::size_t>(index - 1)];
}

void QueryDef::Parameter(int index, std::string text) { Slot(index) = std::move(text); }

void QueryDef::Parameter(int index, std::int64_t number) { Slot(index) = number; }

Recordset QueryDef::OpenRecordset(std::string description) {
    if (description.empty()) description = QueryDescription(sql_);
    sqlite3_stmt* statement = state_->statement.get();
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        const int index = static_cast<int>(i + 1);
        int rc = SQLITE_OK;
        if (const auto* text = std::get_if<std::string>(&parameters_[i])) {
            rc = sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()),
                                   SQLITE_TRANSIENT);
        } else if (const auto* number = std::get_if<std::int64_t>(&parameters_[i])) {
            rc = sqlite3_bind_int64(statement, index, *number);
        }
        if (rc != SQLITE_OK) state_->connection->Fail(rc, "cannot bind parameter " + std::to_string(index) +
                                                              " of " + description);
    }
    ++state_->run;
    return Recordset(std::make_unique<detail::QuerySource>(state_, std::move(description)));
}

// --- Database -------------------------------------------------------------------------------

Database::Database(std::shared_ptr<detail::Connection> connection) : connection_(std::move(connection)) {}

const std::string& Database::Name() const { return connection_->FileName(); }

Recordset Database::OpenRecordset(const std::string& source, int type) {
    if (type == dbOpenTable) {
        return Recordset(std::make_unique<detail::TableSource>(connection_, source));
    }
    if (type == dbOpenDynaset) {
        auto state = PrepareQuery(connection_, source);
        ++state->run;
        return Recordset(std::make_unique<detail::QuerySource>(state, QueryDescription(source)));
    }
    connection_->Fail("recordset type " + std::to_string(type) + " is not supported");
}

QueryDef Database::CreateQueryDef(const std::string& sql) {
    return QueryDef(PrepareQuery(connection_, sql), sql);
}

// --- DBEngine -------------------------------------------------------------------------------

Database DBEngine::OpenDatabase(const std::string& name) {
    namespace fs = std::filesystem;
    fs::path path(name);
    if (!path.has_extension()) path += ".db";
    const std::string fileName = path.string();

    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::is_regular_file(status)) {
        const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::current_path(error);
        // Only a plain file is opened: a folder or a pipe of that name is named for what it is.
        const char* what = !fs::exists(status)        ? ": no such file in "
                           : fs::is_directory(status) ? ": is a folder, not a file, in "
                                                      : ": is not a plain file, in ";
        throw DaoError(fileName + what + folder.string());
    }

    sqlite3* handle = nullptr;
    // Read-only and never created: the program must not write or make its database.
    const int rc = sqlite3_open_v2(fileName.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    auto connection = std::make_shared<detail::Connection>(handle, fileName);
    if (rc != SQLITE_OK) connection->Fail(rc, "cannot open");
    sqlite3_extended_result_codes(handle, 1);
    // The database stays open for the whole run and is only read: keep the shared lock from
    // the first read on, instead of taking it again and checking the file for changes at every
    // record read. Other readers are not hindered; a writer has to wait until we close.
    if (const int pragma = sqlite3_exec(handle, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
        pragma != SQLITE_OK) {
        connection->Fail(pragma, "cannot open");
    }

    // SQLite reads the file only when it first needs it: read the schema now, so that a file
    // that is no database fails here rather than at the first table.
    detail::StatementPtr check = detail::Prepare(*connection, "SELECT count(*) FROM sqlite_schema", "cannot read");
    const int step = sqlite3_step(check.get());
    if (step != SQLITE_ROW) connection->Fail(step, "cannot read");
    return Database(std::move(connection));
}

}  // namespace platform
