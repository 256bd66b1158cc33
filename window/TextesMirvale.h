#pragma once
// The main window's texts in its two languages, word for word.

#include <array>
#include <cstdint>
#include <string>

namespace textes {

struct Texte {
    const char* francais;  // Langue 1
    const char* anglais;   // Langue 2
};

// The text of the language, or nullptr for a language the program has no text in.
constexpr const char* Choisit(std::int16_t langue, const Texte& texte) {
    return langue == 1 ? texte.francais : langue == 2 ? texte.anglais : nullptr;
}

inline constexpr Texte kFinTitre{" pour Windows 95", " for Windows 95"};

// The program title, the title of every message box: "Mirovaline " + version + the ending of
// the language. Set by the start-up window and again by the main window's texts; a language
// the program has no text in leaves it as it was (and returns false).
inline bool ComposeTitre(std::int16_t langue, const std::string& version, std::string& titre) {
    const char* fin = Choisit(langue, kFinTitre);
    if (fin == nullptr) return false;
    titre = "Mirovaline " + version + fin;
    return true;
}

// Picking prompts.
inline constexpr Texte kTirage4Cartes{"Tirez 4 cartes...", "Draw 4 cards..."};
inline constexpr Texte kTirage10Cartes{"Tirez 10 cartes...", "Draw 10 cards..."};

// Period labels 1 to 4.
inline constexpr std::array<Texte, 4> kPériodes{{
    {"D'ici 1 mois", "In 1 month"},
    {"D'ici 3 mois", "In 3 months"},
    {"Dans 6 mois", "In 6 months..."},
    {"Dans 1 an...", "In 1 year..."},
}};

// Spread chooser: the prompt, then spread buttons 1 to 3.
inline constexpr Texte kChoixTirage{"Sélectionnez un des 3 tirages divinatoires...",
                                    "Choose one of these 3 tarot readings..."};
inline constexpr std::array<Texte, 3> kTypesTirage{{
    {"TIRAGE EN CROIX", "DRAW IN A CROSS"},
    {"TIRAGE EN 10 MAISONS", "DRAW OF THE 10 HOUSES"},
    {"TIRAGE DES GITANS", "BOHEMIAN DRAW"},
}};

// Cross result titles.
inline constexpr Texte kTitrePrésent{"VOTRE PRESENT", "PRESENT"};
inline constexpr Texte kTitreFutur{"VOTRE FUTUR", "FUTURE"};

// Choice prompts.
inline constexpr Texte kChoixMaison{"Sélectionnez la maison de votre choix parmi les 10 cartes...",
                                    "Choose one card among the 10 houses..."};
inline constexpr Texte kChoixGitan{"Cliquez sur la carte de votre choix", "Choose one card of the bohemian draw"};

// The prompt once the cross is revealed.
inline constexpr Texte kCliquezSymboles{
    "Cliquez sur les symboles de l'Amour, de la Santé, des Projets ou des Relations personnelles...",
    "Click on the symbols of Love, Health, Projects or Relationship..."};

// House names 1 to 10.
inline constexpr std::array<Texte, 10> kNomsMaison{{
    {"Maison 1 <--> Santé", "House 1 <--> Health"},
    {"Maison 2 <--> Amis", "House 2 <--> Friends"},
    {"Maison 3 <--> Parents", "House 3 <--> Relatives"},
    {"Maison 4 <--> Finances", "House 4 <--> Finance"},
    {"Maison 5 <--> Spiritualité", "House 5 <--> Spirituality"},
    {"Maison 6 <--> Acquisitions", "House 6 <--> Acquisitions"},
    {"Maison 7 <--> Rencontres", "House 7 <--> Encounters"},
    {"Maison 8 <--> Inconscient", "House 8 <--> Unconscious"},
    {"Maison 9 <--> Caractère", "House 9 <--> Personality"},
    {"Maison 10 <--> Amour", "House 10 <--> Love"},
}};

// Tooltips.
inline constexpr Texte kBulleAide{"Aide", "Help"};
inline constexpr Texte kBulleApropos{"Apropos du logiciel MIROVALINE", "About MIROVALINE"};
inline constexpr Texte kBulleQuitter{"Quitter MIROVALINE", "Quit MIROVALINE"};
inline constexpr Texte kBulleAmour{"Amour", "Love"};
inline constexpr Texte kBulleSanté{"Santé", "Health"};
inline constexpr Texte kBulleProjets{"Projets", "Projects"};
inline constexpr Texte kBulleRP{"RelationsPersonnelles", "Relationships"};
inline constexpr Texte kBulleSynthèse{"Psyché globale", "Global Psyche"};

// The 28-day advice.
inline constexpr Texte kAvertissement{
    "Attention, il est recommandé de ne tirer les tarots qu'une seule fois par période de 28 jours et par "
    "personne !",
    "Warning, we recommend you to only have one tarot reading by 28-days period !"};

// Giving up the reading in progress.
inline constexpr Texte kQuestionAbandon{"Etes-vous sûr de vouloir abandonner le tirage en cours ?",
                                        "Do you really want to give up the current reading ?"};

// Quit.
inline constexpr Texte kQuestionQuitter{"Voulez-vous réellement arrêter MIROVALINE ?",
                                        "Do you really want to quit MIROVALINE ?"};
inline constexpr Texte kAuRevoir{"A bientôt !", "See you soon !"};

// About: the credits follow the version on the first line, the same in both languages; the
// distribution notice makes the second line.
inline constexpr const char* kCredits = " - (c) Mirovaline";
inline constexpr Texte kDiffusion{"Ce logiciel est distribué tel quel, sans aucune garantie.",
                                  "This software is distributed as is, without any warranty."};

}  // namespace textes
