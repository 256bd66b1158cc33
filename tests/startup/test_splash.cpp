// The start-up window sets the language, version and title, shows its texts, and closing it
// in any way opens the main window once.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <gtest/gtest.h>

#include "TextesDemarrage.h"
#include "frmSplash.h"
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

TEST_F(SplashFixture, EveryWayOfClosingOpensTheMainWindowOnce) {
    splash.Form_Load();
    splash.show();
    splash.CommandStart->click();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(ouvertures, 1);
    splash.close();
    EXPECT_EQ(ouvertures, 1);
}

TEST_F(SplashFixture, EscapeAndSystemCloseOpenTheMainWindowToo) {
    splash.Form_Load();
    splash.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&splash, &escape);
    EXPECT_EQ(ouvertures, 1);

    EtatProgramme autreÉtat;
    int autres = 0;
    startup::frmSplash autre(autreÉtat, [&] { ++autres; });
    autre.show();
    autre.close();
    EXPECT_EQ(autres, 1);
}

}  // namespace
