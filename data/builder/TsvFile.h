#pragma once
// A tab-separated source: one header line, then one record a line, every line with the
// header's number of columns. Lines are numbered from 1 as an editor shows them.

#include <string>
#include <vector>

namespace bdvel {

struct TsvRow {
    int line = 0;
    std::vector<std::string> fields;
};

struct TsvFile {
    std::string path;
    std::vector<TsvRow> rows;  // data rows, header excluded
    int lastLine = 1;          // number of the file's last line (the header when there is no row)
};

// Reads the file and checks its header and the column count of each row; throws SourceError.
TsvFile ReadTsv(const std::string& path, const std::vector<std::string>& header);

// A whole number written with decimal digits only, within [low, high]; throws SourceError.
int ParseNumber(const TsvFile& file, const TsvRow& row, std::size_t column, int low, int high);

// A sentence field: not empty; throws SourceError naming the column.
const std::string& RequireText(const TsvFile& file, const TsvRow& row, std::size_t column, const char* name);

}  // namespace bdvel
