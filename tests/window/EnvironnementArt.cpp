// Before any window test: the program's faces and pictures, as main() installs them.
#include <gtest/gtest.h>

#include "platform/fonts/BundledFonts.h"
#if defined(MIROVALINE_HAVE_ART)
#include "assets/Artwork.h"
#endif

namespace {

class EnvironnementArt : public ::testing::Environment {
public:
    void SetUp() override {
        platform::InstallBundledFonts();
#if defined(MIROVALINE_HAVE_ART)
        InitArtwork();
#endif
    }
};

[[maybe_unused]] const auto* const kEnvironnement = ::testing::AddGlobalTestEnvironment(new EnvironnementArt);

}  // namespace
