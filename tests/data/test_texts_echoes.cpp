// Sentences that a reader sees side by side must not echo each other: a striking word or a
// turn of phrase that comes back in the next sentence makes the reading sound like a
// template.
#include "ArcanumNames.h"
#include "CrossFrames.h"
#include "Echoes.h"
#include "SourceError.h"
#include "Sources.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using bdvel_test::EchoFinder;

TEST(Stem, BringsTheFormsOfAWordTogether) {
    const std::vector<std::vector<const char*>> families = {
        {"feelings", "feeling", "feel"}, {"worries", "worry"},        {"stopped", "stop"},
        {"ripens", "ripening", "ripen"}, {"flows", "flowing", "flow"}, {"Tempers", "temper"},
        {"arm's", "arm"},
    };
    for (const auto& family : families)
        for (const char* word : family) EXPECT_EQ(bdvel_test::Stem(word), bdvel_test::Stem(family[0])) << word;
}

TEST(EchoFinder, HearsARareWordAnElementImageOrAPhraseThatComesBack) {
    // "plan", "fire" and "build" are used often in this corpus; everything else rarely.
    std::vector<std::string> corpus(7, "Every plan you build has its fire.");
    const struct {
        const char* a;
        const char* b;
        bool echo;
    } cases[] = {
        {"You are building love brick by brick.", "Brick by brick, your savings grow.", true},
        {"Unspoken feelings will ask to be said.", "An unspoken feeling is looking for its moment.", true},
        // Two everyday words, heard only as a phrase.
        {"Passion runs high in your heart.", "Vitality is running high.", true},
        // An element's image counts however often the texts use it.
        {"The fire that drives you burns your reserves.", "Your fire found no answer.", true},
        {"You are building love.", "You are building something real.", true},
        // A word every theme uses is no echo.
        {"Your plan is sound.", "A plan grows.", false},
        // Grammar words, stock verbs and everyday words are not either.
        {"Take the first step and ask for help.", "It is likely to come soon, so look ahead for help.", false},
        // A phrase does not run across a comma.
        {"When you are ready, step back.", "Take a ready step.", false},
    };
    for (const auto& c : cases) {
        corpus.push_back(c.a);
        corpus.push_back(c.b);
    }
    const EchoFinder finder(corpus);
    for (const auto& c : cases) EXPECT_EQ(!finder.Shared(c.a, c.b).empty(), c.echo) << c.a << " / " << c.b;
}

std::string Joined(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "'" : ", '") + w + "'";
    return out;
}

using Marks = std::map<std::string, std::string>;

// A card's name is no echo: theme sentences never name a card, and mirror pairs both name the
// same two.
bdvel_test::Clauses WordsWithoutNames(const std::string& text) {
    return bdvel_test::ContentWords(bdvel_test::WithoutArcanumNames(text));
}

// Mirror rows read the same two cards, so one distinctive word in common is to be expected
// (the Judgement's trumpet, the High Priestess's book). They say the same thing when they
// also share a turn of phrase, or a second distinctive word.
bool SayTheSame(const std::vector<std::string>& shared) {
    std::size_t words = 0;
    for (const std::string& mark : shared) {
        if (mark.find(' ') != std::string::npos) return true;
        ++words;
    }
    return words >= 2;
}

TEST(SayTheSame, NeedsAPhraseOrTwoDistinctiveWordsBeyondTheCardNames) {
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"Justice steadies the woman who opens the lion's jaws.", "The woman who opens the lion's jaws lends Justice her calm.",
         true},
        {"Temperance pours calm into your eagerness.", "Temperance brings calm to the Magician's eagerness.", true},
        // The card's own emblem, once.
        {"The Judgement's trumpet calls you to a new task.", "The Judgement's trumpet wakes your old plans.", false},
        // Names never count, not even a name of two words.
        {"The Hanged Man waits beside the Tower of Destruction.", "The Tower of Destruction shakes the Hanged Man.", false},
        {"Card XI holds firm while XIII clears away.", "XIII clears away what card XI holds.", false},
    };
    std::vector<std::string> corpus;
    for (const auto& c : cases) corpus.insert(corpus.end(), {c.a, c.b});
    const EchoFinder finder(corpus);
    for (const auto& c : cases)
        EXPECT_EQ(SayTheSame(EchoFinder::Shared(finder.Marks(WordsWithoutNames(c.a)), finder.Marks(WordsWithoutNames(c.b)))),
                  c.same)
            << c.a << " / " << c.b;
}

const char* FrameName(const bdvel_test::CrossFrame& frame) {
    return frame.kind == bdvel_test::Kind::ThemePresent ? "present" : "future";
}

