/*
 * Builds the SQLite database from checked Sources. WriteDatabase has Fill write everything into a
 * temporary file beside the output, then renames it into place, and it deletes the temporary on
 * any failure. Fill opens a Database, runs the schema and every insert inside one transaction, and
 * commits. Database turns each SQLite error into std::runtime_error carrying SQLite's own message.
 * Its nested Insert holds one prepared statement that is reset and rebound for each row; each
 * Insert lives in its own scope, so its statement is finalized before the next table starts.
 */
#include "DatabaseWriter.h"

#include <sqlite3.h>

#include <cstdio>
#include <stdexcept>

namespace bdvel {

namespace {

class Database {
public:
    explicit Database(const std::string& path) {
        // A failed open may still yield a handle, whose error message Fail reports; when SQLite
        // could not even allocate one, db_ stays null and Fail reports "out of memory".
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            Fail("cannot create " + path);
    }
    ~Database() { sqlite3_close(db_); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void Exec(const char* sql) {
        // sqlite3_exec runs every statement in the string, which lets kSchema's three CREATE TABLE
        // statements go in one call; the SQL text itself becomes the error context.
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(sql);
    }

    // Prepares one INSERT, binds the row's values in order (text, or int for int), runs it.
    class Insert {
    public:
        Insert(Database& db, const char* sql) : db_(db) {
            if (sqlite3_prepare_v2(db.db_, sql, -1, &stmt_, nullptr) != SQLITE_OK) db.Fail(sql);
        }
        ~Insert() { sqlite3_finalize(stmt_); }
        Insert(const Insert&) = delete;
        Insert& operator=(const Insert&) = delete;

        template <typename... Values>
        void Run(sqlite3_int64 rowid, const Values&... values) {
            // Resetting lets the statement stepped for the previous row run again; every parameter
            // is bound afresh below, so no value from the previous row survives.
            sqlite3_reset(stmt_);
            sqlite3_bind_int64(stmt_, 1, rowid);
            int column = 2;
            (Bind(column++, values), ...);
            // An INSERT returns no rows, so any result but SQLITE_DONE, such as a NOT NULL or
            // duplicate-rowid failure, is an error.
            if (sqlite3_step(stmt_) != SQLITE_DONE) db_.Fail("insert");
        }

    private:
        void Bind(int column, const std::string& text) {
            // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string may be a temporary; the
            // explicit length keeps the whole string.
            sqlite3_bind_text(stmt_, column, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        void Bind(int column, int number) { sqlite3_bind_int(stmt_, column, number); }

        Database& db_;
        sqlite3_stmt* stmt_ = nullptr;
    };

private:
    [[noreturn]] void Fail(const std::string& what) {
        throw std::runtime_error("SQLite: " + what + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory"));
    }
    sqlite3* db_ = nullptr;
};

// The three tables hold exactly the fields that the program reads. The record number that
// the program moves to is the rowid, so every row is written with its rowid given.
constexpr const char* kSchema = R"(
CREATE TABLE TB22 (Phrase TEXT NOT NULL);
CREATE TABLE TB462 (
  PhrasePresent TEXT NOT NULL, PhraseFutur TEXT NOT NULL,
  ElementSante TEXT NOT NULL, ValeurSante TEXT NOT NULL,
  ElementAmour TEXT NOT NULL, ValeurAmour TEXT NOT NULL,
  ElementProjets TEXT NOT NULL, ValeurProjets TEXT NOT NULL,
  ElementRP TEXT NOT NULL, ValeurRP TEXT NOT NULL);
CREATE TABLE TB240 (
  Theme TEXT NOT NULL, Element TEXT NOT NULL, ValeurElement TEXT NOT NULL,
  NumeroPhrase INTEGER NOT NULL, PhrasePresent TEXT NOT NULL, PhraseFutur TEXT NOT NULL);
)";

void Fill(const Sources& s, const std::string& path) {
    Database db(path);
    // With the journal off a failed build cannot be rolled back inside the file; the whole
    // temporary file is discarded by WriteDatabase instead.
    db.Exec("PRAGMA journal_mode=OFF");
    // One transaction around the schema and all inserts lets the rows be committed together rather
    // than statement by statement.
    db.Exec("BEGIN");
    db.Exec(kSchema);
    {
        Database::Insert insert(db, "INSERT INTO TB22 (rowid, Phrase) VALUES (?, ?)");
        for (const Arcanum& a : s.arcana) insert.Run(a.number, a.sentence);
    }
    {
        Database::Insert insert(db,
                                "INSERT INTO TB462 (rowid, PhrasePresent, PhraseFutur, ElementSante, ValeurSante, "
                                "ElementAmour, ValeurAmour, ElementProjets, ValeurProjets, ElementRP, ValeurRP) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (const PairRecord& p : s.pairs) {
            // The codes are computed here from the arcana's traits rather than read from the
            // sources: a is the leading card and b the influence, and arcanum n sits at index n -
            // 1.
            const auto c = CodesOfPair(s.arcana[p.a - 1].traits, s.arcana[p.b - 1].traits);
            // The rowid is the pair's record number, so (1, 2) is written as row 1 and (2, 1) as
            // row 22.
            insert.Run(IndexPaire(p.a, p.b), p.present, p.future, c[0].element, c[0].valeur, c[1].element,
                       c[1].valeur, c[2].element, c[2].valeur, c[3].element, c[3].valeur);
        }
    }
    {
        Database::Insert insert(db,
                                "INSERT INTO TB240 (rowid, Theme, Element, ValeurElement, NumeroPhrase, "
                                "PhrasePresent, PhraseFutur) VALUES (?, ?, ?, ?, ?, ?, ?)");
        sqlite3_int64 rowid = 0;
        // Theme rows are numbered 1, 2, 3 and on in file order.
        for (const ThemeRecord& r : s.themes) insert.Run(++rowid, r.theme, r.element, r.valeur, r.numero, r.present, r.future);
    }
    db.Exec("COMMIT");
}

}  // namespace

void WriteDatabase(const Sources& sources, const std::string& outputPath) {
    const std::string temporary = outputPath + ".tmp";
    // Clears a temporary file left by an earlier failed build; its absence is not an error, so the
    // result is ignored.
    std::remove(temporary.c_str());
    try {
        Fill(sources, temporary);
    } catch (...) {
        // By the time this runs, Fill has unwound and closed the connection; the same exception is
        // then rethrown.
        std::remove(temporary.c_str());
        throw;
    }
    // If the rename fails, the temporary is removed as well, so nothing is left under either name.
    if (std::rename(temporary.c_str(), outputPath.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw std::runtime_error("cannot rename " + temporary + " to " + outputPath);
    }
}

}  // namespace bdvel
