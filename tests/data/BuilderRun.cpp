#include "BuilderRun.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bdvel_test {

namespace {

std::string NewFolder() {
    std::string pattern = "/tmp/bdvel_builder_test_XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : lines) out << line << '\n';
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

bool FileExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

SourceSet ValidSources() {
    SourceSet set;
    const char* elements[] = {"F", "W", "A", "E"};
    auto& arcana = set["arcana.tsv"];
    arcana.push_back("number\ttitle\telement\thealth\tlove\tprojects\trelations\tsentence");
    // Elements cycle by 4 and natures by 3, so every element meets every nature and each
    // theme reaches all its twelve element and value combinations.
    const char* natures[] = {"+", "0", "-"};
    for (int i = 1; i <= 22; ++i) {
        const std::string nature = natures[i % 3];
        arcana.push_back(std::to_string(i) + "\tCard " + std::to_string(i) + "\t" + elements[i % 4] + "\t" + nature +
                         "\t" + nature + "\t" + nature + "\t" + nature + "\tThe sentence of card " +
                         std::to_string(i) + ".");
    }
    auto& themes = set["themes.tsv"];
    themes.push_back("theme\telement\tvalue\tnumber\tpresent\tfuture");
    for (const char* theme : {"S", "A", "E", "R"})
        for (const char* element : elements)
            for (const char* value : {"H", "N", "T"})
                for (int n = 1; n <= 5; ++n) {
                    const std::string key = std::string(theme) + element + value + std::to_string(n);
                    themes.push_back(std::string(theme) + "\t" + element + "\t" + value + "\t" + std::to_string(n) +
                                     "\tNow " + key + ".\tLater " + key + ".");
                }
    for (const auto& [file, first, last] : {std::tuple{"pairs-1.tsv", 1, 11}, std::tuple{"pairs-2.tsv", 12, 22}}) {
        auto& pairs = set[file];
        pairs.push_back("a\tb\tpresent\tfuture");
        for (int a = first; a <= last; ++a)
            for (int b = 1; b <= 22; ++b)
                if (a != b) {
                    const std::string ab = std::to_string(a) + "\t" + std::to_string(b);
                    const std::string words = std::to_string(a) + " and " + std::to_string(b);
                    pairs.push_back(ab + "\tNow " + words + ".\tLater " + words + ".");
                }
    }
    return set;
}

BuilderRun RunBuilderOn(const SourceSet& sources, bool staleDatabase) {
    BuilderRun run;
    run.folder = NewFolder();
    for (const auto& [file, lines] : sources) WriteLines(run.folder + "/" + file, lines);
    run.database = run.folder + "/bdvel.db";
    if (staleDatabase) WriteLines(run.database, {"an old database"});
    const std::string f = run.folder + "/";
    const std::string command = std::string("'") + BDVEL_BUILDER + "' " + run.database + " " + f + "arcana.tsv " + f +
                                "themes.tsv 1 11 " + f + "pairs-1.tsv 12 22 " + f + "pairs-2.tsv > " + f +
                                "log.txt 2>&1";
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.output = ReadAll(f + "log.txt");
    return run;
}

}  // namespace bdvel_test
