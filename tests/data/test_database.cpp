// The built bdvel.db, read as the program reads it: by record position in TB22 and TB462,
// and by the theme query text in TB240.
#include "Sources.h"

#include <sqlite3.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

const std::string kDataDir = BDVEL_DATA_DIR;

class Database : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(sqlite3_open_v2(BDVEL_DB, &db_, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << BDVEL_DB;
    }
    void TearDown() override { sqlite3_close(db_); }

    // Runs a query and returns every row's columns as text ("<null>" for a Null).
    std::vector<std::vector<std::string>> Rows(const std::string& sql) {
        std::vector<std::vector<std::string>> rows;
        sqlite3_stmt* stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sql << ": " << sqlite3_errmsg(db_);
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const unsigned char* text = sqlite3_column_text(stmt, c);
                row.push_back(text ? reinterpret_cast<const char*>(text) : "<null>");
            }
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(stmt);
        return rows;
    }
    std::string One(const std::string& sql) {
        const auto rows = Rows(sql);
        return rows.empty() || rows[0].empty() ? "<none>" : rows[0][0];
    }

    sqlite3* db_ = nullptr;
};

struct TableShape {
    const char* table;
    std::vector<std::pair<std::string, std::string>> fields;  // name, storage type of every value
    int records;
};

const TableShape kTables[] = {
    {"TB22", {{"Phrase", "text"}}, 22},
    {"TB462",
     {{"PhrasePresent", "text"}, {"PhraseFutur", "text"}, {"ElementSante", "text"}, {"ValeurSante", "text"},
      {"ElementAmour", "text"}, {"ValeurAmour", "text"}, {"ElementProjets", "text"}, {"ValeurProjets", "text"},
      {"ElementRP", "text"}, {"ValeurRP", "text"}},
     462},
    {"TB240",
     {{"Theme", "text"}, {"Element", "text"}, {"ValeurElement", "text"}, {"NumeroPhrase", "integer"},
      {"PhrasePresent", "text"}, {"PhraseFutur", "text"}},
     240},
};

TEST_F(Database, TablesHoldExactlyTheirFieldsAndRecordsWithoutNullOrEmptyText) {
    for (const TableShape& shape : kTables) {
        SCOPED_TRACE(shape.table);
        std::vector<std::string> names;
        for (const auto& row : Rows(std::string("PRAGMA table_info(") + shape.table + ")")) names.push_back(row.at(1));
        std::vector<std::string> expected;
        for (const auto& field : shape.fields) expected.push_back(field.first);
        EXPECT_EQ(names, expected);

        const std::string table = shape.table;
        EXPECT_EQ(One("SELECT count(*) FROM " + table), std::to_string(shape.records));
        // Record k is the k-th in stored order: rowids run 1 to the count without a gap.
        EXPECT_EQ(One("SELECT min(rowid) || '-' || max(rowid) FROM " + table), "1-" + std::to_string(shape.records));
        for (const auto& [field, type] : shape.fields) {
            EXPECT_EQ(One("SELECT count(*) FROM " + table + " WHERE typeof(" + field + ") <> '" + type + "'"), "0")
                << field << " holds a value that is not " << type;
            if (type == "text") {
                EXPECT_EQ(One("SELECT count(*) FROM " + table + " WHERE trim(" + field + ") = ''"), "0") << field;
            }
        }
    }
}

TEST_F(Database, RecordsFollowTheSourcesInTheOrderTheProgramPositions) {
    const auto arcana = bdvel::ReadArcana(kDataDir + "/arcana.tsv");
    for (const bdvel::Arcanum& a : arcana)
        EXPECT_EQ(One("SELECT Phrase FROM TB22 WHERE rowid = " + std::to_string(a.number)), a.sentence) << a.number;

    const auto pairs = bdvel::ReadPairs({{kDataDir + "/pairs-1.tsv", 1, 11}, {kDataDir + "/pairs-2.tsv", 12, 22}});
    std::set<int> records;
    for (const bdvel::PairRecord& p : pairs) {
        const int k = bdvel::IndexPaire(p.a, p.b);
        records.insert(k);
        const auto codes = bdvel::CodesOfPair(arcana[p.a - 1].traits, arcana[p.b - 1].traits);
        const std::vector<std::string> expected = {p.present,        p.future,       codes[0].element, codes[0].valeur,
                                                   codes[1].element, codes[1].valeur, codes[2].element, codes[2].valeur,
                                                   codes[3].element, codes[3].valeur};
        const auto rows = Rows("SELECT * FROM TB462 WHERE rowid = " + std::to_string(k));
        ASSERT_EQ(rows.size(), 1u) << "pair (" << p.a << ", " << p.b << ") record " << k;
        EXPECT_EQ(rows[0], expected) << p.file << ":" << p.line << " should be record " << k;
    }
    EXPECT_EQ(records.size(), 462u);
}

TEST_F(Database, NoCodeHoldsAQuote) {
    for (const char* field : {"ElementSante", "ValeurSante", "ElementAmour", "ValeurAmour", "ElementProjets",
                              "ValeurProjets", "ElementRP", "ValeurRP"})
        EXPECT_EQ(One(std::string("SELECT count(*) FROM TB462 WHERE instr(") + field + ", '''') > 0"), "0") << field;
    for (const char* field : {"Theme", "Element", "ValeurElement"})
        EXPECT_EQ(One(std::string("SELECT count(*) FROM TB240 WHERE instr(") + field + ", '''') > 0"), "0") << field;
}

// The text of the theme query exactly as the program builds it.
std::string ThemeQuery(const std::string& theme, const std::string& element, const std::string& valeur, int n) {
    return "SELECT * FROM TB240 WHERE Theme ='" + theme + "'AND Element='" + element + "'AND ValeurElement='" +
           valeur + "' AND NumeroPhrase= " + std::to_string(n) + ";";
}

TEST_F(Database, EveryThemeQueryOfAnyDrawFindsItsRecordAndEveryRecordIsReached) {
    const char* themeFields[4][3] = {{"S", "ElementSante", "ValeurSante"},
                                     {"A", "ElementAmour", "ValeurAmour"},
                                     {"E", "ElementProjets", "ValeurProjets"},
                                     {"R", "ElementRP", "ValeurRP"}};
    std::set<std::string> reached;
    int queries = 0;
    for (int k = 1; k <= 462; ++k) {
        for (const auto& [theme, elementField, valeurField] : themeFields) {
            const auto codes = Rows(std::string("SELECT ") + elementField + ", " + valeurField +
                                    " FROM TB462 WHERE rowid = " + std::to_string(k));
            ASSERT_EQ(codes.size(), 1u) << "record " << k;
            for (int n = 1; n <= 5; ++n) {
                const std::string query = ThemeQuery(theme, codes[0][0], codes[0][1], n);
                const auto rows = Rows(query);
                ++queries;
                ASSERT_FALSE(rows.empty()) << "record " << k << ": no result for " << query;
                // The first record returned is the one the program reads; its key names it.
                const auto& first = rows[0];
                ASSERT_EQ(first.size(), 6u);
                EXPECT_NE(first[4], "<null>");
                EXPECT_NE(first[5], "<null>");
                reached.insert(first[0] + first[1] + first[2] + first[3]);
            }
        }
    }
    EXPECT_EQ(queries, 462 * 4 * 5);
    EXPECT_EQ(reached.size(), 240u) << "some theme records are never read by any draw";
}

}  // namespace
