#pragma once
// The interpretation database as the reading engine uses it: opened once at start, its
// tables read by record number (TB22, TB462) or through the theme query (TB240).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/EtatProgramme.h"
#include "platform/dao/Database.h"

// The text of the theme query for a theme code, an Element code, a Valeur code and a phrase
// number, with its blanks exactly as the program has always written it, e.g.
// SELECT * FROM TB240 WHERE Theme ='S'AND Element='x'AND ValeurElement='y' AND NumeroPhrase= 3;
std::string TexteRequêteThème(std::string_view theme, std::string_view element, std::string_view valeur,
                              int numeroPhrase);

// Makes record k (from 1) of a table-type recordset current: always from the first record.
void PositionneEnregistrement(platform::Recordset& recordset, int k);

class BaseInterpretation {
public:
    // The dynaset that a theme query replaces.
    enum class Temps { Présent, Futur };

    // Opens "bdvel" in the current folder and its three table-type recordsets.
    void InitBD();
    // PhraseArcane(1..22) := field Phrase of records 1..22 of TB22.
    void InitTexteArcanes(EtatProgramme& etat);

    // Builds the theme query's text into RequêteSQL, runs the query with the four values
    // bound as parameters (a quote in a code is then only a character of the code), and
    // replaces RsTB240Présent or RsTB240Futur with its result, which it returns. Where several
    // records match, the first in stored order is current.
    platform::Recordset& OuvreRequêteThème(std::string_view theme, const std::string& element,
                                           const std::string& valeur, int numeroPhrase, Temps temps);

    // The text of the last theme query; empty before the first.
    const std::string& RequêteSQL() const { return requêteSQL_; }

    std::unique_ptr<platform::DBEngine> DBEngine;  // created on first use by InitBD
    std::optional<platform::Database> BD;
    platform::Recordset RsTB462Présent;
    platform::Recordset RsTB462Futur;
    platform::Recordset RsTB22;
    platform::Recordset RsTB240Présent;
    platform::Recordset RsTB240Futur;

    // Phrase numbers (1 to 5) of the cross reading's theme slots: 1 health, 2 personal
    // relations, 3 projects, 4 love. Written by the cross draw.
    std::array<std::int16_t, 5> NumeroPhrasePrésent{};
    std::array<std::int16_t, 5> NumeroPhraseFutur{};

private:
    platform::Database& BaseOuverte();

    std::string requêteSQL_;
    // The theme query, prepared once for each dynaset it feeds, so that replacing one of
    // them leaves the other as it was.
    std::optional<platform::QueryDef> requêteThèmePrésent_;
    std::optional<platform::QueryDef> requêteThèmeFutur_;
};
