#pragma once
// The display mode of a run: the screen is measured when the main window loads, switched to
// 800 x 600 unless it already has that width or that height, and set back to the measured
// size when the main window unloads.

#include "DisplaySettings.h"

namespace startup {

// The module that applies a size: it keeps the display-mode record for the whole run.
class Resolution {
public:
    explicit Resolution(platform::DisplaySettings& affichage) : affichage_(affichage) {}

    // Enumerates every mode into ModeEcran, then asks for width x height, flags 0.
    void ChangeRésolution(const float& largeur, const float& hauteur);

    // Measures the screen and switches it to 800 x 600 when neither dimension matches.
    void AdapteRésolution();
    // Sets the size measured at start again, in every case.
    void RestaureRésolution();

    float LargeurEcranInitiale = 0;
    float HauteurEcranInitiale = 0;
    platform::DisplayModeRecord ModeEcran{};

private:
    platform::DisplaySettings& affichage_;
};

}  // namespace startup
