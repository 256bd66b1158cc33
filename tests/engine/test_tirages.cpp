// The three draws, driven by a scripted generator through their rejection loops, then by a
// seeded generator for the rules that every reading keeps.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/IndexPaire.h"
#include "engine/Tirages.h"
#include "platform/rnd/ClockRandomSource.h"
#include "platform/rnd/ScriptedRandomSource.h"

using fixture::PairSentence;
using fixture::PairThemeQuery;
using fixture::PairThemeSentence;
using platform::ScriptedRandomSource;
using testsupport::DatabaseFolder;

namespace {

constexpr bool kPresent = true, kFuture = false;

// The arcana whose flag is set in CarteSortie.
std::set<int> Flagged(const EtatProgramme& etat) {
    std::set<int> flagged;
    for (int a = 0; a <= 22; ++a) {
        const auto flag = etat.CarteSortie[static_cast<std::size_t>(a)];
        if (flag == 1) flagged.insert(a);
        EXPECT_TRUE(flag == 0 || flag == 1) << "flag of " << a;
    }
    return flagged;
}

template <std::size_t N>
std::vector<int> From1(const std::array<std::int16_t, N>& values) {
    return std::vector<int>(values.begin() + 1, values.end());
}

class Tirages : public ::testing::Test {
protected:
    explicit Tirages(const std::string& patch = {}) : folder_(patch) {
        base_.InitBD();
        base_.InitTexteArcanes(etat_);
        // Leftovers of an earlier reading that a draw must not rely on.
        etat_.CarteSortie.fill(1);
        etat_.MaisonsPosées = 1;
        etat_.GitansPosés = 1;
    }

    // Cards 7, 12, 3, 9 with a redraw of 7 for card 3 and of 12 and 3 for card 4; phrase
    // numbers with redraws where the future number came up equal to the present one.
    static void ScriptCroix(ScriptedRandomSource& rnd) {
        rnd.AddWholes({7, 12, 7, 3, 12, 3, 9}, 22);
        rnd.AddWholes({2, 2, 5}, 5);     // slot 1 health: present 2, future 2 again, then 5
        rnd.AddWholes({1, 3}, 5);        // slot 2 personal relations
        rnd.AddWholes({4, 4, 4, 1}, 5);  // slot 3 projects
        rnd.AddWholes({5, 2}, 5);        // slot 4 love
    }

