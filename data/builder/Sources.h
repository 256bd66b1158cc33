#pragma once
// The database's sources, read and checked: the 22 arcana, the theme sentences and the
// 462 pair sentences. Every check that the program's reading relies on is made here, so
// that a database that builds is a database that every draw can read.

#include "PairCodes.h"

#include <string>
#include <vector>

namespace bdvel {

inline constexpr int kArcana = 22;
inline constexpr int kPairs = kArcana * (kArcana - 1);
inline constexpr int kPhraseNumbers = 5;

// Record number of the ordered pair (a, b), a != b, both 1 to 22: by a, then by b, skipping b = a.
int IndexPaire(int a, int b);

struct Arcanum {
    int number = 0;
    std::string title;
    CardTraits traits;  // element and nature in each theme: what the pair codes are made of
    std::string sentence;
};

struct ThemeRecord {
    std::string theme;
    std::string element;
    std::string valeur;
    int numero = 0;
    std::string present;
    std::string future;
    int line = 0;
};

struct PairRecord {
    int a = 0;
    int b = 0;
    std::string present;
    std::string future;
    std::string file;
    int line = 0;
};

// One pair file and the leading arcana it holds, from firstA to lastA inclusive.
struct PairSource {
    std::string path;
    int firstA = 1;
    int lastA = kArcana;
};

struct Sources {
    std::vector<Arcanum> arcana;      // 22, arcanum i at index i - 1
    std::vector<ThemeRecord> themes;  // in file order
    std::vector<PairRecord> pairs;    // 462, pair record k at index k - 1
    std::string themesPath;
};

std::vector<Arcanum> ReadArcana(const std::string& path);
std::vector<ThemeRecord> ReadThemes(const std::string& path);
std::vector<PairRecord> ReadPairs(const std::vector<PairSource>& files);

// Reads everything, then checks that the theme records and the codes that the pairs give
// match both ways: every theme query a draw can build finds one record, and every record
// is reached by some pair. Throws SourceError.
Sources ReadSources(const std::string& arcanaPath, const std::string& themesPath,
                    const std::vector<PairSource>& pairFiles);

}  // namespace bdvel
