#pragma once
// Colours as the layout writes them: 0x00BBGGRR for a fixed colour, or one of the system
// colours (high bit set, the low byte naming the colour), which follow the desktop palette.

#include <QColor>
#include <cstdint>

namespace platform {

// System colours the layout refers to.
constexpr std::uint32_t kSysButtonFace = 0x8000000F;
constexpr std::uint32_t kSysButtonText = 0x80000012;

// The QColor of a layout colour: blue in bits 16-23, green in 8-15, red in 0-7.
QColor OleColor(std::uint32_t value);

}  // namespace platform
