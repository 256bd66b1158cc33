#include "CrossFrames.h"

#include "PairCodes.h"
#include "Sources.h"

#include <map>
#include <tuple>

namespace bdvel_test {

CrossFrames ThemeFrames() {
    CrossFrames out;
    out.sentences = ArcanumAndThemeSentences();
    // The pairs come in record order, present then future: the sentences of pair record k
    // follow at 2 (k - 1) and 2 (k - 1) + 1.
    const std::size_t firstPair = out.sentences.size();
    for (Sentence& s : PairSentences()) out.sentences.push_back(std::move(s));
    // The five sentences (one per phrase number) that each kind, theme and code can show.
    std::map<std::tuple<Kind, char, std::string>, std::vector<std::size_t>> byCode;
    for (std::size_t i = 0; i < out.sentences.size(); ++i) {
        const Sentence& s = out.sentences[i];
        if (s.kind == Kind::ThemePresent || s.kind == Kind::ThemeFuture) byCode[{s.kind, s.theme, s.code}].push_back(i);
    }
    const auto arcana = bdvel::ReadArcana(std::string(BDVEL_DATA_DIR) + "/arcana.tsv");
    for (int a = 1; a <= bdvel::kArcana; ++a)
        for (int b = 1; b <= bdvel::kArcana; ++b) {
            if (a == b) continue;
            const auto codes = bdvel::CodesOfPair(arcana[a - 1].traits, arcana[b - 1].traits);
            for (const Kind kind : {Kind::ThemePresent, Kind::ThemeFuture}) {
                const std::size_t pair = firstPair + 2 * static_cast<std::size_t>(bdvel::IndexPaire(a, b) - 1) +
                                         (kind == Kind::ThemeFuture ? 1 : 0);
                CrossFrame frame{a, b, kind, pair, {}};
                for (std::size_t t = 0; t < bdvel::kThemes.size(); ++t) {
                    const auto& chosen = byCode[{kind, bdvel::kThemes[t], codes[t].element + codes[t].valeur}];
                    frame.shown.insert(frame.shown.end(), chosen.begin(), chosen.end());
                }
                out.frames.push_back(std::move(frame));
            }
        }
    return out;
}

const CrossFrame& CrossFrames::Mirror(const CrossFrame& frame) const {
    // Two frames for each pair, in record order.
    return frames[2 * static_cast<std::size_t>(bdvel::IndexPaire(frame.b, frame.a) - 1) +
                  (frame.kind == Kind::ThemeFuture ? 1 : 0)];
}

}  // namespace bdvel_test
