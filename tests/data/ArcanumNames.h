#pragma once
// The names a reader takes for a card: each arcanum's title and the usual other names of
// the Marseille tradition, so that a sentence can be checked for the cards it calls up.

#include <set>
#include <string>

namespace bdvel_test {

// The arcana (1 to 22) that the text names. Names are matched as whole words and with their
// capital, as card names are written: "the Star" names arcanum 17, "a fresh start" nothing.
std::set<int> ArcanaNamedIn(const std::string& text);

// The text with every card name it holds (as ArcanaNamedIn finds them) replaced by a
// semicolon, so that what is left around a name never reads as a phrase across it.
std::string WithoutArcanumNames(const std::string& text);

}  // namespace bdvel_test
