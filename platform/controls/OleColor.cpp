#include "OleColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform {

QColor OleColor(std::uint32_t value) {
    if (value & 0x80000000u) {
        const QPalette palette = QGuiApplication::palette();
        switch (value & 0xFFu) {
            case 0x0F: return palette.color(QPalette::Button);
            case 0x12: return palette.color(QPalette::ButtonText);
            case 0x05: return palette.color(QPalette::Base);
            case 0x08: return palette.color(QPalette::Text);
            default: return palette.color(QPalette::WindowText);
        }
    }
    return QColor(int(value & 0xFFu), int((value >> 8) & 0xFFu), int((value >> 16) & 0xFFu));
}

}  // namespace platform
