#include "Programme.h"

#include <exception>

#include "AfficheAide.h"
#include "BundledFonts.h"
#include "Dialogs.h"
#include "Mirvale.h"
#include "frmSplash.h"

namespace startup {

Programme::Programme(Plateforme plateforme)
    : plateforme_(std::move(plateforme)), résolution_(plateforme_.affichage) {}

Programme::~Programme() = default;

void Programme::Démarre() {
    splash_ = std::make_unique<frmSplash>(état_, [this] { OuvreFenêtrePrincipale(); });
    splash_->Form_Load();
    splash_->show();
}

void Programme::OuvreFenêtrePrincipale() {
    if (principale_ || terminé_) return;
    try {
        // The board's faces are installed only now: the start-up window draws with the
        // system's own, and comes up sooner without this work.
        platform::InstallBundledFonts();
        principale_ = std::make_unique<Mirvale>(état_, *this, plateforme_.dialogues, plateforme_.hasard,
                                                plateforme_.dossierProgramme);
        principale_->Form_Load();
    } catch (const std::exception& échec) {
        ÉchecFatal(échec.what());
    }
}

void Programme::AdapteRésolution() {
    résolution_.AdapteRésolution();
    affichageMesuré_ = true;
}

void Programme::RestaureRésolution() {
    if (affichageMesuré_) résolution_.RestaureRésolution();
}

void Programme::AfficheAide(QWidget& propriétaire) {
    startup::AfficheAide(propriétaire, plateforme_.aide);
}

void Programme::TermineProgramme() {
    terminé_ = true;
    plateforme_.termine(0);
}

void Programme::FinDemandéeParLeSystème() {
    if (terminé_) return;
    // The main window's unload sets the display back and ends the run; before it exists,
    // nothing has been switched.
    if (principale_) principale_->close();
    if (!terminé_) TermineProgramme();
}

void Programme::ÉchecFatal(const std::string& message) {
    if (terminé_) return;
    terminé_ = true;
    // Nothing of the failed window stays on screen behind the message.
    if (principale_) principale_->hide();
    if (splash_) splash_->hide();
    const std::string titre = état_.TitreApplication.empty() ? std::string("Mirovaline") : état_.TitreApplication;
    plateforme_.dialogues.Notice(QString::fromStdString(titre), QString::fromStdString(message));
    RestaureRésolution();
    plateforme_.termine(1);
}

}  // namespace startup
