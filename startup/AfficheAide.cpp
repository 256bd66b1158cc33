#include "AfficheAide.h"

#include <QWidget>

namespace startup {

void AfficheAide(QWidget& propriétaire, platform::HelpViewer& aide) {
    const auto fenêtre = static_cast<std::uintptr_t>(propriétaire.winId());
    // Whether the viewer opened is its own affair: the program goes on in every case.
    [[maybe_unused]] const bool état = aide.WinHelp(fenêtre, kFichierAide, platform::HELP_CONTENTS, 0);
}

}  // namespace startup
