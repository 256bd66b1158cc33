#pragma once
// The random draws shared by the three spreads: each value comes from the one generator,
// and a rejected value is simply drawn again, with no limit on the attempts.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "platform/rnd/RandomSource.h"

// A whole number from 1 to n.
inline std::int16_t TireNombre(platform::RandomSource& rnd, int n) {
    return static_cast<std::int16_t>(platform::RandomWhole(rnd, n));
}

// An arcanum not yet flagged in carteSortie, drawn again as long as it is flagged; then flagged.
inline std::int16_t TireCarteLibre(platform::RandomSource& rnd, std::array<std::int16_t, 23>& carteSortie) {
    std::int16_t carte;
    do {
        carte = TireNombre(rnd, 22);
    } while (carteSortie[static_cast<std::size_t>(carte)] != 0);
    carteSortie[static_cast<std::size_t>(carte)] = 1;
    return carte;
}

// The hidden partner of an arcanum: any arcanum but that one, never flagged.
inline std::int16_t TireCarteCachée(platform::RandomSource& rnd, std::int16_t arcane) {
    std::int16_t carte;
    do {
        carte = TireNombre(rnd, 22);
    } while (carte == arcane);
    return carte;
}

// A phrase number 1 to 5, drawn again as long as it is one of `pris`.
inline std::int16_t TireNuméroPhraseSauf(platform::RandomSource& rnd, std::initializer_list<std::int16_t> pris) {
    std::int16_t numéro;
    do {
        numéro = TireNombre(rnd, 5);
    } while (std::find(pris.begin(), pris.end(), numéro) != pris.end());
    return numéro;
}
