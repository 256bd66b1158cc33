#pragma once
// The texts of the start-up window in both languages.

#include <string>

namespace startup {

struct TextesDemarrage {
    const char* produit;
    const char* démarrer;
    const char* avertissement[3];  // joined in order with nothing between them
};

// Langue 1 is French, 2 English; any other value has no texts.
const TextesDemarrage* TextesPourLangue(int langue);

std::string Avertissement(const TextesDemarrage& textes);

}  // namespace startup
