#pragma once
// The help-viewer call: opens a help file at its contents page on behalf of a window.

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <string>

namespace platform {

constexpr std::uint32_t HELP_CONTENTS = 3;

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // windowHandle: the owner's native window id; helpFile: the file name in the 8-bit
    // character set, relative to the current folder; returns a status the caller may ignore.
    virtual bool WinHelp(std::uintptr_t windowHandle, const std::string& helpFile, std::uint32_t command,
                         std::uintptr_t data) = 0;
};

// Opens the file, found through the current folder, with the desktop's opener. Where the file
// is not there, or the desktop has nothing that opens it, it does what a help viewer does: a
// short notice over the owner names the file and the folder it was looked for in. The notice
// does not hold the program up, and the program is never told; while it is open, a further
// failure brings it to the front instead of opening another.
class DesktopHelpViewer final : public HelpViewer {
public:
    // `opener` is run with the file's path and reports by its exit status whether it opened it.
    explicit DesktopHelpViewer(QString opener = QStringLiteral("xdg-open"));
    ~DesktopHelpViewer() override;
    bool WinHelp(std::uintptr_t windowHandle, const std::string& helpFile, std::uint32_t command,
                 std::uintptr_t data) override;
    // Whether an opener it started is still running (its verdict not yet in).
    bool Opening() const;

private:
    void ShowNotice(QWidget* owner, const QString& text);

    QString opener_;
    QPointer<QMessageBox> notice_;
    // Parent of the opener runs still going: one whose viewer is still open when the program
    // ends is stopped then, but never the viewer itself, which runs on its own.
    QObject runs_;
};

}  // namespace platform
