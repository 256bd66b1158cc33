#include "Echoes.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace bdvel_test {

namespace {

// Grammar words, and the stock verbs of forecasts and counsel ("it is likely to come",
// "take", "look", "expect") that any two sentences may share without echoing each other.
const std::unordered_set<std::string>& FunctionWords() {
    static const std::unordered_set<std::string> words = {
        "a", "about", "above", "after", "again", "against", "all", "almost", "along", "already", "also",
        "although", "always", "am", "among", "an", "and", "another", "any", "anyone", "anything", "are",
        "around", "as", "ask", "at", "away", "back", "be", "because", "been", "before", "being", "between",
        "both", "bring", "but", "by", "can", "cannot", "come", "could", "did", "do", "does", "doing", "done",
        "down", "due", "during", "each", "either", "else", "enough", "even", "ever", "every", "everyone",
        "everything", "expect", "few", "for", "from", "further", "get", "give", "given", "go", "goes", "gone",
        "had", "happen", "has", "have", "having", "he", "her", "here", "hers", "herself", "him", "himself",
        "his", "how", "however", "i", "if", "in", "instead", "into", "is", "it", "its", "itself", "just",
        "keep", "kept", "least", "less", "let", "like", "likely", "look", "lot", "made", "make", "many",
        "may", "me", "might", "more", "most", "much", "must", "my", "myself", "near", "never", "no",
        "nobody", "none", "nor", "not", "nothing", "now", "of", "off", "often", "on", "once", "one", "ones",
        "only", "or", "other", "others", "our", "ours", "out", "over", "own", "perhaps", "put", "quite",
        "rather", "same", "seem", "set", "she", "should", "since", "so", "some", "someone", "something",
        "sometimes", "soon", "still", "such", "take", "tend", "than", "that", "the", "their", "theirs",
        "them", "themselves", "then", "there", "these", "they", "this", "those", "though", "through", "to",
        "too", "towards", "under", "until", "up", "upon", "us", "very", "was", "we", "went", "were", "what",
        "whatever", "when", "where", "whether", "which", "while", "who", "whoever", "whom", "whose", "why",
        "will", "with", "within", "without", "would", "yet", "you", "your", "yours", "yourself",
        "yourselves",
    };
    return words;
}

// Words that carry no picture of their own, or that have so many everyday senses that two
// sentences share them by chance ("the limits you set", "money is limiting your plans").
// They do not count alone, but they still make up a phrase: "step by step" twice is heard.
const std::unordered_set<std::string>& EverydayWords() {
    static const std::unordered_set<std::string> words = {
        "able", "actually", "add", "affect", "ahead", "alone", "alongside", "answer", "arise", "aside",
        "avoid", "begin", "best", "better", "call", "care", "careful", "carefully", "chance", "change",
        "check", "choice", "choose", "claim", "clear", "clearer", "clearly", "closer", "concern", "consider",
        "cost", "count", "course", "day", "deal", "decide", "decision", "deeply", "desire", "directly",
        "draw", "earn", "easier", "easily", "easy", "entirely", "eye", "face", "fact", "fair", "fall", "far",
        "fast", "faster", "favour", "find", "firm", "first", "form", "found", "free", "freely", "friend",
        "full", "fully", "gain", "gently", "good", "great", "guide", "hand", "hard", "heard", "help", "high",
        "hold", "interest", "kind", "kindly", "know", "last", "later", "lead", "learn", "leave", "lie",
        "lift", "lightly", "limit", "little", "live", "long", "longer", "lose", "lower", "matter", "mean",
        "meet", "moment", "move", "natural", "need", "neither", "new", "next", "notice", "offer", "order",
        "part", "pass", "patient", "piece", "place", "plainly", "pleasant", "point", "progress", "prove",
        "provided", "quick", "quickly", "quietly", "reach", "ready", "real", "really", "receive", "recover",
        "respect", "rest", "return", "right", "run", "safe", "say", "sense", "sensible", "serve", "shape",
        "show", "side", "sight", "simply", "small", "somewhere", "sort", "spread", "stable", "stand",
        "start", "stay", "step", "strong", "sure", "surely", "surround", "task", "tell", "test", "thank",
        "think", "thought", "time", "together", "touch", "truly", "try", "turn", "understand",
        "unexpected", "use", "useful", "want", "watch", "way", "whole", "word", "work", "world", "worth",
        "write", "yes",
    };
    return words;
}

// The images of the four elements. Health and projects take the leading card's element and
// love and relations the influence's, so sentences of one element meet in a frame all the
// time: however often these images are used, two of them side by side are heard.
const std::unordered_set<std::string>& ElementImages() {
    static const std::unordered_set<std::string> words = {
        "fire",  "flame",  "spark", "blaze", "burn",  "heat",       "glow",               // fire
        "water", "tide",   "wave",  "flow",  "storm", "cloud",      "current",            // water
        "earth", "ground", "root",  "soil",  "build", "foundation", "brick",   "stone",   // earth
        "air",   "wind",   "breeze", "breath", "breathe",                                 // air
    };
    return words;
}

std::unordered_set<std::string> Stems(const std::unordered_set<std::string>& words) {
    std::unordered_set<std::string> stems;
    for (const std::string& w : words) stems.insert(Stem(w));
    return stems;
}

const std::unordered_set<std::string>& FunctionStems() {
    static const std::unordered_set<std::string> stems = [] {
        std::unordered_set<std::string> all = Stems(FunctionWords());
        all.insert(FunctionWords().begin(), FunctionWords().end());
        return all;
    }();
    return stems;
}

const std::unordered_set<std::string>& EverydayStems() {
    static const std::unordered_set<std::string> stems = Stems(EverydayWords());
    return stems;
}

const std::unordered_set<std::string>& ImageStems() {
    static const std::unordered_set<std::string> stems = Stems(ElementImages());
    return stems;
}

bool EndsWith(const std::string& word, const std::string& end) {
    return word.size() >= end.size() && word.compare(word.size() - end.size(), end.size(), end) == 0;
}

std::string Lower(std::string word) {
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    return word;
}

// Lower case, without quotes around it nor a possessive 's.
std::string Bare(const std::string& word) {
    std::string w = Lower(word);
    auto trimQuotes = [&w] {
        const auto first = w.find_first_not_of('\'');
        w = first == std::string::npos ? "" : w.substr(first, w.find_last_not_of('\'') - first + 1);
    };
    trimQuotes();
    if (EndsWith(w, "'s")) w.erase(w.size() - 2);
    trimQuotes();
    return w;
}

// The stem of a word already made bare.
std::string StemOfBare(std::string w) {
    if (EndsWith(w, "ies") && w.size() >= 5)
        w.replace(w.size() - 3, 3, "y");
    else if (EndsWith(w, "s") && w.size() >= 4 && !EndsWith(w, "ss") && !EndsWith(w, "us"))
        w.pop_back();
    if (EndsWith(w, "ing") && w.size() >= 6)
        w.erase(w.size() - 3);
    else if (EndsWith(w, "ed") && w.size() >= 5)
        w.erase(w.size() - 2);
    // "stopp" and "stop" are one word; "fall" and "less" keep their double letter.
    if (w.size() > 3 && w.back() == w[w.size() - 2] && w.back() != 'l' && w.back() != 's') w.pop_back();
    if (EndsWith(w, "e") && w.size() > 3) w.pop_back();
    return w;
}

std::vector<Clauses> ContentWordsOf(const std::vector<std::string>& corpus) {
    std::vector<Clauses> out;
    for (const std::string& sentence : corpus) out.push_back(ContentWords(sentence));
    return out;
}

}  // namespace

