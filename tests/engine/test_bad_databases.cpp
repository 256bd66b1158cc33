// Faulty databases: each fault gives DaoError with a message that names it, at the step
// that first meets it, and the file is left exactly as it was.

#include <gtest/gtest.h>

#include <functional>

#include "EngineTestSupport.h"
#include "engine/Tirages.h"
#include "platform/rnd/ScriptedRandomSource.h"

using platform::ScriptedRandomSource;
using testsupport::DatabaseFolder;

namespace {

enum class Étape { InitBD, InitTexteArcanes, Croix, DixMaisons, Gitans };

struct Cas {
    const char* nom;
    const char* fixture;  // patch of the full database; "" no file at all; "text" a text file
    Étape étape;          // where the fault shows
    std::function<void(ScriptedRandomSource&)> script;
    std::function<std::string(const DatabaseFolder&)> message;
};

// Cards 7, 12, 3, 9; phrase numbers present/future 2/5 (health), 1/3 (personal relations),
// 4/1 (projects), 5/2 (love).
void ScriptCroix(ScriptedRandomSource& rnd) {
    rnd.AddWholes({7, 12, 3, 9}, 22);
    rnd.AddWholes({2, 5, 1, 3, 4, 1, 5, 2}, 5);
}

const Cas kCas[] = {
    {"no file", "", Étape::InitBD, nullptr,
     [](const DatabaseFolder& f) { return "bdvel.db: no such file in " + f.Folder().string(); }},
    {"text file", "text", Étape::InitBD, nullptr,
     [](const DatabaseFolder& f) { return "bdvel.db: is not a database file, in " + f.Folder().string(); }},
    {"missing table", "missing_table_tb22.sql", Étape::InitBD, nullptr,
     [](const DatabaseFolder&) { return std::string("bdvel.db: no such table TB22"); }},
    {"21 arcanum records", "short_tb22.sql", Étape::InitTexteArcanes, nullptr,
     [](const DatabaseFolder&) { return std::string("bdvel.db: table TB22 has no record 22"); }},
    {"461 pair records", "short_tb462.sql", Étape::Gitans,
     [](ScriptedRandomSource& rnd) {
         rnd.AddWholes({22, 1, 2, 3}, 22);
         rnd.AddWholes({21, 2, 3, 4}, 22);  // period 1 reads pair (22, 21), the last record
     },
     [](const DatabaseFolder&) { return std::string("bdvel.db: table TB462 has no record 462"); }},
    {"Null sentence", "null_sentence.sql", Étape::Gitans,
     [](ScriptedRandomSource& rnd) {
         rnd.AddWholes({1, 2, 3, 4}, 22);
         rnd.AddWholes({18, 1, 1, 1}, 22);  // period 1 reads pair (1, 18), record 17
     },
     [](const DatabaseFolder&) { return std::string("bdvel.db: field PhraseFutur of TB462 record 17 is Null"); }},
    {"missing field", "missing_field_valeur_amour.sql", Étape::Croix, ScriptCroix,
     [](const DatabaseFolder&) { return std::string("bdvel.db: table TB462 has no field ValeurAmour"); }},
    {"theme query without record", "theme_not_found.sql", Étape::Croix, ScriptCroix,
     [](const DatabaseFolder&) {
         return "bdvel.db: query \"" + fixture::PairThemeQuery(7, 12, 'S', 2) + "\" found no record";
     }},
};

class MauvaiseBase : public ::testing::TestWithParam<Cas> {};

std::unique_ptr<DatabaseFolder> Prépare(const Cas& c) {
    if (std::string(c.fixture) == "text") {
        auto folder = std::make_unique<DatabaseFolder>(DatabaseFolder::Empty{});
        testsupport::WriteFile(folder->File(), "Phrase\nLe Bateleur\nLa Papesse\n");
        return folder;
    }
    if (std::string(c.fixture).empty()) return std::make_unique<DatabaseFolder>(DatabaseFolder::Empty{});
    return std::make_unique<DatabaseFolder>(c.fixture);
}

TEST_P(MauvaiseBase, GivesAClearErrorAndLeavesTheFileAsItWas) {
    const Cas& c = GetParam();
    const auto folder = Prépare(c);
    const bool fileThere = std::filesystem::exists(folder->File());
    const std::string before = fileThere ? testsupport::ReadFile(folder->File()) : "";
    const auto entries = testsupport::FolderEntries(folder->Folder());

    EtatProgramme etat;
    BaseInterpretation base;
    ScriptedRandomSource rnd;
    if (c.script) c.script(rnd);
    Étape atteinte = Étape::InitBD;
    try {
        base.InitBD();
        atteinte = Étape::InitTexteArcanes;
        base.InitTexteArcanes(etat);
        atteinte = c.étape;
        switch (c.étape) {
            case Étape::Croix: CalculeTirageEnCroix(etat, base, rnd); break;
            case Étape::DixMaisons: CalculeTirageEnDixMaisons(etat, base, rnd); break;
            case Étape::Gitans: CalculeTirageDesGitans(etat, base, rnd); break;
            default: break;
        }
        ADD_FAILURE() << "no error";
    } catch (const platform::DaoError& error) {
        EXPECT_EQ(atteinte, c.étape) << "the fault showed at another step";
        EXPECT_EQ(error.what(), c.message(*folder));
    }
    EXPECT_EQ(rnd.Remaining(), 0u) << "the draw takes all its numbers before it reads";

    EXPECT_EQ(std::filesystem::exists(folder->File()), fileThere) << "a missing database must not be created";
    if (fileThere) {
        EXPECT_EQ(testsupport::ReadFile(folder->File()), before);
    }
    EXPECT_EQ(testsupport::FolderEntries(folder->Folder()), entries);
}

// The cross runs its theme queries as health, love, projects, personal relations, the present
// ones before the future ones. A query that finds nothing stops the draw where it stands: with
// no love sentence, only the present health query has run before the fault.
TEST(RequêtesThème, TheCrossStopsAtItsFirstQueryThatFindsNothing) {
    DatabaseFolder folder("no_love_theme.sql");
    EtatProgramme etat;
    BaseInterpretation base;
    ScriptedRandomSource rnd;
    ScriptCroix(rnd);
    base.InitBD();
    base.InitTexteArcanes(etat);
    try {
        CalculeTirageEnCroix(etat, base, rnd);
        ADD_FAILURE() << "no error";
    } catch (const platform::DaoError& error) {
        EXPECT_EQ(error.what(), "bdvel.db: query \"" + fixture::PairThemeQuery(7, 12, 'A', 5) + "\" found no record");
    }
    EXPECT_EQ(etat.PhraseSantéPrésent, fixture::PairThemeSentence(7, 12, 'S', 2, true));
    for (const std::string* later : {&etat.PhraseAmourPrésent, &etat.PhraseProjetsPrésent, &etat.PhraseRPPrésent,
                                     &etat.PhraseSantéFutur, &etat.PhraseAmourFutur, &etat.PhraseProjetsFutur,
                                     &etat.PhraseRPFutur}) {
        EXPECT_EQ(*later, "");
    }
}

// Names the case in test listings, not by the bytes of its pointers.
void PrintTo(const Cas& cas, std::ostream* out) { *out << cas.nom; }

INSTANTIATE_TEST_SUITE_P(Cas, MauvaiseBase, ::testing::ValuesIn(kCas), [](const auto& info) {
    std::string name = info.param.nom;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
});

}  // namespace
