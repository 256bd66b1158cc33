#pragma once
// The two kinds of record source behind a recordset. Internal to the database stand-in.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/dao/Recordset.h"
#include "platform/dao/SqliteHandles.h"

namespace platform::detail {

// A whole table in rowid order. The rowids are listed once at opening; each positioning
// then reads one record by its rowid, so moving to record k costs one lookup, not k steps.
class TableSource final : public RecordSource {
public:
    TableSource(std::shared_ptr<Connection> connection, std::string table);

    const std::string& FileName() const override { return connection_->FileName(); }
    const std::vector<std::string>& ColumnNames() const override { return columns_; }
    bool Load(std::int64_t number, Row& row) override;
    std::string RecordName(std::int64_t number) const override;
    std::string NoRecord(std::int64_t number) const override;
    std::string NoField(const std::string& field) const override;

private:
    std::shared_ptr<Connection> connection_;
    std::string table_;
    std::vector<std::int64_t> rowids_;
    StatementPtr readRecord_;
    std::vector<std::string> columns_;
};

// A prepared statement and the number of the run it is on; shared by a query definition
// and the recordsets it opens.
struct QueryState {
    std::shared_ptr<Connection> connection;
    StatementPtr statement;
    std::vector<std::string> columns;
    std::uint64_t run = 0;
};

// The records of one run of a query, read from the statement as they are asked for.
class QuerySource final : public RecordSource {
public:
    QuerySource(std::shared_ptr<QueryState> state, std::string description);

    const std::string& FileName() const override { return state_->connection->FileName(); }
    const std::vector<std::string>& ColumnNames() const override { return state_->columns; }
    bool Load(std::int64_t number, Row& row) override;
    std::string RecordName(std::int64_t number) const override;
    std::string NoRecord(std::int64_t number) const override;
    std::string NoField(const std::string& field) const override;

private:
    std::shared_ptr<QueryState> state_;
    std::uint64_t run_;
    std::string description_;
    std::vector<Row> read_;
    bool done_ = false;
};

std::vector<std::string> ColumnNamesOf(sqlite3_stmt* statement);
Row ReadRow(sqlite3_stmt* statement, std::size_t columns);

}  // namespace platform::detail
