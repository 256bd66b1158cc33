// The three draws on the database that ships beside the program, each beside its floor: the
// same reads of the same records done with bare SQLite calls, the least work that fetching
// those sentences can cost. The ratio draw / floor is what the recordset layer, the query
// text and the random numbers add.
//
// Each round draws a batch with a fresh seed, writes down the records the draws read, checks
// that the floor replaying them fetches the very sentences the draws produced, then times each
// draw beside the floor's replay of it, so that both meet the same state of the machine. The table
// gives the median of the per-round ratios with their spread, since a shared machine disturbs
// some rounds far more than others.
//
//   bench_draws [--rounds N] [FOLDER]     FOLDER holds bdvel.db (by default the build's bin/)
//
// A plain loop rather than Google Benchmark: that library times each benchmark in a block of
// its own and reports each alone, while the ratio wants pairs of measurements taken side by
// side, round after round.

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Spread.h"
#include "engine/IndexPaire.h"
#include "engine/Tirages.h"
#include "platform/rnd/ClockRandomSource.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// --- What one draw read ---------------------------------------------------------------------

// The pair record's eight codes in this order: Element and Valeur of health (S), love (A),
// projects (E) and personal relations (R). Theme t's codes are at 2t and 2t + 1.
constexpr const char* kThemeCodes[] = {"S", "A", "E", "R"};
enum Theme { kHealth = 0, kLove = 1, kProjects = 2, kRelations = 3, kNoTheme = -1 };
enum Tense { kPresent = 0, kFuture = 1, kNoSentence = -1 };

// One database read of a draw, in the order the draw does them.
struct Read {
    bool pair;       // a TB462 record by number, else a theme query on TB240
    int record = 0;  // pair: the record number
    int theme = 0;   // theme query: kHealth..kRelations
    int number = 0;  // theme query: the phrase number
    int tense;       // the sentence read: present, future, or none (a pair read for its codes only)
    int codes;       // pair: the buffer that takes its codes; theme query: the buffer it takes them from
};

struct Plan {
    std::vector<Read> reads;
    std::vector<std::string> sentences;  // what the draw produced, in the order of the reads
};

Read PairRead(int record, int tense, int codes = 0) { return {true, record, 0, 0, tense, codes}; }
Read ThemeRead(int theme, int number, int tense, int codes = 0) { return {false, 0, theme, number, tense, codes}; }

// --- The draws as the program calls them ----------------------------------------------------

struct Reader {
    explicit Reader(const fs::path& folder) {
        fs::current_path(folder);
        base.InitBD();
        base.InitTexteArcanes(etat);
    }
    EtatProgramme etat;
    BaseInterpretation base;
    LegendesCroix légendes;
};

Plan CrossPlan(const Reader& r) {
    const auto& t = r.etat.TirageCroix;
    const auto& present = r.base.NumeroPhrasePrésent;
    const auto& future = r.base.NumeroPhraseFutur;
    const EtatProgramme& e = r.etat;
    // The themes in the order the draw queries them, with the slot of their phrase numbers.
    const std::pair<Theme, std::size_t> themes[] = {{kHealth, 1}, {kLove, 4}, {kProjects, 3}, {kRelations, 2}};
    Plan plan;
    plan.reads = {PairRead(IndexPaire(t[1], t[2]), kPresent, 0), PairRead(IndexPaire(t[3], t[4]), kFuture, 1)};
    for (const auto& [theme, slot] : themes) plan.reads.push_back(ThemeRead(theme, present[slot], kPresent, 0));
    for (const auto& [theme, slot] : themes) plan.reads.push_back(ThemeRead(theme, future[slot], kFuture, 1));
    plan.sentences = {r.légendes.EtatPrésent,  r.légendes.EtatFutur,   e.PhraseSantéPrésent, e.PhraseAmourPrésent,
                      e.PhraseProjetsPrésent, e.PhraseRPPrésent,       e.PhraseSantéFutur,   e.PhraseAmourFutur,
                      e.PhraseProjetsFutur,   e.PhraseRPFutur};
    return plan;
}

Plan HousesPlan(const Reader& r) {
    // The theme of each house 1 to 10; houses 5, 8 and 9 read their pair's own sentence.
    constexpr Theme houses[] = {kHealth,   kRelations, kRelations, kProjects, kNoTheme,
                                kProjects, kRelations, kNoTheme,   kNoTheme,  kLove};
    const EtatProgramme& e = r.etat;
    Plan plan;
    for (std::size_t h = 1; h <= 10; ++h) {
        const Theme theme = houses[h - 1];
        const int record = IndexPaire(e.TirageMaison[h], e.CarteCachéeMaison[h]);
        plan.reads.push_back(PairRead(record, theme == kNoTheme ? kFuture : kNoSentence));
        if (theme != kNoTheme) plan.reads.push_back(ThemeRead(theme, e.NumeroPhraseMaison[h], kFuture));
        plan.sentences.push_back(e.PhraseMaison[h]);
    }
    return plan;
}

