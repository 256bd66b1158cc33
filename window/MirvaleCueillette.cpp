// The fan of 22 face-down cards and the picking that turns a drawn reading up. The card the
// user clicks never changes the reading: the k-th pick always shows the k-th card of the
// draw, in the k-th slot of the cross, house or period. The face-down cards only count the
// picks and, for the houses and the bohemian draw, become the laid cards.
#include "platform/controls/OleColor.h"
#include "window/Cartesav.h"
#include "window/Mirvale.h"

namespace {

constexpr std::uint32_t kDosCarte = 0x00FF0000;        // blue
constexpr std::uint32_t kMaisonChoisie = 0x00C0FFC0;   // light green, as the house name panel
constexpr std::uint32_t kPériodeAuRepos = 0x00FFC0C0;  // light blue
constexpr std::uint32_t kPériodeChoisie = 0x00C0C0FF;  // light red, as the period sentence panel

std::size_t Rang(int i) {
    return static_cast<std::size_t>(i);
}

}  // namespace

void Mirvale::ConnecteCartesFaceCachee() {
    for (std::int16_t index = 1; index <= 22; ++index)
        connect(PicMain[Rang(index)], &platform::PictureBox::Click, this, [this, index] { PicMain_Click(index); });
}

void Mirvale::AfficheInfo(const QString& texte) {
    PanelInfo->setCaption(texte);
    // Painted at once, before the calling handler goes on.
    PanelInfo->Refresh();
}

void Mirvale::AfficheDuzo(std::int16_t t) {
    if (t == 1 || t == 3) AfficheInfo(QString::fromStdString(etat_.TexteTirage4Cartes));
    if (t == 2) AfficheInfo(QString::fromStdString(etat_.TexteTirage10Cartes));

    CarteChoisie.fill(0);
    NbCartesChoisies = 0;

    // A shallow arch, 25 pixels a step: rising a pixel a card up to card 11, falling from
    // card 12. For the ten houses it stands 150 pixels higher, between the two rows.
    const int hauteur = t == 2 ? 205 : 355;
    for (int i = 1; i <= 22; ++i) {
        PicMain[Rang(i)]->move(65 + 25 * i, i <= 11 ? hauteur - i : hauteur - 22 + i);
    }
    for (std::size_t i = 1; i <= 22; ++i) PicMain[i]->setVisible(true);
}

