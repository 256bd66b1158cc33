// The main window's life: the order of the load, a missing database, the quit answered No
// and Yes, the window closed by the system, the about box and the help button.
#include <QSignalSpy>
#include <QTest>

#include "FenetreFixture.h"
#include "platform/controls/CaptionArea.h"
#include "platform/dao/DaoError.h"
#include "platform/fonts/BundledFonts.h"

namespace {

using Journal = std::vector<std::string>;

// Form_Load is watched at three moments: inside the display switch, when the window receives its
// Show event, and after the load returns. The two flags are checked at the end so that a hook that
// never fires fails the test instead of passing in silence.
TEST_F(FenetreTest, LoadRunsItsStepsInOrder) {
    // While the display is switched: the fields and the folder are set, nothing else yet.
    bool vuAdapte = false;
    // The hook receives the name of each service call. Only the display switch is inspected; any
    // other name returns at once.
    services_.surAppel = [&](const std::string& appel) {
        if (appel != "AdapteRésolution") return;
        vuAdapte = true;
        Mirvale& f = *fenetre_;
        // The working directory is already the program folder when the display switches. Both
        // sides are made canonical so that a temporary folder reached through a symbolic link
        // still compares equal.
        EXPECT_EQ(QDir::currentPath(), QDir(dossier_.path()).canonicalPath());
        EXPECT_EQ(f.HauteurCarte, 180);
        EXPECT_EQ(f.LargeurCarte, 90);
        EXPECT_EQ(f.EcartCarte, 10);
        EXPECT_EQ(f.PanelDate->caption(), "00/00/00");
        EXPECT_EQ(f.PanelSélectionTirage->pos(), QPoint(97, 44));
        // No face-down copy exists yet at this point. The copies of the template are made later in
        // the load, before the window shows.
        EXPECT_EQ(f.PicMain[1], nullptr);
        // The window must still be hidden while the display changes.
        EXPECT_FALSE(f.isVisible());
    };
    // When the window shows: texts and house slots are set, the period slots not yet.
    struct AuMomentDAfficher : QObject {
        std::function<void()> action;
        // Returning false lets the Show event go on to the window, so the filter only observes it.
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Show && action) action();
            return false;
        }
    } filtre;
    bool vuAfficher = false;
    filtre.action = [&] {
        vuAfficher = true;
        Mirvale& f = *fenetre_;
        EXPECT_EQ(f.PanelTypeTirage[1]->caption(), "DRAW IN A CROSS");
        EXPECT_EQ(etat_.PhraseArcane[22], "arcanum 22");
        // By the time the window shows, the face-down copies exist, up to index 22.
        EXPECT_NE(f.PicMain[22], nullptr);
        EXPECT_EQ(etat_.XMaison[10], 60);
        EXPECT_EQ(f.PanelCentralMaison->geometry(), QRect(60, 205, 690, 140));
        // The period slots still hold their start values here: XGitan[1] is 0, and the period
        // panel keeps its layout rectangle. The end of the load moves that panel to 85, 295, 615
        // by 150.
        EXPECT_EQ(etat_.XGitan[1], 0);
        EXPECT_EQ(f.PanelCentralGitan->geometry(), QRect(779, 318, 147, 123));
    };
    // The filter must be installed before Form_Load so that the first Show is caught.
    Fenetre().installEventFilter(&filtre);
    // Both values are set away from their start values. The checks after the load can then show
    // that it resets them to false and 0.
    etat_.TirageEnCours = true;
    Fenetre().NbTiragesSession = 7;

    Fenetre().Form_Load();

    EXPECT_TRUE(vuAdapte);
    EXPECT_TRUE(vuAfficher);
    // During a load, only the display switch reaches the services.
    EXPECT_EQ(journal_, Journal{"AdapteRésolution"});
    EXPECT_TRUE(Fenetre().isVisible());
    EXPECT_FALSE(etat_.TirageEnCours);
    EXPECT_EQ(Fenetre().NbTiragesSession, 0);
    // The date panel shows today's date in the default locale, formatted as DateCourte formats it.
    EXPECT_EQ(Fenetre().PanelDate->caption(), DateCourte(QDate::currentDate(), QLocale()));
    EXPECT_EQ(Fenetre().PanelCentralGitan->geometry(), QRect(85, 295, 615, 150));
    // The load leaves the picture bank unmade.
    EXPECT_FALSE(Fenetre().cartesavExiste()) << "the picture bank waits for the first face";
}

