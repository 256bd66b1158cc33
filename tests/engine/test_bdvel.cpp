// The engine on the program's own database, built beside the program: every kind of reading
// finds all its sentences, and the file is left as it was.

#include <gtest/gtest.h>

#include "DatabaseFiles.h"
#include "engine/Tirages.h"
#include "platform/rnd/ClockRandomSource.h"

namespace {

TEST(Bdvel, EveryDrawFindsAllItsSentences) {
    const std::filesystem::path folder = MIROVALINE_BIN_DIR;
    const std::string before = testsupport::ReadFile(folder / "bdvel.db");
    {
        testsupport::CurrentFolder current(folder);
        EtatProgramme etat;
        BaseInterpretation base;
        base.InitBD();
        base.InitTexteArcanes(etat);
        for (std::size_t i = 1; i <= 22; ++i) EXPECT_FALSE(etat.PhraseArcane[i].empty()) << "arcanum " << i;

        platform::ClockRandomSource rnd(1999);
        for (int reading = 0; reading < 300; ++reading) {
            LegendesCroix légendes = CalculeTirageEnCroix(etat, base, rnd);
            for (const std::string* text : {&légendes.PhraseGlobale, &légendes.EtatPrésent, &légendes.EtatFutur,
                                            &etat.PhraseSantéPrésent, &etat.PhraseAmourPrésent,
                                            &etat.PhraseProjetsPrésent, &etat.PhraseRPPrésent, &etat.PhraseSantéFutur,
                                            &etat.PhraseAmourFutur, &etat.PhraseProjetsFutur, &etat.PhraseRPFutur}) {
                ASSERT_FALSE(text->empty()) << base.RequêteSQL();
            }
            CalculeTirageEnDixMaisons(etat, base, rnd);
            for (std::size_t h = 1; h <= 10; ++h) ASSERT_FALSE(etat.PhraseMaison[h].empty()) << "house " << h;
            CalculeTirageDesGitans(etat, base, rnd);
            for (std::size_t p = 1; p <= 4; ++p) ASSERT_FALSE(etat.PhraseGitan[p].empty()) << "period " << p;
        }
    }
    EXPECT_EQ(testsupport::ReadFile(folder / "bdvel.db"), before);
}

}  // namespace
