#pragma once
// A complete, valid set of small generated sources in a fresh folder, and a run of the
// real builder on it, so that each refusal test breaks exactly one thing.

#include <map>
#include <string>
#include <vector>

namespace bdvel_test {

// File name -> its lines, header first; element i - 1 is line i.
using SourceSet = std::map<std::string, std::vector<std::string>>;

SourceSet ValidSources();

struct BuilderRun {
    int status = -1;
    std::string output;  // stdout and stderr together
    std::string folder;
    std::string database;  // where the builder was asked to write
};

// Writes the sources into a new temporary folder (a file set to nullptr is left out)
// and runs the builder there. If staleDatabase, an old bdvel.db lies there first.
BuilderRun RunBuilderOn(const SourceSet& sources, bool staleDatabase);

bool FileExists(const std::string& path);

}  // namespace bdvel_test
