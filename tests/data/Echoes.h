#pragma once
// When two sentences stand side by side, a reader hears it at once if both use the same
// striking word or the same turn of phrase ("brick by brick" twice, two "unspoken
// feelings"), and the texts start to sound like a template. This finds what two sentences
// share that would be heard twice, and nothing that every sentence is bound to share.

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace bdvel_test {

// A rough stem, enough for "feelings", "feeling" and "feel" to meet: lower case, with a
// plural, an -ing or an -ed and a final e taken off.
std::string Stem(const std::string& word);

// A word that carries content: its stem, and the word as the sentence writes it.
struct ContentWord {
    std::string stem;
    std::string written;
};
using Clauses = std::vector<std::vector<ContentWord>>;

// The words of the sentence that carry content, clause by clause (a comma or a semicolon ends
// a clause, so a phrase never runs across one), without the grammar words and the stock verbs
// that every sentence uses. Cut once, then counted and compared as often as needed.
Clauses ContentWords(const std::string& sentence);

class EchoFinder {
public:
    // A word used in at most this many of the 480 theme sentences is one a reader notices
    // when it comes back. Tuned on the theme sentences: at seven, "hope", "attention" and
    // "message" start to count, and those are the ordinary words of the themes.
    static constexpr int kRareUse = 6;

    // Counts in how many sentences of the corpus each stem is used: a word that at most
    // `rareUse` of them use is one a reader notices.
    explicit EchoFinder(const std::vector<Clauses>& corpus, int rareUse = kRareUse);
    explicit EchoFinder(const std::vector<std::string>& corpus, int rareUse = kRareUse);

    // What in the sentence a reader would notice if it came back beside it: its distinctive
    // words, the images of the four elements, and every two-word phrase ("run high"), each
    // keyed by its stems and given as the sentence writes it.
    std::map<std::string, std::string> Marks(const Clauses& sentence) const;
    std::map<std::string, std::string> Marks(const std::string& sentence) const;

    // What the two sentences share, as the first one writes it; empty when they do not echo
    // each other. The second form takes marks worked out once for many comparisons.
    std::vector<std::string> Shared(const std::string& a, const std::string& b) const;
    static std::vector<std::string> Shared(const std::map<std::string, std::string>& a,
                                           const std::map<std::string, std::string>& b);

private:
    std::unordered_map<std::string, int> sentencesUsing_;
    int rareUse_;
};

}  // namespace bdvel_test
