#pragma once
// Test helpers around database files: a private temporary folder, a database written from
// SQL text, the bytes and the listing of a folder to prove that nothing was written, and a
// guard that makes a folder current for the length of a test.

#include <filesystem>
#include <set>
#include <string>

namespace testsupport {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

class CurrentFolder {
public:
    explicit CurrentFolder(const std::filesystem::path& folder);
    ~CurrentFolder();
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    std::filesystem::path previous_;
};

// Runs sql on the database file (created if missing); throws std::runtime_error on failure.
void ExecuteSql(const std::filesystem::path& file, const std::string& sql);
std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& bytes);
// Names of the entries of a folder, to see that no journal or other file appeared.
std::set<std::string> FolderEntries(const std::filesystem::path& folder);

}  // namespace testsupport
