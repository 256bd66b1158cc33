#pragma once
// The help-viewer call: opens a help file at its contents page on behalf of a window.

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

// Opens the file, found through the current folder, with the desktop's opener.
class DesktopHelpViewer final : public HelpViewer {
public:
    bool WinHelp(std::uintptr_t windowHandle, const std::string& helpFile, std::uint32_t command,
                 std::uintptr_t data) override;
};

}  // namespace platform
