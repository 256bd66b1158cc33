#pragma once
// The database file as found on disk, before SQLite opens it: the faults that a user can meet
// with the file itself, named for what they are, and the way to open it so that nothing is
// written to it or beside it. Internal to the database stand-in.

#include <filesystem>
#include <string>

namespace platform::detail {

class DatabaseFile {
public:
    // Finds the file: a name without extension gets ".db", a name without folder is found
    // through the current folder. Raises DaoError when there is no plain file of that name,
    // when it is empty, cannot be read, or does not start as a database does.
    explicit DatabaseFile(const std::string& name);

    // The file's name as given, e.g. "bdvel.db", which every message starts with.
    const std::string& Name() const { return name_; }

    // What SQLite is to open, with SQLITE_OPEN_URI.
    std::string Uri() const;

    // The message for a failure of SQLite while opening the file and reading its schema.
    std::string OpenFailure(int rc, const std::string& sqliteMessage) const;

private:
    // "<name>: <what>, in <folder>".
    std::string Fault(const std::string& what) const;

    std::filesystem::path path_;
    std::string name_;
    std::filesystem::path folder_;
    bool writeAheadLog_ = false;  // the header says the file keeps its changes in a -wal file
    bool logHoldsChanges_ = false;  // and that file is there, not empty
};

}  // namespace platform::detail
