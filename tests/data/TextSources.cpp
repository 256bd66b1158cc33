#include "TextSources.h"

#include "SourceError.h"
#include "Sources.h"

namespace bdvel_test {

namespace {

const std::string kDataDir = BDVEL_DATA_DIR;

std::string Where(const std::string& path, int line) {
    return path.substr(path.find_last_of('/') + 1) + ":" + std::to_string(line);
}

}  // namespace

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Arcanum: return "arcanum sentence";
        case Kind::PairPresent: return "pair present sentence";
        case Kind::PairFuture: return "pair future sentence";
        case Kind::ThemePresent: return "theme present sentence";
        case Kind::ThemeFuture: return "theme future sentence";
    }
    return "?";
}

std::vector<Sentence> ArcanumAndThemeSentences() {
    std::vector<Sentence> all;
    const std::string arcanaPath = kDataDir + "/arcana.tsv";
    for (const bdvel::Arcanum& a : bdvel::ReadArcana(arcanaPath))
        all.push_back({Kind::Arcanum, Where(arcanaPath, a.number + 1), a.sentence, {a.number}});
    const std::string themesPath = kDataDir + "/themes.tsv";
    for (const bdvel::ThemeRecord& r : bdvel::ReadThemes(themesPath)) {
        const std::string code = r.element + r.valeur;
        all.push_back({Kind::ThemePresent, Where(themesPath, r.line), r.present, {}, r.theme[0], code});
        all.push_back({Kind::ThemeFuture, Where(themesPath, r.line), r.future, {}, r.theme[0], code});
    }
    return all;
}

std::vector<Sentence> PairSentences() {
    std::vector<Sentence> all;
    for (const bdvel::PairRecord& p :
         bdvel::ReadPairs({{kDataDir + "/pairs-1.tsv", 1, 11}, {kDataDir + "/pairs-2.tsv", 12, 22}})) {
        // The present pair is shown in the cross with both cards face up; a future also
        // beside its first card alone, in a house or a period, while its partner stays hidden.
        all.push_back({Kind::PairPresent, Where(p.file, p.line), p.present, {p.a, p.b}});
        all.push_back({Kind::PairFuture, Where(p.file, p.line), p.future, {p.a}});
    }
    return all;
}

std::vector<Sentence> SentencesOf(Group group) {
    return group == Group::ArcanaAndThemes ? ArcanumAndThemeSentences() : PairSentences();
}

std::vector<Sentence> SentencesOrFault(Group group, std::string& fault) {
    try {
        return SentencesOf(group);
    } catch (const bdvel::SourceError& error) {
        fault = error.what();
        return {};
    }
}

std::string GroupName(Group group) { return group == Group::ArcanaAndThemes ? "ArcanaAndThemes" : "Pairs"; }

}  // namespace bdvel_test
