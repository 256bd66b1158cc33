#pragma once
// The main window: the board on which every reading is laid, with its spread chooser, its
// bottom bar, the 22 face-down cards, the cross slots and result frames, the ten houses and
// the bohemian draw. Its controls are built from the layout table (DispositionMirvale.cpp);
// the rest of the class is split by concern: life cycle, texts, board surface.

#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/BaseInterpretation.h"
#include "engine/EtatProgramme.h"
#include "platform/controls/Image.h"
#include "platform/controls/PictureBox.h"
#include "platform/controls/SSCommand.h"
#include "platform/controls/SSPanel.h"
#include "window/ServicesSysteme.h"

namespace platform {
class Dialogs;
class RandomSource;
}  // namespace platform

class Cartesav;
class QDate;
class QLocale;

// Today's date as the bottom bar shows it.
QString DateCourte(const QDate& date, const QLocale& locale);

class Mirvale : public QWidget {
public:
    Mirvale(EtatProgramme& etat, ServicesSysteme& services, platform::Dialogs& dialogs, platform::RandomSource& rnd,
            QString dossierProgramme, QWidget* parent = nullptr);
    ~Mirvale() override;

    // Life cycle.
    void Form_Load();
    void Form_Unload(std::int16_t& Cancel);
    void SSQuit_Click();
    void ssabout_Click();
    void PanelAide_Click();
    void AppelFin();

    // Texts in the current language.
    void InitTips();
    void InitTexteLangue();
    void AvertissementNbTirages();

    // Database and display, delegated to the engine and to the layer that runs the program.
    void InitBD();
    void InitTexteArcanes();
    void AdapteRésolution();
    void RestaureRésolution();
    void AfficheAide();

    // The picture bank, created the first time a card face is read.
    Cartesav& cartesav();
    bool cartesavExiste() const { return cartesav_ != nullptr; }

    // The board on which the stars are set; drawn under every control.
    QImage& SurfacePlateau() { return surfacePlateau_; }

    // A control of the layout by name and index (-1 outside a control array); nullptr if the
    // layout has none such (or, for a face-down card, once it is destroyed).
    QWidget* Controle(const QString& nom, int index = -1) const;

    BaseInterpretation& Base() { return base_; }

    // Fields of the window.
    std::int16_t NbTiragesSession = 0;
    std::int16_t HauteurCarte = 0;
    std::int16_t LargeurCarte = 0;
    std::int16_t EcartCarte = 0;

    // Region 1: spread chooser.
    platform::SSPanel* PanelSélectionTirage = nullptr;
    platform::SSPanel* PanelChoixTirage = nullptr;
    std::array<platform::SSPanel*, 4> PanelTypeTirage{};  // 1..3
    std::array<platform::Image*, 4> ImageTypeTirage{};    // 1..3

    // Region 2: bottom bar.
    platform::SSPanel* PanelBarre = nullptr;
    platform::SSCommand* SSQuit = nullptr;
    platform::SSCommand* ssabout = nullptr;
    platform::SSPanel* PanelInfo = nullptr;
    platform::SSCommand* PanelAide = nullptr;
    platform::SSPanel* PanelDate = nullptr;
    platform::Image* PanelNouveauTirage = nullptr;

    // Region 3: cards.
    std::array<platform::PictureBox*, 23> PicMain{};  // 0 the template, 1..22 created at load
    platform::PictureBox* PicFond = nullptr;
    std::array<platform::PictureBox*, 6> PicTaro{};  // 1..5

    // Region 4: cross result frames.
    platform::SSPanel* GlobalPanelPrésent = nullptr;
    platform::SSPanel* PanelTitrePrésentCroix = nullptr;
    platform::SSPanel* TextePrésent = nullptr;
    platform::Image* PanelSantéPrésent = nullptr;
    platform::Image* PanelAmourPrésent = nullptr;
    platform::Image* PanelProjetsPrésent = nullptr;
    platform::Image* PanelRPPrésent = nullptr;
    platform::SSPanel* GlobalPanelFutur = nullptr;
    platform::SSPanel* PanelTitreFuturCroix = nullptr;
    platform::SSPanel* TexteFutur = nullptr;
    platform::Image* PanelSantéFutur = nullptr;
    platform::Image* PanelAmourFutur = nullptr;
    platform::Image* PanelProjetsFutur = nullptr;
    platform::Image* PanelRPFutur = nullptr;
    platform::SSPanel* GlobalPanelEtatPrésent = nullptr;
    platform::SSPanel* TexteEtatPrésent = nullptr;
    platform::SSPanel* GlobalPanelEtatFutur = nullptr;
    platform::SSPanel* TexteEtatFutur = nullptr;
    platform::SSPanel* PanelGauche = nullptr;
    std::array<platform::SSPanel*, 5> PanelChiffre{};  // 0..4
    platform::SSPanel* PanelPhraseGlobale = nullptr;

