// A sentence is read beside the cards actually on the board. It may call up only those
// cards, and it must not contradict what the reader sees on them or assume what the
// program cannot know (that the reader has a partner).
#include "ArcanumNames.h"
#include "TextSources.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using bdvel_test::Group;

TEST(ArcanaNamedIn, FindsTitlesAndAliasesAsCardNamesOnly) {
    const std::pair<const char*, std::set<int>> cases[] = {
        {"The Star lights your way.", {17}},
        {"A fresh start, and a starry sky.", {}},
        {"With the Pope's blessing.", {5}},
        {"The High Priestess keeps her book closed.", {2}},
        {"When the Wheel of Fortune turns, the Sun shines.", {10, 19}},
        {"The nameless arcanum clears the ground.", {13}},
        {"XIII clears the ground.", {13}},
        {"A man hanged by one foot.", {}},
        {"Sunday, towering, worldly.", {}},
        {"The Tower falls; the Fool walks on.", {16, 22}},
        {"Card XI, the Force, opens the lion's jaws.", {11}},
        {"No SuperStar outshines the Sun", {19}},
        {"Card XI holds what XIII clears.", {11, 13}},
    };
    for (const auto& [text, named] : cases) EXPECT_EQ(bdvel_test::ArcanaNamedIn(text), named) << text;
}

std::string Names(const std::set<int>& arcana) {
    std::string out;
    for (int a : arcana) out += (out.empty() ? "" : ", ") + std::to_string(a);
    return out.empty() ? "none" : out;
}

class Naming : public ::testing::TestWithParam<Group> {};

// A future pair sentence is also read beside its first card alone while its partner stays
// hidden, often off the board: naming the partner sends the reader looking for a card that
// is not there. Theme sentences are shown beside cards they cannot know, so name none.
TEST_P(Naming, EverySentenceNamesOnlyTheCardsBesideIt) {
    std::string fault;
    const auto sentences = bdvel_test::SentencesOrFault(GetParam(), fault);
    ASSERT_TRUE(fault.empty()) << fault;
    for (const bdvel_test::Sentence& s : sentences) {
        std::set<int> stray;
        for (int a : bdvel_test::ArcanaNamedIn(s.text))
            if (!s.beside.count(a)) stray.insert(a);
        EXPECT_TRUE(stray.empty()) << s.where << ": " << bdvel_test::KindName(s.kind) << " names arcana "
                                   << Names(stray) << " beside " << Names(s.beside) << ": " << s.text;
    }
}

// Words that contradict our card faces or the promise that no reading is fatal: XIII is never
// called Death, the Chariot has no reins and the Devil's figures wear cords, not chains.
TEST_P(Naming, NoSentenceSaysWhatTheCardsDoNotShow) {
    std::string fault;
    const auto sentences = bdvel_test::SentencesOrFault(GetParam(), fault);
    ASSERT_TRUE(fault.empty()) << fault;
    const std::regex misleading(R"(\b(death|dead|dying|reins|chains?|chained)\b)", std::regex::icase);
    for (const bdvel_test::Sentence& s : sentences) {
        std::smatch found;
        EXPECT_FALSE(std::regex_search(s.text, found, misleading))
            << s.where << ": " << bdvel_test::KindName(s.kind) << " says '" << found.str() << "': " << s.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, Naming, ::testing::Values(Group::ArcanaAndThemes, Group::Pairs),
                         [](const auto& info) { return bdvel_test::GroupName(info.param); });

// Giveaways of a sentence that takes a partner for granted. The list was drawn up by reading
// every love sentence as a single reader: it holds the words that made one read wrong.
const std::regex kAssumesAPartner(
    R"(\byour (partner|spouse|husband|wife|other half|couple|relationship|lover|marriage|boyfriend|girlfriend|beloved|companion)\b|\b(as a couple|the two of you|you both|both of you)\b)",
    std::regex::icase);

TEST(LoveSentences, GiveawaysOfAnAssumedPartnerAreCaught) {
    const std::pair<const char*, bool> cases[] = {
        {"Your partner will surprise you.", true},
        {"Tenderness grows between the two of you.", true},
        {"Your relationship feels heavy.", true},
        {"Your relationships with others grow easier.", false},
        {"Whoever shares your life, or may soon, feels your warmth.", false},
        {"Your heart opens to someone close.", false},
    };
    for (const auto& [text, assumes] : cases)
        EXPECT_EQ(std::regex_search(std::string(text), kAssumesAPartner), assumes) << text;
}

TEST(LoveSentences, ReadRightForSingleAndPartneredReadersAlike) {
    std::string fault;
    const auto sentences = bdvel_test::SentencesOrFault(Group::ArcanaAndThemes, fault);
    ASSERT_TRUE(fault.empty()) << fault;
    int love = 0;
    for (const bdvel_test::Sentence& s : sentences) {
        if (s.theme != 'A') continue;
        ++love;
        std::smatch found;
        EXPECT_FALSE(std::regex_search(s.text, found, kAssumesAPartner))
            << s.where << ": " << bdvel_test::KindName(s.kind) << " assumes a partner ('" << found.str()
            << "'): " << s.text;
    }
    EXPECT_EQ(love, 120);
}

}  // namespace
