#include "ArcanumNames.h"

#include <regex>
#include <utility>
#include <vector>

namespace bdvel_test {

namespace {

struct Names {
    int arcanum;
    std::vector<const char*> names;
};

// Titles as the faces show them, then the names readers also know the cards by.
const std::vector<Names>& AllNames() {
    static const std::vector<Names> all = {
        {1, {"Magician", "Juggler", "Bateleur"}},
        {2, {"High Priestess", "Priestess", "Popess", "Papesse"}},
        {3, {"Empress"}},
        {4, {"Emperor"}},
        {5, {"Pope", "Hierophant"}},
        {6, {"Lover", "Lovers"}},
        {7, {"Chariot"}},
        {8, {"Justice"}},
        {9, {"Hermit"}},
        {10, {"Wheel of Fortune", "Wheel"}},
        {11, {"Force", "Strength"}},
        {12, {"Hanged Man", "Hanged One"}},
        {13, {"XIII", "nameless arcanum", "Nameless Arcanum", "Death"}},
        {14, {"Temperance"}},
        {15, {"Devil"}},
        {16, {"Tower of Destruction", "Tower", "House of God", "Maison Dieu"}},
        {17, {"Star"}},
        {18, {"Moon"}},
        {19, {"Sun"}},
        {20, {"Judgement", "Judgment"}},
        {21, {"World"}},
        {22, {"Fool", "Mat"}},
    };
    return all;
}

const std::vector<std::pair<int, std::regex>>& Patterns() {
    static const std::vector<std::pair<int, std::regex>> patterns = [] {
        std::vector<std::pair<int, std::regex>> out;
        for (const Names& card : AllNames())
            for (const char* name : card.names)
                // A name followed by 's (the Pope's blessing) still names the card.
                out.emplace_back(card.arcanum, std::regex(std::string("(^|[^A-Za-z])") + name + "([^A-Za-z]|$)"));
        return out;
    }();
    return patterns;
}

}  // namespace

std::set<int> ArcanaNamedIn(const std::string& text) {
    std::set<int> named;
    for (const auto& [arcanum, pattern] : Patterns())
        if (std::regex_search(text, pattern)) named.insert(arcanum);
    return named;
}

}  // namespace bdvel_test
