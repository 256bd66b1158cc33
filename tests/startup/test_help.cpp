// Every click on help makes the same call with the same four arguments; the desktop's viewer
// opens the file, or shows what a help viewer shows when the file is not there or nothing on
// the desktop opens it.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "AfficheAide.h"
#include "RecordingHelp.h"

namespace {

TEST(AfficheAide, EachCallOpensTheHelpFileAtItsContents) {
    QWidget owner;
    RecordingHelp help;
    for (int click = 0; click < 3; ++click) startup::AfficheAide(owner, help);
    ASSERT_EQ(help.calls.size(), 3u);
    for (const auto& call : help.calls) {
        EXPECT_EQ(call.window, static_cast<std::uintptr_t>(owner.winId()));
        EXPECT_EQ(call.file, "Mirvale.hlp");
        EXPECT_EQ(call.command, 3u);
        EXPECT_EQ(call.data, 0u);
    }
}

std::vector<QMessageBox*> OpenNotices() {
    std::vector<QMessageBox*> notices;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) notices.push_back(box);
    return notices;
}

// A help folder made current for the test, with an owner window for the viewer's notice.
class DesktopHelpViewerTest : public ::testing::Test {
protected:
    DesktopHelpViewerTest() : previous_(QDir::currentPath()) {
        QDir::setCurrent(folder_.path());
        owner_.show();
    }
    ~DesktopHelpViewerTest() override {
        for (QMessageBox* notice : OpenNotices()) delete notice;
        QDir::setCurrent(previous_);
    }

    void PutHelpFile() {
        QFile file(folder_.filePath("Mirvale.hlp"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("?_\x03\x00", 4);
    }

    // Runs the opener to its end, as the event loop would.
    static void Settle(const platform::DesktopHelpViewer& viewer) {
        QElapsedTimer clock;
        clock.start();
        while (viewer.Opening() && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_FALSE(viewer.Opening()) << "the opener never ended";
        QCoreApplication::processEvents();
    }

    std::uintptr_t Owner() { return static_cast<std::uintptr_t>(owner_.winId()); }

    QTemporaryDir folder_;
    QString previous_;
    QWidget owner_;
};

struct HelpCase {
    const char* name;
    bool fileThere;
    const char* opener;
    const char* notice;  // "" for none; %1 stands for the folder
};

// Names the case in test listings, not by the bytes of its pointers.
void PrintTo(const HelpCase& c, std::ostream* out) { *out << c.name; }

class DesktopHelpViewerCases : public DesktopHelpViewerTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(DesktopHelpViewerCases, OpensOrSaysWhyNot) {
    const HelpCase& c = GetParam();
    if (c.fileThere) PutHelpFile();
    platform::DesktopHelpViewer viewer(QString::fromUtf8(c.opener));
    viewer.WinHelp(Owner(), "Mirvale.hlp", platform::HELP_CONTENTS, 0);
    Settle(viewer);

    const std::vector<QMessageBox*> notices = OpenNotices();
    if (*c.notice == '\0') {
        EXPECT_TRUE(notices.empty());
        return;
    }
    ASSERT_EQ(notices.size(), 1u);
    const QMessageBox& notice = *notices[0];
    EXPECT_EQ(notice.text(), QString::fromUtf8(c.notice).arg(QDir::toNativeSeparators(folder_.path())));
    EXPECT_EQ(notice.windowTitle(), "Help");
    EXPECT_EQ(notice.standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(notice.icon(), QMessageBox::NoIcon);
    EXPECT_EQ(notice.parentWidget(), &owner_) << "the notice stays over the window that asked for help";
    EXPECT_FALSE(notice.isModal()) << "the program goes on while the notice is up";
}

INSTANTIATE_TEST_SUITE_P(
    Viewers, DesktopHelpViewerCases,
    ::testing::Values(
        HelpCase{"opened", true, "true", ""},
        HelpCase{"no_viewer", true, "false", "No program on this desktop can open the help file Mirvale.hlp in the folder\n%1"},
        HelpCase{"opener_missing", true, "/nonexistent/opener",
                 "No program on this desktop can open the help file Mirvale.hlp in the folder\n%1"},
        HelpCase{"file_missing", false, "true", "Cannot find the help file Mirvale.hlp in the folder\n%1"}),
    [](const auto& info) { return std::string(info.param.name); });

// `touch` would make the file if it were ever run on it.
TEST_F(DesktopHelpViewerTest, MissingFileIsNeitherOpenedNorMade) {
    platform::DesktopHelpViewer viewer(QStringLiteral("touch"));
    EXPECT_FALSE(viewer.WinHelp(Owner(), "Mirvale.hlp", platform::HELP_CONTENTS, 0));
    Settle(viewer);
    EXPECT_FALSE(QFile::exists(folder_.filePath("Mirvale.hlp")));
}

// Lets the event loop run until `done` holds, or a while has passed.
bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// The user goes back to the board with the notice still up and clicks help again: the same
// notice comes to the front, and no second one piles up behind it. Once closed with OK, the
// next click brings a notice up again.
TEST_F(DesktopHelpViewerTest, ASecondClickBringsTheOpenNoticeToTheFront) {
    struct Case {
        const char* name;
        bool fileThere;
        const char* opener;
    };
    for (const Case& c : {Case{"file missing", false, "touch"}, Case{"no viewer", true, "false"}}) {
        if (c.fileThere) PutHelpFile();
        platform::DesktopHelpViewer viewer{QString::fromUtf8(c.opener)};
        QPushButton help(QStringLiteral("?"), &owner_);
        QObject::connect(&help, &QPushButton::clicked, [&] { startup::AfficheAide(owner_, viewer); });
        const auto click = [&] {
            help.click();
            Settle(viewer);
        };

        click();
        ASSERT_EQ(OpenNotices().size(), 1u) << c.name;
        QMessageBox* notice = OpenNotices()[0];
        owner_.activateWindow();
        ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &owner_; })) << c.name;

        click();
        EXPECT_EQ(OpenNotices(), std::vector<QMessageBox*>{notice}) << c.name;
        EXPECT_TRUE(WaitFor([&] { return QApplication::activeWindow() == notice; })) << c.name << ": not in front";

        notice->button(QMessageBox::Ok)->click();
        EXPECT_TRUE(OpenNotices().empty()) << c.name;
        click();
        EXPECT_EQ(OpenNotices().size(), 1u) << c.name << ": a closed notice comes up again";
        for (QMessageBox* open : OpenNotices()) delete open;
        QFile::remove(folder_.filePath("Mirvale.hlp"));
    }
}

}  // namespace
