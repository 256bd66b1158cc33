// The start-up window sets the language, version and title, shows its texts, and closing it
// in any way opens the main window once.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <gtest/gtest.h>

#include "TextesDemarrage.h"
#include "frmSplash.h"
#include "platform/controls/OleColor.h"
#include "platform/controls/SSCommand.h"
#include "window/TextesMirvale.h"

namespace {

struct SplashFixture : ::testing::Test {
    EtatProgramme état;
    int ouvertures = 0;
    startup::frmSplash splash{état, [this] { ++ouvertures; }};
};

TEST_F(SplashFixture, LoadSetsLanguageVersionTitleAndEnglishTexts) {
    splash.Form_Load();
    EXPECT_EQ(état.Langue, 2);
    EXPECT_EQ(état.VersionLogiciel, "1.0");
    EXPECT_EQ(état.TitreApplication, "Mirovaline 1.0 for Windows 95");
    EXPECT_EQ(splash.lblVersion->text(), "Version 1.0");
    EXPECT_EQ(splash.lblCompanyProduct->text(), "MIROVALINE for Windows 95");
    EXPECT_EQ(splash.CommandStart->text(), "Start !");
    // Two blanks after "penalties," and single blanks at the other joins.
    const QString avertissement = splash.lblWarning->text();
    EXPECT_TRUE(avertissement.contains("penalties,  and ")) << avertissement.toStdString();
    EXPECT_TRUE(avertissement.contains("treaties. Unauthorized")) << avertissement.toStdString();
    EXPECT_FALSE(avertissement.contains("   "));
    EXPECT_EQ(ouvertures, 0);
}

TEST(SplashTexts, WarningPiecesEndAsRequiredInBothLanguages) {
    struct Case {
        int langue;
        const char* fin1;
        const char* fin2;
        const char* titre;
    };
    for (const Case& c : {Case{1, " ", "s, ", "Mirovaline 1.0 pour Windows 95"},
                          Case{2, " ", "s,  ", "Mirovaline 1.0 for Windows 95"}}) {
        const startup::TextesDemarrage* textes = startup::TextesPourLangue(c.langue);
        ASSERT_NE(textes, nullptr);
        const std::string p1 = textes->avertissement[0], p2 = textes->avertissement[1];
        EXPECT_TRUE(p1.ends_with(c.fin1) && !p1.ends_with(std::string("  "))) << c.langue;
        EXPECT_TRUE(p2.ends_with(c.fin2) && !p2.ends_with(std::string(c.fin2).insert(0, " "))) << c.langue;
        EXPECT_NE(std::string(textes->avertissement[2]).front(), ' ');
        std::string titre;
        EXPECT_TRUE(textes::ComposeTitre(c.langue, "1.0", titre));
        EXPECT_EQ(titre, c.titre);
    }
    EXPECT_EQ(startup::TextesPourLangue(3), nullptr);
    std::string titre = "unchanged";
    EXPECT_FALSE(textes::ComposeTitre(0, "1.0", titre));
    EXPECT_EQ(titre, "unchanged");
}

// The client area of 482 x 347 inside a fixed dialog frame, and the controls where the
// layout puts them (the two self-sizing labels by their top-left corner).
TEST_F(SplashFixture, ControlsLieWhereTheLayoutPutsThem) {
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint) << "no title bar";
    EXPECT_EQ(splash.minimumSize(), splash.maximumSize()) << "the user cannot resize it";
    EXPECT_EQ(splash.ZoneClient->size(), QSize(482, 347));
    EXPECT_EQ(splash.ZoneClient->geometry().topLeft(), QPoint(3, 3));
    EXPECT_EQ(splash.size(), QSize(488, 353));
    struct Cas {
        QWidget* controle;
        QWidget* conteneur;
        QRect place;
    };
    const Cas cas[] = {
        {splash.Frame1, splash.ZoneClient, {7, 0, 467, 306}},
        {splash.lblWarning, splash.Frame1, {10, 107, 314, 115}},
        {splash.imgLogo, splash.Frame1, {336, 107, 117, 112}},
        {splash.CommandStart, splash.ZoneClient, {15, 230, 448, 31}},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(c.controle->parentWidget(), c.conteneur) << c.controle->objectName().toStdString();
        EXPECT_EQ(c.controle->geometry(), c.place) << c.controle->objectName().toStdString();
    }
    splash.Form_Load();
    EXPECT_EQ(splash.lblCompanyProduct->pos(), QPoint(9, 13));
    EXPECT_EQ(splash.lblVersion->pos(), QPoint(131, 41));
    EXPECT_TRUE(splash.lblWarning->wordWrap());
    EXPECT_EQ(splash.lblWarning->palette().color(QPalette::Window), QColor(255, 224, 192));
    EXPECT_TRUE(splash.imgLogo->hasScaledContents());
}

TEST_F(SplashFixture, StartIsA3DCommandButtonWithACaption) {
    platform::SSCommand& bouton = *splash.CommandStart;
    EXPECT_EQ(bouton.bevelWidth(), 2);
    EXPECT_TRUE(bouton.picture().isNull());
    EXPECT_EQ(bouton.foreColor(), platform::OleColor(platform::kSysButtonText));
    EXPECT_EQ(bouton.cursor().shape(), Qt::UpArrowCursor);
    EXPECT_EQ(bouton.text(), "START") << "the design caption";
    // In front of the frame: the button, not the frame, takes a click on its middle.
    EXPECT_EQ(splash.ZoneClient->childAt(bouton.geometry().center()), &bouton);
}

TEST_F(SplashFixture, DrawsItsDialogFrameAroundTheClientArea) {
    splash.Form_Load();
    const QImage vue = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int bas = vue.height() - 1, droite = vue.width() - 1;
    EXPECT_EQ(QColor(vue.pixel(0, 100)), QColor(192, 192, 192)) << "outer edge, left";
    EXPECT_EQ(QColor(vue.pixel(1, 100)), QColor(255, 255, 255)) << "inner edge, left";
    EXPECT_EQ(QColor(vue.pixel(100, bas)), QColor(0, 0, 0)) << "outer edge, bottom";
    EXPECT_EQ(QColor(vue.pixel(droite - 1, 100)), QColor(128, 128, 128)) << "inner edge, right";
}

TEST_F(SplashFixture, EveryWayOfClosingOpensTheMainWindowOnce) {
    splash.Form_Load();
    splash.show();
    splash.CommandStart->click();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(ouvertures, 1);
    splash.close();
    EXPECT_EQ(ouvertures, 1);
}

TEST_F(SplashFixture, KeysAndSystemCloseOpenTheMainWindowToo) {
    for (const Qt::Key touche : {Qt::Key_Escape, Qt::Key_Return}) {
        EtatProgramme autreÉtat;
        int autres = 0;
        startup::frmSplash autre(autreÉtat, [&] { ++autres; });
        autre.Form_Load();
        autre.show();
        QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier);
        QApplication::sendEvent(&autre, &appui);
        EXPECT_EQ(autres, 1) << touche;
        EXPECT_FALSE(autre.isVisible()) << touche;
    }

    EtatProgramme autreÉtat;
    int autres = 0;
    startup::frmSplash autre(autreÉtat, [&] { ++autres; });
    autre.show();
    autre.close();
    EXPECT_EQ(autres, 1);
}

}  // namespace
