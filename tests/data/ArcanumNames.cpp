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
        {11, {"Card XI", "card XI", "XI", "Force", "Strength"}},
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
// Where `name` next stands in `text` as a whole word, from `from` on; npos when it does not.
std::size_t FindName(const std::string& text, std::string_view name, std::size_t from = 0) {
    for (std::size_t at = text.find(name, from); at != std::string::npos; at = text.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || !IsAsciiLetter(text[at - 1])) && (end == text.size() || !IsAsciiLetter(text[end])))
            return at;
    }
    return std::string::npos;
}

bool NamesWord(const std::string& text, std::string_view name) { return FindName(text, name) != std::string::npos; }

}  // namespace

std::set<int> ArcanaNamedIn(const std::string& text) {
    std::set<int> named;
    for (const Names& card : AllNames())
        for (const char* name : card.names)
            if (NamesWord(text, name)) named.insert(card.arcanum);
    return named;
}

std::string WithoutArcanumNames(const std::string& text) {
    std::string out = text;
    // Each card lists its longer names first, so "Wheel of Fortune" goes before "Wheel" can
    // leave "of Fortune" behind.
    for (const Names& card : AllNames())
        for (const char* name : card.names) {
            const std::string_view n(name);
            for (std::size_t at = FindName(out, n); at != std::string::npos; at = FindName(out, n, at + 1))
                out = out.substr(0, at) + ";" + out.substr(at + n.size());
        }
    return out;
}

}  // namespace bdvel_test
