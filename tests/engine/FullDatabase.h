#pragma once
// A complete interpretation database with synthetic texts, for tests: 22
// arcanum records, the 462 pair records in stored order and 240 theme records, so that every
// theme query a draw can build finds its record. The texts say where they come from, so a
// test can tell which record a draw read.

#include <filesystem>
#include <string>

namespace fixture {

// Codes of the pair (a, b) for a theme ('S', 'A', 'E' or 'R'): Element "E1".."E4", Valeur
// "V1".."V3", mixed so that neighbouring pairs and themes differ.
std::string ElementCode(int a, int b, char theme);
std::string ValeurCode(int a, int b, char theme);

std::string ArcanumSentence(int arcanum);                   // "arcanum 7"
std::string PairSentence(int a, int b, bool present);       // "pair 7-12 present"
std::string ThemeSentence(char theme, const std::string& element, const std::string& valeur, int number,
                          bool present);                    // "S E2/V1 #3 future"
// The theme sentence that the pair (a, b) leads to for a theme and a phrase number.
std::string PairThemeSentence(int a, int b, char theme, int number, bool present);
// The exact text of the theme query for the pair (a, b).
std::string PairThemeQuery(int a, int b, char theme, int number);

// Writes the database into `file`, which must not exist yet.
void WriteFullDatabase(const std::filesystem::path& file);

}  // namespace fixture
