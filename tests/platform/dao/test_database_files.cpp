// The database file as the user may leave it: each fault of the file itself is named for what
// it is, a write-ahead-log database is read, a writer that holds the file is waited for a
// while, and nothing is ever written to the file or beside it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <sqlite3.h>

#include "DatabaseFiles.h"
#include "platform/dao/Database.h"

using platform::DaoError;
using platform::dbOpenTable;
using testsupport::CurrentFolder;
using testsupport::ExecuteSql;
using testsupport::ReadFile;
using testsupport::TempFolder;

namespace fs = std::filesystem;

namespace {

constexpr const char* kSmall = R"sql(
CREATE TABLE T (Name TEXT);
INSERT INTO T VALUES ('first');
INSERT INTO T VALUES ('second');
)sql";

// Every entry of a folder with the bytes of each plain file: what a run must leave as it was.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
        entries[entry.path().filename().string()] = entry.is_regular_file() ? ReadFile(entry.path()) : "(not a file)";
    }
    return entries;
}

// An open connection of another program, for the tests to write with.
class Writer {
public:
    explicit Writer(const fs::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "unix") != SQLITE_OK) {
            ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db_);
        }
    }
    ~Writer() { sqlite3_close_v2(db_); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // The result code of sql, run to its end.
    int Run(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) & 0xff; }
    void Do(const std::string& sql) { ASSERT_EQ(Run(sql), SQLITE_OK) << sql << ": " << sqlite3_errmsg(db_); }

private:
    sqlite3* db_ = nullptr;
};

// A database left by a program that stopped in the middle of a change: the file as it stood
// then, with the rollback journal that holds its earlier pages beside it.
void LeaveAnUnfinishedChange(const fs::path& folder) {
    TempFolder elsewhere;
    const fs::path source = elsewhere.Path() / "source.db";
    ExecuteSql(source, std::string(kSmall) + "INSERT INTO T SELECT hex(randomblob(500)) FROM T, T, T, T;");
    Writer writer(source);
    writer.Do("PRAGMA cache_size = 1; BEGIN; UPDATE T SET Name = 'changed';");  // spills into the file
    ASSERT_TRUE(fs::exists(elsewhere.Path() / "source.db-journal"));
    fs::copy_file(source, folder / "bdvel.db");
    fs::copy_file(elsewhere.Path() / "source.db-journal", folder / "bdvel.db-journal");
    writer.Do("ROLLBACK");
}

struct FileCase {
    const char* name;
    std::function<void(const fs::path& folder)> make;
    const char* says;  // after "bdvel.db: "; %F stands for the folder
};

std::string Expected(const FileCase& c, const fs::path& folder) {
    std::string text = std::string("bdvel.db: ") + c.says;
    if (const auto at = text.find("%F"); at != std::string::npos) text.replace(at, 2, folder.string());
    return text;
}

const FileCase kFileCases[] = {
    {"no file", [](const fs::path&) {}, "no such file in %F"},
    {"a folder", [](const fs::path& f) { fs::create_directory(f / "bdvel.db"); }, "is a folder, not a file, in %F"},
    {"a pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo((f / "bdvel.db").c_str(), 0600), 0); },
     "is not a plain file, in %F"},
    {"an empty file", [](const fs::path& f) { testsupport::WriteFile(f / "bdvel.db", ""); },
     "is an empty file, not a database, in %F"},
    {"a text file", [](const fs::path& f) { testsupport::WriteFile(f / "bdvel.db", "Phrase;Arcane\nLe Bateleur;1\n"); },
     "is not a database file, in %F"},
    {"a cut database",
     [](const fs::path& f) {
         ExecuteSql(f / "whole.db", std::string(kSmall) + "INSERT INTO T SELECT hex(randomblob(500)) FROM T, T, T, T;");
         const std::string whole = ReadFile(f / "whole.db");
         fs::remove(f / "whole.db");
         testsupport::WriteFile(f / "bdvel.db", whole.substr(0, whole.size() / 2));
     },
     "is a damaged database file, in %F"},
    {"an unfinished change", LeaveAnUnfinishedChange,
     "has an unfinished change left by another program (journal bdvel.db-journal), in %F"},
};

class FileFaults : public ::testing::TestWithParam<FileCase> {};

