#pragma once
// The two ways to change the display over the X Resize and Rotate extension. Both take the
// connection over; each returns nothing when the server cannot serve it. A display given a
// guard program starts it at its first switch (see DisplayGuard.h).

#include <memory>
#include <string>

#include "DisplaySettings.h"
#include "SavedDisplay.h"
#include "XSession.h"

namespace platform {

// RandR 1.2 and later: the display is one output, the primary one (else the first connected
// output that shows something); only its CRTC and the framebuffer change.
std::unique_ptr<DisplaySettings> OpenOutputDisplay(x11::DisplayPtr& display, const std::string& guardProgram);

// Older servers: the whole screen and its list of sizes.
std::unique_ptr<DisplaySettings> OpenSizeListDisplay(x11::DisplayPtr& display, const std::string& guardProgram);

// Sets back, on the connection given, the display as another process saved it at its switch:
// a DISP_CHANGE_ status. The connection is taken over.
long SetDisplayBack(x11::DisplayPtr& display, const SavedDisplay& saved);
long SetOutputBack(x11::DisplayPtr& display, const SavedOutput& saved);
long SetScreenSizeBack(x11::DisplayPtr& display, const SavedScreenSize& saved);

// A record that asks for `size` and nothing else.
inline DisplayModeRecord AskingFor(randr::Size size) {
    DisplayModeRecord record{};
    record.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    record.dmPelsWidth = static_cast<std::uint32_t>(size.width);
    record.dmPelsHeight = static_cast<std::uint32_t>(size.height);
    return record;
}

}  // namespace platform
