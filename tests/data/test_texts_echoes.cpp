// Sentences that a reader sees side by side must not echo each other: a striking word or a
// turn of phrase that comes back in the next sentence makes the reading sound like a
// template.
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

// Theme sentences are compared only with the other themes of their frame: a frame shows one
// sentence of each theme.
TEST(Echoes, NoTwoSentencesThatCanShareACrossFrameEchoEachOther) {
    bdvel_test::CrossFrames frames;
    try {
        frames = bdvel_test::ThemeFrames();
    } catch (const bdvel::SourceError& fault) {
        FAIL() << fault.what();
    }
    ASSERT_EQ(frames.frames.size(), 2u * bdvel::kPairs);
    // How rare a word is, is judged among the sentences that frames show.
    std::set<std::size_t> shown;
    for (const bdvel_test::CrossFrame& frame : frames.frames) shown.insert(frame.shown.begin(), frame.shown.end());
    std::vector<std::string> corpus;
    for (std::size_t i : shown) corpus.push_back(frames.sentences[i].text);
    const EchoFinder finder(corpus);
    std::vector<std::map<std::string, std::string>> marks;
    for (const auto& s : frames.sentences) marks.push_back(finder.Marks(s.text));

    // Each echo once, with the first frame where the two sentences meet.
    std::map<std::pair<std::size_t, std::size_t>, const bdvel_test::CrossFrame*> echoes;
    for (const bdvel_test::CrossFrame& frame : frames.frames) {
        ASSERT_EQ(frame.shown.size(), 20u) << "pair (" << frame.a << ", " << frame.b << ") shows "
                                           << frame.shown.size() << " theme sentences, not five of each theme";
        for (std::size_t i = 0; i < frame.shown.size(); ++i)
            for (std::size_t j = i + 1; j < frame.shown.size(); ++j) {
                const std::size_t x = frame.shown[i], y = frame.shown[j];
                if (frames.sentences[x].theme == frames.sentences[y].theme) continue;
                if (!EchoFinder::Shared(marks[x], marks[y]).empty()) echoes.emplace(std::minmax(x, y), &frame);
            }
    }
    for (const auto& [both, frame] : echoes) {
        const bdvel_test::Sentence& a = frames.sentences[both.first];
        const bdvel_test::Sentence& b = frames.sentences[both.second];
        ADD_FAILURE() << a.where << " and " << b.where << " can stand in the "
                      << (frame->kind == bdvel_test::Kind::ThemePresent ? "present" : "future") << " frame of pair ("
                      << frame->a << ", " << frame->b << ") and both say "
                      << Joined(EchoFinder::Shared(marks[both.first], marks[both.second])) << ":\n  " << a.text
                      << "\n  " << b.text;
    }
}

}  // namespace
