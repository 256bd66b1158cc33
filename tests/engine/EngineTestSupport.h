#pragma once
// A private folder, made current, holding bdvel.db: the full synthetic database, changed by
// a fixture from fixtures/ where a test needs a fault or a special case.

#include <filesystem>
#include <string>

#include "DatabaseFiles.h"
#include "FullDatabase.h"

namespace testsupport {

inline std::string FixtureSql(const std::string& name) {
    return ReadFile(std::filesystem::path(MIROVALINE_ENGINE_FIXTURES) / name);
}

class DatabaseFolder {
public:
    // patch: a fixture file name applied to the full database, or empty for none.
    explicit DatabaseFolder(const std::string& patch = {}) : current_(folder_.Path()) {
        fixture::WriteFullDatabase(File());
        if (!patch.empty()) ExecuteSql(File(), FixtureSql(patch));
    }
    // An empty folder: no database at all.
    struct Empty {};
    explicit DatabaseFolder(Empty) : current_(folder_.Path()) {}

    std::filesystem::path Folder() const { return folder_.Path(); }
    std::filesystem::path File() const { return folder_.Path() / "bdvel.db"; }

private:
    TempFolder folder_;
    CurrentFolder current_;
};

}  // namespace testsupport
