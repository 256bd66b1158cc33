// The end of a cross reading: the four face-up cards move apart, then the synthesis card
// turns up in the middle with the result frames and the column of arcanum numbers around
// it; the synthesis sentence comes up by itself 20 seconds later or at a click on the
// synthesis card, and the eight theme icons show the reading's theme sentences.
#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "window/Cartesav.h"
#include "window/Mirvale.h"
#include "window/TextesMirvale.h"

namespace {

// The number of ticks of the reveal; the first half moves cards 2 and 4 diagonally.
constexpr std::int16_t kTicksRévélation = 100;
constexpr std::int16_t kTicksDiagonaux = 50;

// Gap between a result frame and the card it stands by.
constexpr float kÉcart = 10.0F;

// Positions are worked out in single precision and may end on a half pixel (the number
// column does, with the standard layout: 184.5). A widget sits on whole pixels: the fraction
// is dropped, toward zero, as a conversion of a single to a pixel position does.
int EnPixels(float position) {
    return static_cast<int>(position);
}

void Déplace(platform::PictureBox* carte, int dx, int dy) {
    carte->Move(carte->x() + dx, carte->y() + dy);
}

// One theme group: its text panel and its icons in the order health, love, projects,
// personal relations.
struct GroupeThèmes {
    platform::SSPanel* texte;
    std::array<platform::Image*, 4> icônes;
};

// Shows the clicked icon's sentence in its group's text panel and frames that icon alone in
// its group; the other group is left as it is.
void ChoisitThème(const GroupeThèmes& groupe, std::size_t choisie, const std::string& phrase) {
    groupe.texte->setCaption(QString::fromStdString(phrase));
    for (std::size_t i = 0; i < groupe.icônes.size(); ++i) groupe.icônes[i]->setBorderStyle(i == choisie ? 1 : 0);
}

}  // namespace

void Mirvale::ConnecteRevelation() {
    connect(TimerDéplaceCarte, &QTimer::timeout, this, [this] { TimerDéplaceCarte_Timer(); });
    connect(TimerAfficheGlobal, &QTimer::timeout, this, [this] { TimerAfficheGlobal_Timer(); });
    for (std::int16_t i = 1; i <= 5; ++i)
        connect(PicTaro[static_cast<std::size_t>(i)], &platform::PictureBox::Click, this,
                [this, i] { Pictaro_Click(i); });
    connect(PanelPhraseGlobale, &platform::SSPanel::Click, this, [this] { PanelPhraseGlobale_Click(); });

    using Handler = void (Mirvale::*)();
    const std::array<std::pair<platform::Image*, Handler>, 8> icônes{{
        {PanelSantéPrésent, &Mirvale::PanelSantéPrésent_Click},
        {PanelAmourPrésent, &Mirvale::PanelAmourPrésent_Click},
        {PanelProjetsPrésent, &Mirvale::PanelProjetsPrésent_Click},
        {PanelRPPrésent, &Mirvale::PanelRPPrésent_Click},
        {PanelSantéFutur, &Mirvale::PanelSantéFutur_Click},
        {PanelAmourFutur, &Mirvale::PanelAmourFutur_Click},
        {PanelProjetsFutur, &Mirvale::PanelProjetsFutur_Click},
        {PanelRPFutur, &Mirvale::PanelRPFutur_Click},
    }};
    for (const auto& [icône, handler] : icônes)
        connect(icône, &platform::Image::Click, this, [this, handler] { (this->*handler)(); });
}

void Mirvale::TimerDéplaceCarte_Timer() {
    Déplace(PicTaro[1], -1, 0);
    Déplace(PicTaro[3], +1, 0);
    if (etat_.CompteurDéplacement < kTicksDiagonaux) {
        Déplace(PicTaro[2], -1, -1);
        Déplace(PicTaro[4], +1, +1);
    } else {
        Déplace(PicTaro[2], -1, 0);
        Déplace(PicTaro[4], +1, 0);
    }
    ++etat_.CompteurDéplacement;
    if (etat_.CompteurDéplacement == kTicksRévélation) TermineRévélation();
}

