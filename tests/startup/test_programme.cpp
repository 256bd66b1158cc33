// The whole program with fake platform services: start-up window, main window, the way out
// through quit, and the way out on a fatal error (the display always set back).
#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

#include "Application.h"
#include "Artwork.h"
#include "BundledFonts.h"
#include "FakeDisplay.h"
#include "Programme.h"
#include "RecordingHelp.h"
#include "SignauxDArret.h"
#include "frmSplash.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/rnd/RandomSource.h"
#include "tests/window/BaseFixture.h"
#include "window/Mirvale.h"

namespace {

// Steps through [0, 1) so that a draw finds its distinct cards; counts every use, as a trace
// of the work done.
struct SteppingRandom final : platform::RandomSource {
    int calls = 0;
    double Rnd() override { return ((++calls % 97) + 0.5) / 97.0; }
    void Randomize() override { ++calls; }
};

class ProgrammeTest : public ::testing::Test {
protected:
    ProgrammeTest() { previous_ = QDir::currentPath(); }
    ~ProgrammeTest() override { QDir::setCurrent(previous_); }

    void Start() {
        programme_ = std::make_unique<startup::Programme>(
            startup::Plateforme{display_, help_, dialogs_, random_, folder_.path(), [this](int code) { exits_.push_back(code); }});
        programme_->Démarre();
        ASSERT_NE(programme_->Splash(), nullptr);
        ASSERT_TRUE(programme_->Splash()->isVisible());
    }

    void StartMainWindow() {
        if (!QFile::exists(folder_.filePath("bdvel.db"))) EcritBaseFixture(folder_.path());
        Start();
        programme_->Splash()->CommandStart->click();
        ASSERT_NE(programme_->FenêtrePrincipale(), nullptr);
        ASSERT_EQ(display_.changes.size(), 1u);
    }

