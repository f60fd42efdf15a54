// The one description of a servo setting. Per value: the name that files, JSON, CSV and messages
// use, its range and factory value, where the device's 12-byte block carries it, its line in the
// set-up and settings files, how the window edits it and what its guide says of it. The rules,
// frames, file lines, answer checks, differences, the window's guide and the command line's JSON,
// CSV and `help setting` loop over this table.
#pragma once

#include <cstdint>

// Marks a text for the translation catalogs without Qt: the catalog tool finds the context and the
// text, and the program looks the text up where it shows it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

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

// What the window's guide says of a value: "【Heading】", a line break, then what the value does
// and the guide's words for its scale. A line break is CR LF and a space, as the guide shows it.
struct TValueGuide {
    const char *Heading; // spelled as the guide has always spelled it
    const char *Does;    // nullptr for a value the guide has no entry of its own for
    const char *Scale;   // with what stands before it; "" where the guide gives none
};

struct TSettingValue {
    const char *Name;
    TRange Range;
    std::int32_t Factory;
    int BlockOffset; // its first byte in the block; -1 for a value the block carries otherwise
    int BlockBytes;  // 1, or 2 with the high byte first; 0 when not in the block
    int FileLine;    // its line in the files, from 0; -1 when it has none
    TValueEditor Editor;
    TValueGuide Guide;
    // What the value does in plain words, which way is more, its range and factory value: the
    // rows' tooltips, `help setting`, the README and the manual say this.
    const char *Plain;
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

// clang-format off
inline constexpr TSettingValue SettingTable[SettingValueCount] = {
    {"PulseStretch", {1, 3}, 1, 1, 1, 0, TValueEditor::Levels,
     {"PulseStrerch", "Setup a Maintenance of a characteristic", "\r\n  1(Low) to 3(High)"},
     QT_TRANSLATE_NOOP("Guide", "How much the servo keeps up its characteristic: at a higher "
                                "level the diagram's curve holds its top for longer. Higher is "
                                "more. Range 1 to 3, factory value 1.")},
    {"Speed", {1, 3}, 1, 2, 1, 1, TValueEditor::Levels,
     {"Speed", "Setup a Operation speed", "\r\n  1(Low) to 3(High)"},
     QT_TRANSLATE_NOOP("Guide", "How fast the servo moves. Higher is faster. Range 1 to 3, "
                                "factory value 1.")},
    {"Punch", {1, 10}, 5, 3, 1, 2, TValueEditor::Stepper,
     {"Punch", "Setup a Initial reaction of Servo", "\r\n  1(Low) to 10(High)"},
     QT_TRANSLATE_NOOP("Guide", "How strongly the servo reacts at first, as it starts to move. "
                                "Higher is stronger. Range 1 to 10, factory value 5.")},
    {"DeadBandWidth", {1, 5}, 1, 4, 1, 3, TValueEditor::Levels,
     {"DeadBandWidth", "Set up a band of neutral", "\r\n  1(Min) to 5(Max)"},
     QT_TRANSLATE_NOOP("Guide", "How wide the neutral band is: the band about the centre in "
                                "which the servo does not react. Higher is wider. Range 1 to 5, "
                                "factory value 1.")},
    {"Damping", {1, 2}, 1, 5, 1, 4, TValueEditor::Levels,
     {"Damping", "Set up brakes characteristic of a stop", ""},
     QT_TRANSLATE_NOOP("Guide", "How the servo brakes as it stops: at 1 it goes a little past "
                                "the stop and comes back, at 2 it stops without going past. "
                                "Higher brakes harder. Range 1 to 2, factory value 1.")},
    {"ProtectionTimer", {1, 10}, 5, 6, 1, 5, TValueEditor::Stepper,
     {"ProtectionTimer", "Set up the Time until it starts fail-safe\r\n operation",
      "    1(Min) to 10(Max)"},
     QT_TRANSLATE_NOOP("Guide", "How long the servo waits before it starts its fail-safe "
                                "operation. Higher is longer. Range 1 to 10, factory value 5.")},
    {"Limit", {0, 50}, 30, -1, 0, -1, TValueEditor::LimitStep,
     {"Limit", "Set up the limit of an angle to work", "\r\n  1(Min) to 50(Max)"},
     QT_TRANSLATE_NOOP("Guide", "How far the servo may turn either side of the centre: the "
                                "limit of its working angle, which sets both end points, "
                                "UpperEnd and LowerEnd. Higher is wider. Range 0 to 50, factory "
                                "value 30.")},
    {"UpperEnd", {1700, 2200}, 2000, 8, 2, 6, TValueEditor::EndPoint, {},
     QT_TRANSLATE_NOOP("Guide", "The upper end of the working angle, set by Limit: 1700 plus 10 "
                                "for each step of Limit, as far above the centre 1500 as "
                                "LowerEnd lies below it. Higher is wider. Range 1700 to 2200, "
                                "factory value 2000.")},
    {"LowerEnd", {800, 1300}, 1000, 10, 2, 7, TValueEditor::EndPoint, {},
     QT_TRANSLATE_NOOP("Guide", "The lower end of the working angle, set by Limit: 1300 minus 10 "
                                "for each step of Limit, as far below the centre 1500 as "
                                "UpperEnd lies above it. Lower is wider. Range 800 to 1300, "
                                "factory value 1000.")},
};
// clang-format on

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

// How many values the guide has an entry of their own for: the seven the window edits.
constexpr int GuidedValueCount = [] {
    int guided = 0;
    for (const TSettingValue &value : SettingTable)
        guided += value.Guide.Does ? 1 : 0;
    return guided;
}();