// Every frame, with what a reader would notice in each sentence worked out once.
class Echoes : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            frames_ = bdvel_test::ThemeFrames();
        } catch (const bdvel::SourceError& fault) {
            FAIL() << fault.what();
        }
        ASSERT_EQ(frames_.frames.size(), 2u * bdvel::kPairs);
        // Every sentence a frame shows, cut into words once.
        std::set<std::size_t> themes, pairs;
        for (const bdvel_test::CrossFrame& frame : frames_.frames) {
            themes.insert(frame.shown.begin(), frame.shown.end());
            pairs.insert(frame.pair);
        }
        std::vector<bdvel_test::Clauses> words(frames_.sentences.size());
        for (const std::set<std::size_t>* group : {&themes, &pairs})
            for (std::size_t i : *group) words[i] = WordsWithoutNames(frames_.sentences[i].text);
        // Among theme sentences, a word is rare when few of the theme sentences that frames
        // show use it.
        std::vector<bdvel_test::Clauses> corpus;
        for (std::size_t i : themes) corpus.push_back(words[i]);
        const EchoFinder themeFinder(corpus);
        // Beside a pair sentence, rarity is judged among those and every pair sentence, with the
        // same count: the pair sentences use their cards' words over and over ("sudden" with the
        // Tower, "joy" with the Sun), and a word that comes up in more than a handful of the
        // whole texts ("risk", "phase", "low") is one a reader no longer notices.
        for (std::size_t i : pairs) corpus.push_back(words[i]);
        const EchoFinder finder(corpus);
        themeMarks_.resize(words.size());
        marks_.resize(words.size());
        for (std::size_t i : themes) themeMarks_[i] = themeFinder.Marks(words[i]);
        for (const std::set<std::size_t>* group : {&themes, &pairs})
            for (std::size_t i : *group) marks_[i] = finder.Marks(words[i]);
    }

    bdvel_test::CrossFrames frames_;
    std::vector<Marks> themeMarks_;  // for theme sentences beside each other
    std::vector<Marks> marks_;       // for a pair sentence beside a theme sentence or its mirror
};

// Theme sentences are compared only with the other themes of their frame: a frame shows one
// sentence of each theme.
TEST_F(Echoes, NoTwoSentencesThatCanShareACrossFrameEchoEachOther) {
    const auto& sentences = frames_.sentences;
    // Each two sentences compared once, and each echo kept with the first frame where they meet.
    const std::size_t n = sentences.size();
    std::vector<bool> compared(n * n);
    std::map<std::pair<std::size_t, std::size_t>, const bdvel_test::CrossFrame*> echoes;
    for (const bdvel_test::CrossFrame& frame : frames_.frames) {
        ASSERT_EQ(frame.shown.size(), 20u) << "pair (" << frame.a << ", " << frame.b << ") shows "
                                           << frame.shown.size() << " theme sentences, not five of each theme";
        for (std::size_t i = 0; i < frame.shown.size(); ++i)
            for (std::size_t j = i + 1; j < frame.shown.size(); ++j) {
                const std::size_t x = frame.shown[i], y = frame.shown[j];
                if (sentences[x].theme == sentences[y].theme || compared[x * n + y]) continue;
                compared[x * n + y] = compared[y * n + x] = true;
                if (!EchoFinder::Shared(themeMarks_[x], themeMarks_[y]).empty()) echoes.emplace(std::minmax(x, y), &frame);
            }
    }
    for (const auto& [both, frame] : echoes) {
        const bdvel_test::Sentence& a = sentences[both.first];
        const bdvel_test::Sentence& b = sentences[both.second];
        ADD_FAILURE() << a.where << " and " << b.where << " can stand in the " << FrameName(*frame)
                      << " frame of pair (" << frame->a << ", " << frame->b << ") and both say "
                      << Joined(EchoFinder::Shared(themeMarks_[both.first], themeMarks_[both.second])) << ":\n  "
                      << a.text << "\n  " << b.text;
    }
}

// The pair sentence heads its frame, above one theme sentence of each of the four themes.
TEST_F(Echoes, NoPairSentenceEchoesAThemeSentenceOfItsFrame) {
    const auto& sentences = frames_.sentences;
    for (const bdvel_test::CrossFrame& frame : frames_.frames) {
        std::string echoes;
        for (std::size_t x : frame.shown) {
            const auto shared = EchoFinder::Shared(marks_[frame.pair], marks_[x]);
            if (!shared.empty())
                echoes += "\n  echoes " + sentences[x].where + " (" + sentences[x].theme + ") with " + Joined(shared) +
                          ": " + sentences[x].text;
        }
        if (!echoes.empty())
            ADD_FAILURE() << sentences[frame.pair].where << " pair (" << frame.a << ", " << frame.b << "), "
                          << FrameName(frame) << ": " << sentences[frame.pair].text << echoes;
    }
}

// (a, b) and (b, a) are two readings of the same two cards: the second should not read like the
// first again. Presents are compared with presents, futures with futures.
TEST_F(Echoes, MirrorPairsDoNotSayTheSame) {
    const auto& sentences = frames_.sentences;
    for (const bdvel_test::CrossFrame& frame : frames_.frames) {
        if (frame.a > frame.b) continue;
        const bdvel_test::CrossFrame& mirror = frames_.Mirror(frame);
        const auto shared = EchoFinder::Shared(marks_[frame.pair], marks_[mirror.pair]);
        if (SayTheSame(shared))
            ADD_FAILURE() << sentences[frame.pair].where << " pair (" << frame.a << ", " << frame.b << ") and "
                          << sentences[mirror.pair].where << " pair (" << mirror.a << ", " << mirror.b << "), "
                          << FrameName(frame) << ", both say " << Joined(shared) << ":\n  "
                          << sentences[frame.pair].text << "\n  " << sentences[mirror.pair].text;
    }
}

}  // namespace
