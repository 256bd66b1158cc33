// The three draws against a full-size database, each beside a floor measured in the same run:
// the same number of bare prepared-statement reads on the same file, with no recordset layer
// and no random numbers, inside one read transaction. Cross: 2 pair reads and 8 theme
// queries; ten houses: 10 pair reads and 7 theme queries; bohemian draw: 4 pair reads.
// Each runs on a database without and with an index on the theme table's key (argument 0/1).

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <cstdlib>  // mkdtemp
#include <filesystem>
#include <stdexcept>
#include <string>

#include "FullDatabase.h"
#include "engine/Tirages.h"
#include "platform/rnd/ClockRandomSource.h"

namespace {

namespace fs = std::filesystem;

// A temporary folder with two databases, each in its own folder as bdvel.db: "plain" without
// an index on TB240, "indexed" with one. Removed when the run ends.
class BenchDatabases {
public:
    BenchDatabases() {
        std::string pattern = (fs::temp_directory_path() / "mirovaline-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
        root_ = pattern;
        for (const char* name : {"plain", "indexed"}) {
            fs::create_directory(root_ / name);
            fixture::WriteFullDatabase(root_ / name / "bdvel.db");
        }
        sqlite3* db = nullptr;
        int rc = sqlite3_open((root_ / "indexed" / "bdvel.db").c_str(), &db);
        if (rc == SQLITE_OK) {
            rc = sqlite3_exec(db, "CREATE INDEX TB240Key ON TB240 (Theme, Element, ValeurElement, NumeroPhrase)",
                              nullptr, nullptr, nullptr);
        }
        sqlite3_close(db);
        if (rc != SQLITE_OK) throw std::runtime_error("cannot index the theme table of the bench database");
    }
    ~BenchDatabases() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    fs::path Folder(int withIndex) const { return root_ / (withIndex ? "indexed" : "plain"); }

private:
    fs::path root_;
};

fs::path DatabaseFolder(int withIndex) {
    static const BenchDatabases databases;
    return databases.Folder(withIndex);
}

// --- The draws ------------------------------------------------------------------------------

struct Lecteur {
    explicit Lecteur(int withIndex) {
        fs::current_path(DatabaseFolder(withIndex));
        base.InitBD();
        base.InitTexteArcanes(etat);
    }
    EtatProgramme etat;
    BaseInterpretation base;
    platform::ClockRandomSource rnd{42};
};

void BM_TirageEnCroix(benchmark::State& state) {
    Lecteur lecteur(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalculeTirageEnCroix(lecteur.etat, lecteur.base, lecteur.rnd));
    }
}

void BM_TirageEnDixMaisons(benchmark::State& state) {
    Lecteur lecteur(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CalculeTirageEnDixMaisons(lecteur.etat, lecteur.base, lecteur.rnd);
        benchmark::DoNotOptimize(lecteur.etat.PhraseMaison);
    }
}

void BM_TirageDesGitans(benchmark::State& state) {
    Lecteur lecteur(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CalculeTirageDesGitans(lecteur.etat, lecteur.base, lecteur.rnd);
        benchmark::DoNotOptimize(lecteur.etat.PhraseGitan);
    }
}

// --- The floor: bare prepared statements ----------------------------------------------------

class Floor {
public:
    explicit Floor(int withIndex) {
        const fs::path file = DatabaseFolder(withIndex) / "bdvel.db";
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            throw std::runtime_error("cannot open " + file.string());
        }
        if (sqlite3_prepare_v2(db_, "SELECT * FROM TB462 WHERE rowid = ?1", -1, &pair_, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(db_,
                               "SELECT * FROM TB240 WHERE Theme = ?1 AND Element = ?2 AND ValeurElement = ?3 "
                               "AND NumeroPhrase = ?4 ORDER BY rowid",
                               -1, &theme_, nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string("cannot prepare the floor's reads: ") + sqlite3_errmsg(db_));
        }
        // One read transaction for the whole run, so that no read pays for taking the file's
        // lock and checking it for changes: the least that these reads can cost.
        if (sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string("cannot begin the floor's transaction: ") + sqlite3_errmsg(db_));
        }
    }
    ~Floor() {
        sqlite3_finalize(pair_);
        sqlite3_finalize(theme_);
        sqlite3_close(db_);
    }

