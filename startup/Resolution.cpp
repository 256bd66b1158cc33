#include "Resolution.h"

#include "platform/numeric/RoundHalfEven.h"

#include <cstdint>

namespace startup {

void Resolution::ChangeRésolution(const float& largeur, const float& hauteur) {
    // The record goes through the whole enumeration, so it leaves the loop holding the last
    // mode the display offers; only the size is then rewritten.
    for (std::uint32_t n = 0; affichage_.EnumDisplaySettings(n, ModeEcran); ++n) {
    }
    ModeEcran.dmFields = platform::DM_PELSWIDTH | platform::DM_PELSHEIGHT;
    ModeEcran.dmPelsWidth = static_cast<std::uint32_t>(static_cast<std::int32_t>(platform::RoundHalfEven(largeur)));
    ModeEcran.dmPelsHeight = static_cast<std::uint32_t>(static_cast<std::int32_t>(platform::RoundHalfEven(hauteur)));
    affichage_.ChangeDisplaySettings(ModeEcran, 0);
}

void Resolution::AdapteRésolution() {
    const platform::ScreenMetrics écran = affichage_.Screen();
    // Whole-number division of the rounded operands: the quotient is truncated.
    const auto pixels = [](float twips, float twipsParPixel) {
        const long parPixel = platform::RoundHalfEven(twipsParPixel);
        return parPixel == 0 ? 0.0f : static_cast<float>(platform::RoundHalfEven(twips) / parPixel);
    };
    LargeurEcranInitiale = pixels(écran.widthTwips, écran.twipsPerPixelX);
    HauteurEcranInitiale = pixels(écran.heightTwips, écran.twipsPerPixelY);
    if (LargeurEcranInitiale != 800 && HauteurEcranInitiale != 600) {
        EcranChangé = true;
        ChangeRésolution(800, 600);
    }
}

void Resolution::RestaureRésolution() {
    if (EcranChangé) ChangeRésolution(LargeurEcranInitiale, HauteurEcranInitiale);
}

}  // namespace startup
