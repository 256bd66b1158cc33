#pragma once
// Every sentence of the database sources, tagged with its kind and the place it comes
// from, so that a failing check can send the reader straight to the line.

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace bdvel_test {

enum class Kind { Arcanum, PairPresent, PairFuture, ThemePresent, ThemeFuture };

const char* KindName(Kind kind);

struct Sentence {
    Kind kind;
    std::string where;  // file:line
    std::string text;
    std::set<int> beside;  // the arcana face up beside it wherever it is shown, which it may name
    char theme = 0;        // S, A, E or R for a theme sentence
    std::string code{};    // a theme sentence's Element and Valeur codes, as "FH"
};

// The arcanum and theme sentences (written with the builder) and the pair sentences
// (written separately). Each throws the builder's SourceError when its files are broken.
std::vector<Sentence> ArcanumAndThemeSentences();
std::vector<Sentence> PairSentences();

// The two groups by name, for parameterised tests.
enum class Group { ArcanaAndThemes, Pairs };
std::vector<Sentence> SentencesOf(Group group);
// The same, with a broken source reported in `fault` (and no sentence) instead of thrown.
std::vector<Sentence> SentencesOrFault(Group group, std::string& fault);
std::string GroupName(Group group);

// Names the group in test listings instead of dumping its bytes.
inline void PrintTo(Group group, std::ostream* out) { *out << GroupName(group); }

}  // namespace bdvel_test
