#pragma once
// The display mode of a run: the screen is measured when the main window loads, switched to
// 800 x 600 unless it already has that width or that height, and set back to the measured
// size when the main window unloads, if this run switched it. A run that did not switch leaves
// the display alone: what it measured may be another run's 800 x 600, which that run sets back.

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
    // Sets the size measured at start again, if AdapteRésolution switched the display.
    void RestaureRésolution();

    float LargeurEcranInitiale = 0;
    float HauteurEcranInitiale = 0;
    bool EcranChangé = false;  // whether AdapteRésolution asked for 800 x 600
    platform::DisplayModeRecord ModeEcran{};

private:
    platform::DisplaySettings& affichage_;
};

}  // namespace startup