    // Reads the pair record k: its sentence (column 0 present, 1 future) and, when asked, the
    // Element and Valeur codes of the four themes (columns 2 to 9).
    void Pair(int k, int sentence, bool codes) {
        sqlite3_bind_int(pair_, 1, k);
        if (sqlite3_step(pair_) != SQLITE_ROW) throw std::runtime_error("no pair record");
        text_ = Text(pair_, sentence);
        if (codes) {
            for (int c = 0; c < 8; ++c) codes_[c] = Text(pair_, 2 + c);
        }
        sqlite3_reset(pair_);
    }

    // Runs the theme query of theme t (0 S, 1 A, 2 E, 3 R) on the codes of the last pair read
    // and reads one sentence.
    void Theme(int t, int number, int sentence) {
        static constexpr const char* themes[] = {"S", "A", "E", "R"};
        sqlite3_bind_text(theme_, 1, themes[t], -1, SQLITE_STATIC);
        sqlite3_bind_text(theme_, 2, codes_[2 * t].c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(theme_, 3, codes_[2 * t + 1].c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_int(theme_, 4, number);
        if (sqlite3_step(theme_) != SQLITE_ROW) throw std::runtime_error("no theme record");
        text_ = Text(theme_, sentence);
        sqlite3_reset(theme_);
    }

    const std::string& Last() const { return text_; }

private:
    static std::string Text(sqlite3_stmt* statement, int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? text : "";
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* pair_ = nullptr;
    sqlite3_stmt* theme_ = nullptr;
    std::string text_;
    std::string codes_[8];
};

constexpr int kPresent = 4, kFuture = 5;  // sentence columns of TB240

void BM_PlancherCroix(benchmark::State& state) {
    Floor floor(static_cast<int>(state.range(0)));
    int k = 0;
    for (auto _ : state) {
        for (int tense = 0; tense < 2; ++tense) {
            k = k % 462 + 1;
            floor.Pair(k, tense, true);
            for (int t = 0; t < 4; ++t) floor.Theme(t, t + 1, tense == 0 ? kPresent : kFuture);
        }
        benchmark::DoNotOptimize(floor.Last());
    }
}

void BM_PlancherDixMaisons(benchmark::State& state) {
    Floor floor(static_cast<int>(state.range(0)));
    // Theme of each house in house order (0 S, 1 A, 2 E, 3 R); -1: the pair's own sentence.
    constexpr int houses[] = {0, 3, 3, 2, -1, 2, 3, -1, -1, 1};
    int k = 0;
    for (auto _ : state) {
        for (int h = 0; h < 10; ++h) {
            k = k % 462 + 1;
            floor.Pair(k, 1, houses[h] >= 0);
            if (houses[h] >= 0) floor.Theme(houses[h], h % 5 + 1, kFuture);
        }
        benchmark::DoNotOptimize(floor.Last());
    }
}

void BM_PlancherGitans(benchmark::State& state) {
    Floor floor(static_cast<int>(state.range(0)));
    int k = 0;
    for (auto _ : state) {
        for (int p = 0; p < 4; ++p) {
            k = k % 462 + 1;
            floor.Pair(k, 1, false);
        }
        benchmark::DoNotOptimize(floor.Last());
    }
}

}  // namespace

BENCHMARK(BM_TirageEnCroix)->Arg(0)->Arg(1);
BENCHMARK(BM_PlancherCroix)->Arg(0)->Arg(1);
BENCHMARK(BM_TirageEnDixMaisons)->Arg(0)->Arg(1);
BENCHMARK(BM_PlancherDixMaisons)->Arg(0)->Arg(1);
BENCHMARK(BM_TirageDesGitans)->Arg(0)->Arg(1);
BENCHMARK(BM_PlancherGitans)->Arg(0)->Arg(1);

BENCHMARK_MAIN();
