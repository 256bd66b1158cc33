#include "ArcanumNames.h"

#include <string_view>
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

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Whether `name` stands in `text` as a whole word: no ASCII letter just before or just after
// it. A name followed by 's (the Pope's blessing) still names the card. A plain search, since
// a regular expression per name over every sentence made this check most of the sanitizer run.
bool NamesWord(const std::string& text, std::string_view name) {
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || !IsAsciiLetter(text[at - 1])) && (end == text.size() || !IsAsciiLetter(text[end])))
            return true;
    }
    return false;
}

}  // namespace

std::set<int> ArcanaNamedIn(const std::string& text) {
    std::set<int> named;
    for (const Names& card : AllNames())
        for (const char* name : card.names)
            if (NamesWord(text, name)) named.insert(card.arcanum);
    return named;
}

}  // namespace bdvel_test
