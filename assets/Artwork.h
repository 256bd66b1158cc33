#pragma once
// The program's pictures, embedded as Qt resources by the build (rendered from the SVG
// drawings in this folder). Call InitArtwork() once, after the QGuiApplication exists and
// before the first picture is loaded.
//
// Card faces are 24-bit; the other pictures have palettes of at most 256 colours. The quit,
// about and help icons are icon files holding a 32 x 32 and a 16 x 16 image with 16 colours
// each (QIcon picks the size; QImageReader reads both). The window icon is 32 x 32 with a
// palette of at most 16 colours.

#include <array>

void InitArtwork();

namespace artwork {

inline constexpr int kArcanes = 22;
inline constexpr int kMaisons = 10;

// Face of arcanum 1 to 22 (22 is the Fool), 90 x 180.
inline constexpr std::array<const char*, kArcanes> kFaces = {
    ":/art/face-01", ":/art/face-02", ":/art/face-03", ":/art/face-04", ":/art/face-05", ":/art/face-06",
    ":/art/face-07", ":/art/face-08", ":/art/face-09", ":/art/face-10", ":/art/face-11", ":/art/face-12",
    ":/art/face-13", ":/art/face-14", ":/art/face-15", ":/art/face-16", ":/art/face-17", ":/art/face-18",
    ":/art/face-19", ":/art/face-20", ":/art/face-21", ":/art/face-22"};

// Symbol of house 1 to 10.
inline constexpr std::array<const char*, kMaisons> kHouses = {
    ":/art/house-01", ":/art/house-02", ":/art/house-03", ":/art/house-04", ":/art/house-05",
    ":/art/house-06", ":/art/house-07", ":/art/house-08", ":/art/house-09", ":/art/house-10"};

inline constexpr const char* kCardBack = ":/art/card-back";            // 90 x 180
inline constexpr const char* kSpreadCross = ":/art/spread-cross";      // 194 x 108
inline constexpr const char* kSpreadHouses = ":/art/spread-houses";    // 194 x 108
inline constexpr const char* kSpreadBohemian = ":/art/spread-bohemian";  // 191 x 108
inline constexpr const char* kIconHealth = ":/art/icon-health";        // 44 x 32
inline constexpr const char* kIconLove = ":/art/icon-love";            // 45 x 32
inline constexpr const char* kIconProjects = ":/art/icon-projects";    // 46 x 32
inline constexpr const char* kIconRelations = ":/art/icon-relations";  // 45 x 29
inline constexpr const char* kNewReading = ":/art/new-reading";        // 41 x 35
inline constexpr const char* kLogo = ":/art/logo";                     // 178 x 159
inline constexpr const char* kQuit = ":/art/quit";                     // icon, 32 x 32 and 16 x 16
inline constexpr const char* kAbout = ":/art/about";                   // icon, 32 x 32 and 16 x 16
inline constexpr const char* kHelp = ":/art/help";                     // icon, 32 x 32 and 16 x 16
inline constexpr const char* kWindowIcon = ":/art/window-icon";        // 32 x 32, 16 colours

// Face of arcanum n (1 to 22) and symbol of house n (1 to 10); nullptr outside the range.
inline constexpr const char* Face(int n) { return n >= 1 && n <= kArcanes ? kFaces[n - 1] : nullptr; }
inline constexpr const char* House(int n) { return n >= 1 && n <= kMaisons ? kHouses[n - 1] : nullptr; }

}  // namespace artwork
