#pragma once
// A recordset: a current record within an ordered set of records, whose fields are read by
// name. Table-type recordsets run over a whole table in stored order (rowid order); dynaset
// recordsets over the records that a query selects, in the order the query returns them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Types of OpenRecordset, with the values the program passes.
inline constexpr int dbOpenTable = 1;
inline constexpr int dbOpenDynaset = 2;

namespace detail {

using Row = std::vector<std::optional<std::string>>;

// Where a recordset's records come from; record numbers start at 1.
class RecordSource {
public:
    virtual ~RecordSource() = default;
    virtual const std::string& FileName() const = 0;
    virtual const std::vector<std::string>& ColumnNames() const = 0;
    // Fills row with record `number`; false when there is no such record.
    virtual bool Load(std::int64_t number, Row& row) = 0;
    // Texts for error messages.
    virtual std::string RecordName(std::int64_t number) const = 0;  // "TB462 record 17"
    virtual std::string NoRecord(std::int64_t number) const = 0;    // "table TB462 has no record 463"
    virtual std::string NoField(const std::string& field) const = 0;
};

}  // namespace detail

class Recordset {
public:
    // A recordset that is not open yet: reading from it raises DaoError.
    Recordset() = default;
    explicit Recordset(std::unique_ptr<detail::RecordSource> source);
    Recordset(Recordset&&) noexcept = default;
    Recordset& operator=(Recordset&&) noexcept = default;
    ~Recordset();

    bool IsOpen() const { return source_ != nullptr; }

    // The first record becomes current.
    void MoveFirst();
    // The record `rows` records after the current one becomes current (0: it stays). Moving
    // outside the records is no error by itself; reading a field there is.
    void Move(std::int32_t rows);
    // The text of the named field (any case) of the current record. A number gives its
    // decimal text. A missing record or field, or a Null value, raises DaoError.
    std::string Fields(const std::string& name);

    // Number of the current record, from 1 (not DAO's AbsolutePosition, which counts from 0).
    std::int64_t RecordNumber() const { return position_; }

private:
    const std::optional<std::string>& Value(const std::string& name);

    std::unique_ptr<detail::RecordSource> source_;
    std::int64_t position_ = 1;
    std::optional<std::int64_t> loaded_;  // record number held in row_
    detail::Row row_;
};

}  // namespace platform
