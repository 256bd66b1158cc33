#pragma once
// The three draws. Each computes a whole reading at once, cards and sentences, into the
// program's state, taking its random numbers from one generator in a fixed order; the window
// then colours its cards, sets its captions and starts the picking.
// A database fault raises platform::DaoError part-way through the draw.

#include <array>
#include <cstdint>
#include <string>

#include "engine/BaseInterpretation.h"
#include "engine/EtatProgramme.h"
#include "platform/rnd/RandomSource.h"

// The three captions of the cross that the window shows after the reveal.
struct LegendesCroix {
    std::string PhraseGlobale;  // the synthesis sentence
    std::string EtatPrésent;    // the present pair sentence
    std::string EtatFutur;      // the future pair sentence
};

// Cross: four distinct arcana, the synthesis arcanum, the two pair sentences, the synthesis
// sentence and the eight theme sentences. Writes CarteSortie, TirageCroix(1..5) and the eight
// theme sentences into etat, the phrase numbers into base.
LegendesCroix CalculeTirageEnCroix(EtatProgramme& etat, BaseInterpretation& base, platform::RandomSource& rnd);

// Ten houses: ten distinct arcana, their hidden partners, phrase numbers and sentences.
void CalculeTirageEnDixMaisons(EtatProgramme& etat, BaseInterpretation& base, platform::RandomSource& rnd);

// Bohemian draw: four distinct arcana, their hidden partners and the four period sentences.
void CalculeTirageDesGitans(EtatProgramme& etat, BaseInterpretation& base, platform::RandomSource& rnd);

// The synthesis arcanum of the four cards tirage(1..4), whose flags carteSortie holds.
int CalculeCarteSynthèse(const std::array<std::int16_t, 6>& tirage, const std::array<std::int16_t, 23>& carteSortie);
