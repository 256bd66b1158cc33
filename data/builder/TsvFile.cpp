#include "TsvFile.h"

#include "SourceError.h"

#include <fstream>
#include <sstream>

namespace bdvel {

namespace {

// Empty fields are kept, so n tabs always give n + 1 fields: an empty line gives one empty field,
// and a trailing tab gives an empty last field.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

std::string Joined(const std::vector<std::string>& header) {
    std::string text;
    for (const std::string& h : header) text += (text.empty() ? "" : "<TAB>") + h;
    return text;
}

}  // namespace

TsvFile ReadTsv(const std::string& path, const std::vector<std::string>& header) {
    // Binary mode leaves line endings untranslated; the CR of a CR LF ending is removed by hand
    // below.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SourceError(path, 0, "cannot open the file (is it missing?)");
    TsvFile file;
    file.path = path;
    std::string line;
    int number = 0;
    bool sawHeader = false;
    bool sawBlank = false;
    int blankLine = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        if (!sawHeader) {
            // Names and order must match exactly, so a blank line or an extra column before the
            // data fails here.
            if (SplitTabs(line) != header)
                throw SourceError(path, number, "the header must be exactly " + Joined(header));
            sawHeader = true;
            continue;
        }
        if (line.empty()) {
            // A blank line is tolerated only at the very end of the file.
            if (!sawBlank) blankLine = number;
            sawBlank = true;
            continue;
        }
        if (sawBlank) throw SourceError(path, blankLine, "blank line inside the records");
        std::vector<std::string> fields = SplitTabs(line);
        if (fields.size() != header.size()) {
            std::ostringstream what;
            what << "expected " << header.size() << " tab-separated columns (" << Joined(header) << "), found "
                 << fields.size();
            throw SourceError(path, number, what.str());
        }
        file.rows.push_back(TsvRow{number, std::move(fields)});
    }
    // Reached when the file has no lines at all.
    if (!sawHeader) throw SourceError(path, 1, "the file is empty; the header " + Joined(header) + " is missing");
    // lastLine skips any trailing blank lines: a header, 3 rows and 2 blank lines give number 6,
    // blankLine 5 and lastLine 4.
    file.lastLine = sawBlank ? blankLine - 1 : number;
    return file;
}

int ParseNumber(const TsvFile& file, const TsvRow& row, std::size_t column, int low, int high) {
    const std::string& text = row.fields.at(column);
    // At most 4 digits keeps stoi from overflowing; signs, spaces and decimals fail, while leading
    // zeros pass, so "0042" reads as 42.
    bool digits = !text.empty() && text.size() <= 4;
    for (char c : text) digits = digits && c >= '0' && c <= '9';
    const int value = digits ? std::stoi(text) : -1;
    if (!digits || value < low || value > high) {
        std::ostringstream what;
        what << "column " << column + 1 << " must be a whole number from " << low << " to " << high << ", found '"
             << text << "'";
        throw SourceError(file.path, row.line, what.str());
    }
    return value;
}

const std::string& RequireText(const TsvFile& file, const TsvRow& row, std::size_t column, const char* name) {
    const std::string& text = row.fields.at(column);
    // A field that is empty or holds only spaces is rejected; the returned reference stays valid
    // only as long as the row does.
    if (text.find_first_not_of(' ') == std::string::npos)
        throw SourceError(file.path, row.line, std::string("the ") + name + " sentence is empty");
    return text;
}

}  // namespace bdvel
