// The builder refuses any source that the program could not read safely, says which file
// and line is at fault, and leaves no database behind: neither a half-written one nor an
// old one that no longer matches the sources.
#include "BuilderRun.h"
#include "Sources.h"

#include <sqlite3.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <utility>

namespace {

using bdvel_test::SourceSet;

TEST(Builder, WritesTheDatabaseFromValidSources) {
    const auto run = bdvel_test::RunBuilderOn(bdvel_test::ValidSources(), true);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(bdvel_test::FileExists(run.database + ".tmp"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(run.database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT PhrasePresent, ElementSante, ElementAmour FROM TB462 WHERE rowid = 462", -1,
                                 &stmt, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // Record 462 is the pair (22, 21); health follows card 22 (Air here), love card 21 (Water).
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "Now 22 and 21.");
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)), "A");
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)), "W");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    std::filesystem::remove_all(run.folder);
}

struct Refusal {
    const char* name;
    std::function<void(SourceSet&)> breakIt;
    const char* where;  // file:line named in the message, or file: alone when no line is at fault
    const char* why;    // a piece of the explanation
};

void Replace(SourceSet& s, const char* file, int line, std::string text) { s[file].at(line - 1) = std::move(text); }
void Remove(SourceSet& s, const char* file, int line) { s[file].erase(s[file].begin() + (line - 1)); }

const Refusal kRefusals[] = {
    {"ArcanumWithTooFewColumns", [](SourceSet& s) { Replace(s, "arcana.tsv", 3, "2\tCard 2\tW\t0\t0\t0\t0"); },
     "arcana.tsv:3:", "expected 8 tab-separated columns"},
    {"ArcanumOutOfOrder", [](SourceSet& s) { Replace(s, "arcana.tsv", 5, "5\tCard 5\tF\t0\t0\t0\t0\tA sentence."); },
     "arcana.tsv:5:", "arcanum 4 expected here, found 5"},
    {"ArcanumElementWithAQuote", [](SourceSet& s) { Replace(s, "arcana.tsv", 2, "1\tCard 1\tF'\t0\t0\t0\t0\tA sentence."); },
     "arcana.tsv:2:", "element must be F, W, A or E"},
    {"ArcanumWithEmptySentence", [](SourceSet& s) { Replace(s, "arcana.tsv", 10, "9\tCard 9\tA\t0\t0\t0\t0\t"); },
     "arcana.tsv:10:", "sentence is empty"},
    {"TheFoolMissing", [](SourceSet& s) { Remove(s, "arcana.tsv", 23); }, "arcana.tsv:23:", "arcanum 22 is missing"},
    {"ThemeNumberOutOfRange", [](SourceSet& s) { Replace(s, "themes.tsv", 4, "S\tF\tH\t6\tNow.\tLater."); },
     "themes.tsv:4:", "from 1 to 5"},
    {"ThemeNumberNotANumber", [](SourceSet& s) { Replace(s, "themes.tsv", 4, "S\tF\tH\t3.0\tNow.\tLater."); },
     "themes.tsv:4:", "from 1 to 5"},
    {"ThemeCodeUnknown", [](SourceSet& s) { Replace(s, "themes.tsv", 6, "X\tF\tH\t5\tNow.\tLater."); },
     "themes.tsv:6:", "theme must be S, A, E or R"},
    {"ThemeValueWithAQuote", [](SourceSet& s) { Replace(s, "themes.tsv", 7, "S\tF\tN'\t1\tNow.\tLater."); },
     "themes.tsv:7:", "value must be H, N or T"},
    {"ThemeRecordTwice", [](SourceSet& s) { s["themes.tsv"].push_back(s["themes.tsv"][1]); },
     "themes.tsv:242:", "duplicate of line 2"},
    {"ThemeRecordMissing", [](SourceSet& s) { Remove(s, "themes.tsv", 10); }, "themes.tsv:",
     "missing the record of theme S, element F, value N, number 4"},
    {"ThemeFutureEmpty", [](SourceSet& s) { Replace(s, "themes.tsv", 12, "S\tF\tT\t1\tNow.\t "); }, "themes.tsv:12:",
     "future sentence is empty"},
    {"ArcanumNatureUnknown", [](SourceSet& s) { Replace(s, "arcana.tsv", 4, "3\tCard 3\tA\t+\t0\t++\t0\tA sentence."); },
     "arcana.tsv:4:", "projects nature must be +, 0 or -, found '++'"},
    {"ThemeRecordNoPairReaches",
     [](SourceSet& s) {
         // With every card favourable to health, no pair is ever neutral there: the health
         // record for Fire and a neutral value (line 7) is the first that nothing reaches.
         for (std::size_t line = 1; line < s["arcana.tsv"].size(); ++line) {
             std::string& row = s["arcana.tsv"][line];
             const auto health = row.find('\t', row.find('\t', row.find('\t') + 1) + 1) + 1;
             row[health] = '+';
         }
     },
     "themes.tsv:7:", "no pair ever reaches theme S, element F, value N"},
    {"PairHeaderWrong", [](SourceSet& s) { Replace(s, "pairs-1.tsv", 1, "a\tb\tpresent"); }, "pairs-1.tsv:1:",
     "header must be exactly"},
    {"PairOfOneArcanum", [](SourceSet& s) { Replace(s, "pairs-1.tsv", 2, "1\t1\tNow.\tLater."); }, "pairs-1.tsv:2:",
     "two different arcana"},
    {"PairsSwapped", [](SourceSet& s) { std::swap(s["pairs-1.tsv"][2], s["pairs-1.tsv"][3]); }, "pairs-1.tsv:3:",
     "pair (1, 3) expected here, found (1, 4)"},
    {"PairArcanumOutOfRange", [](SourceSet& s) { Replace(s, "pairs-1.tsv", 5, "1\t23\tNow.\tLater."); },
     "pairs-1.tsv:5:", "from 1 to 22"},
    {"PairPresentEmpty", [](SourceSet& s) { Replace(s, "pairs-2.tsv", 7, "12\t6\t\tLater."); }, "pairs-2.tsv:7:",
     "present sentence is empty"},
    {"PairFileIncomplete", [](SourceSet& s) { Remove(s, "pairs-1.tsv", 232); }, "pairs-1.tsv:232:",
     "incomplete: pair (11, 22)"},
    {"PairFileWithARowTooMany", [](SourceSet& s) { s["pairs-2.tsv"].push_back("22\t21\tNow.\tLater."); },
     "pairs-2.tsv:233:", "one row too many"},
    {"PairBlankLineInside",
     [](SourceSet& s) { s["pairs-2.tsv"].insert(s["pairs-2.tsv"].begin() + 9, std::string()); }, "pairs-2.tsv:10:",
     "blank line inside the records"},
    {"PairFileMissing", [](SourceSet& s) { s.erase("pairs-2.tsv"); }, "pairs-2.tsv:", "cannot open"},
};

class BuilderRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(BuilderRefuses, NamingTheFileAndLineAndLeavingNoDatabase) {
    SourceSet sources = bdvel_test::ValidSources();
    GetParam().breakIt(sources);
    const auto run = bdvel_test::RunBuilderOn(sources, true);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find(run.folder + "/" + GetParam().where), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(GetParam().why), std::string::npos) << run.output;
    EXPECT_FALSE(bdvel_test::FileExists(run.database)) << "the old database is still there";
    EXPECT_FALSE(bdvel_test::FileExists(run.database + ".tmp"));
    std::filesystem::remove_all(run.folder);
}

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

INSTANTIATE_TEST_SUITE_P(BrokenSources, BuilderRefuses, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IndexPaire, NumbersTheOrderedPairsWithoutGap) {
    const int cases[][3] = {{1, 2, 1},     {1, 22, 21},   {2, 1, 22},    {2, 3, 23},    {11, 10, 220}, {11, 12, 221},
                            {12, 11, 242}, {12, 13, 243}, {21, 22, 441}, {22, 1, 442},  {22, 21, 462}, {7, 12, 137}};
    for (const auto& c : cases) EXPECT_EQ(bdvel::IndexPaire(c[0], c[1]), c[2]) << c[0] << ", " << c[1];
    std::set<int> all;
    for (int a = 1; a <= 22; ++a)
        for (int b = 1; b <= 22; ++b)
            if (a != b) all.insert(bdvel::IndexPaire(a, b));
    EXPECT_EQ(all.size(), 462u);
    EXPECT_EQ(*all.begin(), 1);
    EXPECT_EQ(*all.rbegin(), 462);
}

}  // namespace
