#pragma once
// Opens the program's help file at its contents page on behalf of a window.

#include "HelpViewer.h"

class QWidget;

namespace startup {

// The help file lies in the program's folder, which is the current folder once the main
// window has loaded.
inline constexpr const char* kFichierAide = "Mirvale.hlp";

void AfficheAide(QWidget& propriétaire, platform::HelpViewer& aide);

}  // namespace startup
