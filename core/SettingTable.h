// The one description of a servo setting. Per value: the name that files, JSON, CSV and messages
// use, its range and factory value, where the device's 12-byte block carries it, its line in the
// set-up and settings files, and how the window edits it. The rules, frames, file lines, answer
// checks, differences and the command line's JSON and CSV loop over this table.
#pragma once

#include <cstdint>

struct TRange {
    std::int32_t Low, High;
    constexpr bool Contains(std::int32_t value) const { return value >= Low && value <= High; }
};

enum class TValueEditor {
    Levels,    // radio buttons, a level out of range falls back to the lowest
    Stepper,   // "<<<" and ">>>" around a box, a value out of range is refused
    LimitStep, // the Limit box: a step that sets both end points
    EndPoint,  // no editor of its own: follows the Limit step
};

struct TSettingValue {
    const char *Name;
    TRange Range;
    std::int32_t Factory;
    int BlockOffset; // its first byte in the block; -1 for a value the block carries otherwise
    int BlockBytes;  // 1, or 2 with the high byte first; 0 when not in the block
    int FileLine;    // its line in the files, from 0; -1 when it has none
    TValueEditor Editor;
};

// The rows of the table, in the order of JSON keys and CSV columns.
enum TSettingValueIndex {
    PulseStretchValue,
    SpeedValue,
    PunchValue,
    DeadBandWidthValue,
    DampingValue,
    ProtectionTimerValue,
    LimitValue,
    UpperEndValue,
    LowerEndValue,
    SettingValueCount
};

inline constexpr TSettingValue SettingTable[SettingValueCount] = {
    {"PulseStretch", {1, 3}, 1, 1, 1, 0, TValueEditor::Levels},
    {"Speed", {1, 3}, 1, 2, 1, 1, TValueEditor::Levels},
    {"Punch", {1, 10}, 5, 3, 1, 2, TValueEditor::Stepper},
    {"DeadBandWidth", {1, 5}, 1, 4, 1, 3, TValueEditor::Levels},
    {"Damping", {1, 2}, 1, 5, 1, 4, TValueEditor::Levels},
    {"ProtectionTimer", {1, 10}, 5, 6, 1, 5, TValueEditor::Stepper},
    {"Limit", {0, 50}, 30, -1, 0, -1, TValueEditor::LimitStep},
    {"UpperEnd", {1700, 2200}, 2000, 8, 2, 6, TValueEditor::EndPoint},
    {"LowerEnd", {800, 1300}, 1000, 10, 2, 7, TValueEditor::EndPoint},
};

// The lines of a set-up file: one for each value that has a line in the files.
constexpr int SetupLineCount = [] {
    int lines = 0;
    for (const TSettingValue &value : SettingTable)
        lines += value.FileLine >= 0 ? 1 : 0;
    return lines;
}();

// The row of the value on file line `line` (0 to SetupLineCount - 1).
constexpr int ValueOnLine(int line) {
    for (int i = 0; i < SettingValueCount; ++i)
        if (SettingTable[i].FileLine == line)
            return i;
    return -1;
}
