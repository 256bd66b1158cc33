#pragma once
// When two sentences stand side by side, a reader hears it at once if both use the same
// striking word or the same turn of phrase ("brick by brick" twice, two "unspoken
// feelings"), and the texts start to sound like a template. This finds what two sentences
// share that would be heard twice, and nothing that every sentence is bound to share.

#include <map>
#include <string>
#include <vector>

namespace bdvel_test {

// A rough stem, enough for "feelings", "feeling" and "feel" to meet: lower case, with a
// plural, an -ing or an -ed and a final e taken off.
std::string Stem(const std::string& word);

// The stems of the words that carry content, clause by clause (a comma or a semicolon ends
// a clause, so a phrase never runs across one), without the grammar words and the stock
// verbs that every sentence uses.
std::vector<std::vector<std::string>> ContentStems(const std::string& sentence);

class EchoFinder {
public:
    // Counts in how many sentences of the corpus each stem is used: a word that only a few
    // of them use is one a reader notices.
    explicit EchoFinder(const std::vector<std::string>& corpus);

    // What in the sentence a reader would notice if it came back beside it: its distinctive
    // words, the images of the four elements, and every two-word phrase ("run high"), each
    // keyed by its stems and given as the sentence writes it.
    std::map<std::string, std::string> Marks(const std::string& sentence) const;

    // What the two sentences share, as the first one writes it; empty when they do not echo
    // each other. The second form takes marks worked out once for many comparisons.
    std::vector<std::string> Shared(const std::string& a, const std::string& b) const;
    static std::vector<std::string> Shared(const std::map<std::string, std::string>& a,
                                           const std::map<std::string, std::string>& b);

private:
    std::map<std::string, int> sentencesUsing_;
};

}  // namespace bdvel_test
