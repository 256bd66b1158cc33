#pragma once
// The program as a whole: its state, the platform services it runs on, the start-up window
// and the main window, and the way out on a fatal error.

#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "DisplaySettings.h"
#include "EtatProgramme.h"
#include "HelpViewer.h"
#include "RandomSource.h"
#include "Resolution.h"
#include "ServicesSysteme.h"

namespace platform {
class Dialogs;
}
class Mirvale;

namespace startup {

class frmSplash;

struct Plateforme {
    platform::DisplaySettings& affichage;
    platform::HelpViewer& aide;
    platform::Dialogs& dialogues;
    platform::RandomSource& hasard;
    QString dossierProgramme;
    // Ends the run with the given exit status, once control is back in the event loop.
    std::function<void(int)> termine;
};

class Programme final : public ServicesSysteme {
public:
    explicit Programme(Plateforme plateforme);
    ~Programme() override;

    // Opens the start-up window; closing it opens the main window.
    void Démarre();

    // A failure that nothing handled: the display set back, one message naming it (in a box,
    // and as a line on the standard error), exit 1.
    void ÉchecFatal(const std::string& message);

    // The system ends the program (a termination signal): as when it closes the main window,
    // nothing is asked, the display is set back and the run ends; during the message of a
    // fatal error, it ends at once with exit 1.
    void FinDemandéeParLeSystème();

    // ServicesSysteme. Once the display is switched, an exit of the process that bypasses the
    // program's way out still sets it back (see Programme.cpp); an end that runs no code of the
    // program at all (a crash, kill -9) is left to the display's guard (DisplayGuard.h).
    void AdapteRésolution() override;
    void RestaureRésolution() override;
    void AfficheAide(QWidget& propriétaire) override;
    void TermineProgramme() override;

    EtatProgramme& État() { return état_; }
    frmSplash* Splash() const { return splash_.get(); }
    Mirvale* FenêtrePrincipale() const { return principale_.get(); }

private:
    void OuvreFenêtrePrincipale();

    Plateforme plateforme_;
    EtatProgramme état_;
    Resolution résolution_;
    bool affichageMesuré_ = false;
    bool terminé_ = false;
    bool enÉchec_ = false;
    std::unique_ptr<frmSplash> splash_;
    std::unique_ptr<Mirvale> principale_;
};

}  // namespace startup
