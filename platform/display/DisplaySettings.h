#pragma once
// Display modes: enumeration and change of the display's size.
//
// The record keeps the shape of the platform's display-mode record in its 124-byte form: the
// program writes only dmFields, dmPelsWidth and dmPelsHeight; every other field holds what
// the last enumeration put there.

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

constexpr std::uint32_t DM_BITSPERPEL = 0x00040000;
constexpr std::uint32_t DM_PELSWIDTH = 0x00080000;
constexpr std::uint32_t DM_PELSHEIGHT = 0x00100000;
constexpr std::uint32_t DM_DISPLAYFREQUENCY = 0x00400000;

// What a change returns; the program itself never looks at it.
constexpr long DISP_CHANGE_SUCCESSFUL = 0;
constexpr long DISP_CHANGE_FAILED = -1;
constexpr long DISP_CHANGE_BADMODE = -2;

struct DisplayModeRecord {
    char dmDeviceName[32] = {};
    std::uint16_t dmSpecVersion = 0;
    std::uint16_t dmDriverVersion = 0;
    std::uint16_t dmSize = 0;
    std::uint16_t dmDriverExtra = 0;
    std::uint32_t dmFields = 0;
    std::int16_t dmOrientation = 0, dmPaperSize = 0, dmPaperLength = 0, dmPaperWidth = 0;
    std::int16_t dmScale = 0, dmCopies = 0, dmDefaultSource = 0, dmPrintQuality = 0;
    std::int16_t dmColor = 0, dmDuplex = 0, dmYResolution = 0, dmTTOption = 0, dmCollate = 0;
    char dmFormName[32] = {};
    std::uint16_t dmLogPixels = 0;
    std::uint32_t dmBitsPerPel = 0;
    std::uint32_t dmPelsWidth = 0;
    std::uint32_t dmPelsHeight = 0;
    std::uint32_t dmDisplayFlags = 0;
    std::uint32_t dmDisplayFrequency = 0;
};
static_assert(sizeof(DisplayModeRecord) == 124, "the display-mode record keeps its 124-byte form");

// The screen as the run-time measures it: size in twips and twips per pixel.
struct ScreenMetrics {
    float widthTwips = 0;
    float heightTwips = 0;
    float twipsPerPixelX = 15;
    float twipsPerPixelY = 15;
};

class DisplaySettings {
public:
    virtual ~DisplaySettings() = default;
    // Fills the record with mode modeNumber (counting from 0) and returns true, or returns
    // false and leaves the record alone when there is no such mode.
    virtual bool EnumDisplaySettings(std::uint32_t modeNumber, DisplayModeRecord& record) = 0;
    // Applies the fields named in record.dmFields at once; flags 0 stores nothing.
    virtual long ChangeDisplaySettings(const DisplayModeRecord& record, std::uint32_t flags) = 0;
    virtual ScreenMetrics Screen() = 0;
};

// The display the program runs on: over RandR on the X display named by $DISPLAY, its primary
// output (RandR 1.2 and later) or its whole screen (older servers); where there is no X
// display, a display of one fixed mode that changes nothing. Asking again for the size the
// display had before its first change sets back all that the change altered: mode, position,
// rotation and the framebuffer's size. With `guardProgram`, a guard started at the first switch
// sets it back should the process end without doing so (DisplayGuard.h).
std::unique_ptr<DisplaySettings> OpenSystemDisplay(const std::string& guardProgram = {});

}  // namespace platform