// The date 17 December 2026 has a day above 12 and a two-digit year of 26, so day, month and year
// can be told apart in every locale: en_US gives 12/17/26 and ja_JP gives 26/12/17. Each result
// must also fit the 53 by 33 date panel in bold Times New Roman at 9.75 points.
TEST(DateCourte, TwoDigitsEachInTheLocalesOrderAndFittingTheBar) {
    // Fonts are installed before measuring so that the fit does not depend on the fonts of the
    // machine.
    platform::InstallBundledFonts();
    const QFont police = platform::LayoutFont(QStringLiteral("Times New Roman"), 9.75, true);
    const platform::PanelLook aspect{platform::Bevel::None, platform::Bevel::None, 1, 3, false};
    struct Cas {
        const char* locale;
        const char* attendu;
    };
    // What a fresh machine gives (no locale, or C.UTF-8) must not spell the month.
    const Cas cas[] = {{"C", "17/12/26"},     {"C.UTF-8", "17/12/26"}, {"en_US", "12/17/26"}, {"en_GB", "17/12/26"},
                       {"fr_FR", "17/12/26"}, {"de_DE", "17.12.26"},   {"ja_JP", "26/12/17"}, {"hu_HU", "26.12.17"}};
    for (const Cas& c : cas) {
        const QString date = DateCourte(QDate(2026, 12, 17), QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(date, QString::fromLatin1(c.attendu)) << c.locale;
        EXPECT_TRUE(platform::CaptionFits(date, police, QSize(53, 33), aspect)) << c.locale << ": " << date.toStdString();
    }
    // Single digits are padded: the first of January 2005.
    EXPECT_EQ(DateCourte(QDate(2005, 1, 1), QLocale(QStringLiteral("en_US"))), QStringLiteral("01/01/05"));
}

// Tooltips come up only over the active window: the board is active as soon as it shows.
TEST_F(FenetreTest, WindowIsActiveOnceShownSoItsTooltipsComeUpAtOnce) {
    Mirvale& f = FenetreChargee();
    // The wait gives up after 1000 ms and then returns false.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f, 1000));
}

TEST_F(FenetreTest, WindowIsBorderlessAndCoversTheScreen) {
    Mirvale& f = FenetreChargee();
    EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(f.windowType(), Qt::Window) << "a tool window would float over other programs";
    // The window's rectangle must equal the whole screen's, so no part of the desktop shows around
    // the board.
    EXPECT_EQ(f.geometry(), f.screen()->geometry());
}

// With the database file removed, Form_Load must throw a DaoError whose message names the file.
TEST_F(FenetreTest, MissingDatabaseStopsTheLoadBeforeTheWindowShows) {
    QFile::remove(dossier_.path() + "/bdvel.db");
    try {
        Fenetre().Form_Load();
        // This line is reached only if Form_Load returns normally.
        FAIL() << "the load went through without a database";
    } catch (const platform::DaoError& erreur) {
        EXPECT_NE(std::string(erreur.what()).find("bdvel.db"), std::string::npos) << erreur.what();
    }
    EXPECT_FALSE(Fenetre().isVisible());
    // The layout's French caption is still in place, so the texts are set only after the database
    // has been read.
    EXPECT_EQ(Fenetre().PanelTypeTirage[1]->caption(), "TIRAGE EN CROIX") << "texts set without a database";
    // The display is switched before the database is opened.
    EXPECT_EQ(journal_, Journal{"AdapteRésolution"});
    // Opening the database must not create it.
    EXPECT_FALSE(QFile::exists(dossier_.path() + "/bdvel.db")) << "a database was created";
}

TEST_F(FenetreTest, MissingProgramFolderStopsTheLoadWithAClearMessage) {
    // The new window gets a program folder that does not exist; the other helpers of the fixture
    // are passed unchanged.
    fenetre_ = std::make_unique<Mirvale>(etat_, services_, dialogs_, hasard_, dossier_.path() + "/nowhere");
    try {
        fenetre_->Form_Load();
        FAIL() << "the load went on in the wrong folder";
    } catch (const std::runtime_error& erreur) {
        EXPECT_NE(std::string(erreur.what()).find("nowhere"), std::string::npos) << erreur.what();
    }
    // Nothing is journalled, so the folder is checked before the display is switched.
    EXPECT_TRUE(journal_.empty());
    EXPECT_FALSE(fenetre_->isVisible());
}

TEST_F(FenetreTest, QuitAnsweredNoChangesNothing) {
    Mirvale& f = FenetreChargee();
    etat_.TirageEnCours = true;
    // The scripted dialogs answer the first question No.
    dialogs_.Script({false});
    QTest::mouseClick(f.SSQuit, Qt::LeftButton);

    EXPECT_EQ(journal_, (Journal{"AdapteRésolution", "Question"}));
    ASSERT_EQ(dialogs_.calls().size(), 1u);
    EXPECT_EQ(dialogs_.calls()[0].title, "Mirovaline 1.0 for Windows 95");
    EXPECT_EQ(dialogs_.calls()[0].text, "Do you really want to quit MIROVALINE ?");
    EXPECT_TRUE(f.isVisible());
    // The No answer leaves the reading in progress and all 22 face-down copies alive.
    EXPECT_TRUE(etat_.TirageEnCours);
    for (std::size_t i = 1; i <= 22; ++i) EXPECT_NE(f.PicMain[i], nullptr) << i;
}

TEST_F(FenetreTest, QuitAnsweredYesSaysGoodbyeSetsTheDisplayBackAndEnds) {
    // Language 1 is set before the load, so the boxes use the French title and texts.
    etat_.Langue = 1;
    Mirvale& f = FenetreChargee();
    dialogs_.Script({true});
    bool cartesDétruitesAvantAuRevoir = false;
    // The hook journals each box by its kind. At the goodbye notice it checks that all 22 copies
    // are gone from both the array and the name lookup; the &= stays false once any copy remains.
    dialogs_.OnEveryBox([&](const platform::ScriptedDialogs::Call& appel) {
        journal_.push_back(appel.kind == platform::ScriptedDialogs::Kind::Question ? "Question" : "Notice");
        if (appel.kind != platform::ScriptedDialogs::Kind::Notice) return;
        cartesDétruitesAvantAuRevoir = true;
        for (std::size_t i = 1; i <= 22; ++i)
            cartesDétruitesAvantAuRevoir &= f.PicMain[i] == nullptr && f.Controle("PicMain", int(i)) == nullptr;
    });
    QTest::mouseClick(f.SSQuit, Qt::LeftButton);

    // The goodbye notice comes before the display is restored and before the program ends.
    EXPECT_EQ(journal_, (Journal{"AdapteRésolution", "Question", "Notice", "RestaureRésolution", "TermineProgramme"}));
    using K = platform::ScriptedDialogs::Kind;
    const QString titre = "Mirovaline 1.0 pour Windows 95";
    EXPECT_EQ(dialogs_.calls(), (std::vector<platform::ScriptedDialogs::Call>{
                                    {K::Question, titre, "Voulez-vous réellement arrêter MIROVALINE ?"},
                                    {K::Notice, titre, "A bientôt !"}}));
    EXPECT_TRUE(cartesDétruitesAvantAuRevoir);
    EXPECT_FALSE(f.isVisible());
    // PicMain[0] is the template the copies are made from, and it survives the quit.
    EXPECT_NE(f.PicMain[0], nullptr) << "the template is no card of the game";
}

TEST_F(FenetreTest, QuitWithAnUnknownLanguageShowsNoBoxAndGoesOn) {
    Mirvale& f = FenetreChargee();
    // Language 3 has no quit texts, so AppelFin shows no box and leaves the window up.
    etat_.Langue = 3;
    f.AppelFin();
    EXPECT_TRUE(dialogs_.calls().empty());
    EXPECT_EQ(journal_, Journal{"AdapteRésolution"});
    EXPECT_TRUE(f.isVisible());
}

TEST_F(FenetreTest, ClosedByTheSystemAsksNothingSetsTheDisplayBackAndEnds) {
    Mirvale& f = FenetreChargee();
    // Closing the window as the system does skips the question and the goodbye, but the display is
    // still restored before the program ends.
    f.close();
    EXPECT_TRUE(dialogs_.calls().empty());
    EXPECT_EQ(journal_, (Journal{"AdapteRésolution", "RestaureRésolution", "TermineProgramme"}));
}

TEST_F(FenetreTest, AboutBoxHasTwoLines) {
    for (const std::int16_t langue : {1, 2}) {
        etat_.Langue = langue;
        // Each language gets a fresh dialog script and a fresh window, so FenetreChargee loads
        // under the language just set.
        dialogs_ = platform::ScriptedDialogs();
        fenetre_.reset();
        Mirvale& f = FenetreChargee();
        QTest::mouseClick(f.ssabout, Qt::LeftButton);
        ASSERT_EQ(dialogs_.calls().size(), 1u);
        const auto& boîte = dialogs_.calls()[0];
        EXPECT_EQ(boîte.kind, platform::ScriptedDialogs::Kind::Notice);
        EXPECT_EQ(boîte.title, QString::fromStdString(etat_.TitreApplication));
        // The text is split on the newline character.
        const QStringList lignes = boîte.text.split(QChar(10));
        ASSERT_EQ(lignes.size(), 2) << boîte.text.toStdString();
        EXPECT_TRUE(lignes[0].startsWith("MIROVALINE 1.0")) << lignes[0].toStdString();
        // The first line must carry more than the version: it must also hold the credits.
        EXPECT_GT(lignes[0].size(), QString("MIROVALINE 1.0").size()) << "no credits";
        EXPECT_FALSE(lignes[1].isEmpty());
    }
}

TEST_F(FenetreTest, AboutNoticeFollowsTheLanguageAndCreditsDoNot) {
    std::vector<QStringList> lignes;
    for (const std::int16_t langue : {1, 2}) {
        etat_.Langue = langue;
        dialogs_ = platform::ScriptedDialogs();
        // The handler is called directly on a window that was never loaded.
        Fenetre().ssabout_Click();
        ASSERT_EQ(dialogs_.calls().size(), 1u);
        lignes.push_back(dialogs_.calls()[0].text.split(QChar(10)));
    }
    // The first line (version and credits) is the same in both languages, while the second line is
    // translated.
    EXPECT_EQ(lignes[0][0], lignes[1][0]);
    EXPECT_NE(lignes[0][1], lignes[1][1]);

    // Language 0 has no about texts, so no box is shown.
    etat_.Langue = 0;
    dialogs_ = platform::ScriptedDialogs();
    Fenetre().ssabout_Click();
    EXPECT_TRUE(dialogs_.calls().empty());
}

TEST_F(FenetreTest, EveryClickOnHelpCallsTheHelp) {
    Mirvale& f = FenetreChargee();
    // Each of the three clicks on the help panel calls the help service once, with the main window
    // as owner, and opens no dialog.
    for (int i = 0; i < 3; ++i) QTest::mouseClick(f.PanelAide, Qt::LeftButton);
    EXPECT_EQ(journal_, (Journal{"AdapteRésolution", "AfficheAide", "AfficheAide", "AfficheAide"}));
    EXPECT_EQ(services_.propriétairesAide, (std::vector<QWidget*>{&f, &f, &f})) << "the main window owns the help";
    EXPECT_TRUE(dialogs_.calls().empty());
}

}  // namespace
