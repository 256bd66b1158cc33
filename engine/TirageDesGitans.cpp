#include "engine/IndexPaire.h"
#include "engine/Tirages.h"

namespace {

std::int16_t Tire(platform::RandomSource& rnd, int n) {
    return static_cast<std::int16_t>(platform::RandomWhole(rnd, n));
}

}  // namespace

void CalculeTirageDesGitans(EtatProgramme& etat, BaseInterpretation& base, platform::RandomSource& rnd) {
    etat.GitansPosés = 0;
    auto& carteSortie = etat.CarteSortie;
    auto& tirage = etat.TirageGitan;
    auto& cachée = etat.CarteCachéeGitan;
    carteSortie.fill(0);

    for (std::size_t p = 1; p <= 4; ++p) {
        do {
            tirage[p] = Tire(rnd, 22);
        } while (carteSortie[static_cast<std::size_t>(tirage[p])] != 0);
        carteSortie[static_cast<std::size_t>(tirage[p])] = 1;
    }
    for (std::size_t p = 1; p <= 4; ++p) {
        do {
            cachée[p] = Tire(rnd, 22);
        } while (cachée[p] == tirage[p]);
    }

    // A period's sentence is the future sentence of the pair (its arcanum, its hidden partner).
    for (std::size_t p = 1; p <= 4; ++p) {
        PositionneEnregistrement(base.RsTB462Futur, IndexPaire(tirage[p], cachée[p]));
        etat.PhraseGitan[p] = base.RsTB462Futur.Fields("PhraseFutur");
    }
}
