#pragma once
// The database engine, an open database and its stored queries, over an SQLite file opened
// read-only: the program reads its database and never writes it.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"

namespace platform {

namespace detail {
class Connection;
struct QueryState;
}  // namespace detail

// A query prepared once and run again with new parameter values each time. Opening a
// recordset from it replaces the recordset it opened before: that earlier recordset keeps
// the records it has already read and raises DaoError if asked for more.
class QueryDef {
public:
    // Parameter `index` (1 for ?1, ...) takes a value for the next OpenRecordset.
    void Parameter(int index, std::string text);
    void Parameter(int index, std::int64_t number);

    // A dynaset over the records the query selects, its first record current if there is
    // one. `description` names the query in error messages (by default its SQL text).
    Recordset OpenRecordset(std::string description = {});

private:
    friend class Database;
    using Value = std::variant<std::monostate, std::string, std::int64_t>;  // monostate: not given

    QueryDef(std::shared_ptr<detail::QueryState> state, std::string sql);
    Value& Slot(int index);

    std::shared_ptr<detail::QueryState> state_;
    std::string sql_;
    std::vector<Value> parameters_;
};

class Database {
public:
    // The file's name as it was opened, e.g. "bdvel.db".
    const std::string& Name() const;

    // type dbOpenTable: `source` names a table; all its records in stored (rowid) order.
    // type dbOpenDynaset: `source` is the text of a query; the records it selects.
    // The first record is current.
    Recordset OpenRecordset(const std::string& source, int type);

    // Prepares a query with parameters ?1, ?2, ... for repeated use.
    QueryDef CreateQueryDef(const std::string& sql);

private:
    friend class DBEngine;
    explicit Database(std::shared_ptr<detail::Connection> connection);

    std::shared_ptr<detail::Connection> connection_;
};

class DBEngine {
public:
    // Opens a database read-only. A name without extension gets ".db"; a name without folder
    // is found through the current folder. A missing file is never created: DaoError, as for
    // a file that is empty, no database, damaged, held by another program's unfinished change,
    // or still locked by a writer after a few seconds' wait. Nothing is written to the file or
    // made beside it, a write-ahead-log database included, unless its log holds changes that
    // can only be read through the log's index file.
    Database OpenDatabase(const std::string& name);
};

}  // namespace platform
