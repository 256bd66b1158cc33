#pragma once
// The two ways to change the display over the X Resize and Rotate extension. Both take the
// connection over; each returns nothing when the server cannot serve it.

#include <memory>

#include "DisplaySettings.h"
#include "XSession.h"

namespace platform {

// RandR 1.2 and later: the display is one output, the primary one (else the first connected
// output that shows something); only its CRTC and the framebuffer change.
std::unique_ptr<DisplaySettings> OpenOutputDisplay(x11::DisplayPtr& display);

// Older servers: the whole screen and its list of sizes.
std::unique_ptr<DisplaySettings> OpenSizeListDisplay(x11::DisplayPtr& display);

}  // namespace platform
