/*
 * Opens the interpretation database and reads it for the draws. InitBD must run first: it opens
 * the database, opens the three table-type recordsets and drops any prepared theme query.
 * InitTexteArcanes and the pair lookups then position records by number. OuvreRequêteThème records
 * the query's text, then runs a prepared query with bound values, one query for each dynaset.
 */
#include "engine/BaseInterpretation.h"

namespace {

// ORDER BY rowid puts the first stored match first, so it becomes the current record.
constexpr const char* kRequêteThèmePréparée =
    "SELECT * FROM TB240 WHERE Theme = ?1 AND Element = ?2 AND ValeurElement = ?3 "
    "AND NumeroPhrase = ?4 ORDER BY rowid";

}  // namespace

std::string TexteRequêteThème(std::string_view theme, std::string_view element, std::string_view valeur,
                              int numeroPhrase) {
    std::string texte = "SELECT * FROM TB240 WHERE Theme =";
    texte.append("'").append(theme).append("'");
    texte.append("AND Element=");
    texte.append("'").append(element).append("'");
    texte.append("AND ValeurElement=");
    texte.append("'").append(valeur).append("'");
    // For example, 3 gives "NumeroPhrase= 3" and -2 gives "NumeroPhrase=-2".
    texte.append(" AND NumeroPhrase=");
    // A whole number written with its sign place: a blank before a number that is not negative.
    texte.append(numeroPhrase < 0 ? "" : " ").append(std::to_string(numeroPhrase));
    texte.append(";");
    return texte;
}

void PositionneEnregistrement(platform::Recordset& recordset, int k) {
    // Move is relative to the first record, so k = 1 stays on it and k = 462 moves 461 ahead.
    recordset.MoveFirst();
    recordset.Move(k - 1);
}

void BaseInterpretation::InitBD() {
    // The engine is kept if InitBD runs again; only the database and recordsets are opened anew.
    if (!DBEngine) DBEngine = std::make_unique<platform::DBEngine>();
    BD = DBEngine->OpenDatabase("bdvel");
    // The theme queries are prepared on the database they run on: never on one opened before.
    requêteThèmePrésent_.reset();
    requêteThèmeFutur_.reset();
    // Two separate recordsets on TB462 let the cross keep a present pair record and a future pair
    // record current at the same time.
    RsTB462Présent = BD->OpenRecordset("TB462", platform::dbOpenTable);
    RsTB462Futur = BD->OpenRecordset("TB462", platform::dbOpenTable);
    RsTB22 = BD->OpenRecordset("TB22", platform::dbOpenTable);
}

void BaseInterpretation::InitTexteArcanes(EtatProgramme& etat) {
    for (int i = 1; i <= 22; ++i) {
        PositionneEnregistrement(RsTB22, i);
        etat.PhraseArcane[static_cast<std::size_t>(i)] = RsTB22.Fields("Phrase");
    }
}

platform::Database& BaseInterpretation::BaseOuverte() {
    // Reached when InitBD has not run.
    if (!BD) throw platform::DaoError("bdvel.db: the database is not open");
    return *BD;
}

platform::Recordset& BaseInterpretation::OuvreRequêteThème(std::string_view theme, const std::string& element,
                                                           const std::string& valeur, int numeroPhrase,
                                                           Temps temps) {
    requêteSQL_ = TexteRequêteThème(theme, element, valeur, numeroPhrase);

    std::optional<platform::QueryDef>& requête =
        temps == Temps::Présent ? requêteThèmePrésent_ : requêteThèmeFutur_;
    // The query is prepared on first use after InitBD; later calls only rebind the four values.
    if (!requête) requête = BaseOuverte().CreateQueryDef(kRequêteThèmePréparée);
    requête->Parameter(1, std::string(theme));
    requête->Parameter(2, element);
    requête->Parameter(3, valeur);
    requête->Parameter(4, std::int64_t{numeroPhrase});

    platform::Recordset& résultat = temps == Temps::Présent ? RsTB240Présent : RsTB240Futur;
    // The query text serves only as the recordset's label; the bound parameters are what run.
    résultat = requête->OpenRecordset("query \"" + requêteSQL_ + "\"");
    return résultat;
}
