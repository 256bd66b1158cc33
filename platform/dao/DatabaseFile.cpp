#include "platform/dao/DatabaseFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <string_view>
#include <system_error>

#include <sqlite3.h>

#include "platform/dao/DaoError.h"

namespace platform::detail {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMagic{"SQLite format 3\0", 16};
constexpr std::size_t kHeaderSize = 100;
constexpr std::size_t kReadVersion = 19;  // 2: the changes go through a write-ahead log
constexpr unsigned char kWriteAheadLog = 2;

std::string ErrorText(int error) {
    std::string text = std::generic_category().message(error);
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

// Every byte but the unreserved ones and the slashes is written %XX, so that no character of a
// folder's name can be taken for a part of the URI.
std::string UriPath(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0xf];
        }
    }
    return encoded;
}

}  // namespace

DatabaseFile::DatabaseFile(const std::string& name) : path_(name) {
    if (!path_.has_extension()) path_ += ".db";
    name_ = path_.string();
    std::error_code error;
    folder_ = path_.has_parent_path() ? path_.parent_path() : fs::current_path(error);

    const fs::file_status status = fs::status(path_, error);
    if (!fs::is_regular_file(status)) {
        // Only a plain file is opened: a folder or a pipe of that name is named for what it is.
        if (!fs::exists(status)) throw DaoError(name_ + ": no such file in " + folder_.string());
        throw DaoError(name_ + (fs::is_directory(status) ? ": is a folder, not a file, in " : ": is not a plain file, in ") +
                       folder_.string());
    }

    // The header is read here, before SQLite opens the file: closing a descriptor of a file
    // drops every lock that this process holds on it.
    std::array<char, kHeaderSize> header{};
    std::size_t got = 0;
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw DaoError(Fault("cannot be read (" + ErrorText(errno) + ")"));
    while (got < header.size()) {
        const ssize_t n = ::read(fd, header.data() + got, header.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int readError = errno;
            ::close(fd);
            throw DaoError(Fault("cannot be read (" + ErrorText(readError) + ")"));
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // SQLite would take an empty file for an empty database, and then find none of its tables.
    if (got == 0) throw DaoError(Fault("is an empty file, not a database"));
    if (got < header.size() || std::string_view(header.data(), kMagic.size()) != kMagic) {
        throw DaoError(Fault("is not a database file"));
    }
    writeAheadLog_ = static_cast<unsigned char>(header[kReadVersion]) == kWriteAheadLog;
    const std::uintmax_t logSize = fs::file_size(name_ + "-wal", error);
    logHoldsChanges_ = !error && logSize > 0;
}

std::string DatabaseFile::Uri() const {
    const std::string path = UriPath(path_.string());
    std::string uri = path_.is_absolute() ? "file://" + path : "file:" + path;
    // A write-ahead-log database whose log is gone or empty holds all its records in the file
    // itself. Opened as usual, SQLite would make the log and its index beside it (and fail in
    // a folder it cannot write): taken as unchanging, it is read as it stands, with nothing
    // made. While a log holds changes, the file can only be read through the log's index.
    if (writeAheadLog_ && !logHoldsChanges_) uri += "?immutable=1";
    return uri;
}

std::string DatabaseFile::OpenFailure(int rc, const std::string& sqliteMessage) const {
    const std::string file = path_.filename().string();
    if (rc == SQLITE_READONLY_ROLLBACK) {
        // A hot journal: the change must be undone before the file can be read, which only a
        // program that may write the file can do.
        return Fault("has an unfinished change left by another program (journal " + file + "-journal)");
    }
    switch (rc & 0xff) {
        case SQLITE_BUSY: return Fault("is locked by another program that is writing to it");
        case SQLITE_NOTADB: return Fault("is not a database file");
        case SQLITE_CORRUPT: return Fault("is a damaged database file");
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
            if (logHoldsChanges_) {
                return Fault("has changes in " + file + "-wal that cannot be read without " + file +
                             "-shm, which is missing and cannot be made");
            }
            break;
        default: break;
    }
    return name_ + ": cannot open: " + sqliteMessage;
}

std::string DatabaseFile::Fault(const std::string& what) const {
    return name_ + ": " + what + ", in " + folder_.string();
}

}  // namespace platform::detail