    DatabaseFolder folder_;
    BaseInterpretation base_;
    EtatProgramme etat_;
};

TEST_F(Tirages, CrossWritesEveryValueOfItsReading) {
    ScriptedRandomSource rnd;
    ScriptCroix(rnd);
    const LegendesCroix légendes = CalculeTirageEnCroix(etat_, base_, rnd);
    EXPECT_EQ(rnd.Remaining(), 0u);

    EXPECT_EQ(From1(etat_.TirageCroix), (std::vector<int>{7, 12, 3, 9, 4}));  // 31 -> 3 + 1 = 4
    EXPECT_EQ(Flagged(etat_), (std::set<int>{3, 7, 9, 12}));
    EXPECT_EQ(From1(base_.NumeroPhrasePrésent), (std::vector<int>{2, 1, 4, 5}));
    EXPECT_EQ(From1(base_.NumeroPhraseFutur), (std::vector<int>{5, 3, 1, 2}));

    EXPECT_EQ(légendes.PhraseGlobale, fixture::ArcanumSentence(4));
    EXPECT_EQ(légendes.EtatPrésent, PairSentence(7, 12, kPresent));  // record 137
    EXPECT_EQ(légendes.EtatFutur, PairSentence(3, 9, kFuture));      // record 50

    EXPECT_EQ(etat_.PhraseSantéPrésent, PairThemeSentence(7, 12, 'S', 2, kPresent));
    EXPECT_EQ(etat_.PhraseRPPrésent, PairThemeSentence(7, 12, 'R', 1, kPresent));
    EXPECT_EQ(etat_.PhraseProjetsPrésent, PairThemeSentence(7, 12, 'E', 4, kPresent));
    EXPECT_EQ(etat_.PhraseAmourPrésent, PairThemeSentence(7, 12, 'A', 5, kPresent));
    EXPECT_EQ(etat_.PhraseSantéFutur, PairThemeSentence(3, 9, 'S', 5, kFuture));
    EXPECT_EQ(etat_.PhraseRPFutur, PairThemeSentence(3, 9, 'R', 3, kFuture));
    EXPECT_EQ(etat_.PhraseProjetsFutur, PairThemeSentence(3, 9, 'E', 1, kFuture));
    EXPECT_EQ(etat_.PhraseAmourFutur, PairThemeSentence(3, 9, 'A', 2, kFuture));

    // The last query is the future personal-relations one; the present one of the same theme
    // was the last present query, and its result is still held.
    EXPECT_EQ(base_.RequêteSQL(), PairThemeQuery(3, 9, 'R', 3));
    EXPECT_EQ(base_.RsTB240Présent.Fields("PhrasePresent"), etat_.PhraseRPPrésent);
    EXPECT_EQ(base_.RsTB462Présent.RecordNumber(), 137);
    EXPECT_EQ(base_.RsTB462Futur.RecordNumber(), 50);
    EXPECT_EQ(etat_.PhraseMaison[1], "") << "the cross writes no house";
}

TEST_F(Tirages, TenHousesWritesEveryValueOfItsReading) {
    ScriptedRandomSource rnd;
    rnd.AddWholes({7, 12, 7, 22, 1, 3, 3, 5, 9, 15, 18, 21}, 22);  // house 3 redraws 7, house 6 redraws 3
    // Hidden partners: house 1 redraws its own 7 and gets 12, another house's arcanum;
    // house 4 redraws 1 twice; houses 2 and 5 share the partner 7.
    rnd.AddWholes({7, 12, 7, 21, 1, 1, 2, 7, 4, 10, 16, 17, 22}, 22);
    rnd.AddWholes({3, 4, 5, 2}, 5);  // houses 1, 2, 4, 10: four different numbers, so their order shows
    rnd.AddWholes({4, 1}, 5);        // house 3: not 4 (house 2)
    rnd.AddWholes({4, 1, 2}, 5);     // house 7: not 4 or 1 (houses 2, 3)
    rnd.AddWholes({5, 5, 1}, 5);     // house 6: not 5 (house 4)
    CalculeTirageEnDixMaisons(etat_, base_, rnd);
    EXPECT_EQ(rnd.Remaining(), 0u);

    EXPECT_EQ(etat_.MaisonsPosées, 0);
    EXPECT_EQ(From1(etat_.TirageMaison), (std::vector<int>{7, 12, 22, 1, 3, 5, 9, 15, 18, 21}));
    EXPECT_EQ(Flagged(etat_), (std::set<int>{1, 3, 5, 7, 9, 12, 15, 18, 21, 22}));
    EXPECT_EQ(From1(etat_.CarteCachéeMaison), (std::vector<int>{12, 7, 21, 2, 7, 4, 10, 16, 17, 22}));
    for (auto [house, number] : {std::pair{1, 3}, {2, 4}, {3, 1}, {4, 5}, {6, 1}, {7, 2}, {10, 2}}) {
        EXPECT_EQ(etat_.NumeroPhraseMaison[static_cast<std::size_t>(house)], number) << "house " << house;
    }

    const std::vector<std::string> expected = {
        PairThemeSentence(7, 12, 'S', 3, kFuture),   // 1 health, record 137
        PairThemeSentence(12, 7, 'R', 4, kFuture),   // 2 friends, record 238
        PairThemeSentence(22, 21, 'R', 1, kFuture),  // 3 relatives, record 462
        PairThemeSentence(1, 2, 'E', 5, kFuture),    // 4 finance
        PairSentence(3, 7, kFuture),                 // 5 spirituality: the pair's own sentence
        PairThemeSentence(5, 4, 'E', 1, kFuture),    // 6 acquisitions
        PairThemeSentence(9, 10, 'R', 2, kFuture),   // 7 encounters
        PairSentence(15, 16, kFuture),               // 8 unconscious
        PairSentence(18, 17, kFuture),               // 9 personality
        PairThemeSentence(21, 22, 'A', 2, kFuture),  // 10 love
    };
    EXPECT_EQ(std::vector<std::string>(etat_.PhraseMaison.begin() + 1, etat_.PhraseMaison.end()), expected);
    EXPECT_EQ(base_.RequêteSQL(), PairThemeQuery(21, 22, 'A', 2));
    EXPECT_EQ(base_.RsTB462Futur.RecordNumber(), IndexPaire(21, 22));
    EXPECT_FALSE(base_.RsTB240Présent.IsOpen()) << "the houses use the future recordsets only";
}

TEST_F(Tirages, BohemianWritesEveryValueOfItsReading) {
    ScriptedRandomSource rnd;
    rnd.AddWholes({1, 1, 22, 22, 1, 12, 7}, 22);  // period 2 redraws 1, period 3 redraws 22 and 1
    rnd.AddWholes({1, 22, 1, 7, 7, 7, 22}, 22);   // period 1 redraws 1; period 4 redraws 7 twice
    CalculeTirageDesGitans(etat_, base_, rnd);
    EXPECT_EQ(rnd.Remaining(), 0u);

    EXPECT_EQ(etat_.GitansPosés, 0);
    EXPECT_EQ(From1(etat_.TirageGitan), (std::vector<int>{1, 22, 12, 7}));
    EXPECT_EQ(Flagged(etat_), (std::set<int>{1, 7, 12, 22}));
    // Partner 7 of period 3 is period 4's arcanum; partner 22 is shared by periods 1 and 4.
    EXPECT_EQ(From1(etat_.CarteCachéeGitan), (std::vector<int>{22, 1, 7, 22}));
    const std::vector<std::string> expected = {PairSentence(1, 22, kFuture), PairSentence(22, 1, kFuture),
                                               PairSentence(12, 7, kFuture), PairSentence(7, 22, kFuture)};
    EXPECT_EQ(std::vector<std::string>(etat_.PhraseGitan.begin() + 1, etat_.PhraseGitan.end()), expected);
    EXPECT_EQ(base_.RsTB462Futur.RecordNumber(), IndexPaire(7, 22));
    EXPECT_EQ(base_.RequêteSQL(), "") << "the bohemian draw runs no theme query";
    EXPECT_FALSE(base_.RsTB240Futur.IsOpen());
}

class TirageAvecGuillemets : public Tirages {
protected:
    TirageAvecGuillemets() : Tirages("quote_in_code.sql") {}
};

TEST_F(TirageAvecGuillemets, QuotesInACodeAreReadAsPartOfTheCode) {
    const std::string before = testsupport::ReadFile(folder_.File());
    const auto entries = testsupport::FolderEntries(folder_.Folder());
    ScriptedRandomSource rnd;
    ScriptCroix(rnd);
    CalculeTirageEnCroix(etat_, base_, rnd);
    EXPECT_EQ(testsupport::ReadFile(folder_.File()), before);
    EXPECT_EQ(testsupport::FolderEntries(folder_.Folder()), entries);
    // The kept text shows the codes as they stand; the query itself matched them exactly,
    // where the text pasted together would have selected every personal-relations record.
    EXPECT_EQ(base_.RequêteSQL(),
              "SELECT * FROM TB240 WHERE Theme ='R'AND Element='E1' OR 'a'='a'AND ValeurElement='O'Brien' "
              "AND NumeroPhrase= 3;");
    EXPECT_EQ(etat_.PhraseRPFutur, "quoted future 3");
    EXPECT_EQ(etat_.PhraseSantéFutur, PairThemeSentence(3, 9, 'S', 5, kFuture));
}

// Everything a draw writes, to compare two readings.
std::vector<std::string> Lecture(const EtatProgramme& e, const BaseInterpretation& b, const LegendesCroix& l) {
    std::vector<std::string> all = {l.PhraseGlobale, l.EtatPrésent, l.EtatFutur, e.PhraseSantéPrésent,
                                    e.PhraseAmourPrésent, e.PhraseProjetsPrésent, e.PhraseRPPrésent,
                                    e.PhraseSantéFutur, e.PhraseAmourFutur, e.PhraseProjetsFutur, e.PhraseRPFutur,
                                    b.RequêteSQL()};
    all.insert(all.end(), e.PhraseMaison.begin(), e.PhraseMaison.end());
    all.insert(all.end(), e.PhraseGitan.begin(), e.PhraseGitan.end());
    const auto numbers = [&all](const auto& values) {
        std::string text;
        for (auto value : values) text += std::to_string(value) + ",";
        all.push_back(text);
    };
    numbers(e.TirageCroix);
    numbers(e.TirageMaison);
    numbers(e.TirageGitan);
    numbers(e.CarteCachéeMaison);
    numbers(e.CarteCachéeGitan);
    numbers(e.NumeroPhraseMaison);
    numbers(e.CarteSortie);
    numbers(b.NumeroPhrasePrésent);
    numbers(b.NumeroPhraseFutur);
    return all;
}

TEST_F(Tirages, TheSameGeneratorStateGivesTheSameReading) {
    using Draw = LegendesCroix (*)(EtatProgramme&, BaseInterpretation&, platform::RandomSource&);
    const Draw draws[] = {
        &CalculeTirageEnCroix,
        [](EtatProgramme& e, BaseInterpretation& b, platform::RandomSource& r) {
            CalculeTirageEnDixMaisons(e, b, r);
            return LegendesCroix{};
        },
        [](EtatProgramme& e, BaseInterpretation& b, platform::RandomSource& r) {
            CalculeTirageDesGitans(e, b, r);
            return LegendesCroix{};
        },
    };
    for (Draw draw : draws) {
        std::vector<std::vector<std::string>> readings;
        for (int run = 0; run < 2; ++run) {
            EtatProgramme etat;
            BaseInterpretation base;
            base.InitBD();
            base.InitTexteArcanes(etat);
            platform::ClockRandomSource rnd(20240517);
            const LegendesCroix légendes = draw(etat, base, rnd);
            readings.push_back(Lecture(etat, base, légendes));
        }
        EXPECT_EQ(readings[0], readings[1]);
    }
}

TEST_F(Tirages, EveryReadingKeepsTheRulesOfItsDraw) {
    platform::ClockRandomSource rnd(7);
    for (int reading = 0; reading < 200; ++reading) {
        CalculeTirageEnCroix(etat_, base_, rnd);
        const auto& t = etat_.TirageCroix;
        ASSERT_EQ(Flagged(etat_), (std::set<int>{t[1], t[2], t[3], t[4]}));
        ASSERT_EQ(t[5], CalculeCarteSynthèse(t, etat_.CarteSortie));
        for (std::size_t slot = 1; slot <= 4; ++slot) {
            ASSERT_NE(base_.NumeroPhrasePrésent[slot], base_.NumeroPhraseFutur[slot]);
            ASSERT_GE(base_.NumeroPhraseFutur[slot], 1);
            ASSERT_LE(base_.NumeroPhraseFutur[slot], 5);
        }

        CalculeTirageEnDixMaisons(etat_, base_, rnd);
        const auto& m = etat_.TirageMaison;
        const auto& n = etat_.NumeroPhraseMaison;
        ASSERT_EQ(Flagged(etat_).size(), 10u);
        for (std::size_t h = 1; h <= 10; ++h) {
            ASSERT_EQ(etat_.CarteSortie[static_cast<std::size_t>(m[h])], 1);
            ASSERT_NE(etat_.CarteCachéeMaison[h], m[h]);
        }
        ASSERT_NE(n[3], n[2]);
        ASSERT_NE(n[7], n[2]);
        ASSERT_NE(n[7], n[3]);
        ASSERT_NE(n[6], n[4]);

        CalculeTirageDesGitans(etat_, base_, rnd);
        ASSERT_EQ(Flagged(etat_).size(), 4u);
        for (std::size_t p = 1; p <= 4; ++p) {
            ASSERT_NE(etat_.CarteCachéeGitan[p], etat_.TirageGitan[p]);
            ASSERT_EQ(etat_.PhraseGitan[p], PairSentence(etat_.TirageGitan[p], etat_.CarteCachéeGitan[p], kFuture));
        }
    }
}

}  // namespace