Plan BohemianPlan(const Reader& r) {
    const EtatProgramme& e = r.etat;
    Plan plan;
    for (std::size_t p = 1; p <= 4; ++p) {
        plan.reads.push_back(PairRead(IndexPaire(e.TirageGitan[p], e.CarteCachéeGitan[p]), kFuture));
        plan.sentences.push_back(e.PhraseGitan[p]);
    }
    return plan;
}

struct Draw {
    const char* name;
    std::function<void(Reader&, platform::RandomSource&)> run;
    std::function<Plan(const Reader&)> plan;
};

const Draw kDraws[] = {
    {"cross",
     [](Reader& r, platform::RandomSource& rnd) { r.légendes = CalculeTirageEnCroix(r.etat, r.base, rnd); },
     CrossPlan},
    {"ten houses", [](Reader& r, platform::RandomSource& rnd) { CalculeTirageEnDixMaisons(r.etat, r.base, rnd); },
     HousesPlan},
    {"bohemian", [](Reader& r, platform::RandomSource& rnd) { CalculeTirageDesGitans(r.etat, r.base, rnd); },
     BohemianPlan},
};

// --- The floor: bare SQLite calls -----------------------------------------------------------

class Floor {
public:
    explicit Floor(const fs::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) Fail("cannot open");
        // As the program opens it: the shared lock is taken once and kept, not at every read.
        Exec("PRAGMA locking_mode = EXCLUSIVE");
        // Record k is the k-th in rowid order, as the program's table recordset numbers them.
        sqlite3_stmt* list = Prepare("SELECT rowid FROM TB462 ORDER BY rowid");
        while (sqlite3_step(list) == SQLITE_ROW) rowids_.push_back(sqlite3_column_int64(list, 0));
        sqlite3_finalize(list);
        // Each statement selects only what is read: the eight codes, then the sentence if any.
        const std::string codes =
            "ElementSante, ValeurSante, ElementAmour, ValeurAmour, ElementProjets, ValeurProjets, ElementRP, ValeurRP";
        pair_[0] = Prepare("SELECT " + codes + " FROM TB462 WHERE rowid = ?1");
        pair_[1] = Prepare("SELECT " + codes + ", PhrasePresent FROM TB462 WHERE rowid = ?1");
        pair_[2] = Prepare("SELECT " + codes + ", PhraseFutur FROM TB462 WHERE rowid = ?1");
        const std::string where =
            " FROM TB240 WHERE Theme = ?1 AND Element = ?2 AND ValeurElement = ?3 AND NumeroPhrase = ?4 ORDER BY rowid";
        theme_[kPresent] = Prepare("SELECT PhrasePresent" + where);
        theme_[kFuture] = Prepare("SELECT PhraseFutur" + where);
    }
    ~Floor() {
        for (sqlite3_stmt* s : pair_) sqlite3_finalize(s);
        for (sqlite3_stmt* s : theme_) sqlite3_finalize(s);
        sqlite3_close(db_);
    }

    // Does the reads of one draw; with `sentences`, keeps every sentence read there.
    void Replay(const Plan& plan, std::vector<std::string>* sentences = nullptr) {
        for (const Read& read : plan.reads) {
            if (read.pair) {
                sqlite3_stmt* s = pair_[read.tense + 1];
                sqlite3_bind_int64(s, 1, rowids_.at(static_cast<std::size_t>(read.record - 1)));
                if (sqlite3_step(s) != SQLITE_ROW) Fail("no pair record " + std::to_string(read.record));
                std::string* codes = codes_[read.codes];
                for (int c = 0; c < 8; ++c) Copy(s, c, codes[c]);
                if (read.tense != kNoSentence) Copy(s, 8, sentence_);
                sqlite3_reset(s);
            } else {
                sqlite3_stmt* s = theme_[read.tense];
                const std::string* codes = codes_[read.codes];
                sqlite3_bind_text(s, 1, kThemeCodes[read.theme], 1, SQLITE_STATIC);
                const std::string& element = codes[2 * read.theme];
                const std::string& valeur = codes[2 * read.theme + 1];
                sqlite3_bind_text(s, 2, element.data(), static_cast<int>(element.size()), SQLITE_STATIC);
                sqlite3_bind_text(s, 3, valeur.data(), static_cast<int>(valeur.size()), SQLITE_STATIC);
                sqlite3_bind_int(s, 4, read.number);
                if (sqlite3_step(s) != SQLITE_ROW) Fail("no theme record");
                Copy(s, 0, sentence_);
                sqlite3_reset(s);
            }
            if (sentences && read.tense != kNoSentence) sentences->push_back(sentence_);
        }
    }

private:
    static void Copy(sqlite3_stmt* s, int column, std::string& into) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
        into.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, column)));
    }
    sqlite3_stmt* Prepare(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) Fail("cannot prepare " + sql);
        return statement;
    }
    void Exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(sql);
    }
    [[noreturn]] void Fail(const std::string& what) {
        throw std::runtime_error("floor: " + what + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory"));
    }

    sqlite3* db_ = nullptr;
    std::vector<sqlite3_int64> rowids_;
    sqlite3_stmt* pair_[3] = {};   // by tense + 1: codes only, with PhrasePresent, with PhraseFutur
    sqlite3_stmt* theme_[2] = {};  // by tense
    std::string codes_[2][8];      // the present and the future pair of a cross; the one pair otherwise
    std::string sentence_;
};

