#pragma once
// A help viewer for tests: records every call with its four arguments.

#include <cstdint>
#include <string>
#include <vector>

#include "HelpViewer.h"

struct RecordingHelp final : platform::HelpViewer {
    struct Call {
        std::uintptr_t window;
        std::string file;
        std::uint32_t command;
        std::uintptr_t data;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
    bool WinHelp(std::uintptr_t window, const std::string& file, std::uint32_t command, std::uintptr_t data) override {
        calls.push_back({window, file, command, data});
        return false;  // a viewer that fails changes nothing for the program
    }
};
