// The codes that choose a pair's theme sentences must agree with the cards: the tone of a
// theme follows the natures of both cards in that theme first and their elements second.
#include "PairCodes.h"
#include "Sources.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using bdvel::Accord;
using bdvel::Element;
using bdvel::Nature;

constexpr Nature F = Nature::Favourable;
constexpr Nature N = Nature::Neutral;
constexpr Nature D = Nature::Demanding;

TEST(PairCodes, NaturesOutweighElementsWhichDecideOnlyBetweenThem) {
    struct Case {
        Nature a, b;
        Element ea, eb;
        Accord expected;
    };
    const Case cases[] = {
        // Two favourable cards stay harmonious even between contrary elements...
        {F, F, Element::Fire, Element::Water, Accord::Harmonious},
        // ... and two demanding ones stay tense even within one element.
        {D, D, Element::Earth, Element::Earth, Accord::Tense},
        // Opposite natures: the elements decide.
        {F, D, Element::Fire, Element::Air, Accord::Neutral},
        {D, F, Element::Air, Element::Earth, Accord::Neutral},
        // One favourable card: harmonious unless the elements are contrary.
        {F, N, Element::Fire, Element::Air, Accord::Harmonious},
        {N, F, Element::Water, Element::Air, Accord::Harmonious},
        {F, N, Element::Fire, Element::Water, Accord::Neutral},
        // One demanding card: tense unless the elements agree.
        {D, N, Element::Water, Element::Earth, Accord::Neutral},
        {N, D, Element::Fire, Element::Earth, Accord::Tense},
        {D, N, Element::Fire, Element::Water, Accord::Tense},
        // Two neutral cards are neutral whatever their elements.
        {N, N, Element::Fire, Element::Fire, Accord::Neutral},
        {N, N, Element::Air, Element::Earth, Accord::Neutral},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bdvel::ValeurOf(c.a, c.b, c.ea, c.eb), c.expected)
            << bdvel::NatureCode(c.a) << bdvel::NatureCode(c.b) << " " << bdvel::ElementCode(c.ea)
            << bdvel::ElementCode(c.eb);
}

TEST(PairCodes, HealthAndProjectsFollowTheLeadingCardLoveAndRelationsTheInfluence) {
    bdvel::CardTraits water{Element::Water, {F, N, D, N}};
    bdvel::CardTraits earth{Element::Earth, {F, D, D, F}};
    const auto codes = bdvel::CodesOfPair(water, earth);
    const std::string got[4][2] = {{codes[0].element, codes[0].valeur},
                                   {codes[1].element, codes[1].valeur},
                                   {codes[2].element, codes[2].valeur},
                                   {codes[3].element, codes[3].valeur}};
    const std::string expected[4][2] = {{"W", "H"}, {"E", "N"}, {"W", "T"}, {"E", "H"}};
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(got[t][0], expected[t][0]) << "theme " << bdvel::kThemes[t];
        EXPECT_EQ(got[t][1], expected[t][1]) << "theme " << bdvel::kThemes[t];
    }
}

// The natures given in arcana.tsv, read through the builder's own reader.
class RealCodes : public ::testing::Test {
protected:
    void SetUp() override { arcana = bdvel::ReadArcana(std::string(BDVEL_DATA_DIR) + "/arcana.tsv"); }
    std::string Valeurs(int a, int b) const {
        std::string out;
        for (const auto& c : bdvel::CodesOfPair(arcana[a - 1].traits, arcana[b - 1].traits)) out += c.valeur;
        return out;
    }
    std::vector<bdvel::Arcanum> arcana;
};

TEST_F(RealCodes, TellingPairsReadInTheToneOfTheirCards) {
    // Valeurs in the order health, love, projects, relations.
    const struct {
        int a, b;
        const char* valeurs;
        const char* why;
    } cases[] = {
        {19, 17, "HHHH", "the Sun and the Star favour everything"},
        {17, 21, "HHHH", "the Star and the World: no heavy heart, no stalled work"},
        {16, 18, "TTTT", "the Tower and the Moon: a warning everywhere"},
        {16, 13, "TTTT", "the Tower and XIII"},
        {15, 18, "TNNT", "the Devil and the Moon: no tenderness promised, a warning for body and bonds"},
        {9, 12, "NTNN", "the Hermit and the Hanged Man: a lonely heart"},
        {3, 14, "HHHH", "the Empress and Temperance"},
        {14, 16, "NNNN", "Temperance tempers the Tower: nothing harmonious, nothing tense"},
    };
    for (const auto& c : cases) EXPECT_EQ(Valeurs(c.a, c.b), c.valeurs) << c.a << ", " << c.b << ": " << c.why;
}

TEST_F(RealCodes, TwoFavourableCardsAreNeverTenseNorTwoDemandingOnesHarmonious) {
    int favourablePairs = 0, demandingPairs = 0;
    for (int a = 1; a <= 22; ++a)
        for (int b = 1; b <= 22; ++b) {
            if (a == b) continue;
            const std::string v = Valeurs(a, b);
            for (std::size_t t = 0; t < 4; ++t) {
                const Nature na = arcana[a - 1].traits.natures[t], nb = arcana[b - 1].traits.natures[t];
                if (na == F && nb == F) {
                    ++favourablePairs;
                    EXPECT_NE(v[t], 'T') << a << ", " << b << " theme " << bdvel::kThemes[t];
                }
                if (na == D && nb == D) {
                    ++demandingPairs;
                    EXPECT_NE(v[t], 'H') << a << ", " << b << " theme " << bdvel::kThemes[t];
                }
            }
        }
    // The property means something only if both kinds of pair occur in every reading's data.
    EXPECT_GT(favourablePairs, 0);
    EXPECT_GT(demandingPairs, 0);
}

}  // namespace
