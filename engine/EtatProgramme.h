#pragma once
// The program-wide state of a run: language and title, the reading in course, its draws and
// sentences, the slots computed at load and the texts set in the current language.
// One instance lives in the application object; both windows get it by reference, so a test
// builds a fresh program by building a fresh EtatProgramme.
//
// Arrays are numbered from 1 as the reading is: element 0 is unused.

#include <array>
#include <cstdint>
#include <string>

struct EtatProgramme {
    // Start-up: language (1 French, 2 English), version and title.
    std::int16_t Langue = 0;
    std::string VersionLogiciel;
    std::string TitreApplication;

    // The reading in course.
    bool TirageEnCours = false;
    std::array<std::int16_t, 23> CarteSortie{};   // arcanum already drawn in this draw
    std::array<std::int16_t, 6> TirageCroix{};    // 1..4 drawn cards, 5 the synthesis card
    std::array<std::int16_t, 11> TirageMaison{};
    std::array<std::int16_t, 5> TirageGitan{};
    std::array<std::int16_t, 11> CarteCachéeMaison{};  // hidden partner of each house
    std::array<std::int16_t, 5> CarteCachéeGitan{};    // hidden partner of each period
    std::array<std::int16_t, 11> NumeroPhraseMaison{};
    std::int16_t MaisonsPosées = 0;
    std::int16_t GitansPosés = 0;
    std::int16_t CompteurDéplacement = 0;

    // Sentences: loaded at start (arcana) or fetched by a draw.
    std::array<std::string, 23> PhraseArcane;
    std::string PhraseSantéPrésent, PhraseAmourPrésent, PhraseProjetsPrésent, PhraseRPPrésent;
    std::string PhraseSantéFutur, PhraseAmourFutur, PhraseProjetsFutur, PhraseRPFutur;
    std::array<std::string, 11> PhraseMaison;
    std::array<std::string, 5> PhraseGitan;

    // Slots of the houses and periods, top-left corners in pixels, computed at load.
    std::array<std::int32_t, 11> XMaison{}, YMaison{};
    std::array<std::int32_t, 5> XGitan{}, YGitan{};

    // Texts set once at load in the current language.
    std::string TexteTirage4Cartes, TexteTirage10Cartes, TexteChoixMaison, TexteChoixGitan;
    std::string TexteAvertissement;
    std::array<std::string, 11> NomMaison;
};
