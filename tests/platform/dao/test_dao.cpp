// The database stand-in over small databases written by each test.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DatabaseFiles.h"
#include "platform/dao/Database.h"

using platform::DaoError;
using platform::dbOpenDynaset;
using platform::dbOpenTable;
using testsupport::CurrentFolder;
using testsupport::ExecuteSql;
using testsupport::FolderEntries;
using testsupport::ReadFile;
using testsupport::TempFolder;

namespace {

// Rows inserted out of rowid order and with gaps: stored order is rowid order 5, 10, 30. The
// index on Count lists them as 10, 30, 5, so a table read through it shows the wrong order.
constexpr const char* kSample = R"sql(
CREATE TABLE T (Name TEXT, Count INTEGER, Ratio REAL, Note TEXT);
INSERT INTO T (rowid, Name, Count, Ratio, Note) VALUES (30, 'third', 3, 0.5, 'c');
INSERT INTO T (rowid, Name, Count, Ratio, Note) VALUES (5, 'first', 42, 2.5, NULL);
INSERT INTO T (rowid, Name, Count, Ratio, Note) VALUES (10, 'second', -7, 1.0, 'b');
CREATE INDEX TCount ON T (Count);
CREATE TABLE Codes (Code TEXT, Number INTEGER, Text TEXT);
INSERT INTO Codes VALUES ('a', 1, 'a one');
INSERT INTO Codes VALUES ('O''Brien', 1, 'quoted one');
INSERT INTO Codes VALUES ('x'' OR ''1''=''1', 1, 'injection one');
INSERT INTO Codes VALUES ('a', 2, 'a two');
INSERT INTO Codes VALUES ('a', 2, 'a two again');
)sql";

// Each test gets its own folder holding sample.db, made current for the test.
class DaoTest : public ::testing::Test {
protected:
    DaoTest() : current_(folder_.Path()) { ExecuteSql(folder_.Path() / "sample.db", kSample); }

    platform::Database Open() { return platform::DBEngine().OpenDatabase("sample"); }

