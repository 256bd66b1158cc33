#include "HelpViewer.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QWidget>

#include "platform/dialogs/PlainBox.h"

namespace platform {

DesktopHelpViewer::DesktopHelpViewer(QString opener) : opener_(std::move(opener)) {}

DesktopHelpViewer::~DesktopHelpViewer() {
    // An opener still running is stopped as the viewer goes: its end is no news to show.
    for (QProcess* run : runs_.findChildren<QProcess*>()) run->disconnect();
}

// The viewer's own notice: over its owner, in front and taking the keys as a newly opened
// window does, and left open while the program goes on. One at a time: while it is open, a
// further notice takes its place in the same box, brought to the front again.
void DesktopHelpViewer::ShowNotice(QWidget* owner, const QString& text) {
    // A notice closed with OK is hidden at once and deleted a little later: never shown again.
    if (notice_ && notice_->isVisible()) {
        notice_->setText(text);
    } else {
        notice_ = new PlainBox(QStringLiteral("Help"), text, QMessageBox::Ok, owner);
        notice_->setAttribute(Qt::WA_DeleteOnClose);
        notice_->setWindowModality(Qt::NonModal);
        notice_->show();
    }
    notice_->raise();
    notice_->activateWindow();
}

bool DesktopHelpViewer::WinHelp(std::uintptr_t windowHandle, const std::string& helpFile, std::uint32_t command,
                                std::uintptr_t) {
    if (command != HELP_CONTENTS) return false;
    // The name comes from the program itself, never from outside; it is still resolved
    // against the current folder and handed over as one argument, never through a shell.
    const QFileInfo file(QDir::current(), QString::fromLocal8Bit(helpFile.c_str()));
    const QString name = file.fileName();
    const QString folder = QDir::toNativeSeparators(file.absolutePath());
    QPointer<QWidget> owner = QWidget::find(static_cast<WId>(windowHandle));
    if (!file.isFile()) {
        ShowNotice(owner, QStringLiteral("Cannot find the help file %1 in the folder\n%2").arg(name, folder));
        return false;
    }

    auto* run = new QProcess(&runs_);
    run->setStandardInputFile(QProcess::nullDevice());
    run->setStandardOutputFile(QProcess::nullDevice());
    run->setStandardErrorFile(QProcess::nullDevice());
    const QString noViewer =
        QStringLiteral("No program on this desktop can open the help file %1 in the folder\n%2").arg(name, folder);
    QObject::connect(run, &QProcess::finished, run, [this, run, owner, noViewer](int exitCode, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || exitCode != 0) ShowNotice(owner, noViewer);
        run->deleteLater();
    });
    QObject::connect(run, &QProcess::errorOccurred, run, [this, run, owner, noViewer](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        ShowNotice(owner, noViewer);
        run->deleteLater();
    });
    run->start(opener_, {file.absoluteFilePath()});
    return true;
}

bool DesktopHelpViewer::Opening() const {
    for (const QProcess* run : runs_.findChildren<QProcess*>())
        if (run->state() != QProcess::NotRunning) return true;
    return false;
}

}  // namespace platform
