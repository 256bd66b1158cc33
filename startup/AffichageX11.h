#pragma once
// The program is an X11 program: it switches the screen through X11's RandR. Qt's X11
// platform is therefore the one it asks for, unless the user named one, so that on a Wayland
// desktop it runs through XWayland; and where that platform is the one in use, the X display
// is opened once before Qt does, so that a missing display gets a plain message and exit 1
// instead of Qt's abort.

#include <optional>
#include <string>

namespace startup {

// The Qt platform named for this run, without its options ("offscreen:configfile=..." gives
// "offscreen", and of a list "wayland;xcb" the first): the -platform argument, else the
// variable QT_QPA_PLATFORM (given here as `variable`, null when unset), else "".
std::string PlateformeNommée(int argc, char** argv, const char* variable);

// The X display that Qt's X11 platform opens: the -display argument, else the variable
// DISPLAY (given here as `variable`, null when unset), else "".
std::string AffichageNommé(int argc, char** argv, const char* variable);

// What to tell the user when the X display cannot be opened: which display was tried, or that
// none was named.
std::string MessageSansAffichage(const std::string& affichage, bool nomIllisible);

// Before the application object exists: asks for Qt's X11 platform when the user named none;
// then, if that platform is the one in use, opens the display once and returns the message
// to print when it cannot. Returns nothing when the run can go on.
std::optional<std::string> PrépareAffichageX11(int argc, char** argv);

}  // namespace startup
