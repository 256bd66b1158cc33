#include "SystemColours.h"

#include <QApplication>

namespace platform {

QPalette ClassicPalette() {
    QPalette palette(kButtonText, kButtonFace, kButtonHighlight, kButtonShadow, kButtonShadow, kButtonText,
                     kButtonHighlight, Qt::white, kButtonFace);
    palette.setColor(QPalette::Shadow, kButtonDarkShadow);
    palette.setColor(QPalette::Midlight, kButtonFace);
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, kButtonText);
    palette.setColor(QPalette::AlternateBase, kButtonFace);
    palette.setColor(QPalette::PlaceholderText, kButtonShadow);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, kButtonShadow);
    return palette;
}

void UseClassicSystemColours() { QApplication::setPalette(ClassicPalette()); }

}  // namespace platform