void Mirvale::TermineRévélation() {
    TimerDéplaceCarte->stop();

    platform::PictureBox* synthèse = PicTaro[5];
    synthèse->show();
    synthèse->setCursor(Qt::UpArrowCursor);
    // The draw only stores arcana 1 to 22; anything else would read past the picture bank,
    // so such a card keeps the picture it has.
    const std::int16_t arcane = etat_.TirageCroix[5];
    if (arcane >= 1 && arcane <= 22) synthèse->setPicture(cartesav().PicTaro[static_cast<std::size_t>(arcane)]->picture());

    const auto L = [](const QWidget* w) { return static_cast<float>(w->x()); };
    const auto T = [](const QWidget* w) { return static_cast<float>(w->y()); };
    const auto W = [](const QWidget* w) { return static_cast<float>(w->width()); };
    const auto H = [](const QWidget* w) { return static_cast<float>(w->height()); };
    const platform::PictureBox* carte2 = PicTaro[2];
    const platform::PictureBox* carte4 = PicTaro[4];

    // The sentence lies centred on the synthesis card, hidden until asked for.
    PanelPhraseGlobale->move(EnPixels(L(synthèse) - (W(PanelPhraseGlobale) - W(synthèse)) / 2),
                             EnPixels(T(synthèse) - (H(PanelPhraseGlobale) - H(synthèse)) / 2));
    TimerAfficheGlobal->start();

    // Present frames above the synthesis card, on either side of card 2; both share one Top.
    GlobalPanelPrésent->move(EnPixels(L(carte2) + W(carte2) + kÉcart),
                             EnPixels(T(synthèse) - H(GlobalPanelPrésent) - kÉcart));
    for (platform::Image* icône : {PanelSantéPrésent, PanelAmourPrésent, PanelProjetsPrésent, PanelRPPrésent,
                                   PanelSantéFutur, PanelAmourFutur, PanelProjetsFutur, PanelRPFutur})
        icône->setBorderStyle(0);
    GlobalPanelPrésent->show();
    GlobalPanelEtatPrésent->move(EnPixels(L(carte2) - kÉcart - W(GlobalPanelEtatPrésent)),
                                 EnPixels(T(synthèse) - H(GlobalPanelPrésent) - kÉcart));
    GlobalPanelEtatPrésent->show();

    // Future frames below it, on either side of card 4.
    const float hautFutur = T(synthèse) + H(synthèse) + kÉcart;
    GlobalPanelFutur->move(EnPixels(L(carte4) - kÉcart - W(GlobalPanelFutur)), EnPixels(hautFutur));
    GlobalPanelFutur->show();
    GlobalPanelEtatFutur->move(EnPixels(L(carte4) + W(carte4) + kÉcart), EnPixels(hautFutur));
    GlobalPanelEtatFutur->show();

    for (std::size_t i = 0; i <= 4; ++i) PanelChiffre[i]->setCaption(QString::number(etat_.TirageCroix[i + 1]));

    // The number column: right edge on that of the present frame, halfway down the band that
    // runs from the present frames to the future ones.
    PanelGauche->move(EnPixels(L(GlobalPanelPrésent) + W(GlobalPanelPrésent) - W(PanelGauche)),
                      EnPixels((T(GlobalPanelPrésent) + T(GlobalPanelEtatFutur) + H(GlobalPanelPrésent) -
                                H(PanelGauche)) /
                               2));
    PanelGauche->show();
    PanelGauche->Refresh();

    if (const char* invite = textes::Choisit(etat_.Langue, textes::kCliquezSymboles)) AfficheInfo(QString::fromUtf8(invite));

    etat_.TirageEnCours = false;
}

void Mirvale::TimerAfficheGlobal_Timer() {
    PanelPhraseGlobale->show();
    TimerAfficheGlobal->stop();
}

void Mirvale::Pictaro_Click(std::int16_t Index) {
    if (Index == 5) PanelPhraseGlobale->show();
}

void Mirvale::PanelPhraseGlobale_Click() {
    PanelPhraseGlobale->hide();
}

void Mirvale::PanelSantéPrésent_Click() {
    ChoisitThème({TextePrésent, {PanelSantéPrésent, PanelAmourPrésent, PanelProjetsPrésent, PanelRPPrésent}}, 0,
                 etat_.PhraseSantéPrésent);
}

void Mirvale::PanelAmourPrésent_Click() {
    ChoisitThème({TextePrésent, {PanelSantéPrésent, PanelAmourPrésent, PanelProjetsPrésent, PanelRPPrésent}}, 1,
                 etat_.PhraseAmourPrésent);
}

void Mirvale::PanelProjetsPrésent_Click() {
    ChoisitThème({TextePrésent, {PanelSantéPrésent, PanelAmourPrésent, PanelProjetsPrésent, PanelRPPrésent}}, 2,
                 etat_.PhraseProjetsPrésent);
}

void Mirvale::PanelRPPrésent_Click() {
    ChoisitThème({TextePrésent, {PanelSantéPrésent, PanelAmourPrésent, PanelProjetsPrésent, PanelRPPrésent}}, 3,
                 etat_.PhraseRPPrésent);
}

void Mirvale::PanelSantéFutur_Click() {
    ChoisitThème({TexteFutur, {PanelSantéFutur, PanelAmourFutur, PanelProjetsFutur, PanelRPFutur}}, 0,
                 etat_.PhraseSantéFutur);
}

void Mirvale::PanelAmourFutur_Click() {
    ChoisitThème({TexteFutur, {PanelSantéFutur, PanelAmourFutur, PanelProjetsFutur, PanelRPFutur}}, 1,
                 etat_.PhraseAmourFutur);
}

void Mirvale::PanelProjetsFutur_Click() {
    ChoisitThème({TexteFutur, {PanelSantéFutur, PanelAmourFutur, PanelProjetsFutur, PanelRPFutur}}, 2,
                 etat_.PhraseProjetsFutur);
}

void Mirvale::PanelRPFutur_Click() {
    ChoisitThème({TexteFutur, {PanelSantéFutur, PanelAmourFutur, PanelProjetsFutur, PanelRPFutur}}, 3,
                 etat_.PhraseRPFutur);
}
