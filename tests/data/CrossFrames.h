#pragma once
// The sentences that a cross reading can show in one frame. The present frame shows the
// present pair sentence and the present theme sentences that the codes of that pair choose,
// one for each theme under a phrase number drawn for it; the future frame does the same for
// the future pair. So any sentence of a frame may be read beside the pair sentence and
// beside any sentence of another theme in it.

#include "TextSources.h"

#include <cstddef>
#include <vector>

namespace bdvel_test {

struct CrossFrame {
    int a = 0;  // the pair whose codes chose the sentences, a leading
    int b = 0;
    Kind kind = Kind::ThemePresent;  // ThemePresent for the present frame, ThemeFuture for the future one
    std::size_t pair = 0;            // the pair sentence it shows, as an index in CrossFrames::sentences
    std::vector<std::size_t> shown;  // every theme sentence it can show, as indices in CrossFrames::sentences
};

struct CrossFrames {
    std::vector<Sentence> sentences;
    std::vector<CrossFrame> frames;  // for each ordered pair, its present frame and its future frame

    // The frame of the same kind as `frame` for the pair read the other way round.
    const CrossFrame& Mirror(const CrossFrame& frame) const;
};

// Built from the sources (arcanum, theme and pair sentences) with the builder's own code rule. Throws the builder's SourceError
// when a source is broken.
CrossFrames ThemeFrames();

}  // namespace bdvel_test
