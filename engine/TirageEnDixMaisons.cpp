#include "engine/IndexPaire.h"
#include "engine/TirageAuSort.h"
#include "engine/Tirages.h"

namespace {

// Where the sentence of each house comes from: a future theme sentence found through the
// house's theme and the codes of its pair record, or (no theme) the pair record's own
// future sentence.
struct SourceMaison {
    const char* thème;  // nullptr: the pair record's PhraseFutur
    const char* champElement;
    const char* champValeur;
};

constexpr SourceMaison kSourcesMaisons[11] = {
    {nullptr, nullptr, nullptr},               // unused
    {"S", "ElementSante", "ValeurSante"},      // 1 health
    {"R", "ElementRP", "ValeurRP"},            // 2 friends
    {"R", "ElementRP", "ValeurRP"},            // 3 relatives
    {"E", "ElementProjets", "ValeurProjets"},  // 4 finance
    {nullptr, nullptr, nullptr},               // 5 spirituality
    {"E", "ElementProjets", "ValeurProjets"},  // 6 acquisitions
    {"R", "ElementRP", "ValeurRP"},            // 7 encounters
    {nullptr, nullptr, nullptr},               // 8 unconscious
    {nullptr, nullptr, nullptr},               // 9 personality
    {"A", "ElementAmour", "ValeurAmour"},      // 10 love
};

}  // namespace

void CalculeTirageEnDixMaisons(EtatProgramme& etat, BaseInterpretation& base, platform::RandomSource& rnd) {
    etat.MaisonsPosées = 0;
    auto& carteSortie = etat.CarteSortie;
    auto& tirage = etat.TirageMaison;
    auto& cachée = etat.CarteCachéeMaison;
    auto& numéro = etat.NumeroPhraseMaison;
    carteSortie.fill(0);

    for (std::size_t h = 1; h <= 10; ++h) tirage[h] = TireCarteLibre(rnd, carteSortie);
    for (std::size_t h = 1; h <= 10; ++h) cachée[h] = TireCarteCachée(rnd, tirage[h]);

    // Houses of one theme (personal relations: 2, 3, 7; projects: 4, 6) get different phrase
    // numbers, so that no two of them read the same sentence.
    for (std::size_t h : {1, 2, 4, 10}) numéro[h] = TireNombre(rnd, 5);
    numéro[3] = TireNuméroPhraseSauf(rnd, {numéro[2]});
    numéro[7] = TireNuméroPhraseSauf(rnd, {numéro[2], numéro[3]});
    numéro[6] = TireNuméroPhraseSauf(rnd, {numéro[4]});

    for (std::size_t h = 1; h <= 10; ++h) {
        PositionneEnregistrement(base.RsTB462Futur, IndexPaire(tirage[h], cachée[h]));
        const SourceMaison& source = kSourcesMaisons[h];
        if (source.thème == nullptr) {
            etat.PhraseMaison[h] = base.RsTB462Futur.Fields("PhraseFutur");
            continue;
        }
        const std::string élément = base.RsTB462Futur.Fields(source.champElement);
        const std::string valeur = base.RsTB462Futur.Fields(source.champValeur);
        etat.PhraseMaison[h] =
            base.OuvreRequêteThème(source.thème, élément, valeur, numéro[h], BaseInterpretation::Temps::Futur)
                .Fields("PhraseFutur");
    }
}
