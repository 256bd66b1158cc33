// The main window's controls: the factory makes every row of the layout as written; the
// geometry that matters on the 800 x 600 board; the stacking; what shows at start; the
// face-down cards, the picture bank and the board surface.
#include <QTimer>

#include "FenetreFixture.h"
#include "assets/Artwork.h"
#include "platform/controls/OleColor.h"
#include "platform/fonts/BundledFonts.h"
#include "window/Cartesav.h"
#include "window/DispositionMirvale.h"

namespace {

using disposition::Genre;
using disposition::Ligne;

// The factory against the table: kind, parent, place, size, colours, font, look, pointer,
// visibility and picture of every row, before the load changes anything.
TEST_F(FenetreTest, EveryRowOfTheLayoutIsBuiltAsWritten) {
    // The window is built but not loaded, so each control is compared with the table as the
    // factory alone leaves it.
    Mirvale& f = Fenetre();
    for (const Ligne& l : disposition::DispositionMirvale()) {
        // The key made of name and index labels every failure with the row it came from.
        const QString nom = disposition::Cle(QString::fromUtf8(l.nom), l.index);
        SCOPED_TRACE(nom.toStdString());
        QWidget* w = f.Controle(QString::fromUtf8(l.nom), l.index);
        ASSERT_NE(w, nullptr);
        // A row without a parent is placed directly on the window.
        EXPECT_EQ(w->parentWidget(), l.parent ? f.Controle(QString::fromUtf8(l.parent)) : &f);
        // Only rows with a positive width have their rectangle checked.
        if (l.width > 0) {
            EXPECT_EQ(w->geometry(), QRect(l.left, l.top, l.width, l.height));
        }
        // isVisibleTo reads the control's own visibility relative to its parent, which still works
        // while the window itself is hidden.
        EXPECT_EQ(w->isVisibleTo(w->parentWidget()), l.visible);
        // The pointer flag counts only an up-arrow cursor set on the control itself, marked by
        // WA_SetCursor. A cursor inherited from the parent does not count.
        EXPECT_EQ(w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::UpArrowCursor, l.pointeur10);
        // A row without an image name expects a null pixmap.
        const QPixmap attendue = l.image ? QPixmap(QString::fromUtf8(l.image)) : QPixmap();
        switch (l.genre) {
            case Genre::Panneau3D: {
                auto* p = qobject_cast<platform::SSPanel*>(w);
                ASSERT_NE(p, nullptr);
                EXPECT_EQ(p->backColor(), platform::OleColor(l.fond));
                EXPECT_EQ(p->foreColor(), platform::OleColor(l.texte));
                EXPECT_EQ(p->font(), platform::LayoutFont(l.police.face, l.police.points, l.police.gras, l.police.souligne));
                EXPECT_EQ(p->look().outer, l.aspect.outer);
                EXPECT_EQ(p->look().inner, l.aspect.inner);
                EXPECT_EQ(p->look().bevelWidth, l.aspect.bevelWidth);
                EXPECT_EQ(p->look().borderWidth, l.aspect.borderWidth);
                EXPECT_EQ(p->look().outline, l.aspect.outline);
                EXPECT_EQ(p->alignBottom(), l.dockeEnBas);
                EXPECT_EQ(p->caption(), QString::fromUtf8(l.legende));
                break;
            }
            case Genre::Bouton3D: {
                auto* b = qobject_cast<platform::SSCommand*>(w);
                ASSERT_NE(b, nullptr);
                EXPECT_EQ(b->bevelWidth(), l.largeurBiseau);
                // For a button, only whether a picture is set is compared, not its pixels.
                EXPECT_EQ(b->picture().cacheKey() == 0, attendue.isNull());
                EXPECT_TRUE(b->text().isEmpty());
                break;
            }
            case Genre::BoiteImage: {
                auto* b = qobject_cast<platform::PictureBox*>(w);
                ASSERT_NE(b, nullptr);
                EXPECT_EQ(b->backColor(), platform::OleColor(l.fond));
                // Pixmaps are compared through their images, pixel by pixel.
                EXPECT_EQ(b->picture().toImage(), attendue.toImage());
                break;
            }
            case Genre::Image: {
                auto* i = qobject_cast<platform::Image*>(w);
                ASSERT_NE(i, nullptr);
                EXPECT_EQ(i->stretch(), l.etire);
                EXPECT_EQ(i->borderStyle(), l.cadre);
                EXPECT_EQ(i->flat(), l.plat);
                EXPECT_EQ(i->picture().toImage(), attendue.toImage());
                break;
            }
        }
    }
}

TEST_F(FenetreTest, PlacesOnTheBoardAfterTheLoad) {
    Mirvale& f = FenetreChargee();
    // The rectangles below hold only on an 800 by 600 screen, so this size is asserted before
    // anything else is checked.
    ASSERT_EQ(f.size(), QSize(800, 600))
        << "run on the 800 x 600 offscreen screen: QT_QPA_PLATFORM=offscreen:configfile=tests/window/screen-800x600.json";
    struct Cas {
        QWidget* controle;
        QRect attendu;
    };
    const Cas cas[] = {
        {f.PanelBarre, {0, 551, 800, 49}},
        {f.PanelSélectionTirage, {90, 120, 625, 277}},
        {f.PanelCentralMaison, {60, 205, 690, 140}},
        {f.PanelCentralGitan, {85, 295, 615, 150}},
        {f.PicMain[0], {579, 258, 94, 184}},
        {f.PicTaro[5], {13, 379, 94, 184}},
        {f.PanelPériodeGitan[1], {0, 0, 94, 30}},
        {f.PanelPériodeGitan[3], {0, 0, 94, 29}},
        {f.SSQuit, {6, 7, 38, 38}},
        {f.PanelAide, {640, 7, 38, 38}},
        {f.PanelDate, {691, 9, 53, 33}},
        {f.PanelNouveauTirage, {753, 8, 41, 35}},
        {f.ImageMaisonCourante, {8, 8, 146, 124}},
        {f.PanelChiffre[0], {4, 4, 37, 31}},
        {f.PanelChiffre[4], {4, 140, 37, 31}},
    };
    for (const Cas& c : cas) EXPECT_EQ(c.controle->geometry(), c.attendu) << c.controle->objectName().toStdString();
    // Every control of the bar lies inside it.
    for (QWidget* w : f.PanelBarre->findChildren<QWidget*>())
        EXPECT_TRUE(f.PanelBarre->rect().contains(w->geometry())) << w->objectName().toStdString();
}

TEST_F(FenetreTest, HouseAndPeriodSlots) {
    FenetreChargee();
    // The ten houses run round the board. Houses 1 to 5 go left to right along the top at y 10,
    // from 60 to 660 in steps of 150; houses 6 to 10 come back right to left at y 360. Index 0 is
    // unused.
    const std::array<int, 11> x{0, 60, 210, 360, 510, 660, 660, 510, 360, 210, 60};
    const std::array<int, 11> y{0, 10, 10, 10, 10, 10, 360, 360, 360, 360, 360};
    for (std::size_t i = 1; i <= 10; ++i) {
        EXPECT_EQ(etat_.XMaison[i], x[i]) << "house " << i;
        EXPECT_EQ(etat_.YMaison[i], y[i]) << "house " << i;
        // A 184-pixel card in a house must end above the bar, which starts at 551: the lowest row,
        // at 360, ends at 544.
        EXPECT_LE(etat_.YMaison[i] + 184, 551) << "house " << i << " reaches the bottom bar";
    }
    // The four periods are spaced 175 apart starting at 85, all at y 85; index 0 is unused.
    const std::array<int, 5> xGitan{0, 85, 260, 435, 610};
    for (std::size_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(etat_.XGitan[i], xGitan[i]) << "period " << i;
        EXPECT_EQ(etat_.YGitan[i], 85) << "period " << i;
    }
}

// Index of a control among its siblings, from the bottom of the pile.
int Rang(QWidget* w) {
    // Later children are painted over earlier ones, so a higher index means higher in the pile.
    // children() may also hold objects that are not widgets, but the order between two widgets is
    // kept.
    return int(w->parentWidget()->children().indexOf(w));
}

TEST_F(FenetreTest, StackingFollowsTheLayout) {
    Mirvale& f = FenetreChargee();
    // Each control in the list must lie above the one that follows it.
    const std::vector<QWidget*> duHautVersLeBas = {
        f.PanelCentralMaison, f.PanelSélectionTirage, f.PanelPhraseGlobale, f.PicMain[0], f.GlobalPanelEtatPrésent,
        f.PicTaro[5], f.PicTaro[4], f.PicTaro[3], f.PicTaro[2], f.PicTaro[1], f.PanelBarre, f.GlobalPanelPrésent,
        f.GlobalPanelFutur, f.GlobalPanelEtatFutur, f.PanelCentralGitan, f.PanelGauche, f.PanelPériodeGitan[1],
        f.PanelPériodeGitan[2], f.PanelPériodeGitan[4], f.PanelPériodeGitan[3], f.ImageMaison[1]};
    for (std::size_t i = 1; i < duHautVersLeBas.size(); ++i)
        EXPECT_GT(Rang(duHautVersLeBas[i - 1]), Rang(duHautVersLeBas[i]))
            << duHautVersLeBas[i - 1]->objectName().toStdString() << " is not above "
            << duHautVersLeBas[i]->objectName().toStdString();
}

TEST_F(FenetreTest, SynthesisSentenceLiesOverTheCrossSlots) {
    Mirvale& f = FenetreChargee();
    // The chooser is hidden because it covers the middle of the board.
    f.PanelSélectionTirage->hide();
    const QPoint milieu = f.PanelPhraseGlobale->geometry().center();
    for (std::size_t i = 1; i <= 5; ++i) {
        // Subtracting half the 94 by 184 card size centres each card on the middle of the sentence
        // panel.
        f.PicTaro[i]->move(milieu - QPoint(47, 92));
        f.PicTaro[i]->show();
    }
    f.PanelPhraseGlobale->show();
    // childAt returns the topmost visible child at a point.
    EXPECT_EQ(f.childAt(milieu), f.PanelPhraseGlobale);
    f.PanelPhraseGlobale->hide();
    EXPECT_EQ(f.childAt(milieu), f.PicTaro[5]) << "the synthesis card lies over the four others";
}

TEST_F(FenetreTest, OnlyTheChooserAndTheBarShowAtStartAndTheTimersAreOff) {
    Mirvale& f = FenetreChargee();
    // Only direct children of the window are checked; controls inside panels are left out.
    for (QWidget* w : f.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool attendu = w == f.PanelSélectionTirage || w == f.PanelBarre;
        EXPECT_EQ(w->isVisible(), attendu) << w->objectName().toStdString();
    }
    EXPECT_FALSE(f.TimerDéplaceCarte->isActive());
    // The reveal timer ticks every 20 ms, and the synthesis timer fires after 20000 ms.
    EXPECT_EQ(f.TimerDéplaceCarte->interval(), 20);
    EXPECT_FALSE(f.TimerAfficheGlobal->isActive());
    EXPECT_EQ(f.TimerAfficheGlobal->interval(), 20000);
    EXPECT_EQ(f.TimerAfficheGlobal->timerType(), Qt::PreciseTimer) << "a coarse timer comes up to a second late";
    EXPECT_EQ(f.TimerDéplaceCarte->timerType(), Qt::PreciseTimer);
}

TEST_F(FenetreTest, TwentyTwoHiddenFaceDownCardsCopiedFromTheTemplate) {
    Mirvale& f = FenetreChargee();
    // Each copy must show the picture of PicFond.
    const QImage dos = f.PicFond->picture().toImage();
    for (std::size_t i = 1; i <= 22; ++i) {
        platform::PictureBox* carte = f.PicMain[i];
        ASSERT_NE(carte, nullptr) << i;
        EXPECT_EQ(carte->parentWidget(), &f);
        // Each copy takes the template's place, size and colour.
        EXPECT_EQ(carte->geometry(), f.PicMain[0]->geometry());
        EXPECT_EQ(carte->backColor(), f.PicMain[0]->backColor());
        EXPECT_EQ(carte->cursor().shape(), Qt::UpArrowCursor);
        EXPECT_FALSE(carte->isVisible());
        EXPECT_EQ(carte->picture().toImage(), dos);
        // The name lookup returns the same object as the array, under the name PicMain and the
        // card's index.
        EXPECT_EQ(f.Controle("PicMain", int(i)), carte);
    }
}

TEST_F(FenetreTest, PictureBankIsMadeOnFirstUseAndNeverShown) {
    Mirvale& f = FenetreChargee();
    // The bank does not exist until cartesav() is first called.
    EXPECT_FALSE(f.cartesavExiste());
    Cartesav& banque = f.cartesav();
    EXPECT_EQ(&f.cartesav(), &banque) << "made once";
    EXPECT_FALSE(banque.isVisible());
    EXPECT_EQ(banque.windowTitle(), "images");
    for (std::size_t n = 1; n <= 22; ++n) {
        ASSERT_NE(banque.PicTaro[n], nullptr);
        EXPECT_EQ(banque.PicTaro[n]->size(), QSize(94, 184)) << n;
        // Slot n of the bank holds the picture of artwork::Face(n).
        EXPECT_EQ(banque.PicTaro[n]->picture().toImage(), QPixmap(QString::fromUtf8(artwork::Face(int(n)))).toImage());
        EXPECT_TRUE(banque.rect().contains(banque.PicTaro[n]->geometry())) << n;
    }
}

TEST_F(FenetreTest, ACardSlotShowsAFaceExactly) {
    Mirvale& f = FenetreChargee();
    const QPixmap face = f.cartesav().PicTaro[17]->picture();
    // A build without artwork gives null faces, and the test is skipped rather than failed.
    if (face.isNull()) GTEST_SKIP() << "no artwork in this build";
    ASSERT_EQ(face.size(), QSize(90, 180));
    platform::PictureBox* slot = f.PicTaro[1];
    slot->setPicture(face);
    const QImage vue = slot->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage attendue = face.toImage().convertToFormat(QImage::Format_RGB32);
    // The 90 by 180 face sits 2 pixels in from each side of the 94 by 184 slot. Both images are
    // converted to the same format so that their pixels can be compared.
    EXPECT_EQ(vue.copy(2, 2, 90, 180), attendue);
}

TEST_F(FenetreTest, BoardSurfaceIsNavyUnderTheControls) {
    Mirvale& f = FenetreChargee();
    // The surface must cover the whole window.
    EXPECT_GE(f.SurfacePlateau().width(), f.width());
    EXPECT_GE(f.SurfacePlateau().height(), f.height());
    // A white pixel set at 5, 5 on the surface must show in the grabbed window, while 20, 20 stays
    // navy.
    f.SurfacePlateau().setPixel(5, 5, qRgb(255, 255, 255));
    const QImage vue = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(QColor(vue.pixel(20, 20)), QColor(0, 0, 128));
    EXPECT_EQ(QColor(vue.pixel(5, 5)), QColor(255, 255, 255)) << "a star set on the surface shows";
    // The point 595, 560 lies inside the bar, which starts at y 551, so the bar's colour must
    // cover the surface there.
    EXPECT_EQ(QColor(vue.pixel(595, 560)), QColor(128, 128, 255)) << "the bar is drawn over the board";
}

}  // namespace
