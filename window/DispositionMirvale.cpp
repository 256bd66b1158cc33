// The main window's controls, region by region. Colours 0x00BBGGRR; sizes in pixels; fonts
// in points as the design sheet gives them. Stacking: among the controls placed directly on
// the window, a lower `pile` lies above a higher one; images lie below all of them.
#include "window/DispositionMirvale.h"

#include <array>

#include "assets/Artwork.h"
#include "platform/controls/OleColor.h"

namespace disposition {

namespace {

using platform::Bevel;
using platform::kSysButtonText;
using platform::PanelLook;
using G = Genre;

// The arguments reach platform::PanelLook's braces in the order outer, inner, bevel, band,
// outline. Swapping the two Bevels or the two ints still compiles but changes the look, so keep
// this order in every row. Outline is false unless a row asks for it. Only six rows ask for it:
// the three spread buttons, the bottom bar and the two cross frames.
constexpr PanelLook Look(Bevel outer, Bevel inner, int bevel, int band, bool outline = false) {
    return {outer, inner, bevel, band, outline};
}
// These single-letter aliases keep the Look calls short, so Look(R, I, 1, 1) reads as raised
// outside and inset inside. Only these three bevels appear in the rows.
constexpr Bevel R = Bevel::Raised, I = Bevel::Inset, N = Bevel::None;

// The default face of the layout. It is used by the spread chooser's frame, the bottom bar and its
// three buttons, and PanelGauche. Bold and underline keep their false defaults.
constexpr Police MsSansSerif{"MS Sans Serif", 8.25};
// Comic Sans rows choose only size and weight; underline is always false for them.
constexpr Police Comic(double points, bool bold) { return {"Comic Sans MS", points, bold, false}; }
// Underline defaults to false. Only the four Global frames of the cross pass true, as Times(12,
// true, true).
constexpr Police Times(double points, bool bold, bool underline = false) {
    return {"Times New Roman", points, bold, underline};
}

// 90 is above every other rank in the table, whose highest is 21 for PicFond. So the ten house
// images are raised first and end below every other window-level control. Among themselves they
// keep table order, so ImageMaison(10) is raised last.
constexpr int kImages = 90;  // stacking rank of the images on the window: below everything

// Mirvale::ConstruitControles reads these rows in order and looks each parent up by name, throwing
// std::logic_error if the parent is not built yet, so a child must stay after its parent. Parents
// are looked up without an index, so an array entry such as PanelTypeTirage(1) cannot be a parent.
// Rows sharing a nom must differ by index, or the later control replaces the earlier one in the
// window's map. pile counts only for rows without a parent; children stack inside their parent in
// creation order, later above earlier.
const Ligne kLignes[] = {
    // Region 1: spread chooser.
    {.nom = "PanelSélectionTirage", .left = 97, .top = 44, .width = 625, .height = 277, .fond = 0x00FF0000,
     .texte = 0x00FFFF00, .police = MsSansSerif, .aspect = Look(R, N, 1, 3), .pile = 2},
    {.nom = "PanelChoixTirage", .parent = "PanelSélectionTirage", .left = 7, .top = 6, .width = 610, .height = 85,
     .fond = 0x00FF8080, .texte = 0x00FFFFFF, .police = Times(15.75, true), .aspect = Look(I, N, 1, 3),
     .legende = "Sélectionnez un des 3 tirages divinatoires"},
    {.nom = "PanelTypeTirage", .index = 1, .parent = "PanelSélectionTirage", .left = 8, .top = 98, .width = 196,
     .height = 51, .fond = 0x00FFC0C0, .texte = 0x00C00000, .police = Comic(12, true),
     .aspect = Look(R, N, 1, 3, true), .pointeur10 = true, .legende = "TIRAGE EN CROIX"},
    {.nom = "PanelTypeTirage", .index = 2, .parent = "PanelSélectionTirage", .left = 213, .top = 98, .width = 196,
     .height = 51, .fond = 0x00C0FFC0, .texte = 0x00C00000, .police = Comic(12, true),
     .aspect = Look(R, N, 1, 3, true), .pointeur10 = true, .legende = "TIRAGE EN 10 MAISONS"},
    {.nom = "PanelTypeTirage", .index = 3, .parent = "PanelSélectionTirage", .left = 422, .top = 98, .width = 196,
     .height = 51, .fond = 0x00FFC0FF, .texte = 0x00C00000, .police = Comic(12, true),
     .aspect = Look(R, N, 1, 3, true), .pointeur10 = true, .legende = "TIRAGE DES GITANS"},
    {.nom = "ImageTypeTirage", .index = 1, .genre = G::Image, .parent = "PanelSélectionTirage", .left = 8,
     .top = 158, .width = 198, .height = 112, .cadre = 1, .image = artwork::kSpreadCross},
    {.nom = "ImageTypeTirage", .index = 2, .genre = G::Image, .parent = "PanelSélectionTirage", .left = 213,
     .top = 158, .width = 198, .height = 112, .cadre = 1, .image = artwork::kSpreadHouses},
    {.nom = "ImageTypeTirage", .index = 3, .genre = G::Image, .parent = "PanelSélectionTirage", .left = 422,
     .top = 158, .width = 195, .height = 112, .cadre = 1, .image = artwork::kSpreadBohemian},

    // Region 2: bottom bar, docked to the bottom edge of the design client area (993 x 643).
    {.nom = "PanelBarre", .left = 0, .top = 594, .width = 993, .height = 49, .fond = 0x00FF8080,
     .texte = kSysButtonText, .police = MsSansSerif, .aspect = Look(R, N, 1, 1, true), .dockeEnBas = true,
     .pile = 11},
    {.nom = "SSQuit", .genre = G::Bouton3D, .parent = "PanelBarre", .left = 6, .top = 7, .width = 38, .height = 38,
     .texte = 0x00C0FFFF, .police = MsSansSerif, .largeurBiseau = 1, .pointeur10 = true, .image = artwork::kQuit},
    {.nom = "ssabout", .genre = G::Bouton3D, .parent = "PanelBarre", .left = 54, .top = 7, .width = 38,
     .height = 38, .texte = 0x00C0FFFF, .police = MsSansSerif, .largeurBiseau = 1, .pointeur10 = true,
     .image = artwork::kAbout},
    {.nom = "PanelInfo", .parent = "PanelBarre", .left = 103, .top = 7, .width = 482, .height = 37,
     .fond = 0x00FFC0C0, .texte = 0x00000000, .police = Times(12, true), .aspect = Look(I, N, 1, 3)},
    {.nom = "PanelAide", .genre = G::Bouton3D, .parent = "PanelBarre", .left = 640, .top = 7, .width = 38,
     .height = 38, .texte = 0x00C0FFFF, .police = MsSansSerif, .largeurBiseau = 1, .pointeur10 = true,
     .image = artwork::kHelp},
    {.nom = "PanelDate", .parent = "PanelBarre", .left = 691, .top = 9, .width = 53, .height = 33,
     .fond = 0x00FF8080, .texte = 0x00000000, .police = Times(9.75, true), .aspect = Look(N, N, 1, 3),
     .legende = "00/00/00"},
    {.nom = "PanelNouveauTirage", .genre = G::Image, .parent = "PanelBarre", .left = 753, .top = 8, .width = 41,
     .height = 35, .plat = true, .pointeur10 = true, .image = artwork::kNewReading},

    // Region 3: cards. PicMain(1..22) are copies of PicMain(0) made at load.
    {.nom = "PicMain", .index = 0, .genre = G::BoiteImage, .left = 579, .top = 258, .width = 94, .height = 184,
     .fond = 0x00FF0000, .pointeur10 = true, .visible = false, .pile = 4},
    {.nom = "PicFond", .genre = G::BoiteImage, .left = -12, .top = 42, .width = 94, .height = 184,
     .fond = 0x00800000, .visible = false, .pile = 21, .image = artwork::kCardBack},
    {.nom = "PicTaro", .index = 1, .genre = G::BoiteImage, .left = 118, .top = 402, .width = 94, .height = 184,
     .fond = 0x00FF0000, .visible = false, .pile = 10},
    {.nom = "PicTaro", .index = 2, .genre = G::BoiteImage, .left = 48, .top = 386, .width = 94, .height = 184,
     .fond = 0x00FF0000, .visible = false, .pile = 9},
    {.nom = "PicTaro", .index = 3, .genre = G::BoiteImage, .left = 180, .top = 379, .width = 94, .height = 184,
     .fond = 0x00FF0000, .visible = false, .pile = 8},
    {.nom = "PicTaro", .index = 4, .genre = G::BoiteImage, .left = 190, .top = 362, .width = 94, .height = 184,
     .fond = 0x00FF0000, .visible = false, .pile = 7},
    {.nom = "PicTaro", .index = 5, .genre = G::BoiteImage, .left = 13, .top = 379, .width = 94, .height = 184,
     .fond = 0x00FF0000, .visible = false, .pile = 6},

    // Region 4: cross result frames.
    {.nom = "GlobalPanelPrésent", .left = 206, .top = 15, .width = 435, .height = 158, .fond = 0x00C0C0C0,
     .texte = 0x00000000, .police = Times(12, true, true), .aspect = Look(R, N, 1, 2, true), .visible = false,
     .pile = 12},
    {.nom = "PanelTitrePrésentCroix", .parent = "GlobalPanelPrésent", .left = 142, .top = 3, .width = 164,
     .height = 20, .fond = 0x00C0C0C0, .texte = kSysButtonText, .police = Times(14.25, true),
     .aspect = Look(N, N, 1, 2), .legende = "VOTRE PRESENT"},
    {.nom = "TextePrésent", .parent = "GlobalPanelPrésent", .left = 6, .top = 26, .width = 421, .height = 87,
     .fond = 0x00C0E0FF, .texte = 0x000040C0, .police = Comic(11.25, true), .aspect = Look(I, N, 1, 2)},
    {.nom = "PanelSantéPrésent", .genre = G::Image, .parent = "GlobalPanelPrésent", .left = 40, .top = 118,
     .width = 44, .height = 32, .plat = true, .pointeur10 = true, .image = artwork::kIconHealth},
    {.nom = "PanelAmourPrésent", .genre = G::Image, .parent = "GlobalPanelPrésent", .left = 138, .top = 118,
     .width = 45, .height = 32, .plat = true, .pointeur10 = true, .image = artwork::kIconLove},
    {.nom = "PanelProjetsPrésent", .genre = G::Image, .parent = "GlobalPanelPrésent", .left = 240, .top = 117,
     .width = 46, .height = 32, .plat = true, .pointeur10 = true, .image = artwork::kIconProjects},
    {.nom = "PanelRPPrésent", .genre = G::Image, .parent = "GlobalPanelPrésent", .left = 346, .top = 119,
     .width = 45, .height = 29, .plat = true, .pointeur10 = true, .image = artwork::kIconRelations},
    {.nom = "GlobalPanelFutur", .left = 134, .top = 38, .width = 435, .height = 158, .fond = 0x00C0C0C0,
     .texte = kSysButtonText, .police = Times(12, true, true), .aspect = Look(R, N, 1, 2, true), .visible = false,
     .pile = 13},
    {.nom = "PanelTitreFuturCroix", .parent = "GlobalPanelFutur", .left = 144, .top = 5, .width = 151, .height = 20,
     .fond = 0x00C0C0C0, .texte = kSysButtonText, .police = Times(14.25, true), .aspect = Look(N, N, 1, 2),
     .legende = "VOTRE FUTUR"},
    {.nom = "TexteFutur", .parent = "GlobalPanelFutur", .left = 7, .top = 30, .width = 419, .height = 86,
     .fond = 0x00C0FFC0, .texte = 0x00008000, .police = Comic(11.25, true), .aspect = Look(I, N, 1, 2)},
    {.nom = "PanelSantéFutur", .genre = G::Image, .parent = "GlobalPanelFutur", .left = 32, .top = 121,
     .width = 44, .height = 32, .plat = true, .pointeur10 = true, .image = artwork::kIconHealth},
    {.nom = "PanelAmourFutur", .genre = G::Image, .parent = "GlobalPanelFutur", .left = 130, .top = 121,
     .width = 45, .height = 32, .plat = true, .pointeur10 = true, .image = artwork::kIconLove},
    {.nom = "PanelProjetsFutur", .genre = G::Image, .parent = "GlobalPanelFutur", .left = 243, .top = 121,
     .width = 46, .height = 32, .plat = true, .pointeur10 = true, .image = artwork::kIconProjects},
    {.nom = "PanelRPFutur", .genre = G::Image, .parent = "GlobalPanelFutur", .left = 342, .top = 121,
     .width = 45, .height = 29, .plat = true, .pointeur10 = true, .image = artwork::kIconRelations},
    {.nom = "GlobalPanelEtatPrésent", .left = 616, .top = 44, .width = 237, .height = 159, .fond = 0x0080C0FF,
     .texte = 0x00000000, .police = Times(12, true, true), .aspect = Look(R, N, 1, 3), .visible = false,
     .pile = 5},
    {.nom = "TexteEtatPrésent", .parent = "GlobalPanelEtatPrésent", .left = 3, .top = 4, .width = 229,
     .height = 151, .fond = 0x00000040, .texte = 0x00FFFFFF, .police = Comic(9.75, false),
     .aspect = Look(I, N, 1, 2)},
    {.nom = "GlobalPanelEtatFutur", .left = 69, .top = 205, .width = 237, .height = 159, .fond = 0x0000C000,
     .texte = 0x00000000, .police = Times(12, true, true), .aspect = Look(R, N, 1, 3), .visible = false,
     .pile = 14},
    {.nom = "TexteEtatFutur", .parent = "GlobalPanelEtatFutur", .left = 4, .top = 4, .width = 229, .height = 151,
     .fond = 0x00004000, .texte = 0x00FFFFFF, .police = Comic(9.75, false), .aspect = Look(I, N, 1, 2)},
    {.nom = "PanelGauche", .left = 740, .top = 150, .width = 46, .height = 175, .fond = 0x00C00000,
     .texte = 0x00FF0000, .police = MsSansSerif, .aspect = Look(R, R, 1, 3), .visible = false, .pile = 16},
    {.nom = "PanelChiffre", .index = 0, .parent = "PanelGauche", .left = 4, .top = 4, .width = 37, .height = 31,
     .fond = 0x00FFC0C0, .texte = 0x000080FF, .police = Times(18, true), .aspect = Look(R, I, 1, 1)},
    {.nom = "PanelChiffre", .index = 1, .parent = "PanelGauche", .left = 4, .top = 38, .width = 37, .height = 31,
     .fond = 0x00FFC0C0, .texte = 0x000080FF, .police = Times(18, true), .aspect = Look(R, I, 1, 1)},
    {.nom = "PanelChiffre", .index = 2, .parent = "PanelGauche", .left = 4, .top = 72, .width = 37, .height = 31,
     .fond = 0x00FFC0C0, .texte = 0x0000FF00, .police = Times(18, true), .aspect = Look(R, I, 1, 1)},
    {.nom = "PanelChiffre", .index = 3, .parent = "PanelGauche", .left = 4, .top = 106, .width = 37,
     .height = 31, .fond = 0x00FFC0C0, .texte = 0x0000FF00, .police = Times(18, true),
     .aspect = Look(R, I, 1, 1)},
    {.nom = "PanelChiffre", .index = 4, .parent = "PanelGauche", .left = 4, .top = 140, .width = 37,
     .height = 31, .fond = 0x00FFC0C0, .texte = 0x00FF0000, .police = Times(18, true),
     .aspect = Look(R, I, 1, 1)},
    {.nom = "PanelPhraseGlobale", .left = 294, .top = 97, .width = 638, .height = 90, .fond = 0x00FFC0C0,
     .texte = 0x00C00000, .police = Comic(9.75, true), .aspect = Look(R, I, 1, 1), .visible = false, .pile = 3},

    // Region 5: ten houses.
    {.nom = "PanelCentralMaison", .left = 293, .top = 448, .width = 690, .height = 140, .fond = 0x00FF8080,
     .texte = 0x00C00000, .police = Comic(12, true), .aspect = Look(R, I, 1, 1), .visible = false, .pile = 1},
    {.nom = "ImageMaisonCourante", .genre = G::Image, .parent = "PanelCentralMaison", .left = 8, .top = 8,
     .width = 146, .height = 124, .cadre = 1, .etire = true},
    {.nom = "PanelNomMaison", .parent = "PanelCentralMaison", .left = 162, .top = 8, .width = 520, .height = 22,
     .fond = 0x00C0FFC0, .texte = 0x00FF0000, .police = Comic(9.75, true), .aspect = Look(I, N, 1, 3)},
    {.nom = "PanelPhraseMaison", .parent = "PanelCentralMaison", .left = 161, .top = 35, .width = 521,
     .height = 96, .fond = 0x00FFC0C0, .texte = 0x00FF0000, .police = Comic(12, true), .aspect = Look(I, N, 1, 3)},
    {.nom = "ImageMaison", .index = 1, .genre = G::Image, .visible = false, .pile = kImages, .image = artwork::House(1)},
    {.nom = "ImageMaison", .index = 2, .genre = G::Image, .visible = false, .pile = kImages, .image = artwork::House(2)},
    {.nom = "ImageMaison", .index = 3, .genre = G::Image, .visible = false, .pile = kImages, .image = artwork::House(3)},
    {.nom = "ImageMaison", .index = 4, .genre = G::Image, .visible = false, .pile = kImages, .image = artwork::House(4)},
    {.nom = "ImageMaison", .index = 5, .genre = G::Image, .visible = false, .pile = kImages, .image = artwork::House(5)},
    {.nom = "ImageMaison", .index = 6, .genre = G::Image, .visible = false, .pile = kImages, .image = artwork::House(6)},
    {.nom = "ImageMaison", .index = 7, .genre = G::Image, .visible = false, .pile = kImages, .image = artwork::House(7)},
    {.nom = "ImageMaison", .index = 8, .genre = G::Image, .visible = false, .pile = kImages, .image = artwork::House(8)},
    {.nom = "ImageMaison", .index = 9, .genre = G::Image, .visible = false, .pile = kImages, .image = artwork::House(9)},
    {.nom = "ImageMaison", .index = 10, .genre = G::Image, .visible = false, .pile = kImages, .image = artwork::House(10)},

    // Region 6: bohemian draw.
    {.nom = "PanelCentralGitan", .left = 779, .top = 318, .width = 147, .height = 123, .fond = 0x00C0C0FF,
     .texte = 0x00C00000, .police = Comic(14.25, true), .aspect = Look(R, I, 1, 1), .visible = false, .pile = 15},
    {.nom = "PanelPériodeGitan", .index = 1, .width = 94, .height = 30, .fond = 0x00FFC0C0, .texte = 0x00FF0000,
     .police = Comic(9.75, false), .aspect = Look(R, N, 1, 3), .visible = false, .pile = 17},
    {.nom = "PanelPériodeGitan", .index = 2, .width = 94, .height = 30, .fond = 0x00FFC0C0, .texte = 0x00FF0000,
     .police = Comic(9.75, false), .aspect = Look(R, N, 1, 3), .visible = false, .pile = 18},
    {.nom = "PanelPériodeGitan", .index = 3, .width = 94, .height = 29, .fond = 0x00FFC0C0, .texte = 0x00FF0000,
     .police = Comic(9.75, false), .aspect = Look(R, N, 1, 3), .visible = false, .pile = 20},
    {.nom = "PanelPériodeGitan", .index = 4, .width = 94, .height = 30, .fond = 0x00FFC0C0, .texte = 0x00FF0000,
     .police = Comic(9.75, false), .aspect = Look(R, N, 1, 3), .visible = false, .pile = 19},
};

}  // namespace

// Returns a span over the static table, so the rows live for the whole program, nothing is copied,
// and the caller may keep the span. Rows that leave left and top out, such as the four
// PanelPériodeGitan, are built at (0, 0). Rows that leave width out, such as the ten ImageMaison,
// take their picture's size when built. Colours read as 0x00BBGGRR, so 0x00FF0000 is full blue, as
// on the spread chooser and card boxes, and 0x00FF8080 is a lighter blue.
std::span<const Ligne> DispositionMirvale() {
    // The rows rely on a few sums. PanelBarre's top 594 plus its height 49 is 643, the design
    // height, so the docked bar starts on the bottom edge. The five PanelChiffre tops step by 34,
    // a height of 31 plus a gap of 3, and the last ends at 140 + 31 = 171, inside PanelGauche's
    // 175. PicTaro(1) to (5) take ranks 10 down to 6, so PicTaro(5) lies over the others where
    // they overlap.
    return kLignes;
}

// Both FabriqueControle, when naming a widget, and Mirvale::Controle, when looking one up, go
// through this function. That shared path is what lets a name written in the table find the widget
// built from it.
QString Cle(const QString& nom, int index) {
    // Any negative index gives the bare name, while zero is a real index. So Cle("PicMain", 0) is
    // "PicMain(0)", and Cle("PanelBarre", -1) is "PanelBarre".
    return index < 0 ? nom : QStringLiteral("%1(%2)").arg(nom).arg(index);
}

}  // namespace disposition
