#include "Programme.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>

#include "AfficheAide.h"
#include "BundledFonts.h"
#include "Dialogs.h"
#include "Mirvale.h"
#include "frmSplash.h"

namespace startup {

namespace {

// The run whose display is switched. Qt ends the process itself, with exit(1), when its X
// connection is cut (a window manager's force-quit kills the program's client): the display
// layer keeps its own connection, so the display can still be set back on the way out.
Programme* gAffichageÀRestaurer = nullptr;

void RestaureÀLaSortie() {
    if (Programme* programme = std::exchange(gAffichageÀRestaurer, nullptr)) programme->RestaureRésolution();
}

}  // namespace

Programme::Programme(Plateforme plateforme)
    : plateforme_(std::move(plateforme)), résolution_(plateforme_.affichage) {}

Programme::~Programme() {
    if (gAffichageÀRestaurer == this) gAffichageÀRestaurer = nullptr;
}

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
    static const bool inscrit = std::atexit(RestaureÀLaSortie) == 0;
    résolution_.AdapteRésolution();
    affichageMesuré_ = true;
    if (inscrit) gAffichageÀRestaurer = this;
}

void Programme::RestaureRésolution() {
    if (gAffichageÀRestaurer == this) gAffichageÀRestaurer = nullptr;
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
    // While the fatal error's message is open the display is already set back: the run ends
    // at once, as failed, instead of waiting for a user who may never come.
    if (enÉchec_) {
        plateforme_.termine(1);
        return;
    }
    if (terminé_) return;
    // The main window's unload sets the display back and ends the run; before it exists,
    // nothing has been switched.
    if (principale_) principale_->close();
    if (!terminé_) TermineProgramme();
}

void Programme::ÉchecFatal(const std::string& message) {
    if (terminé_) return;
    terminé_ = true;
    enÉchec_ = true;
    // Whoever started the program from a terminal or a script finds the fault there too, once.
    std::fprintf(stderr, "mirovaline: %s\n", message.c_str());
    // Nothing of the failed window stays on screen behind the message, and the message comes
    // up on the user's own screen, centred, not on the 800 x 600 one.
    if (principale_) principale_->hide();
    if (splash_) splash_->hide();
    RestaureRésolution();
    const std::string titre = état_.TitreApplication.empty() ? std::string("Mirovaline") : état_.TitreApplication;
    plateforme_.dialogues.Notice(QString::fromStdString(titre), QString::fromStdString(message));
    plateforme_.termine(1);
}

}  // namespace startup
