#pragma once
// A display for tests: a list of modes, a screen size, and a log of every call.

#include <cstdint>
#include <utility>
#include <vector>

#include "DisplaySettings.h"

struct FakeDisplay : platform::DisplaySettings {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> modes{{640, 480}, {800, 600}, {1024, 768}};
    platform::ScreenMetrics screen{1024 * 15.0f, 768 * 15.0f, 15, 15};
    std::vector<std::uint32_t> enumerated;              // every mode number asked for
    std::vector<platform::DisplayModeRecord> changes;   // every record applied
    std::vector<std::uint32_t> changeFlags;

    bool EnumDisplaySettings(std::uint32_t n, platform::DisplayModeRecord& record) override {
        enumerated.push_back(n);
        if (n >= modes.size()) return false;
        record.dmSize = sizeof record;
        record.dmBitsPerPel = 24;
        record.dmDisplayFrequency = 60 + n;
        record.dmPelsWidth = modes[n].first;
        record.dmPelsHeight = modes[n].second;
        record.dmFields = 0x1;  // something other than the mask the program writes
        return true;
    }
    long ChangeDisplaySettings(const platform::DisplayModeRecord& record, std::uint32_t flags) override {
        changes.push_back(record);
        changeFlags.push_back(flags);
        return 0;
    }
    platform::ScreenMetrics Screen() override { return screen; }
};