std::string Stem(const std::string& word) { return StemOfBare(Bare(word)); }

Clauses ContentWords(const std::string& sentence) {
    Clauses clauses(1);
    std::string word;
    auto endWord = [&] {
        if (word.empty()) return;
        std::string bare = Bare(word);
        word.clear();
        if (bare.size() < 3 || FunctionWords().count(bare)) return;
        std::string stem = StemOfBare(bare);
        if (!FunctionStems().count(stem)) clauses.back().push_back({std::move(stem), std::move(bare)});
    };
    constexpr std::string_view clauseEnds = ",;:.!?()";
    for (const char c : sentence) {
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'') {
            word += c;
            continue;
        }
        endWord();
        if (clauseEnds.find(c) != std::string_view::npos) clauses.emplace_back();
    }
    endWord();
    return clauses;
}

EchoFinder::EchoFinder(const std::vector<Clauses>& corpus, int rareUse) : rareUse_(rareUse) {
    for (const Clauses& sentence : corpus) {
        std::set<std::string> used;
        for (const auto& clause : sentence)
            for (const ContentWord& w : clause) used.insert(w.stem);
        for (const std::string& stem : used) ++sentencesUsing_[stem];
    }
}

EchoFinder::EchoFinder(const std::vector<std::string>& corpus, int rareUse)
    : EchoFinder(ContentWordsOf(corpus), rareUse) {}

std::map<std::string, std::string> EchoFinder::Marks(const std::string& sentence) const {
    return Marks(ContentWords(sentence));
}

std::map<std::string, std::string> EchoFinder::Marks(const Clauses& sentence) const {
    std::map<std::string, std::string> marks;
    for (const auto& clause : sentence) {
        for (const ContentWord& w : clause) {
            const auto found = sentencesUsing_.find(w.stem);
            const int uses = found == sentencesUsing_.end() ? 0 : found->second;
            if ((uses <= rareUse_ && !EverydayStems().count(w.stem)) || ImageStems().count(w.stem))
                marks.emplace(w.stem, w.written);
        }
        for (std::size_t i = 0; i + 1 < clause.size(); ++i)
            marks.emplace(clause[i].stem + " " + clause[i + 1].stem, clause[i].written + " " + clause[i + 1].written);
    }
    return marks;
}

std::vector<std::string> EchoFinder::Shared(const std::map<std::string, std::string>& a,
                                            const std::map<std::string, std::string>& b) {
    // Both are sorted by stem: one walk along the two finds every stem they have in common.
    std::vector<std::string> shared;
    for (auto x = a.begin(), y = b.begin(); x != a.end() && y != b.end();) {
        if (x->first < y->first)
            ++x;
        else if (y->first < x->first)
            ++y;
        else {
            shared.push_back(x->second);
            ++x;
            ++y;
        }
    }
    return shared;
}

std::vector<std::string> EchoFinder::Shared(const std::string& a, const std::string& b) const {
    return Shared(Marks(a), Marks(b));
}

}  // namespace bdvel_test
