// The course of a reading as the user drives it: the three spread buttons that start one,
// the new-reading picture that gives one up and brings the chooser back, and the board reset
// that both go through, with its new field of stars.
#include <cmath>
#include <initializer_list>

#include "platform/controls/OleColor.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/numeric/RoundHalfEven.h"
#include "platform/rnd/RandomSource.h"
#include "window/Mirvale.h"
#include "window/TextesMirvale.h"

namespace {

constexpr std::uint32_t kFondPlateau = 0x00800000;  // navy
constexpr std::uint32_t kEtoile = 0x00FFFFFF;       // white

}  // namespace

void Mirvale::ConnecteTirage() {
    for (std::int16_t index = 1; index <= 3; ++index) {
        platform::SSPanel* bouton = PanelTypeTirage[static_cast<std::size_t>(index)];
        connect(bouton, &platform::SSPanel::Click, this, [this, index] { PanelTypeTirage_Click(index); });
        connect(bouton, &platform::SSPanel::MouseDown, this, [this, index] { PanelTypeTirage_MouseDown(index); });
        connect(bouton, &platform::SSPanel::MouseUp, this, [this, index] { PanelTypeTirage_MouseUp(index); });
    }
    connect(PanelNouveauTirage, &platform::Image::Click, this, [this] { PanelNouveauTirage_Click(); });
    connect(PanelNouveauTirage, &platform::Image::MouseDown, this, [this] { PanelNouveauTirage_MouseDown(); });
    connect(PanelNouveauTirage, &platform::Image::MouseUp, this, [this] { PanelNouveauTirage_MouseUp(); });
}

void Mirvale::PanelTypeTirage_Click(std::int16_t Index) {
    ++NbTiragesSession;
    // Every spread after the first of the session gets the advice, while the chooser is
    // still on screen.
    if (NbTiragesSession > 1) {
        AvertissementNbTirages();
        // The system may have closed the window while the advice was open: the run is over.
        if (déchargée_) return;
    }
    TypeTirage = Index;
    PanelSélectionTirage->setVisible(false);
    AppelGlobalNouveau();
    AppelNouveau(Index);
}

void Mirvale::PanelTypeTirage_MouseDown(std::int16_t Index) {
    PanelTypeTirage[static_cast<std::size_t>(Index)]->setBevelOuter(platform::Bevel::Inset);
}

void Mirvale::PanelTypeTirage_MouseUp(std::int16_t Index) {
    PanelTypeTirage[static_cast<std::size_t>(Index)]->setBevelOuter(platform::Bevel::Raised);
}

void Mirvale::AppelNouveau(std::int16_t& t) {
    etat_.TirageEnCours = true;
    switch (t) {
        case 1: AppelTirageEnCroix(); break;
        case 2: AppelTirageEnDixMaisons(); break;
        case 3: AppelTirageDesGitans(); break;
        default: break;
    }
}

void Mirvale::AppelGlobalNouveau() {
    EffaceTout();

    // A new star field on a clean navy board. The points cover the window's whole inner
    // area, both ends included: a point at X = width or Y = height lies one pixel outside and
    // is not drawn.
    surfacePlateau_.fill(platform::OleColor(kFondPlateau));
    rnd_.Randomize();
    const int nombre = static_cast<int>(rnd_.Rnd() * 470) + 30;
    const int largeur = width(), hauteur = height();
    const QRgb blanc = platform::OleColor(kEtoile).rgb();
    for (int i = 1; i <= nombre; ++i) {
        const long x = platform::RoundHalfEven(rnd_.Rnd() * largeur);
        const long y = platform::RoundHalfEven(rnd_.Rnd() * hauteur);
        if (x < surfacePlateau_.width() && y < surfacePlateau_.height())
            surfacePlateau_.setPixel(static_cast<int>(x), static_cast<int>(y), blanc);
    }
    update();
    PanelBarre->Refresh();

    TimerDéplaceCarte->stop();
    for (std::size_t k = 1; k <= 5; ++k) PicTaro[k]->setVisible(false);

    // The cross: left, top, bottom, right, then the synthesis card in the middle, which the
    // top and bottom cards cover until the reveal moves them apart.
    PicTaro[1]->move(255, 180);
    const int left1 = PicTaro[1]->x(), top1 = PicTaro[1]->y();
    PicTaro[2]->move(left1 + LargeurCarte + EcartCarte, top1 - HauteurCarte + EcartCarte + 50);
    PicTaro[4]->move(left1 + LargeurCarte + EcartCarte, top1 + HauteurCarte - EcartCarte - 50);
    PicTaro[3]->move(left1 + 2 * (LargeurCarte + EcartCarte), top1);
    PicTaro[5]->move(left1 + LargeurCarte + EcartCarte, top1);

    etat_.CompteurDéplacement = 0;
}

void Mirvale::EffaceTout() {
    for (std::size_t i = 1; i <= 22; ++i) PicMain[i]->setPicture(PicFond->picture());
    for (QWidget* cadre : std::initializer_list<QWidget*>{GlobalPanelPrésent, GlobalPanelEtatPrésent, GlobalPanelFutur,
                                                         GlobalPanelEtatFutur, PanelPhraseGlobale, PanelGauche})
        cadre->setVisible(false);
    TextePrésent->setCaption(QString());
    TexteFutur->setCaption(QString());
    // A synthesis sentence still waiting must not appear on the cleared board.
    TimerAfficheGlobal->stop();
    for (std::size_t i = 1; i <= 22; ++i) PicMain[i]->setVisible(false);
    for (std::size_t k = 1; k <= 5; ++k) PicTaro[k]->setVisible(false);
    PanelCentralMaison->setVisible(false);
    PanelCentralGitan->setVisible(false);
    for (std::size_t p = 1; p <= 4; ++p) PanelPériodeGitan[p]->setVisible(false);
}

void Mirvale::PanelNouveauTirage_Click() {
    if (!PanelSélectionTirage->isHidden()) return;
    if (etat_.TirageEnCours) {
        // A language without texts shows no box, and so gets no Yes.
        if (const char* question = textes::Choisit(etat_.Langue, textes::kQuestionAbandon))
            if (dialogs_.Question(QString::fromStdString(etat_.TitreApplication), QString::fromUtf8(question)))
                etat_.TirageEnCours = false;
    }
    // Read again: the cross reveal may have ended the reading while the question was open.
    if (!etat_.TirageEnCours) {
        AppelGlobalNouveau();
        PanelSélectionTirage->setVisible(true);
    }
}

void Mirvale::PanelNouveauTirage_MouseDown() {
    PanelNouveauTirage->setBorderStyle(1);
}

void Mirvale::PanelNouveauTirage_MouseUp() {
    PanelNouveauTirage->setBorderStyle(0);
}
