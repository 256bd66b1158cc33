// Renders the main window after its load to a PNG, for a look at the board.
//   snapshot_window <file.png> [language 1|2] [start|frames|houses|revealed|synthesis]
// "frames" also shows the cross result frames, "houses" the house and bohemian panels, with
// sample captions, so that their look can be checked against the design sheet; "revealed"
// runs a whole cross reveal, and "synthesis" also shows the synthesis sentence.
#include <QApplication>

#include "platform/controls/SystemColours.h"
#include <QTemporaryDir>
#include <cstdio>

#include "BaseFixture.h"
#include "engine/EtatProgramme.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/fonts/BundledFonts.h"
#include "platform/rnd/RandomSource.h"
#include "window/Cartesav.h"
#include "window/Mirvale.h"
#if defined(MIROVALINE_HAVE_ART)
#include "assets/Artwork.h"
#endif

namespace {

struct SansServices : ServicesSysteme {
    void AdapteRésolution() override {}
    void RestaureRésolution() override {}
    void AfficheAide(QWidget&) override {}
    void TermineProgramme() override {}
};

struct SansHasard : platform::RandomSource {
    double Rnd() override { return 0.5; }
    void Randomize() override {}
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::UseClassicSystemColours();
    if (argc < 2) {
        std::fprintf(stderr, "usage: snapshot_window <file.png> [language] [start|frames|houses|revealed|synthesis]\n");
        return 2;
    }
    platform::InstallBundledFonts();
#if defined(MIROVALINE_HAVE_ART)
    InitArtwork();
#endif
    const QString sortie = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1]));
    const QString mode = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("start");
    QTemporaryDir dossier;
    EcritBaseFixture(dossier.path());
    EtatProgramme etat;
    etat.Langue = static_cast<std::int16_t>(argc > 2 ? std::atoi(argv[2]) : 2);
    etat.VersionLogiciel = "1.0";
    SansServices services;
    platform::ScriptedDialogs dialogs;
    SansHasard hasard;
    Mirvale fenetre(etat, services, dialogs, hasard, dossier.path());
    fenetre.Form_Load();
    fenetre.PanelInfo->setCaption(QString::fromStdString(etat.TexteTirage4Cartes));
    if (mode == "frames") {
        fenetre.PanelSélectionTirage->hide();
        fenetre.GlobalPanelPrésent->show();
        fenetre.GlobalPanelFutur->move(134, 380);
        fenetre.GlobalPanelFutur->show();
        fenetre.TextePrésent->setCaption(QString::fromStdString(etat.TexteAvertissement));
        fenetre.TexteFutur->setCaption("A sentence about the future, long enough to need a second line in its frame.");
        fenetre.GlobalPanelEtatPrésent->move(560, 10);
        fenetre.GlobalPanelEtatPrésent->show();
        fenetre.TexteEtatPrésent->setCaption(QString::fromStdString(etat.PhraseArcane[3]) + " - the present pair sentence, wrapped.");
        fenetre.PanelGauche->show();
        for (std::size_t k = 0; k <= 4; ++k) fenetre.PanelChiffre[k]->setCaption(QString::number(k + 7));
        fenetre.PanelPhraseGlobale->move(80, 200);
        fenetre.PanelPhraseGlobale->setCaption(QString::fromStdString(etat.PhraseArcane[5]));
        fenetre.PanelPhraseGlobale->show();
        fenetre.PicTaro[5]->setPicture(fenetre.cartesav().PicTaro[5]->picture());
        fenetre.PicTaro[5]->move(600, 190);
        fenetre.PicTaro[5]->show();
        fenetre.PicMain[1]->show();
    } else if (mode == "revealed" || mode == "synthesis") {
        // The cross as the picks leave it, then the whole reveal; a theme chosen in each
        // frame, and in "synthesis" the synthesis sentence asked for.
        fenetre.PanelSélectionTirage->hide();
        etat.TirageCroix = {0, 7, 13, 2, 19, 22};
        etat.PhraseSantéPrésent = "Health now: a sentence of the present, on two lines in its frame if it needs them.";
        etat.PhraseAmourFutur = "Love later: a sentence of the future.";
        fenetre.TexteEtatPrésent->setCaption("The present pair sentence, wrapped over several lines of its frame.");
        fenetre.TexteEtatFutur->setCaption("The future pair sentence, wrapped over several lines of its frame.");
        fenetre.PanelPhraseGlobale->setCaption(QString::fromStdString(etat.PhraseArcane[22]) + " - the synthesis.");
        const int coins[6][2] = {{0, 0}, {255, 180}, {355, 60}, {455, 180}, {355, 300}, {355, 180}};
        for (std::size_t k = 1; k <= 5; ++k) {
            fenetre.PicTaro[k]->Move(coins[k][0], coins[k][1]);
            fenetre.PicTaro[k]->setVisible(k != 5);
            if (k != 5)
                fenetre.PicTaro[k]->setPicture(
                    fenetre.cartesav().PicTaro[static_cast<std::size_t>(etat.TirageCroix[k])]->picture());
        }
        for (int tick = 1; tick <= 100; ++tick) fenetre.TimerDéplaceCarte_Timer();
        fenetre.PanelSantéPrésent_Click();
        fenetre.PanelAmourFutur_Click();
        if (mode == "synthesis") fenetre.Pictaro_Click(5);
    } else if (mode == "houses") {
        fenetre.PanelSélectionTirage->hide();
        fenetre.PanelCentralMaison->show();
        fenetre.ImageMaisonCourante->setPicture(fenetre.ImageMaison[4]->picture());
        fenetre.PanelNomMaison->setCaption(QString::fromStdString(etat.NomMaison[4]));
        fenetre.PanelPhraseMaison->setCaption("The sentence of the chosen house, on two lines or more if it needs them.");
        for (std::size_t i = 1; i <= 10; ++i) {
            auto* carte = fenetre.PicMain[i];
            carte->Move(etat.XMaison[i], etat.YMaison[i]);
            if (i % 2) carte->setPicture(fenetre.cartesav().PicTaro[i]->picture());
            carte->show();
        }
        for (std::size_t i = 1; i <= 4; ++i) {
            fenetre.PanelPériodeGitan[i]->move(etat.XGitan[i], etat.YGitan[i] - fenetre.PanelPériodeGitan[i]->height());
            fenetre.PanelPériodeGitan[i]->show();
        }
    }
    const bool écrit = fenetre.grab().save(sortie);
    std::printf("%s %dx%d\n", qPrintable(sortie), fenetre.width(), fenetre.height());
    return écrit ? 0 : 1;
}
