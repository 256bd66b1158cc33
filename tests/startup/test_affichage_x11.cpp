// The platform and the display that Qt will use, read as Qt reads them: the command line
// before the variable, options and fallbacks after the platform's name left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AffichageX11.h"

namespace {

struct Ligne {
    std::vector<std::string> arguments;
    const char* variable;
    std::string attendu;
};

std::string Lit(std::string (*lecture)(int, char**, const char*), const Ligne& ligne) {
    std::vector<std::string> mots{"mirovaline"};
    mots.insert(mots.end(), ligne.arguments.begin(), ligne.arguments.end());
    std::vector<char*> argv;
    for (std::string& mot : mots) argv.push_back(mot.data());
    return lecture(static_cast<int>(argv.size()), argv.data(), ligne.variable);
}

TEST(AffichageX11, PlatformNamedOnTheCommandLineElseByTheVariable) {
    const Ligne lignes[] = {
        {{}, nullptr, ""},
        {{}, "", ""},
        {{}, "xcb", "xcb"},
        {{}, "offscreen:configfile=screen.json", "offscreen"},
        {{}, "wayland;xcb", "wayland"},
        {{"-platform", "offscreen"}, "xcb", "offscreen"},
        {{"--platform", "xcb:nomitshm"}, "offscreen", "xcb"},
        {{"-platform"}, "offscreen", "offscreen"},  // no value: Qt ignores it too
        {{"-platformx", "xcb"}, "offscreen", "offscreen"},
    };
    for (const Ligne& ligne : lignes)
        EXPECT_EQ(Lit(startup::PlateformeNommée, ligne), ligne.attendu) << (ligne.variable ? ligne.variable : "(unset)");
}

TEST(AffichageX11, DisplayNamedOnTheCommandLineElseByTheVariable) {
    const Ligne lignes[] = {
        {{}, nullptr, ""},
        {{}, ":0", ":0"},
        {{"-display", ":7"}, ":0", ":7"},
        {{"--display", "host:1.0"}, nullptr, "host:1.0"},
    };
    for (const Ligne& ligne : lignes) EXPECT_EQ(Lit(startup::AffichageNommé, ligne), ligne.attendu);
}

}  // namespace
