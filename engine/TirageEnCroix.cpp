#include "engine/IndexPaire.h"
#include "engine/TirageAuSort.h"
#include "engine/Tirages.h"

namespace {

// One theme of the cross: its code, its slot in the phrase-number arrays, the fields of the
// pair record that hold its codes, and where its two sentences go.
struct ThèmeCroix {
    const char* code;
    std::size_t slot;
    const char* champElement;
    const char* champValeur;
    std::string EtatProgramme::*phrasePrésent;
    std::string EtatProgramme::*phraseFutur;
};

// In the order the queries run: health, love, projects, personal relations.
constexpr ThèmeCroix kThèmesCroix[] = {
    {"S", 1, "ElementSante", "ValeurSante", &EtatProgramme::PhraseSantéPrésent, &EtatProgramme::PhraseSantéFutur},
    {"A", 4, "ElementAmour", "ValeurAmour", &EtatProgramme::PhraseAmourPrésent, &EtatProgramme::PhraseAmourFutur},
    {"E", 3, "ElementProjets", "ValeurProjets", &EtatProgramme::PhraseProjetsPrésent,
     &EtatProgramme::PhraseProjetsFutur},
    {"R", 2, "ElementRP", "ValeurRP", &EtatProgramme::PhraseRPPrésent, &EtatProgramme::PhraseRPFutur},
};

}  // namespace

int CalculeCarteSynthèse(const std::array<std::int16_t, 6>& tirage, const std::array<std::int16_t, 23>& carteSortie) {
    int somme = tirage[1] + tirage[2] + tirage[3] + tirage[4];
    if (somme <= 22) return somme;  // above each of the four cards, so none of them
    const int unités = somme % 10;
    const int dizaines = (somme - unités) / 10;
    somme = dizaines + unités;  // reduced once only
    while (somme <= 22 && carteSortie[static_cast<std::size_t>(somme)] == 1) ++somme;
    return somme;
}

LegendesCroix CalculeTirageEnCroix(EtatProgramme& etat, BaseInterpretation& base, platform::RandomSource& rnd) {
    auto& carteSortie = etat.CarteSortie;
    auto& tirage = etat.TirageCroix;
    carteSortie.fill(0);

    // Nothing is flagged yet, so the first card takes the first value drawn.
    for (std::size_t i = 1; i <= 4; ++i) tirage[i] = TireCarteLibre(rnd, carteSortie);
    tirage[5] = static_cast<std::int16_t>(CalculeCarteSynthèse(tirage, carteSortie));

    for (std::size_t slot = 1; slot <= 4; ++slot) {
        base.NumeroPhrasePrésent[slot] = TireNombre(rnd, 5);
        base.NumeroPhraseFutur[slot] = TireNuméroPhraseSauf(rnd, {base.NumeroPhrasePrésent[slot]});
    }

    LegendesCroix légendes;
    légendes.PhraseGlobale = etat.PhraseArcane[static_cast<std::size_t>(tirage[5])];
    PositionneEnregistrement(base.RsTB462Présent, IndexPaire(tirage[1], tirage[2]));
    légendes.EtatPrésent = base.RsTB462Présent.Fields("PhrasePresent");
    PositionneEnregistrement(base.RsTB462Futur, IndexPaire(tirage[3], tirage[4]));
    légendes.EtatFutur = base.RsTB462Futur.Fields("PhraseFutur");

    for (const ThèmeCroix& thème : kThèmesCroix) {
        const std::string élément = base.RsTB462Présent.Fields(thème.champElement);
        const std::string valeur = base.RsTB462Présent.Fields(thème.champValeur);
        etat.*thème.phrasePrésent =
            base.OuvreRequêteThème(thème.code, élément, valeur, base.NumeroPhrasePrésent[thème.slot],
                                   BaseInterpretation::Temps::Présent)
                .Fields("PhrasePresent");
    }
    for (const ThèmeCroix& thème : kThèmesCroix) {
        const std::string élément = base.RsTB462Futur.Fields(thème.champElement);
        const std::string valeur = base.RsTB462Futur.Fields(thème.champValeur);
        etat.*thème.phraseFutur =
            base.OuvreRequêteThème(thème.code, élément, valeur, base.NumeroPhraseFutur[thème.slot],
                                   BaseInterpretation::Temps::Futur)
                .Fields("PhraseFutur");
    }
    return légendes;
}
