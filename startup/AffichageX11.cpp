#include "AffichageX11.h"

#include <cstdlib>
#include <string_view>
#include <xcb/xcb.h>

namespace startup {

namespace {

// The value of Qt's command-line option `nom` (Qt takes "-nom value" and "--nom value"), or
// null when it is not given.
const char* Option(int argc, char** argv, std::string_view nom) {
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with("--")) argument.remove_prefix(1);
        if (argument.size() == nom.size() + 1 && argument[0] == '-' && argument.substr(1) == nom) return argv[i + 1];
    }
    return nullptr;
}

}  // namespace

std::string PlateformeNommée(int argc, char** argv, const char* variable) {
    const char* nommée = Option(argc, argv, "platform");
    if (!nommée) nommée = variable;
    if (!nommée) return {};
    const std::string_view texte = nommée;
    return std::string(texte.substr(0, texte.find_first_of(":;")));
}

std::string AffichageNommé(int argc, char** argv, const char* variable) {
    const char* nommé = Option(argc, argv, "display");
    if (!nommé) nommé = variable;
    return nommé ? std::string(nommé) : std::string();
}

std::string MessageSansAffichage(const std::string& affichage, bool nomIllisible) {
    std::string message = "Mirovaline needs an X11 display to show its windows, and ";
    if (affichage.empty())
        message += "none is named: DISPLAY is not set.";
    else if (nomIllisible)
        message += "\"" + affichage + "\" does not name one.";
    else
        message += "none answers at \"" + affichage + "\".";
    return message + "\nStart it from an X11 or Wayland desktop session, or set DISPLAY to a running X server.";
}

std::optional<std::string> PrépareAffichageX11(int argc, char** argv) {
    if (PlateformeNommée(argc, argv, std::getenv("QT_QPA_PLATFORM")).empty()) setenv("QT_QPA_PLATFORM", "xcb", 1);
    if (PlateformeNommée(argc, argv, std::getenv("QT_QPA_PLATFORM")) != "xcb") return std::nullopt;

    const std::string affichage = AffichageNommé(argc, argv, std::getenv("DISPLAY"));
    xcb_connection_t* connexion = xcb_connect(affichage.empty() ? nullptr : affichage.c_str(), nullptr);
    const int erreur = xcb_connection_has_error(connexion);
    xcb_disconnect(connexion);
    if (erreur == 0) return std::nullopt;
    return MessageSansAffichage(affichage, erreur == XCB_CONN_CLOSED_PARSE_ERR);
}

}  // namespace startup
