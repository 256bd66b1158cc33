// The window's side of the three draws: the engine fixes every card and sentence of the
// reading, then the window colours its cards, writes the captions the reading will show and
// opens the picking.
#include "engine/Tirages.h"
#include "platform/controls/OleColor.h"
#include "window/Mirvale.h"

namespace {

constexpr std::uint32_t kDosCarte = 0x00FF0000;      // blue behind the card back
constexpr std::uint32_t kPériodeAuRepos = 0x00FFC0C0;  // light blue of a period label

}  // namespace

void Mirvale::AppelTirageEnCroix() {
    const LegendesCroix légendes = CalculeTirageEnCroix(etat_, base_, rnd_);
    for (std::size_t i = 1; i <= 22; ++i) PicMain[i]->setBackColor(platform::OleColor(kDosCarte));
    // Written now, shown only once the cross is revealed.
    PanelPhraseGlobale->setCaption(QString::fromStdString(légendes.PhraseGlobale));
    TexteEtatPrésent->setCaption(QString::fromStdString(légendes.EtatPrésent));
    TexteEtatFutur->setCaption(QString::fromStdString(légendes.EtatFutur));
    AfficheDuzo(1);
}

void Mirvale::AppelTirageEnDixMaisons() {
    CalculeTirageEnDixMaisons(etat_, base_, rnd_);
    // Also takes away the light-green mark an earlier reading of the houses left on a card.
    for (std::size_t i = 1; i <= 22; ++i) PicMain[i]->setBackColor(platform::OleColor(kDosCarte));
    AfficheDuzo(2);
}

void Mirvale::AppelTirageDesGitans() {
    CalculeTirageDesGitans(etat_, base_, rnd_);
    for (std::size_t p = 1; p <= 4; ++p) PanelPériodeGitan[p]->setBackColor(platform::OleColor(kPériodeAuRepos));
    for (std::size_t i = 1; i <= 22; ++i) PicMain[i]->setBackColor(platform::OleColor(kDosCarte));
    AfficheDuzo(3);
}
