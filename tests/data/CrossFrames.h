#pragma once
// The sentences that a cross reading can show in one frame. The present frame shows the
// present theme sentences that the codes of the present pair choose, one for each theme
// under a phrase number drawn for it; the future frame does the same for the future pair.
// So any sentence of a frame may be read beside any sentence of another theme in it.

#include "TextSources.h"

#include <cstddef>
#include <vector>

namespace bdvel_test {

struct CrossFrame {
    int a = 0;  // the pair whose codes chose the sentences, a leading
    int b = 0;
    Kind kind = Kind::ThemePresent;  // ThemePresent for the present frame, ThemeFuture for the future one
    std::vector<std::size_t> shown;  // every sentence the frame can show, as indices in CrossFrames::sentences
};

// The pair sentence of a frame would be one more entry of `sentences` and of its frame's
// `shown`, with no theme, so that it meets all four themes.
struct CrossFrames {
    std::vector<Sentence> sentences;
    std::vector<CrossFrame> frames;  // for each ordered pair, its present frame and its future frame
};

// Built from the sources with the builder's own code rule. Throws the builder's SourceError
// when a source is broken.
CrossFrames ThemeFrames();

}  // namespace bdvel_test