// --- The rounds -----------------------------------------------------------------------------

constexpr int kBatch = 20;  // draws per round, each with its floor
constexpr int kTurns = 4;   // timings of the batch in each round

double MicrosecondsPerDraw(Clock::duration total) {
    return std::chrono::duration<double, std::micro>(total).count() / kBatch;
}

struct Series {
    std::vector<double> draw, floor, ratio;  // microseconds per draw, and draw / floor, one of each per round
};

// One round of one draw: the batch's plans (checked against the floor), then both timed.
void Round(const Draw& draw, Reader& reader, Floor& floor, std::uint64_t seed, Series& series) {
    std::vector<Plan> plans;
    {
        platform::ClockRandomSource rnd(seed);
        for (int i = 0; i < kBatch; ++i) {
            draw.run(reader, rnd);
            plans.push_back(draw.plan(reader));
            std::vector<std::string> fetched;
            floor.Replay(plans.back(), &fetched);
            if (fetched != plans.back().sentences)
                throw std::runtime_error(std::string(draw.name) + ": the floor read other records than the draw");
        }
    }
    // Each draw is timed next to the floor's replay of it, the one or the other first in turn,
    // so that a slow spell of the machine falls on both alike. Of the round's turns, the
    // quickest of each is kept, since being interrupted only ever adds time.
    double drawTime = 1e300, floorTime = 1e300;
    for (int turn = 0; turn < kTurns; ++turn) {
        platform::ClockRandomSource rnd(seed);
        Clock::duration draws{}, floors{};
        for (const Plan& plan : plans) {
            for (int side = 0; side < 2; ++side) {
                const bool drawNow = (side + turn) % 2 == 0;
                const auto start = Clock::now();
                if (drawNow) {
                    draw.run(reader, rnd);
                    draws += Clock::now() - start;
                    // The same seed, so the same draws, reading what their plans say.
                    if (draw.plan(reader).sentences != plan.sentences)
                        throw std::runtime_error(std::string(draw.name) + ": a timed draw differs from its plan");
                } else {
                    floor.Replay(plan);
                    floors += Clock::now() - start;
                }
            }
        }
        drawTime = std::min(drawTime, MicrosecondsPerDraw(draws));
        floorTime = std::min(floorTime, MicrosecondsPerDraw(floors));
    }
    series.draw.push_back(drawTime);
    series.floor.push_back(floorTime);
    series.ratio.push_back(drawTime / floorTime);
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 300;
    fs::path folder = MIROVALINE_BIN_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--rounds" && i + 1 < argc) {
            rounds = std::atoi(argv[++i]);
        } else if (argument.rfind("--", 0) != 0) {
            folder = argument;
        } else {
            std::fprintf(stderr, "usage: bench_draws [--rounds N] [FOLDER holding bdvel.db]\n");
            return 2;
        }
    }
    if (rounds < 1) {
        std::fprintf(stderr, "bench_draws: --rounds wants a whole number above 0\n");
        return 2;
    }
    try {
        folder = fs::canonical(folder);
        Reader reader(folder);
        Floor floor(folder / "bdvel.db");
        const std::string loadBefore = bench::LoadAverage();
        constexpr int kWarmUp = 10;  // rounds run and not kept: caches and clock speed settle first
        Series series[std::size(kDraws)];
        for (int round = -kWarmUp; round < rounds; ++round) {
            for (std::size_t d = 0; d < std::size(kDraws); ++d) {
                Series scratch;
                const auto seed = static_cast<std::uint64_t>((round + kWarmUp) * 3 + d + 1);
                Round(kDraws[d], reader, floor, seed, round < 0 ? scratch : series[d]);
            }
        }
        std::printf("Draws on %s/bdvel.db: %d rounds after %d warm-up rounds; in each, %d draws timed %d times,\n"
                    "each beside the floor's replay of it, and the quickest total of each kept\n",
                    folder.c_str(), rounds, kWarmUp, kBatch, kTurns);
        std::printf("load average (1, 5, 15 min): %s before, %s after\n", loadBefore.c_str(),
                    bench::LoadAverage().c_str());
        std::printf("median  (interquartile range, min-max) over the rounds\n\n");
        std::printf("%-11s %-30s %-30s %s\n", "", "draw, us per draw", "floor, us per draw", "draw / floor");
        for (std::size_t d = 0; d < std::size(kDraws); ++d) {
            std::printf("%-11s %-30s %-30s %s\n", kDraws[d].name,
                        bench::Format(bench::SpreadOf(series[d].draw), "%.1f").c_str(),
                        bench::Format(bench::SpreadOf(series[d].floor), "%.1f").c_str(),
                        bench::Format(bench::SpreadOf(series[d].ratio)).c_str());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_draws: %s\n", error.what());
        return 1;
    }
    return 0;
}
