// Mirovaline: the program starts on its start-up window.
#include <QCoreApplication>
#include <cstdio>

#include "AffichageX11.h"
#include "Application.h"
#include "Artwork.h"
#include "BlockedCloseFilter.h"
#include "ClockRandomSource.h"
#include "Dialogs.h"
#include "DisplayGuard.h"
#include "HelpViewer.h"
#include "Programme.h"
#include "SignauxDArret.h"
#include "platform/controls/WindowHints.h"

int main(int argc, char** argv) {
    // Without an X display Qt would abort with a generic message: the user is told instead.
    if (const std::optional<std::string> message = startup::PrépareAffichageX11(argc, argv)) {
        std::fprintf(stderr, "%s\n", message->c_str());
        return 1;
    }
    startup::UnPixelParPixel();
    startup::Application application(argc, argv);
    // The run ends through the main window (or a fatal error), never because a window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    // The window manager's close still ends the run while a message box is open.
    platform::BlockedCloseFilter fermetureSousUneBoîte;
    application.installNativeEventFilter(&fermetureSousUneBoîte);
    // The windows are kept out of the task bar: one that a window manager minimises comes
    // straight back, as nothing else would bring it back.
    platform::NeverStayMinimised(application);
    InitArtwork();

    // The display's guard, which sets it back after a crash, lives beside the program.
    const std::unique_ptr<platform::DisplaySettings> affichage = platform::OpenSystemDisplay(
        (QCoreApplication::applicationDirPath() + '/' + platform::kDisplayGuardProgram).toStdString());
    platform::DesktopHelpViewer aide;
    platform::QtDialogs dialogues;
    platform::ClockRandomSource hasard;

    startup::Programme programme({*affichage, aide, dialogues, hasard, QCoreApplication::applicationDirPath(),
                                  [](int statut) { QCoreApplication::exit(statut); }});
    application.SurÉchec([&programme](const std::string& message) { programme.ÉchecFatal(message); });
    // Ctrl+C or Ctrl+\ in a terminal, or the session ending, takes the way out of the system's close.
    const startup::SignauxDArrêt signaux([&programme](int) { programme.FinDemandéeParLeSystème(); });
    programme.Démarre();
    return QCoreApplication::exec();
}
