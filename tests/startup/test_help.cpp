// Every click on help makes the same call with the same four arguments.
#include <QWidget>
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

TEST(DesktopHelpViewer, MissingFileIsReportedNotFatal) {
    platform::DesktopHelpViewer viewer;
    EXPECT_FALSE(viewer.WinHelp(0, "no-such-help-file.hlp", platform::HELP_CONTENTS, 0));
}

}  // namespace
