#pragma once
// The display as it was before the program first changed it: all that the display layer needs
// to set it back, also from another process. The guard gets it on its command line, as words
// that a person reading the process list can follow.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "OutputPlan.h"

namespace platform {

// RandR 1.2 and later: one output's mode, place and turn, and the screen around it.
struct SavedOutput {
    std::uint64_t output = 0;
    std::uint64_t mode = 0;
    int x = 0;
    int y = 0;
    unsigned rotation = 1;     // RR_Rotate_0
    randr::Size shown;         // the mode's size as the screen shows it under the rotation
    randr::Size framebuffer;
    randr::Size millimetres;   // the physical size the server gave for that framebuffer
    bool operator==(const SavedOutput&) const = default;
};

// Older servers: one of the screen's listed sizes, and its turn.
struct SavedScreenSize {
    randr::Size size;
    unsigned rotation = 1;
    bool operator==(const SavedScreenSize&) const = default;
};

struct SavedDisplay {
    std::string server;  // the X display's name, e.g. ":0"
    std::variant<SavedOutput, SavedScreenSize> state;
    bool operator==(const SavedDisplay&) const = default;
};

// As words of the form name=value, e.g. "display=:0 output=66 mode=80 at=0,0 ...".
std::vector<std::string> ToWords(const SavedDisplay& saved);
// The display the words describe; nothing when a word is missing, unknown or malformed.
std::optional<SavedDisplay> FromWords(std::span<const std::string> words);

}  // namespace platform
