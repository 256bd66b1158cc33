#pragma once
// The classic desktop colours the program's 3D look is drawn in: grey faces, a white lit
// edge, a grey shadow and a black dark shadow, black text. Every bevel, 3D control, dialog
// frame and message box takes them from here, so that the start-up window, the buttons of the
// bottom bar and the boxes are one grey, whatever palette the desktop would give Qt.

#include <QColor>
#include <QPalette>

namespace platform {

inline const QColor kButtonFace{192, 192, 192};
inline const QColor kButtonHighlight{255, 255, 255};
inline const QColor kButtonShadow{128, 128, 128};
inline const QColor kButtonDarkShadow{0, 0, 0};
inline const QColor kButtonText{0, 0, 0};

// The application palette made of these colours (with white fields, a navy selection and
// light yellow tooltips).
QPalette ClassicPalette();

// Gives the whole application that palette; call once, right after the application exists.
void UseClassicSystemColours();

}  // namespace platform