void Mirvale::PicMain_Click(std::int16_t Index) {
    const std::size_t carte = Rang(Index);
    if (carte < 1 || carte > 22) return;

    if (TypeTirage == 1) {
        // Four picks fill the cross; a fifth could only be a stray click after the fan is gone.
        if (CarteChoisie[carte] == 1 || NbCartesChoisies >= 4) return;
        CarteChoisie[carte] = 1;
        PicMain[carte]->setVisible(false);
        const std::int16_t k = ++NbCartesChoisies;
        AfficheCarte(k);
        if (k == 4) {
            for (std::size_t i = 1; i <= 22; ++i) PicMain[i]->setVisible(false);
            for (std::size_t s = 1; s <= 4; ++s) PicTaro[s]->setVisible(true);
            AppelFinTirage();
        }
        return;
    }

    if (TypeTirage == 2 && etat_.MaisonsPosées == 0) {
        if (CarteChoisie[carte] == 1) return;
        CarteChoisie[carte] = 1;
        const std::int16_t n = ++NbCartesChoisies;
        PicMain[carte]->setVisible(false);
        PicMain[carte]->Move(etat_.XMaison[Rang(n)], etat_.YMaison[Rang(n)]);
        PicMain[carte]->setVisible(true);
        MaisonDeCarte[carte] = n;
        DessineMaison(Index);
        if (n == 10) {
            etat_.MaisonsPosées = 1;
            etat_.TirageEnCours = false;
            AfficheInfo(QString::fromStdString(etat_.TexteChoixMaison));
            for (std::size_t i = 1; i <= 22; ++i)
                if (CarteChoisie[i] == 0) PicMain[i]->setVisible(false);
        }
        return;
    }

    if (TypeTirage == 2) {
        // Only a card laid in this reading is still visible, so it has its house.
        const std::size_t h = Rang(MaisonDeCarte[carte]);
        if (h < 1 || h > 10) return;
        PanelCentralMaison->setVisible(true);
        ImageMaisonCourante->setPicture(ImageMaison[h]->picture());
        PanelPhraseMaison->setCaption(QString::fromStdString(etat_.PhraseMaison[h]));
        PanelCentralMaison->Refresh();
        PanelNomMaison->setCaption(QString::fromStdString(etat_.NomMaison[h]));
        for (std::size_t i = 1; i <= 22; ++i) PicMain[i]->setBackColor(platform::OleColor(kDosCarte));
        PicMain[carte]->setBackColor(platform::OleColor(kMaisonChoisie));
        return;
    }

    if (TypeTirage == 3 && etat_.GitansPosés == 0) {
        if (CarteChoisie[carte] == 1) return;
        CarteChoisie[carte] = 1;
        const std::int16_t n = ++NbCartesChoisies;
        PicMain[carte]->setVisible(false);
        PicMain[carte]->Move(etat_.XGitan[Rang(n)], etat_.YGitan[Rang(n)]);
        PicMain[carte]->setVisible(true);
        // The label stands on the card's upper edge, left edges aligned.
        platform::SSPanel& étiquette = *PanelPériodeGitan[Rang(n)];
        étiquette.move(etat_.XGitan[Rang(n)], PicMain[carte]->y() - étiquette.height());
        étiquette.setVisible(true);
        PériodeDeCarte[carte] = n;
        DessineGitan(Index);
        if (n == 4) {
            etat_.GitansPosés = 1;
            etat_.TirageEnCours = false;
            AfficheInfo(QString::fromStdString(etat_.TexteChoixGitan));
            for (std::size_t i = 1; i <= 22; ++i)
                if (CarteChoisie[i] == 0) PicMain[i]->setVisible(false);
        }
        return;
    }

    if (TypeTirage == 3) {
        const std::size_t p = Rang(PériodeDeCarte[carte]);
        if (p < 1 || p > 4) return;
        PanelCentralGitan->setVisible(true);
        PanelCentralGitan->setCaption(QString::fromStdString(etat_.PhraseGitan[p]));
        for (std::size_t i = 1; i <= 4; ++i) PanelPériodeGitan[i]->setBackColor(platform::OleColor(kPériodeAuRepos));
        PanelPériodeGitan[p]->setBackColor(platform::OleColor(kPériodeChoisie));
    }
}

void Mirvale::AfficheCarte(std::int16_t k) {
    const std::size_t slot = Rang(k);
    PicTaro[slot]->setPicture(cartesav().PicTaro[Rang(etat_.TirageCroix[slot])]->picture());
    PicTaro[slot]->setVisible(true);
}

void Mirvale::AppelFinTirage() {
    for (std::size_t i = 1; i <= 4; ++i)
        PicTaro[i]->setPicture(cartesav().PicTaro[Rang(etat_.TirageCroix[i])]->picture());
    TimerDéplaceCarte->start();
}

void Mirvale::DessineMaison(std::int16_t Index) {
    const std::size_t carte = Rang(Index);
    const std::size_t arcane = Rang(etat_.TirageMaison[Rang(MaisonDeCarte[carte])]);
    PicMain[carte]->setPicture(cartesav().PicTaro[arcane]->picture());
}

void Mirvale::DessineGitan(std::int16_t Index) {
    const std::size_t carte = Rang(Index);
    const std::size_t arcane = Rang(etat_.TirageGitan[Rang(PériodeDeCarte[carte])]);
    PicMain[carte]->setPicture(cartesav().PicTaro[arcane]->picture());
}