    // Region 5: ten houses.
    platform::SSPanel* PanelCentralMaison = nullptr;
    platform::Image* ImageMaisonCourante = nullptr;
    platform::SSPanel* PanelNomMaison = nullptr;
    platform::SSPanel* PanelPhraseMaison = nullptr;
    std::array<platform::Image*, 11> ImageMaison{};  // 1..10

    // Region 6: bohemian draw.
    platform::SSPanel* PanelCentralGitan = nullptr;
    std::array<platform::SSPanel*, 5> PanelPériodeGitan{};  // 1..4

    // Timers, off until a reveal switches them on.
    QTimer* TimerDéplaceCarte = nullptr;
    QTimer* TimerAfficheGlobal = nullptr;

    // Reading flow and picking: the spread buttons and the new-reading picture, the board
    // reset with its star field, the window's side of the three draws, the fan of face-down
    // cards and the picking that lays a reading out.
    std::int16_t TypeTirage = 0;                  // 1 cross, 2 ten houses, 3 bohemian draw
    std::array<std::int16_t, 23> CarteChoisie{};  // 1..22: 1 once the face-down card is picked
    std::int16_t NbCartesChoisies = 0;
    std::array<std::int16_t, 23> MaisonDeCarte{};   // 1..22: the house a card was laid in
    std::array<std::int16_t, 23> PériodeDeCarte{};  // 1..22: the period a card was laid in
    void PanelTypeTirage_Click(std::int16_t Index);
    void PanelTypeTirage_MouseDown(std::int16_t Index);
    void PanelTypeTirage_MouseUp(std::int16_t Index);
    void PanelNouveauTirage_Click();
    void PanelNouveauTirage_MouseDown();
    void PanelNouveauTirage_MouseUp();
    void AppelNouveau(std::int16_t& t);
    void AppelGlobalNouveau();
    void EffaceTout();
    void AppelTirageEnCroix();
    void AppelTirageEnDixMaisons();
    void AppelTirageDesGitans();
    void AfficheInfo(const QString& texte);
    void AfficheDuzo(std::int16_t t);
    void PicMain_Click(std::int16_t Index);
    void AfficheCarte(std::int16_t k);
    void AppelFinTirage();
    void DessineMaison(std::int16_t Index);
    void DessineGitan(std::int16_t Index);
    // Connected when the controls exist: the buttons with the window, the cards at load.
    void ConnecteTirage();
    void ConnecteCartesFaceCachee();

    // Cross reveal: the cards of the cross move apart tick by tick, then the synthesis card,
    // the result frames and the number column come up; the synthesis sentence and the theme
    // icons answer clicks from then on.
    void TimerDéplaceCarte_Timer();
    void TimerAfficheGlobal_Timer();
    void Pictaro_Click(std::int16_t Index);
    void PanelPhraseGlobale_Click();
    void PanelSantéPrésent_Click();
    void PanelAmourPrésent_Click();
    void PanelProjetsPrésent_Click();
    void PanelRPPrésent_Click();
    void PanelSantéFutur_Click();
    void PanelAmourFutur_Click();
    void PanelProjetsFutur_Click();
    void PanelRPFutur_Click();
    void TermineRévélation();  // the last tick's steps
    void ConnecteRevelation();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ConstruitControles();
    void LieControles();
    void ConnecteEvenements();
    void CreeCartesFaceCachee();
    void DetruitCartesFaceCachee();
    void AfficheFenêtre();
    void CouvreÉcran(const QRect& écran);

    EtatProgramme& etat_;
    ServicesSysteme& services_;
    platform::Dialogs& dialogs_;
    platform::RandomSource& rnd_;
    QString dossierProgramme_;

    BaseInterpretation base_;
    std::map<QString, QWidget*> controles_;  // by "Name" or "Name(index)"
    QImage surfacePlateau_;
    std::unique_ptr<Cartesav> cartesav_;
    bool déchargée_ = false;
};
