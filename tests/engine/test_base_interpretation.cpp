// Opening the interpretation database, the arcanum sentences and the theme query.

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/BaseInterpretation.h"

using testsupport::DatabaseFolder;

namespace {

TEST(TexteRequêteThème, IsWrittenWithItsBlanksToTheLetter) {
    struct Case {
        const char* theme;
        const char* element;
        const char* valeur;
        int numero;
        const char* texte;
    };
    const Case cases[] = {
        {"S", "x", "y", 3, "SELECT * FROM TB240 WHERE Theme ='S'AND Element='x'AND ValeurElement='y' AND NumeroPhrase= 3;"},
        {"A", "E2", "V1", 1,
         "SELECT * FROM TB240 WHERE Theme ='A'AND Element='E2'AND ValeurElement='V1' AND NumeroPhrase= 1;"},
        {"R", "E4", "V3", 5,
         "SELECT * FROM TB240 WHERE Theme ='R'AND Element='E4'AND ValeurElement='V3' AND NumeroPhrase= 5;"},
        // Codes go in as they stand, quotes included: the text is kept, never run.
        {"E", "O'Brien", "", 2,
         "SELECT * FROM TB240 WHERE Theme ='E'AND Element='O'Brien'AND ValeurElement='' AND NumeroPhrase= 2;"},
    };
    for (const Case& c : cases) EXPECT_EQ(TexteRequêteThème(c.theme, c.element, c.valeur, c.numero), c.texte);
}

TEST(BaseInterpretation, OpensBdvelInTheCurrentFolderAndLoadsTheArcanumSentences) {
    DatabaseFolder folder;
    BaseInterpretation base;
    EtatProgramme etat;
    base.InitBD();
    ASSERT_TRUE(base.DBEngine);
    EXPECT_EQ(base.BD->Name(), "bdvel.db");
    EXPECT_TRUE(base.RsTB462Présent.IsOpen());
    EXPECT_TRUE(base.RsTB462Futur.IsOpen());
    EXPECT_TRUE(base.RsTB22.IsOpen());
    EXPECT_FALSE(base.RsTB240Présent.IsOpen()) << "empty until the first theme query";
    EXPECT_EQ(base.RequêteSQL(), "");

    base.InitTexteArcanes(etat);
    for (int i = 1; i <= 22; ++i) EXPECT_EQ(etat.PhraseArcane[static_cast<std::size_t>(i)], fixture::ArcanumSentence(i));
    EXPECT_EQ(etat.PhraseArcane[0], "");
}

TEST(BaseInterpretation, PositioningStartsAgainFromTheFirstRecord) {
    DatabaseFolder folder;
    BaseInterpretation base;
    base.InitBD();
    for (int k : {462, 1, 137, 137, 22}) {
        PositionneEnregistrement(base.RsTB462Futur, k);
        EXPECT_EQ(base.RsTB462Futur.RecordNumber(), k);
    }
    EXPECT_EQ(base.RsTB462Futur.Fields("PhraseFutur"), fixture::PairSentence(2, 1, false));
    PositionneEnregistrement(base.RsTB462Présent, 1);  // moves by 0 rows
    EXPECT_EQ(base.RsTB462Présent.Fields("PhrasePresent"), fixture::PairSentence(1, 2, true));
}

TEST(BaseInterpretation, ThemeQueryKeepsItsTextAndReplacesOnlyItsOwnRecordset) {
    DatabaseFolder folder;
    BaseInterpretation base;
    base.InitBD();
    platform::Recordset& présent = base.OuvreRequêteThème("S", "E2", "V1", 1, BaseInterpretation::Temps::Présent);
    EXPECT_EQ(&présent, &base.RsTB240Présent);
    EXPECT_EQ(base.RequêteSQL(),
              "SELECT * FROM TB240 WHERE Theme ='S'AND Element='E2'AND ValeurElement='V1' AND NumeroPhrase= 1;");

    platform::Recordset& futur = base.OuvreRequêteThème("A", "E4", "V3", 5, BaseInterpretation::Temps::Futur);
    EXPECT_EQ(&futur, &base.RsTB240Futur);
    EXPECT_EQ(base.RequêteSQL(),
              "SELECT * FROM TB240 WHERE Theme ='A'AND Element='E4'AND ValeurElement='V3' AND NumeroPhrase= 5;");
    EXPECT_EQ(futur.Fields("PhraseFutur"), fixture::ThemeSentence('A', "E4", "V3", 5, false));
    EXPECT_EQ(base.RsTB240Présent.Fields("PhrasePresent"), fixture::ThemeSentence('S', "E2", "V1", 1, true))
        << "the future query leaves the present result as it was";

    // Run again with new values: the prepared query is reused.
    base.OuvreRequêteThème("S", "E3", "V2", 4, BaseInterpretation::Temps::Présent);
    EXPECT_EQ(base.RsTB240Présent.Fields("PhraseFutur"), fixture::ThemeSentence('S', "E3", "V2", 4, false));
}

TEST(BaseInterpretation, OfTwoMatchingThemeRecordsTheFirstInStoredOrderIsRead) {
    DatabaseFolder folder("two_matches.sql");
    BaseInterpretation base;
    base.InitBD();
    const std::string élémentS = fixture::ElementCode(7, 12, 'S'), valeurS = fixture::ValeurCode(7, 12, 'S');
    EXPECT_EQ(base.OuvreRequêteThème("S", élémentS, valeurS, 2, BaseInterpretation::Temps::Présent)
                  .Fields("PhrasePresent"),
              "health, first of two");
    const std::string élémentA = fixture::ElementCode(7, 12, 'A'), valeurA = fixture::ValeurCode(7, 12, 'A');
    EXPECT_EQ(base.OuvreRequêteThème("A", élémentA, valeurA, 5, BaseInterpretation::Temps::Présent)
                  .Fields("PhrasePresent"),
              fixture::ThemeSentence('A', élémentA, valeurA, 5, true));
}

TEST(BaseInterpretation, ThemeQueriesRunOnTheDatabaseOpenedLast) {
    BaseInterpretation base;
    const std::string élément = fixture::ElementCode(7, 12, 'S'), valeur = fixture::ValeurCode(7, 12, 'S');
    {
        DatabaseFolder first;
        base.InitBD();
        EXPECT_EQ(base.OuvreRequêteThème("S", élément, valeur, 2, BaseInterpretation::Temps::Présent)
                      .Fields("PhrasePresent"),
                  fixture::ThemeSentence('S', élément, valeur, 2, true));
    }
    DatabaseFolder second("two_matches.sql");
    base.InitBD();
    EXPECT_EQ(base.OuvreRequêteThème("S", élément, valeur, 2, BaseInterpretation::Temps::Présent)
                  .Fields("PhrasePresent"),
              "health, first of two");
}

}  // namespace
