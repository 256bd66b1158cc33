#include "Sources.h"

#include "SourceError.h"
#include "TsvFile.h"

#include <map>
#include <set>
#include <sstream>
#include <tuple>

namespace bdvel {

// Each leading a owns 21 consecutive records, and b is shifted down by one once it passes a: (1,
// 2) gives 1, (2, 1) gives 22, (22, 21) gives 462.
int IndexPaire(int a, int b) { return 21 * (a - 1) + b - (b > a ? 1 : 0); }

namespace {

std::string PairText(int a, int b) { return "(" + std::to_string(a) + ", " + std::to_string(b) + ")"; }

// The pair that follows (a, b) in record order; (0, 0) past the last one.
std::pair<int, int> NextPair(int a, int b) {
    // b steps up, jumping over a; past 22 the next a starts at b = 1. So (1, 22) is followed by
    // (2, 1), (21, 20) by (21, 22), and (22, 21) by (0, 0).
    int nb = b + 1;
    if (nb == a) ++nb;
    if (nb <= kArcana) return {a, nb};
    if (a == kArcana) return {0, 0};
    return {a + 1, a + 1 == 1 ? 2 : 1};
}

}  // namespace

std::vector<Arcanum> ReadArcana(const std::string& path) {
    const TsvFile file =
        ReadTsv(path, {"number", "title", "element", "health", "love", "projects", "relations", "sentence"});
    std::vector<Arcanum> arcana;
    const char* themeNames[] = {"health", "love", "projects", "relations"};
    for (const TsvRow& row : file.rows) {
        const int expected = static_cast<int>(arcana.size()) + 1;
        // The count is checked before the number is parsed, so a 23rd row is reported as one too
        // many rather than as out of range.
        if (expected > kArcana) throw SourceError(path, row.line, "more than 22 arcana");
        const int number = ParseNumber(file, row, 0, 1, kArcana);
        if (number != expected)
            throw SourceError(path, row.line,
                              "arcanum " + std::to_string(expected) + " expected here, found " + std::to_string(number));
        const std::string& title = RequireText(file, row, 1, "title");
        CardTraits traits;
        const auto element = ElementFromCode(row.fields[2]);
        if (!element)
            throw SourceError(path, row.line, "element must be F, W, A or E, found '" + row.fields[2] + "'");
        traits.element = *element;
        for (std::size_t t = 0; t < kThemes.size(); ++t) {
            // Columns 3 to 6 hold the natures in kThemes order, which themeNames follows for the
            // messages.
            const std::string& code = row.fields[3 + t];
            const auto nature = NatureFromCode(code);
            if (!nature)
                throw SourceError(path, row.line,
                                  std::string(themeNames[t]) + " nature must be +, 0 or -, found '" + code + "'");
            traits.natures[t] = *nature;
        }
        arcana.push_back(Arcanum{number, title, traits, RequireText(file, row, 7, "arcanum")});
    }
    // lastLine + 1 points just after the last record, where the missing arcanum would go.
    if (static_cast<int>(arcana.size()) != kArcana)
        throw SourceError(path, file.lastLine + 1,
                          "arcanum " + std::to_string(arcana.size() + 1) + " is missing; the file must list all 22");
    return arcana;
}

std::vector<ThemeRecord> ReadThemes(const std::string& path) {
    const TsvFile file = ReadTsv(path, {"theme", "element", "value", "number", "present", "future"});
    std::vector<ThemeRecord> records;
    // The map keeps the line of a key's first row, so that a duplicate can name it.
    std::map<std::tuple<std::string, std::string, std::string, int>, int> seen;
    for (const TsvRow& row : file.rows) {
        ThemeRecord r;
        r.line = row.line;
        r.theme = row.fields[0];
        // find would match an empty string at position 0, so it is the size check that rejects an
        // empty theme.
        if (r.theme.size() != 1 || std::string("SAER").find(r.theme) == std::string::npos)
            throw SourceError(path, row.line, "theme must be S, A, E or R, found '" + r.theme + "'");
        r.element = row.fields[1];
        if (!ElementFromCode(r.element))
            throw SourceError(path, row.line, "element must be F, W, A or E, found '" + r.element + "'");
        r.valeur = row.fields[2];
        if (!AccordFromCode(r.valeur))
            throw SourceError(path, row.line, "value must be H, N or T, found '" + r.valeur + "'");
        r.numero = ParseNumber(file, row, 3, 1, kPhraseNumbers);
        r.present = RequireText(file, row, 4, "present");
        r.future = RequireText(file, row, 5, "future");
        // emplace leaves an existing entry untouched and reports fresh as false, so the second row
        // with the same key is the one rejected.
        const auto [it, fresh] = seen.emplace(std::make_tuple(r.theme, r.element, r.valeur, r.numero), row.line);
        if (!fresh)
            throw SourceError(path, row.line, "duplicate of line " + std::to_string(it->second) +
                                                  " (same theme, element, value and number)");
        records.push_back(std::move(r));
    }
    return records;
}

std::vector<PairRecord> ReadPairs(const std::vector<PairSource>& files) {
    std::vector<PairRecord> pairs;
    for (const PairSource& source : files) {
        const TsvFile file = ReadTsv(source.path, {"a", "b", "present", "future"});
        // A file's first pair is (firstA, 1), or (1, 2) when firstA is 1, since b never equals a.
        std::pair<int, int> expected{source.firstA, source.firstA == 1 ? 2 : 1};
        for (const TsvRow& row : file.rows) {
            // expected.first is 0 after (22, 21), or beyond lastA once the file's last leading
            // arcanum is done; either way, any further row is extra.
            if (expected.first == 0 || expected.first > source.lastA)
                throw SourceError(source.path, row.line,
                                  "one row too many: this file holds the pairs with a from " +
                                      std::to_string(source.firstA) + " to " + std::to_string(source.lastA));
            const int a = ParseNumber(file, row, 0, 1, kArcana);
            const int b = ParseNumber(file, row, 1, 1, kArcana);
            // Checking a == b before the order check gives a clearer message for that mistake.
            if (a == b) throw SourceError(source.path, row.line, "a pair needs two different arcana, found " + PairText(a, b));
            if (std::make_pair(a, b) != expected)
                throw SourceError(source.path, row.line,
                                  "pair " + PairText(expected.first, expected.second) + " expected here, found " +
                                      PairText(a, b) + " (rows run by a, then by b, skipping b = a)");
            pairs.push_back(PairRecord{a, b, RequireText(file, row, 2, "present"), RequireText(file, row, 3, "future"),
                                       source.path, row.line});
            expected = NextPair(a, b);
        }
        // A pair still expected within the file's range means rows are missing; an empty file
        // reports its own first pair.
        if (expected.first != 0 && expected.first <= source.lastA)
            throw SourceError(source.path, file.lastLine + 1,
                              "incomplete: pair " + PairText(expected.first, expected.second) + " and the pairs after it up to a = " +
                                  std::to_string(source.lastA) + " are missing");
    }
    return pairs;
}

Sources ReadSources(const std::string& arcanaPath, const std::string& themesPath,
                    const std::vector<PairSource>& pairFiles) {
    Sources s;
    s.arcana = ReadArcana(arcanaPath);
    s.themes = ReadThemes(themesPath);
    s.pairs = ReadPairs(pairFiles);
    s.themesPath = themesPath;
    // The per-file checks cannot see a missing or overlapping range between files; the total count
    // is checked here.
    if (static_cast<int>(s.pairs.size()) != kPairs)
        throw SourceError(pairFiles.empty() ? std::string("pair files") : pairFiles.back().path, 0,
                          "the pair files hold " + std::to_string(s.pairs.size()) + " pairs, not 462");

    // Each (theme, element, value) that some pair reaches, with the first pair that reaches it.
    std::map<std::tuple<std::string, std::string, std::string>, std::pair<int, int>> reached;
    // The first pair to reach a key is kept, to be named in the missing-record message.
    for (const PairRecord& p : s.pairs) {
        const auto codes = CodesOfPair(s.arcana[p.a - 1].traits, s.arcana[p.b - 1].traits);
        for (std::size_t t = 0; t < kThemes.size(); ++t)
            reached.emplace(std::make_tuple(std::string(1, kThemes[t]), codes[t].element, codes[t].valeur),
                            std::make_pair(p.a, p.b));
    }
    std::set<std::tuple<std::string, std::string, std::string, int>> present;
    for (const ThemeRecord& r : s.themes) {
        // Checks the first direction: every theme record must be reachable by at least one pair.
        if (!reached.count({r.theme, r.element, r.valeur}))
            throw SourceError(themesPath, r.line,
                              "no pair ever reaches theme " + r.theme + ", element " + r.element + ", value " + r.valeur);
        present.emplace(r.theme, r.element, r.valeur, r.numero);
    }
    for (const auto& [key, pair] : reached)
        for (int n = 1; n <= kPhraseNumbers; ++n)
            if (!present.count(std::tuple_cat(key, std::make_tuple(n)))) {
                const auto& [theme, element, valeur] = key;
                throw SourceError(themesPath, 0,
                                  "missing the record of theme " + theme + ", element " + element + ", value " + valeur +
                                      ", number " + std::to_string(n) + ", which the pair " +
                                      PairText(pair.first, pair.second) + " needs");
            }
    return s;
}

}  // namespace bdvel
