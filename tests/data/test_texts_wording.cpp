// The sentences are read by people: none may repeat another of its kind, and none may
// carry the marks of a template or an unfinished draft.
#include "TextSources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace {

using bdvel_test::Group;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// What a sentence must not hold, with the reason given when it does. The empty string
// means the sentence is clean.
std::string TemplateArtefact(const std::string& text) {
    if (text.empty()) return "empty";
    if (text.front() == ' ' || text.back() == ' ') return "leading or trailing blank";
    if (text.find("  ") != std::string::npos) return "doubled blank";
    if (text.find(" ,") != std::string::npos || text.find(" .") != std::string::npos) return "blank before a comma or full stop";
    if (text.find_first_of("{}") != std::string::npos) return "brace";
    if (text.find_first_of("\t\r\n") != std::string::npos) return "control character";
    const std::string lower = Lower(text);
    for (const char* word : {"todo", "xxx", "lorem", "ipsum", "fixme", "tbd", "placeholder"})
        if (lower.find(word) != std::string::npos) return std::string("placeholder word '") + word + "'";
    return "";
}

TEST(TemplateArtefact, SpotsEachKindOfSeam) {
    const std::pair<const char*, bool> cases[] = {
        {"The Star lights your way.", false},
        {" The Star lights your way.", true},
        {"The Star lights your way. ", true},
        {"The Star  lights your way.", true},
        {"The Star lights your way .", true},
        {"The Star , at last.", true},
        {"The {a} lights your way.", true},
        {"TODO: write this one.", true},
        {"Lorem ipsum dolor.", true},
        {"Card XXX helps you.", true},
    };
    for (const auto& [text, faulty] : cases) EXPECT_EQ(!TemplateArtefact(text).empty(), faulty) << text;
}

class Wording : public ::testing::TestWithParam<Group> {};

TEST_P(Wording, NoSentenceHoldsATemplateArtefact) {
    std::string fault;
    const auto sentences = bdvel_test::SentencesOrFault(GetParam(), fault);
    ASSERT_TRUE(fault.empty()) << fault;
    for (const bdvel_test::Sentence& s : sentences) {
        const std::string artefact = TemplateArtefact(s.text);
        EXPECT_TRUE(artefact.empty()) << s.where << ": " << bdvel_test::KindName(s.kind) << " has a " << artefact
                                      << ": [" << s.text << "]";
    }
}

TEST_P(Wording, NoTwoSentencesOfOneKindAreEqual) {
    std::string fault;
    const auto sentences = bdvel_test::SentencesOrFault(GetParam(), fault);
    ASSERT_TRUE(fault.empty()) << fault;
    std::map<std::pair<bdvel_test::Kind, std::string>, std::string> first;
    for (const bdvel_test::Sentence& s : sentences) {
        const auto [it, fresh] = first.emplace(std::make_pair(s.kind, s.text), s.where);
        EXPECT_TRUE(fresh) << s.where << ": " << bdvel_test::KindName(s.kind) << " repeats " << it->second << ": "
                           << s.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, Wording, ::testing::Values(Group::ArcanaAndThemes, Group::Pairs),
                         [](const auto& info) { return bdvel_test::GroupName(info.param); });

}  // namespace
