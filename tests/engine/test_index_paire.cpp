// The pair index and the synthesis card of the cross: pure arithmetic, no database.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <stdexcept>

#include "engine/IndexPaire.h"
#include "engine/Tirages.h"

namespace {

TEST(IndexPaire, NumbersTheOrderedPairsWithoutGap) {
    std::set<int> seen;
    for (int a = 1; a <= 22; ++a) {
        for (int b = 1; b <= 22; ++b) {
            if (a == b) continue;
            const int k = IndexPaire(a, b);
            ASSERT_GE(k, 1);
            ASSERT_LE(k, 462);
            ASSERT_TRUE(seen.insert(k).second) << "record " << k << " given twice, again for " << a << "," << b;
        }
    }
    EXPECT_EQ(seen.size(), 462u);
}

TEST(IndexPaire, TellingValues) {
    struct Case {
        int a, b, k;
    };
    for (const Case& c : {Case{1, 2, 1}, Case{1, 22, 21}, Case{2, 1, 22}, Case{2, 3, 23}, Case{11, 10, 220},
                          Case{11, 12, 221}, Case{12, 11, 242}, Case{12, 13, 243}, Case{21, 22, 441},
                          Case{22, 1, 442}, Case{22, 21, 462}, Case{7, 12, 137}, Case{12, 7, 238}, Case{3, 9, 50}}) {
        EXPECT_EQ(IndexPaire(c.a, c.b), c.k) << c.a << "," << c.b;
    }
}

TEST(IndexPaire, RefusesWhatIsNoPair) {
    for (auto [a, b] : {std::pair{5, 5}, std::pair{0, 3}, std::pair{3, 23}}) {
        EXPECT_THROW(IndexPaire(a, b), std::out_of_range) << a << "," << b;
    }
}

int SynthèseDe(int t1, int t2, int t3, int t4) {
    std::array<std::int16_t, 6> tirage{0, static_cast<std::int16_t>(t1), static_cast<std::int16_t>(t2),
                                       static_cast<std::int16_t>(t3), static_cast<std::int16_t>(t4), 0};
    std::array<std::int16_t, 23> carteSortie{};
    for (int i = 1; i <= 4; ++i) carteSortie[static_cast<std::size_t>(tirage[static_cast<std::size_t>(i)])] = 1;
    return CalculeCarteSynthèse(tirage, carteSortie);
}

TEST(CarteSynthèse, SumReducedOnceThenPastTheDrawnCards) {
    struct Case {
        int t1, t2, t3, t4, synthèse;
    };
    const Case cases[] = {
        {1, 2, 3, 4, 10},      // sum 10, kept
        {1, 2, 3, 16, 22},     // sum 22: the Fool, no reduction
        {5, 6, 7, 9, 10},      // 27 -> 9, drawn -> 10
        {4, 5, 6, 8, 7},       // 23 -> 5, drawn, 6 drawn -> 7
        {1, 3, 4, 22, 5},      // 30 -> 3, 4 drawn -> 5
        {1, 2, 5, 22, 3},      // 30 -> 3, the lowest
        {19, 20, 21, 22, 10},  // 82, the highest sum -> 10
        {16, 20, 21, 22, 17},  // 79 -> 16, drawn -> 17
        {15, 16, 17, 21, 18},  // 69 -> 15, 16, 17 drawn -> 18, the highest reduced
        {22, 1, 5, 2, 3},      // the order of the cards does not matter
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SynthèseDe(c.t1, c.t2, c.t3, c.t4), c.synthèse) << c.t1 << "," << c.t2 << "," << c.t3 << "," << c.t4;
    }
}

TEST(CarteSynthèse, OverEverySetOfFourCardsIsANewCardFrom3To22) {
    std::set<int> reached;
    for (int a = 1; a <= 22; ++a)
        for (int b = a + 1; b <= 22; ++b)
            for (int c = b + 1; c <= 22; ++c)
                for (int d = c + 1; d <= 22; ++d) {
                    const int s = SynthèseDe(a, b, c, d);
                    ASSERT_GE(s, 3);
                    ASSERT_LE(s, 22);
                    ASSERT_TRUE(s != a && s != b && s != c && s != d) << a << "," << b << "," << c << "," << d;
                    reached.insert(s);
                }
    EXPECT_EQ(reached.size(), 20u) << "every number from 3 to 22 can be the synthesis";
}

}  // namespace