TEST_P(FileFaults, AreNamedForWhatTheyAreAndLeftAsTheyWere) {
    const FileCase& c = GetParam();
    TempFolder folder;
    CurrentFolder current(folder.Path());
    c.make(folder.Path());
    const auto before = Snapshot(folder.Path());
    try {
        platform::DBEngine().OpenDatabase("bdvel");
        ADD_FAILURE() << "no error";
    } catch (const DaoError& error) {
        EXPECT_EQ(error.what(), Expected(c, folder.Path()));
    }
    EXPECT_EQ(Snapshot(folder.Path()), before) << "nothing is written, made or removed";
}

// Names the case in test listings, not by the bytes of its pointers.
void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

INSTANTIATE_TEST_SUITE_P(Files, FileFaults, ::testing::ValuesIn(kFileCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
});

// A database in write-ahead-log mode, as another program may leave it: closed cleanly (its log
// gone), with an empty log left by a reader, or still open in a writer whose last change is
// only in the log. Each is read as it stands, with nothing written to it or beside it.
TEST(WalDatabase, IsReadWithNothingWrittenBesideIt) {
    struct Case {
        const char* name;
        bool writerStaysOpen;
        bool emptyLogLeft;
    };
    for (const Case& c : {Case{"closed", false, false}, Case{"empty log left", false, true},
                          Case{"writer still open", true, false}}) {
        TempFolder folder;
        const fs::path file = folder.Path() / "bdvel.db";
        ExecuteSql(file, std::string("PRAGMA journal_mode = WAL;") + kSmall);
        std::optional<Writer> writer;
        if (c.writerStaysOpen) {
            writer.emplace(file);
            writer->Do("PRAGMA wal_autocheckpoint = 0; UPDATE T SET Name = 'first, changed' WHERE Name = 'first';");
        }
        if (c.emptyLogLeft) testsupport::WriteFile(folder.Path() / "bdvel.db-wal", "");
        const auto before = Snapshot(folder.Path());
        {
            platform::Database database = platform::DBEngine().OpenDatabase(file.string());
            platform::Recordset table = database.OpenRecordset("T", dbOpenTable);
            EXPECT_EQ(table.Fields("Name"), c.writerStaysOpen ? "first, changed" : "first") << c.name;
            table.Move(1);
            EXPECT_EQ(table.Fields("Name"), "second") << c.name;
        }
        const auto after = Snapshot(folder.Path());
        EXPECT_EQ(after.at("bdvel.db"), before.at("bdvel.db")) << c.name;
        std::set<std::string> namesBefore, namesAfter;
        for (const auto& [name, bytes] : before) namesBefore.insert(name);
        for (const auto& [name, bytes] : after) namesAfter.insert(name);
        EXPECT_EQ(namesAfter, namesBefore) << c.name << ": no log or index file is made";
    }
}

// The file is named to SQLite as a URI: no character of a folder's name may be taken for a
// part of it, whether the file is reached by its full path or through the current folder.
TEST(DatabaseFile, IsFoundInAFolderWhoseNameHoldsUriCharacters) {
    TempFolder root;
    const fs::path folder = root.Path() / "séance ?1 #2 %41 &x=y";
    fs::create_directory(folder);
    for (const char* mode : {"DELETE", "WAL"}) {
        ExecuteSql(folder / "bdvel.db", std::string("PRAGMA journal_mode = ") + mode + ";" + kSmall);
        EXPECT_EQ(platform::DBEngine().OpenDatabase((folder / "bdvel.db").string()).OpenRecordset("T", dbOpenTable)
                      .Fields("Name"),
                  "first")
            << mode;
        CurrentFolder current(folder);
        EXPECT_EQ(platform::DBEngine().OpenDatabase("bdvel").OpenRecordset("T", dbOpenTable).Fields("Name"), "first")
            << mode;
        fs::remove(folder / "bdvel.db");
    }
}

