#pragma once
// The layout of the main window as a table, one row per control, read like the design
// sheet: name and index, kind, parent, Left and Top, size, colours, font, look, initial
// visibility, stacking rank and picture. FabriqueControle turns one row into a widget.

#include <QString>
#include <cstdint>
#include <span>

#include "platform/controls/CaptionArea.h"

class QWidget;

namespace disposition {

enum class Genre { Panneau3D, Bouton3D, BoiteImage, Image };

struct Police {
    const char* face = "MS Sans Serif";
    double points = 8.25;
    bool gras = false;
    bool souligne = false;
};

// Colours as the layout writes them, 0x00BBGGRR or a system colour; kSansCouleur where the
// kind has none.
constexpr std::uint32_t kSansCouleur = 0xFFFFFFFF;

struct Ligne {
    const char* nom;
    int index = -1;  // -1 outside a control array
    Genre genre = Genre::Panneau3D;
    const char* parent = nullptr;  // nullptr: the window itself
    int left = 0, top = 0, width = 0, height = 0;  // width 0: the size of the picture
    std::uint32_t fond = kSansCouleur;
    std::uint32_t texte = kSansCouleur;
    Police police{};
    platform::PanelLook aspect{};  // 3D panels
    int largeurBiseau = 1;         // 3D command buttons
    int cadre = 0;                 // images: BorderStyle
    bool etire = false;            // images: Stretch
    bool plat = false;             // images: flat appearance
    bool pointeur10 = false;       // the up-arrow pointer
    bool dockeEnBas = false;       // Align 2
    bool visible = true;
    int pile = 0;                  // stacking among the window's controls, 1 on top
    const char* image = nullptr;   // resource of the picture
    const char* legende = "";      // design caption
};

// Every control of the main window, parents before their children.
std::span<const Ligne> DispositionMirvale();

// The key of a control: "Name", or "Name(index)" in a control array.
QString Cle(const QString& nom, int index);

// Builds the widget of one row inside `parent`.
QWidget* FabriqueControle(const Ligne& ligne, QWidget* parent);

}  // namespace disposition
