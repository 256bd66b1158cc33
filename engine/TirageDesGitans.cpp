#include "engine/IndexPaire.h"
#include "engine/TirageAuSort.h"
#include "engine/Tirages.h"

void CalculeTirageDesGitans(EtatProgramme& etat, BaseInterpretation& base, platform::RandomSource& rnd) {
    etat.GitansPosés = 0;
    auto& carteSortie = etat.CarteSortie;
    auto& tirage = etat.TirageGitan;
    auto& cachée = etat.CarteCachéeGitan;
    carteSortie.fill(0);

    for (std::size_t p = 1; p <= 4; ++p) tirage[p] = TireCarteLibre(rnd, carteSortie);
    for (std::size_t p = 1; p <= 4; ++p) cachée[p] = TireCarteCachée(rnd, tirage[p]);

    // A period's sentence is the future sentence of the pair (its arcanum, its hidden partner).
    for (std::size_t p = 1; p <= 4; ++p) {
        PositionneEnregistrement(base.RsTB462Futur, IndexPaire(tirage[p], cachée[p]));
        etat.PhraseGitan[p] = base.RsTB462Futur.Fields("PhraseFutur");
    }
}
