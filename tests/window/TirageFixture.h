#pragma once
// A loaded main window that may draw: its generator is a seeded one, or a script when a test
// must fix the values. The card faces and house symbols get pictures that tell them apart,
// so that a test reads which arcanum or house a box shows.

#include <QPixmap>

#include <memory>

#include "FenetreFixture.h"
#include "platform/controls/OleColor.h"
#include "platform/rnd/ClockRandomSource.h"
#include "platform/rnd/ScriptedRandomSource.h"
#include "window/Cartesav.h"

// Hands every call to the generator chosen at that moment.
class HasardCommutable : public platform::RandomSource {
public:
    explicit HasardCommutable(platform::RandomSource* source) : source(source) {}
    double Rnd() override { return source->Rnd(); }
    void Randomize() override { source->Randomize(); }
    platform::RandomSource* source;
};

inline const QColor kBleu = platform::OleColor(0x00FF0000);
inline const QColor kVertClair = platform::OleColor(0x00C0FFC0);
inline const QColor kBleuClair = platform::OleColor(0x00FFC0C0);
inline const QColor kRougeClair = platform::OleColor(0x00C0C0FF);

class TirageTest : public FenetreTest {
protected:
    TirageTest() { generateur_ = &commutable_; }

    // The loaded window, its faces and house symbols told apart.
    Mirvale& Prete() {
        Mirvale& f = FenetreChargee();
        for (int n = 1; n <= 22; ++n) f.cartesav().PicTaro[static_cast<std::size_t>(n)]->setPicture(Marque(n));
        for (int h = 1; h <= 10; ++h) f.ImageMaison[static_cast<std::size_t>(h)]->setPicture(Marque(100 + h));
        return f;
    }

    // From now on the window takes its values from the script.
    platform::ScriptedRandomSource& Script() {
        script_ = std::make_unique<platform::ScriptedRandomSource>();
        commutable_.source = script_.get();
        return *script_;
    }

    // The arcanum whose face the picture is, 0 for none.
    int Arcane(const QPixmap& picture) {
        for (int n = 1; n <= 22; ++n)
            if (picture.cacheKey() == fenetre_->cartesav().PicTaro[static_cast<std::size_t>(n)]->picture().cacheKey())
                return n;
        return 0;
    }
    // The house whose symbol the picture is, 0 for none.
    int Maison(const QPixmap& picture) {
        for (int h = 1; h <= 10; ++h)
            if (picture.cacheKey() == fenetre_->ImageMaison[static_cast<std::size_t>(h)]->picture().cacheKey())
                return h;
        return 0;
    }

    int CartesVisibles() {
        int visibles = 0;
        for (std::size_t i = 1; i <= 22; ++i) visibles += fenetre_->PicMain[i]->isHidden() ? 0 : 1;
        return visibles;
    }

    platform::ClockRandomSource graine_{20261217};
    std::unique_ptr<platform::ScriptedRandomSource> script_;
    HasardCommutable commutable_{&graine_};

private:
    static QPixmap Marque(int numéro) {
        QPixmap picture(90, 180);
        picture.fill(QColor::fromRgb(static_cast<QRgb>(0x10000 * numéro + 0x40)));
        return picture;
    }
};
