#include "platform/dao/RecordSources.h"

#include "platform/dao/DaoError.h"

namespace platform::detail {

namespace {

std::string QuotedIdentifier(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

}  // namespace

std::vector<std::string> ColumnNamesOf(sqlite3_stmt* statement) {
    std::vector<std::string> names;
    const int count = sqlite3_column_count(statement);
    for (int i = 0; i < count; ++i) {
        const char* name = sqlite3_column_name(statement, i);
        names.emplace_back(name ? name : "");
    }
    return names;
}

Row ReadRow(sqlite3_stmt* statement, std::size_t columns) {
    Row row(columns);
    std::string text;
    for (std::size_t i = 0; i < columns; ++i) {
        if (ColumnText(statement, static_cast<int>(i), text)) row[i] = text;
    }
    return row;
}

TableSource::TableSource(std::shared_ptr<Connection> connection, std::string table)
    : connection_(std::move(connection)), table_(std::move(table)) {
    const std::string quoted = QuotedIdentifier(table_);
    const std::string what = "cannot read table " + table_;
    StatementPtr listRowids = Prepare(*connection_, "SELECT rowid FROM " + quoted + " ORDER BY rowid", what);
    int rc;
    while ((rc = sqlite3_step(listRowids.get())) == SQLITE_ROW) {
        rowids_.push_back(sqlite3_column_int64(listRowids.get(), 0));
    }
    if (rc != SQLITE_DONE) connection_->Fail(rc, what);
    readRecord_ = Prepare(*connection_, "SELECT * FROM " + quoted + " WHERE rowid = ?1", what);
    columns_ = ColumnNamesOf(readRecord_.get());
}

bool TableSource::Load(std::int64_t number, Row& row) {
    if (number < 1 || number > static_cast<std::int64_t>(rowids_.size())) return false;
    sqlite3_stmt* statement = readRecord_.get();
    sqlite3_bind_int64(statement, 1, rowids_[static_cast<std::size_t>(number - 1)]);
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) row = ReadRow(statement, columns_.size());
    sqlite3_reset(statement);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    connection_->Fail(rc, "cannot read " + RecordName(number));
}

std::string TableSource::RecordName(std::int64_t number) const {
    return table_ + " record " + std::to_string(number);
}

std::string TableSource::NoRecord(std::int64_t number) const {
    return "table " + table_ + " has no record " + std::to_string(number);
}

std::string TableSource::NoField(const std::string& field) const {
    return "table " + table_ + " has no field " + field;
}

QuerySource::QuerySource(std::shared_ptr<QueryState> state, std::string description)
    : state_(std::move(state)), run_(state_->run), description_(std::move(description)) {
    // The first record is read at once, so a query that cannot run fails where it is opened.
    Row first;
    Load(1, first);
}

bool QuerySource::Load(std::int64_t number, Row& row) {
    if (number < 1) return false;
    sqlite3_stmt* statement = state_->statement.get();
    while (static_cast<std::int64_t>(read_.size()) < number && !done_) {
        if (state_->run != run_) {
            throw DaoError(FileName() + ": the records of " + description_ +
                           " were replaced by a newer run of the query");
        }
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            read_.push_back(ReadRow(statement, state_->columns.size()));
        } else if (rc == SQLITE_DONE) {
            done_ = true;
            sqlite3_reset(statement);
        } else {
            state_->connection->Fail(rc, "cannot run " + description_);
        }
    }
    if (number > static_cast<std::int64_t>(read_.size())) return false;
    row = read_[static_cast<std::size_t>(number - 1)];
    return true;
}

std::string QuerySource::RecordName(std::int64_t number) const {
    return "record " + std::to_string(number) + " of " + description_;
}

std::string QuerySource::NoRecord(std::int64_t number) const {
    if (done_ && read_.empty()) return description_ + " found no record";
    return description_ + " has no record " + std::to_string(number);
}

std::string QuerySource::NoField(const std::string& field) const {
    return description_ + " has no field " + field;
}

}  // namespace platform::detail
