#include "FullDatabase.h"

#include <stdexcept>

#include <sqlite3.h>

namespace fixture {

namespace {

constexpr char kThemes[] = {'S', 'A', 'E', 'R'};

int ThemeIndex(char theme) {
    for (int i = 0; i < 4; ++i) {
        if (kThemes[i] == theme) return i;
    }
    throw std::invalid_argument(std::string("no theme ") + theme);
}

// "E3", "V1": a letter and one digit.
std::string Code(char letter, int digit) { return {letter, static_cast<char>('0' + digit)}; }

class Writer {
public:
    explicit Writer(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            Fail("open");
        }
    }
    ~Writer() { sqlite3_close(db_); }

    void Execute(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(sql);
    }

    // Inserts one row of text values (an int where the column is a number).
    template <typename... Values>
    void Insert(const char* sql, const Values&... values) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) Fail(sql);
        int index = 0;
        (Bind(statement, ++index, values), ...);
        const int rc = sqlite3_step(statement);
        sqlite3_finalize(statement);
        if (rc != SQLITE_DONE) Fail(sql);
    }

private:
    static void Bind(sqlite3_stmt* statement, int index, const std::string& text) {
        sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    static void Bind(sqlite3_stmt* statement, int index, int number) { sqlite3_bind_int(statement, index, number); }

    [[noreturn]] void Fail(const std::string& what) {
        throw std::runtime_error("fixture database: " + what + ": " + sqlite3_errmsg(db_));
    }

    sqlite3* db_ = nullptr;
};

}  // namespace

std::string ElementCode(int a, int b, char theme) { return Code('E', (a + 2 * b + ThemeIndex(theme)) % 4 + 1); }

std::string ValeurCode(int a, int b, char theme) { return Code('V', (a * b + ThemeIndex(theme)) % 3 + 1); }

std::string ArcanumSentence(int arcanum) { return "arcanum " + std::to_string(arcanum); }

std::string PairSentence(int a, int b, bool present) {
    return "pair " + std::to_string(a) + "-" + std::to_string(b) + (present ? " present" : " future");
}

std::string ThemeSentence(char theme, const std::string& element, const std::string& valeur, int number,
                          bool present) {
    return std::string(1, theme) + " " + element + "/" + valeur + " #" + std::to_string(number) +
           (present ? " present" : " future");
}

std::string PairThemeSentence(int a, int b, char theme, int number, bool present) {
    return ThemeSentence(theme, ElementCode(a, b, theme), ValeurCode(a, b, theme), number, present);
}

std::string PairThemeQuery(int a, int b, char theme, int number) {
    return std::string("SELECT * FROM TB240 WHERE Theme ='") + theme + "'AND Element='" + ElementCode(a, b, theme) +
           "'AND ValeurElement='" + ValeurCode(a, b, theme) + "' AND NumeroPhrase= " + std::to_string(number) + ";";
}

void WriteFullDatabase(const std::filesystem::path& file) {
    if (std::filesystem::exists(file)) throw std::runtime_error("fixture database: " + file.string() + " exists");
    Writer db(file);
    db.Execute("BEGIN");
    db.Execute("CREATE TABLE TB22 (Phrase TEXT)");
    db.Execute(
        "CREATE TABLE TB462 (PhrasePresent TEXT, PhraseFutur TEXT, ElementSante TEXT, ValeurSante TEXT, "
        "ElementAmour TEXT, ValeurAmour TEXT, ElementProjets TEXT, ValeurProjets TEXT, ElementRP TEXT, "
        "ValeurRP TEXT)");
    db.Execute(
        "CREATE TABLE TB240 (Theme TEXT, Element TEXT, ValeurElement TEXT, NumeroPhrase INTEGER, "
        "PhrasePresent TEXT, PhraseFutur TEXT)");
    for (int i = 1; i <= 22; ++i) db.Insert("INSERT INTO TB22 (Phrase) VALUES (?)", ArcanumSentence(i));
    for (int a = 1; a <= 22; ++a) {
        for (int b = 1; b <= 22; ++b) {
            if (a == b) continue;
            db.Insert("INSERT INTO TB462 VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", PairSentence(a, b, true),
                      PairSentence(a, b, false), ElementCode(a, b, 'S'), ValeurCode(a, b, 'S'),
                      ElementCode(a, b, 'A'), ValeurCode(a, b, 'A'), ElementCode(a, b, 'E'), ValeurCode(a, b, 'E'),
                      ElementCode(a, b, 'R'), ValeurCode(a, b, 'R'));
        }
    }
    for (char theme : kThemes) {
        for (int e = 1; e <= 4; ++e) {
            for (int v = 1; v <= 3; ++v) {
                for (int n = 1; n <= 5; ++n) {
                    const std::string element = Code('E', e);
                    const std::string valeur = Code('V', v);
                    db.Insert("INSERT INTO TB240 VALUES (?, ?, ?, ?, ?, ?)", std::string(1, theme), element, valeur, n,
                              ThemeSentence(theme, element, valeur, n, true),
                              ThemeSentence(theme, element, valeur, n, false));
                }
            }
        }
    }
    db.Execute("COMMIT");
}

}  // namespace fixture
