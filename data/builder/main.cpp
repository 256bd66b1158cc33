// bdvel_builder: turns the interpretation sources into the database bdvel.db.
//
//   bdvel_builder OUTPUT ARCANA THEMES FIRST-A LAST-A PAIRS [FIRST-A LAST-A PAIRS ...]
//
// Each pair file is given with the leading arcana it holds; together they must cover
// 1 to 22 in order. On any fault the message names the file and line, the old output is
// removed (it no longer matches the sources) and the status is 1.

#include "DatabaseWriter.h"
#include "SourceError.h"
#include "Sources.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

int Usage() {
    std::cerr << "usage: bdvel_builder OUTPUT ARCANA THEMES FIRST-A LAST-A PAIRS [FIRST-A LAST-A PAIRS ...]\n";
    return 2;
}

bool ParseArcanum(const std::string& text, int& value) {
    if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    value = std::stoi(text);
    return value >= 1 && value <= bdvel::kArcana;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 6 || (args.size() - 3) % 3 != 0) return Usage();
    std::vector<bdvel::PairSource> pairFiles;
    int nextA = 1;
    for (std::size_t i = 3; i < args.size(); i += 3) {
        bdvel::PairSource source{args[i + 2], 0, 0};
        if (!ParseArcanum(args[i], source.firstA) || !ParseArcanum(args[i + 1], source.lastA) ||
            source.firstA != nextA || source.lastA < source.firstA) {
            std::cerr << "bdvel_builder: the pair files must cover the leading arcana 1 to 22 in order\n";
            return Usage();
        }
        nextA = source.lastA + 1;
        pairFiles.push_back(source);
    }
    if (nextA != bdvel::kArcana + 1) {
        std::cerr << "bdvel_builder: the pair files must cover the leading arcana 1 to 22 in order\n";
        return Usage();
    }

    const std::string& output = args[0];
    try {
        const bdvel::Sources sources = bdvel::ReadSources(args[1], args[2], pairFiles);
        bdvel::WriteDatabase(sources, output);
    } catch (const std::exception& fault) {
        std::remove(output.c_str());
        std::cerr << "bdvel_builder: " << fault.what() << "\nbdvel_builder: " << output << " not written\n";
        return 1;
    }
    return 0;
}