// The default file system layer with its sleep handed to the test: the wait for a busy file of
// a connection opened while it is installed calls back instead of sleeping, so a test sees the
// wait and can end it without a clock.
class SleepWatch {
public:
    explicit SleepWatch(std::function<void()> onSleep) : onSleep_(std::move(onSleep)) {
        base_ = sqlite3_vfs_find(nullptr);
        vfs_.iVersion = 2;
        vfs_.szOsFile = base_->szOsFile;
        vfs_.mxPathname = base_->mxPathname;
        vfs_.zName = "mirovaline-sleep-watch";
        vfs_.pAppData = this;
        vfs_.xOpen = [](sqlite3_vfs* v, sqlite3_filename name, sqlite3_file* file, int flags, int* out) {
            return Base(v)->xOpen(Base(v), name, file, flags, out);
        };
        vfs_.xDelete = [](sqlite3_vfs* v, const char* name, int sync) { return Base(v)->xDelete(Base(v), name, sync); };
        vfs_.xAccess = [](sqlite3_vfs* v, const char* name, int flags, int* out) {
            return Base(v)->xAccess(Base(v), name, flags, out);
        };
        vfs_.xFullPathname = [](sqlite3_vfs* v, const char* name, int size, char* out) {
            return Base(v)->xFullPathname(Base(v), name, size, out);
        };
        vfs_.xRandomness = [](sqlite3_vfs* v, int size, char* out) { return Base(v)->xRandomness(Base(v), size, out); };
        vfs_.xSleep = [](sqlite3_vfs* v, int microseconds) {
            auto* self = static_cast<SleepWatch*>(v->pAppData);
            ++self->sleeps_;
            self->microseconds_ += microseconds;
            self->onSleep_();
            return microseconds;
        };
        vfs_.xCurrentTime = [](sqlite3_vfs* v, double* now) { return Base(v)->xCurrentTime(Base(v), now); };
        vfs_.xGetLastError = [](sqlite3_vfs* v, int size, char* out) { return Base(v)->xGetLastError(Base(v), size, out); };
        vfs_.xCurrentTimeInt64 = [](sqlite3_vfs* v, sqlite3_int64* now) {
            return Base(v)->xCurrentTimeInt64(Base(v), now);
        };
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~SleepWatch() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(base_, 1);
    }
    SleepWatch(const SleepWatch&) = delete;
    SleepWatch& operator=(const SleepWatch&) = delete;

    int Sleeps() const { return sleeps_; }
    long long Microseconds() const { return microseconds_; }

private:
    static sqlite3_vfs* Base(sqlite3_vfs* v) { return static_cast<SleepWatch*>(v->pAppData)->base_; }

    std::function<void()> onSleep_;
    sqlite3_vfs* base_ = nullptr;
    sqlite3_vfs vfs_{};
    int sleeps_ = 0;
    long long microseconds_ = 0;
};

class LockedDatabase : public ::testing::Test {
protected:
    LockedDatabase() : current_(folder_.Path()) { ExecuteSql(File(), kSmall); }
    fs::path File() const { return folder_.Path() / "bdvel.db"; }

    TempFolder folder_;
    CurrentFolder current_;
};

TEST_F(LockedDatabase, AWriterThatFinishesWhileWaitedForIsNoFault) {
    Writer writer(File());
    writer.Do("BEGIN EXCLUSIVE; UPDATE T SET Name = 'first, changed' WHERE Name = 'first';");
    SleepWatch watch([&] {
        if (watch.Sleeps() == 1) writer.Do("COMMIT");
    });
    platform::Database database = platform::DBEngine().OpenDatabase("bdvel");
    EXPECT_GE(watch.Sleeps(), 1) << "the writer was waited for";
    EXPECT_EQ(database.OpenRecordset("T", dbOpenTable).Fields("Name"), "first, changed");
}

TEST_F(LockedDatabase, AWriterThatHoldsOnIsNamedAfterAWhile) {
    Writer writer(File());
    writer.Do("BEGIN EXCLUSIVE; UPDATE T SET Name = 'first, changed' WHERE Name = 'first';");
    SleepWatch watch([] {});
    try {
        platform::DBEngine().OpenDatabase("bdvel");
        ADD_FAILURE() << "no error";
    } catch (const DaoError& error) {
        EXPECT_EQ(error.what(),
                  "bdvel.db: is locked by another program that is writing to it, in " + folder_.Path().string());
    }
    EXPECT_GE(watch.Microseconds(), 1'000'000) << "a writer gets a few seconds, not none";
    writer.Do("ROLLBACK");
}

// Once open, the file holds still for the whole run: another program's change waits until the
// database is closed, so a reading never mixes sentences from before and after a change.
TEST_F(LockedDatabase, AnotherProgramChangesTheFileOnlyOnceItIsClosed) {
    Writer writer(File());
    {
        platform::Database database = platform::DBEngine().OpenDatabase("bdvel");
        EXPECT_EQ(database.OpenRecordset("T", dbOpenTable).Fields("Name"), "first");
        writer.Do("BEGIN; UPDATE T SET Name = 'first, changed' WHERE Name = 'first';");
        EXPECT_EQ(writer.Run("COMMIT"), SQLITE_BUSY);
        EXPECT_EQ(database.OpenRecordset("T", dbOpenTable).Fields("Name"), "first");
    }
    EXPECT_EQ(writer.Run("COMMIT"), SQLITE_OK);
}

}  // namespace
