#include "platform/dao/Database.h"

#include <utility>

#include "platform/dao/DatabaseFile.h"
#include "platform/dao/RecordSources.h"
#include "platform/dao/SqliteHandles.h"

namespace platform {

namespace {

// How long a writer that holds the file is waited for.
constexpr int kWaitForAWriterMs = 3000;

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
    const detail::DatabaseFile file(name);

    sqlite3* handle = nullptr;
    // Read-only and never created: the program must not write or make its database.
    const int rc = sqlite3_open_v2(file.Uri().c_str(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    auto connection = std::make_shared<detail::Connection>(handle, file.Name());
    if (rc != SQLITE_OK) throw DaoError(file.OpenFailure(rc, sqlite3_errmsg(handle)));
    sqlite3_extended_result_codes(handle, 1);
    // Another program that is writing the file holds it for the length of its change: give
    // it that time before calling the file locked.
    sqlite3_busy_timeout(handle, kWaitForAWriterMs);
    // One read transaction for the whole run, from the schema read below on: the file's
    // shared lock is taken once and held, instead of being taken again and the file checked
    // for changes at every record read, and every reading sees the file as it was at start.
    // Other readers are not hindered; a writer has to wait until the database is closed.
    if (const int begin = sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr); begin != SQLITE_OK) {
        throw DaoError(file.OpenFailure(begin, sqlite3_errmsg(handle)));
    }

    // SQLite reads the file only when it first needs it: read the schema now, so that a file
    // that is no database fails here rather than at the first table.
    sqlite3_stmt* raw = nullptr;
    int step = sqlite3_prepare_v2(handle, "SELECT count(*) FROM sqlite_schema", -1, &raw, nullptr);
    const detail::StatementPtr check(raw);
    if (step == SQLITE_OK) step = sqlite3_step(check.get());
    if (step != SQLITE_ROW) throw DaoError(file.OpenFailure(step, sqlite3_errmsg(handle)));
    return Database(std::move(connection));
}

}  // namespace platform