    // Runs `action`, which must raise DaoError with exactly `message`.
    static void ExpectDaoError(const std::function<void()>& action, const std::string& message) {
        try {
            action();
            ADD_FAILURE() << "no error, expected: " << message;
        } catch (const DaoError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }

    TempFolder folder_;
    CurrentFolder current_;
};

TEST_F(DaoTest, BareNameIsCompletedWithDbAndFoundThroughTheCurrentFolder) {
    platform::Database database = Open();
    EXPECT_EQ(database.Name(), "sample.db");
    platform::Database byPath = platform::DBEngine().OpenDatabase((folder_.Path() / "sample.db").string());
    EXPECT_EQ(byPath.OpenRecordset("T", dbOpenTable).Fields("Name"), "first");
}

TEST_F(DaoTest, TableRecordsetFollowsStoredOrderAndMovesFromTheCurrentRecord) {
    platform::Database database = Open();
    platform::Recordset table = database.OpenRecordset("T", dbOpenTable);
    EXPECT_EQ(table.Fields("Name"), "first");  // first record current at opening
    table.Move(0);
    EXPECT_EQ(table.Fields("Name"), "first");
    table.Move(2);
    EXPECT_EQ(table.Fields("Name"), "third");
    table.Move(-1);
    EXPECT_EQ(table.Fields("Name"), "second");
    table.MoveFirst();
    EXPECT_EQ(table.Fields("name"), "first") << "field names are matched without regard to case";

    // Numbers read as text give their decimal text.
    EXPECT_EQ(table.Fields("Count"), "42");
    EXPECT_EQ(table.Fields("Ratio"), "2.5");
    table.Move(1);
    EXPECT_EQ(table.Fields("Count"), "-7");
}

TEST_F(DaoTest, TwoRecordsetsOnOneTableKeepTheirOwnCurrentRecord) {
    platform::Database database = Open();
    platform::Recordset one = database.OpenRecordset("T", dbOpenTable);
    platform::Recordset other = database.OpenRecordset("T", dbOpenTable);
    one.Move(2);
    other.Move(1);
    EXPECT_EQ(one.Fields("Name"), "third");
    EXPECT_EQ(other.Fields("Name"), "second");
}

TEST_F(DaoTest, FaultsOfTablesRecordsAndFieldsNameWhatIsAtFault) {
    platform::Database database = Open();
    platform::Recordset table = database.OpenRecordset("T", dbOpenTable);
    ExpectDaoError([&] { table.Fields("Note"); }, "sample.db: field Note of T record 1 is Null");
    ExpectDaoError([&] { table.Fields("Missing"); }, "sample.db: table T has no field Missing");
    table.Move(3);
    ExpectDaoError([&] { table.Fields("Name"); }, "sample.db: table T has no record 4");
    table.MoveFirst();
    table.Move(-1);
    ExpectDaoError([&] { table.Fields("Name"); }, "sample.db: table T has no record 0");
    table.MoveFirst();
    table.Move(INT32_MAX);
    table.Move(INT32_MAX);
    ExpectDaoError([&] { table.Fields("Name"); }, "sample.db: table T has no record 4294967295");
    ExpectDaoError([&] { database.OpenRecordset("TB22", dbOpenTable); }, "sample.db: no such table TB22");
    ExpectDaoError([] { platform::Recordset().Fields("Name"); }, "recordset read before it was opened");
}

TEST_F(DaoTest, DynasetFromQueryTextHasItsFirstRecordCurrent) {
    platform::Database database = Open();
    platform::Recordset found =
        database.OpenRecordset("SELECT Text FROM Codes WHERE Code = 'a' AND Number = 2 ORDER BY rowid;", dbOpenDynaset);
    EXPECT_EQ(found.Fields("Text"), "a two");
    found.Move(1);
    EXPECT_EQ(found.Fields("Text"), "a two again");

    const std::string none = "SELECT Text FROM Codes WHERE Code = 'none';";
    platform::Recordset empty = database.OpenRecordset(none, dbOpenDynaset);
    ExpectDaoError([&] { empty.Fields("Text"); }, "sample.db: query \"" + none + "\" found no record");
    ExpectDaoError([&] { database.OpenRecordset("SELECT * FROM Nowhere", dbOpenDynaset); },
                   "sample.db: no such table Nowhere");
}

TEST_F(DaoTest, QueryDefBindsValuesSoQuotesAreOnlyCharacters) {
    platform::Database database = Open();
    platform::QueryDef query = database.CreateQueryDef("SELECT Text FROM Codes WHERE Code = ?1 AND Number = ?2");
    struct Case {
        std::string code;
        std::string text;
    };
    for (const Case& c : {Case{"O'Brien", "quoted one"}, Case{"x' OR '1'='1", "injection one"},
                          Case{"a", "a one"}}) {
        query.Parameter(1, c.code);
        query.Parameter(2, std::int64_t{1});
        EXPECT_EQ(query.OpenRecordset().Fields("Text"), c.text) << c.code;
    }
    query.Parameter(1, std::string("b' OR 'x'='x"));
    platform::Recordset none = query.OpenRecordset("the code query");
    ExpectDaoError([&] { none.Fields("Text"); }, "sample.db: the code query found no record");
    ExpectDaoError([&] { query.Parameter(3, std::string("x")); },
                   "sample.db: query \"SELECT Text FROM Codes WHERE Code = ?1 AND Number = ?2\" has no parameter 3");
}

TEST_F(DaoTest, ARecordsetReplacedByANewRunKeepsWhatItReadAndRefusesMore) {
    platform::Database database = Open();
    platform::QueryDef query = database.CreateQueryDef("SELECT Text FROM Codes WHERE Code = ?1 AND Number = ?2");
    query.Parameter(1, std::string("a"));
    query.Parameter(2, std::int64_t{2});
    platform::Recordset earlier = query.OpenRecordset("the earlier run");
    query.Parameter(2, std::int64_t{1});
    platform::Recordset later = query.OpenRecordset();
    EXPECT_EQ(later.Fields("Text"), "a one");
    EXPECT_EQ(earlier.Fields("Text"), "a two");
    earlier.Move(1);
    ExpectDaoError([&] { earlier.Fields("Text"); },
                   "sample.db: the records of the earlier run were replaced by a newer run of the query");
}

TEST_F(DaoTest, ReadingNeverWritesTheFile) {
    const auto file = folder_.Path() / "sample.db";
    const std::string before = ReadFile(file);
    const auto entries = FolderEntries(folder_.Path());
    {
        platform::Database database = Open();
        platform::Recordset table = database.OpenRecordset("T", dbOpenTable);
        table.Move(2);
        EXPECT_EQ(table.Fields("Name"), "third");
        platform::QueryDef query = database.CreateQueryDef("SELECT Text FROM Codes WHERE Code = ?1");
        query.Parameter(1, std::string("a"));
        EXPECT_EQ(query.OpenRecordset().Fields("Text"), "a one");
        ExpectDaoError([&] { database.OpenRecordset("DELETE FROM T", dbOpenDynaset); },
                       "sample.db: cannot run query \"DELETE FROM T\": attempt to write a readonly database");
    }
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_EQ(FolderEntries(folder_.Path()), entries);
}

}  // namespace
