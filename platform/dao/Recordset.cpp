#include "platform/dao/Recordset.h"

#include <algorithm>

#include "platform/dao/DaoError.h"

namespace platform {

namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(const std::string& a, const std::string& b) {
    // Field names are matched without regard to the case of their ASCII letters, as the
    // program's database always matched them, whatever the locale.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace

Recordset::Recordset(std::unique_ptr<detail::RecordSource> source) : source_(std::move(source)) {}

Recordset::~Recordset() = default;

void Recordset::MoveFirst() { position_ = 1; }

void Recordset::Move(std::int32_t rows) { position_ += rows; }

std::string Recordset::Fields(const std::string& name) {
    const std::optional<std::string>& value = Value(name);
    if (!value) {
        throw DaoError(source_->FileName() + ": field " + name + " of " + source_->RecordName(position_) +
                       " is Null");
    }
    return *value;
}

const std::optional<std::string>& Recordset::Value(const std::string& name) {
    if (!source_) throw DaoError("recordset read before it was opened");
    const auto& columns = source_->ColumnNames();
    const auto column = std::find_if(columns.begin(), columns.end(),
                                     [&](const std::string& c) { return SameName(c, name); });
    if (column == columns.end()) throw DaoError(source_->FileName() + ": " + source_->NoField(name));
    if (loaded_ != position_) {
        loaded_.reset();
        if (!source_->Load(position_, row_)) {
            throw DaoError(source_->FileName() + ": " + source_->NoRecord(position_));
        }
        loaded_ = position_;
    }
    return row_[static_cast<std::size_t>(column - columns.begin())];
}

}  // namespace platform
