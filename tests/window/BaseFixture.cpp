#include "BaseFixture.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace {

void Execute(sqlite3* db, const std::string& sql) {
    char* erreur = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &erreur) != SQLITE_OK) {
        const std::string message = erreur ? erreur : "unknown error";
        sqlite3_free(erreur);
        throw std::runtime_error("fixture database: " + message + " in " + sql);
    }
}

}  // namespace

void EcritBaseFixture(const QString& dossier) {
    const std::string chemin = (dossier + "/bdvel.db").toStdString();
    sqlite3* db = nullptr;
    if (sqlite3_open(chemin.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("fixture database: cannot create " + chemin);
    }
    try {
        Execute(db, "BEGIN");
        Execute(db, "CREATE TABLE TB22 (Phrase TEXT)");
        Execute(db,
                "CREATE TABLE TB462 (PhrasePresent TEXT, PhraseFutur TEXT, ElementSante TEXT, ValeurSante TEXT, "
                "ElementAmour TEXT, ValeurAmour TEXT, ElementProjets TEXT, ValeurProjets TEXT, ElementRP TEXT, "
                "ValeurRP TEXT)");
        Execute(db,
                "CREATE TABLE TB240 (Theme TEXT, Element TEXT, ValeurElement TEXT, NumeroPhrase INTEGER, "
                "PhrasePresent TEXT, PhraseFutur TEXT)");
        for (int i = 1; i <= 22; ++i) Execute(db, "INSERT INTO TB22 VALUES ('arcanum " + std::to_string(i) + "')");
        for (int a = 1; a <= 22; ++a)
            for (int b = 1; b <= 22; ++b) {
                if (a == b) continue;
                const std::string paire = std::to_string(a) + "-" + std::to_string(b);
                Execute(db, "INSERT INTO TB462 VALUES ('pair " + paire + " present', 'pair " + paire +
                                " future', 'e', 'v', 'e', 'v', 'e', 'v', 'e', 'v')");
            }
        for (const char* thème : {"S", "A", "E", "R"})
            for (int n = 1; n <= 5; ++n)
                Execute(db, std::string("INSERT INTO TB240 VALUES ('") + thème + "', 'e', 'v', " + std::to_string(n) +
                                ", 'theme present', 'theme future')");
        Execute(db, "COMMIT");
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
}