    // Lets the event loop run until the program has asked to end, or a while has passed.
    void WaitForTheEnd() {
        QElapsedTimer clock;
        clock.start();
        while (exits_.empty() && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    bool DisplaySetBack() const {
        return !display_.changes.empty() && display_.changes.back().dmPelsWidth == 1024u &&
               display_.changes.back().dmPelsHeight == 768u;
    }

    QTemporaryDir folder_;
    QString previous_;
    FakeDisplay display_;  // a 1024 x 768 screen
    RecordingHelp help_;
    platform::ScriptedDialogs dialogs_;
    SteppingRandom random_;
    std::vector<int> exits_;
    std::unique_ptr<startup::Programme> programme_;
};

TEST_F(ProgrammeTest, StartQuitSwitchesTheDisplayAndSetsItBack) {
    EcritBaseFixture(folder_.path());
    Start();
    EXPECT_TRUE(display_.changes.empty()) << "the start-up window is shown at the screen's own size";

    programme_->Splash()->CommandStart->click();
    ASSERT_NE(programme_->FenêtrePrincipale(), nullptr);
    EXPECT_TRUE(programme_->FenêtrePrincipale()->isVisible());
    EXPECT_FALSE(programme_->Splash()->isVisible());
    ASSERT_EQ(display_.changes.size(), 1u);
    EXPECT_EQ(display_.changes[0].dmPelsWidth, 800u);
    EXPECT_EQ(programme_->État().TitreApplication, "Mirovaline 1.0 for Windows 95");

    dialogs_.Script({true});
    programme_->FenêtrePrincipale()->SSQuit_Click();
    ASSERT_EQ(display_.changes.size(), 2u);
    EXPECT_EQ(display_.changes[1].dmPelsWidth, 1024u);
    EXPECT_EQ(display_.changes[1].dmPelsHeight, 768u);
    EXPECT_EQ(exits_, std::vector<int>{0});
}

// Both windows and every 3D button are drawn in the one classic grey, not in the desktop's
// near-white: the quit, about and help buttons stand out grey on the bar.
TEST_F(ProgrammeTest, WindowsAndButtonsShareTheClassicSystemGrey) {
    EcritBaseFixture(folder_.path());
    Start();
    const QColor gris(192, 192, 192);
    const QImage splash = programme_->Splash()->grab().toImage();
    EXPECT_EQ(QColor(splash.pixel(10, splash.height() - 10)), gris) << "start-up window face";
    const QImage start = programme_->Splash()->CommandStart->grab().toImage();
    EXPECT_EQ(QColor(start.pixel(6, 6)), gris) << "start button face";

    programme_->Splash()->CommandStart->click();
    Mirvale& principale = *programme_->FenêtrePrincipale();
    for (QWidget* bouton : {static_cast<QWidget*>(principale.SSQuit), static_cast<QWidget*>(principale.ssabout),
                            static_cast<QWidget*>(principale.PanelAide)}) {
        const QImage vue = bouton->grab().toImage();
        EXPECT_EQ(QColor(vue.pixel(3, 3)), gris) << bouton->objectName().toStdString() << " face";
    }
    dialogs_.Script({true});
    principale.SSQuit_Click();
}

TEST_F(ProgrammeTest, HelpButtonCallsTheViewerForTheMainWindowEveryTime) {
    EcritBaseFixture(folder_.path());
    Start();
    programme_->Splash()->CommandStart->click();
    Mirvale& principale = *programme_->FenêtrePrincipale();
    for (int clic = 0; clic < 2; ++clic) principale.PanelAide->click();
    const RecordingHelp::Call attendu{static_cast<std::uintptr_t>(principale.winId()), "Mirvale.hlp", 3, 0};
    EXPECT_EQ(help_.calls, (std::vector<RecordingHelp::Call>{attendu, attendu}));

    dialogs_.Script({true});
    principale.SSQuit_Click();
    EXPECT_EQ(help_.calls.size(), 2u) << "quitting makes no help call";
}

// A termination signal (Ctrl+C in a terminal, the session ending) takes the way of the system
// closing the main window: no question, the display set back, the end of the run.
TEST_F(ProgrammeTest, TerminationSignalSetsTheDisplayBackAndEnds) {
    EcritBaseFixture(folder_.path());
    Start();
    startup::SignauxDArrêt signaux([this](int) { programme_->FinDemandéeParLeSystème(); });
    programme_->Splash()->CommandStart->click();
    ASSERT_EQ(display_.changes.size(), 1u);

    std::raise(SIGTERM);
    for (int i = 0; i < 50 && exits_.empty(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    EXPECT_EQ(exits_, std::vector<int>{0});
    EXPECT_TRUE(dialogs_.calls().empty()) << "nothing is asked";
    ASSERT_EQ(display_.changes.size(), 2u);
    EXPECT_EQ(display_.changes[1].dmPelsWidth, 1024u);
    EXPECT_EQ(display_.changes[1].dmPelsHeight, 768u);
}

TEST_F(ProgrammeTest, TerminationSignalOnTheStartUpWindowEndsWithoutTouchingTheDisplay) {
    Start();
    startup::SignauxDArrêt signaux([this](int) { programme_->FinDemandéeParLeSystème(); });
    std::raise(SIGINT);
    for (int i = 0; i < 50 && exits_.empty(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(exits_, std::vector<int>{0});
    EXPECT_TRUE(display_.changes.empty());
    EXPECT_EQ(programme_->FenêtrePrincipale(), nullptr) << "no main window is opened on the way out";
}

TEST_F(ProgrammeTest, MissingDatabaseEndsWithAMessageAndTheDisplaySetBack) {
    Start();  // no bdvel.db in the program's folder
    programme_->Splash()->CommandStart->click();

    ASSERT_EQ(dialogs_.calls().size(), 1u);
    const auto& notice = dialogs_.calls()[0];
    EXPECT_EQ(notice.kind, platform::ScriptedDialogs::Kind::Notice);
    EXPECT_TRUE(notice.text.contains("bdvel.db")) << notice.text.toStdString();
    // Switched at load, then set back to the size measured at start.
    ASSERT_EQ(display_.changes.size(), 2u);
    EXPECT_EQ(display_.changes[1].dmPelsWidth, 1024u);
    EXPECT_EQ(exits_, std::vector<int>{1});
    const Mirvale* principale = programme_->FenêtrePrincipale();
    EXPECT_TRUE(principale == nullptr || !principale->isVisible()) << "the main window never shows";
}

TEST_F(ProgrammeTest, DamagedDatabaseEndsTheSameWay) {
    QFile damaged(folder_.filePath("bdvel.db"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("this is not a database, only text that claims the name\n");
    damaged.close();
    Start();
    programme_->Splash()->CommandStart->click();
    ASSERT_EQ(dialogs_.calls().size(), 1u);
    EXPECT_TRUE(dialogs_.calls()[0].text.contains("bdvel.db"));
    EXPECT_EQ(exits_, std::vector<int>{1});
    ASSERT_EQ(display_.changes.size(), 2u);
    EXPECT_EQ(display_.changes[1].dmPelsWidth, 1024u);
}

TEST_F(ProgrammeTest, FailureInAnEventHandlerIsFatalNotACrash) {
    EcritBaseFixture(folder_.path());
    Start();
    programme_->Splash()->CommandStart->click();
    auto* application = static_cast<startup::Application*>(QCoreApplication::instance());
    application->SurÉchec([this](const std::string& message) { programme_->ÉchecFatal(message); });

    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [] { throw std::runtime_error("bdvel.db: table TB462 has no record 463"); });
    timer.start(0);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    ASSERT_FALSE(dialogs_.calls().empty());
    EXPECT_EQ(dialogs_.calls().back().text.toStdString(), "bdvel.db: table TB462 has no record 463");
    EXPECT_EQ(dialogs_.calls().back().title, "Mirovaline 1.0 for Windows 95");
    EXPECT_EQ(exits_, std::vector<int>{1});
    EXPECT_EQ(display_.changes.back().dmPelsWidth, 1024u);
    EXPECT_FALSE(programme_->FenêtrePrincipale()->isVisible());
    application->SurÉchec(nullptr);
}


// Ctrl+\ and the session's end take the same way as Ctrl+C and SIGTERM.
TEST_F(ProgrammeTest, EveryTerminationSignalSetsTheDisplayBack) {
    for (const int signal : {SIGINT, SIGQUIT, SIGHUP}) {
        display_.changes.clear();
        exits_.clear();
        programme_.reset();
        StartMainWindow();
        startup::SignauxDArrêt signaux([this](int) { programme_->FinDemandéeParLeSystème(); });
        std::raise(signal);
        WaitForTheEnd();
        EXPECT_EQ(exits_, std::vector<int>{0}) << signal;
        EXPECT_TRUE(DisplaySetBack()) << signal;
    }
}

// The system closing the main window while one of its boxes is open (the window manager's
// close reaches the window once the box is closed): the run ends as for any system close,
// and nothing the box was asked for goes on.
TEST_F(ProgrammeTest, SystemCloseDuringABoxEndsTheRunThere) {
    struct Case {
        const char* box;
        std::function<void(Mirvale&)> open;
    };
    const Case cases[] = {
        {"the advice", [](Mirvale& w) { w.PanelTypeTirage_Click(2); w.PanelTypeTirage_Click(2); }},
        {"the quit question", [](Mirvale& w) { w.SSQuit_Click(); }},
        {"the about box", [](Mirvale& w) { w.ssabout_Click(); }},
    };
    for (const Case& c : cases) {
        display_.changes.clear();
        exits_.clear();
        programme_.reset();
        StartMainWindow();
        Mirvale& principale = *programme_->FenêtrePrincipale();
        dialogs_.Script({false});  // a box closed by the system answers as its Escape does
        int generatorAtTheBox = -1;
        dialogs_.OnEveryBox([&](const platform::ScriptedDialogs::Call&) {
            if (generatorAtTheBox >= 0) return;
            generatorAtTheBox = random_.calls;
            principale.close();
        });
        c.open(principale);
        dialogs_.OnEveryBox(nullptr);
        dialogs_ = platform::ScriptedDialogs{};

        EXPECT_GE(generatorAtTheBox, 0) << c.box << " never showed";
        EXPECT_EQ(random_.calls, generatorAtTheBox) << c.box << ": no reading is drawn after the close";
        EXPECT_EQ(exits_, std::vector<int>{0}) << c.box;
        EXPECT_TRUE(DisplaySetBack()) << c.box;
    }
}

// A fatal error sets the display back before its message, so that the message stands in the
// middle of the user's own screen; the message names the fault, in its box and on the
// standard error.
TEST_F(ProgrammeTest, FatalMessageComesUpOnTheScreenAlreadySetBack) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> prepare;
        const char* says;
    };
    const Case cases[] = {
        {"no database", [](const QString&) {}, "bdvel.db: no such file in "},
        {"a folder", [](const QString& folder) { QDir(folder).mkdir("bdvel.db"); }, "bdvel.db: is a folder, not a file, in "},
        {"a text file",
         [](const QString& folder) {
             QFile text(folder + "/bdvel.db");
             ASSERT_TRUE(text.open(QIODevice::WriteOnly));
             text.write("Phrase\nLe Bateleur\n");
         },
         "bdvel.db: is not a database file"},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        folder_.swap(folder);
        c.prepare(folder_.path());
        display_.changes.clear();
        exits_.clear();
        programme_.reset();
        dialogs_ = platform::ScriptedDialogs{};
        bool setBackFirst = false;
        dialogs_.OnEveryBox([&](const platform::ScriptedDialogs::Call&) { setBackFirst = DisplaySetBack(); });
        Start();
        ::testing::internal::CaptureStderr();
        programme_->Splash()->CommandStart->click();
        const std::string printed = ::testing::internal::GetCapturedStderr();

        ASSERT_EQ(dialogs_.calls().size(), 1u) << c.name;
        EXPECT_TRUE(dialogs_.calls()[0].text.startsWith(c.says)) << c.name << ": " << dialogs_.calls()[0].text.toStdString();
        // For a run started from a terminal or a script, the same text on the standard error.
        const std::string line = "mirovaline: " + dialogs_.calls()[0].text.toStdString() + "\n";
        const auto at = printed.find(line);
        EXPECT_NE(at, std::string::npos) << c.name << ": " << printed;
        EXPECT_EQ(printed.find(line, at + 1), std::string::npos) << c.name << ": printed once";
        EXPECT_TRUE(setBackFirst) << c.name;
        EXPECT_EQ(display_.changes.size(), 2u) << c.name << ": switched at load, set back once";
        EXPECT_EQ(exits_, std::vector<int>{1}) << c.name;
        dialogs_.OnEveryBox(nullptr);
    }
}

// A screen already 800 x 600, as another copy of the program leaves it: this run switches
// nothing, and no way out of it asks for anything, so that the screen the other copy sets back
// when it ends is not switched again by this one.
TEST_F(ProgrammeTest, RunThatDidNotSwitchLeavesTheDisplayAloneOnEveryWayOut) {
    struct Case {
        const char* way;
        bool database;
        std::function<void(startup::Programme&)> end;
    };
    const Case cases[] = {
        {"quit", true, [this](startup::Programme& p) { dialogs_.Script({true}); p.FenêtrePrincipale()->SSQuit_Click(); }},
        {"the system's close", true, [](startup::Programme& p) { p.FenêtrePrincipale()->close(); }},
        {"a termination signal", true, [](startup::Programme& p) { p.FinDemandéeParLeSystème(); }},
        {"a fatal error", false, [](startup::Programme&) {}},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        folder_.swap(folder);
        if (c.database) EcritBaseFixture(folder_.path());
        display_ = FakeDisplay{};
        display_.screen = {800 * 15.0f, 600 * 15.0f, 15, 15};
        exits_.clear();
        programme_.reset();
        dialogs_ = platform::ScriptedDialogs{};
        Start();
        programme_->Splash()->CommandStart->click();
        c.end(*programme_);

        EXPECT_FALSE(exits_.empty()) << c.way << ": the run did not end";
        EXPECT_TRUE(display_.changes.empty()) << c.way << ": " << display_.changes.size() << " changes asked for";
    }
}

// While the fatal message is open, a termination signal ends the run at once, as failed: a
// supervisor's SIGTERM is not left waiting for a user who may never come.
TEST_F(ProgrammeTest, TerminationSignalDuringTheFatalMessageEndsAtOnceAsFailed) {
    for (const int signal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) {
        display_.changes.clear();
        exits_.clear();
        programme_.reset();
        dialogs_ = platform::ScriptedDialogs{};
        Start();  // no database
        startup::SignauxDArrêt signaux([this](int) { programme_->FinDemandéeParLeSystème(); });
        std::vector<int> exitsWhileOpen;
        dialogs_.OnEveryBox([&](const platform::ScriptedDialogs::Call&) {
            std::raise(signal);
            WaitForTheEnd();
            exitsWhileOpen = exits_;
        });
        programme_->Splash()->CommandStart->click();
        dialogs_.OnEveryBox(nullptr);

        EXPECT_EQ(exitsWhileOpen, std::vector<int>{1}) << signal;
        EXPECT_TRUE(DisplaySetBack()) << signal;
        EXPECT_EQ(display_.changes.size(), 2u) << signal;
    }
}

// Qt ends the process itself, with exit(1), when its X connection is cut (a window manager's
// force-quit): the display is still set back on the way out.
struct AnnouncingDisplay final : FakeDisplay {
    long ChangeDisplaySettings(const platform::DisplayModeRecord& record, std::uint32_t flags) override {
        std::fprintf(stderr, "asked %ux%u\n", record.dmPelsWidth, record.dmPelsHeight);
        return FakeDisplay::ChangeDisplaySettings(record, flags);
    }
};

TEST_F(ProgrammeTest, ExitOfTheProcessWhileSwitchedSetsTheDisplayBack) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run = [this] {
        EcritBaseFixture(folder_.path());
        AnnouncingDisplay display;
        startup::Programme programme(
            startup::Plateforme{display, help_, dialogs_, random_, folder_.path(), [](int) {}});
        programme.Démarre();
        programme.Splash()->CommandStart->click();
        std::exit(1);
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(1), "asked 800x600\n(.|\n)*asked 1024x768\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    startup::Application application(argc, argv);
    platform::InstallBundledFonts();
    InitArtwork();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
