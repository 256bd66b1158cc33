// The texts of the main window in the current language, set once at load; and the 28-day
// advice. A language other than French (1) or English (2) sets no text at all, so each text
// keeps what it held.
#include <QString>

#include "platform/dialogs/Dialogs.h"
#include "window/Mirvale.h"
#include "window/TextesMirvale.h"

namespace {

// Sets `cible` to the text of the language, if the program has one.
void Pose(std::int16_t langue, const textes::Texte& texte, std::string& cible) {
    if (const char* choisi = textes::Choisit(langue, texte)) cible = choisi;
}

void PoseLegende(std::int16_t langue, const textes::Texte& texte, platform::SSPanel& panneau) {
    if (const char* choisi = textes::Choisit(langue, texte)) panneau.setCaption(QString::fromUtf8(choisi));
}

void PoseBulle(std::int16_t langue, const textes::Texte& texte, QWidget& controle) {
    if (const char* choisi = textes::Choisit(langue, texte)) controle.setToolTip(QString::fromUtf8(choisi));
}

}  // namespace

void Mirvale::InitTexteLangue() {
    const std::int16_t langue = etat_.Langue;
    textes::ComposeTitre(langue, etat_.VersionLogiciel, etat_.TitreApplication);

    InitTexteArcanes();
    InitTips();

    Pose(langue, textes::kTirage4Cartes, etat_.TexteTirage4Cartes);
    Pose(langue, textes::kTirage10Cartes, etat_.TexteTirage10Cartes);
    for (std::size_t k = 1; k <= 4; ++k) PoseLegende(langue, textes::kPériodes[k - 1], *PanelPériodeGitan[k]);
    PoseLegende(langue, textes::kChoixTirage, *PanelChoixTirage);
    for (std::size_t n = 1; n <= 3; ++n) PoseLegende(langue, textes::kTypesTirage[n - 1], *PanelTypeTirage[n]);
    PoseLegende(langue, textes::kTitrePrésent, *PanelTitrePrésentCroix);
    PoseLegende(langue, textes::kTitreFutur, *PanelTitreFuturCroix);
    Pose(langue, textes::kChoixMaison, etat_.TexteChoixMaison);
    Pose(langue, textes::kChoixGitan, etat_.TexteChoixGitan);
    for (std::size_t k = 1; k <= 10; ++k) Pose(langue, textes::kNomsMaison[k - 1], etat_.NomMaison[k]);
}

void Mirvale::InitTips() {
    const std::int16_t langue = etat_.Langue;
    if (langue != 1 && langue != 2) return;
    PoseBulle(langue, textes::kBulleAide, *PanelAide);
    PoseBulle(langue, textes::kBulleApropos, *ssabout);
    PoseBulle(langue, textes::kBulleQuitter, *SSQuit);
    // The future icons first, then the present ones, with the same tooltips.
    PoseBulle(langue, textes::kBulleAmour, *PanelAmourFutur);
    PoseBulle(langue, textes::kBulleSanté, *PanelSantéFutur);
    PoseBulle(langue, textes::kBulleProjets, *PanelProjetsFutur);
    PoseBulle(langue, textes::kBulleRP, *PanelRPFutur);
    PoseBulle(langue, textes::kBulleAmour, *PanelAmourPrésent);
    PoseBulle(langue, textes::kBulleSanté, *PanelSantéPrésent);
    PoseBulle(langue, textes::kBulleProjets, *PanelProjetsPrésent);
    PoseBulle(langue, textes::kBulleRP, *PanelRPPrésent);
    PoseBulle(langue, textes::kBulleSynthèse, *PicTaro[5]);
    Pose(langue, textes::kAvertissement, etat_.TexteAvertissement);
}

void Mirvale::AvertissementNbTirages() {
    dialogs_.Notice(QString::fromStdString(etat_.TitreApplication), QString::fromStdString(etat_.TexteAvertissement));
}
