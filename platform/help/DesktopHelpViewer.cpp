#include "HelpViewer.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace platform {

bool DesktopHelpViewer::WinHelp(std::uintptr_t, const std::string& helpFile, std::uint32_t command, std::uintptr_t) {
    if (command != HELP_CONTENTS) return false;
    // The name comes from the program itself, never from outside; it is still resolved
    // against the current folder and handed over as a file URL, never through a shell.
    const QFileInfo file(QDir::current(), QString::fromLocal8Bit(helpFile.c_str()));
    if (!file.exists()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

}  // namespace platform
