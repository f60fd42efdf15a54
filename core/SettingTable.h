// The one description of a servo setting. Per value: the name that files, JSON, CSV and messages
// use, its range and factory value, where the device's 12-byte block carries it, its line in the
// set-up and settings files, how the window edits it and what its guide says of it. The rules,
// frames, file lines, answer checks, differences, the window's guide and the command line's JSON,
// CSV and `help setting` loop over this table.
#pragma once

#include "Translatable.h"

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
    {QT_TRANSLATE_NOOP("Values", "PulseStretch"), {1, 3}, 1, 1, 1, 0, TValueEditor::Levels,
     {QT_TRANSLATE_NOOP("Guide", "PulseStrerch"),
      QT_TRANSLATE_NOOP("Guide", "Setup a Maintenance of a characteristic"),
      QT_TRANSLATE_NOOP("Guide", "\r\n  1(Low) to 3(High)")},
     QT_TRANSLATE_NOOP("Guide", "How long the servo keeps up its drive once it has started to "
                                "move, in levels: at a higher level the diagram's curve holds its "
                                "top for longer, so the servo pushes on for longer towards where "
                                "it is sent. Raise it when the servo stops short or gives way "
                                "under load; lower it when it runs past or runs warm. Range 1 to "
                                "3 levels, factory value 1.")},
    {QT_TRANSLATE_NOOP("Values", "Speed"), {1, 3}, 1, 2, 1, 1, TValueEditor::Levels,
     {QT_TRANSLATE_NOOP("Guide", "Speed"),
      QT_TRANSLATE_NOOP("Guide", "Setup a Operation speed"),
      QT_TRANSLATE_NOOP("Guide", "\r\n  1(Low) to 3(High)")},
     QT_TRANSLATE_NOOP("Guide", "How fast the servo moves. Higher is faster. Range 1 to 3, "
                                "factory value 1.")},
    {QT_TRANSLATE_NOOP("Values", "Punch"), {1, 10}, 5, 3, 1, 2, TValueEditor::Stepper,
     {QT_TRANSLATE_NOOP("Guide", "Punch"),
      QT_TRANSLATE_NOOP("Guide", "Setup a Initial reaction of Servo"),
      QT_TRANSLATE_NOOP("Guide", "\r\n  1(Low) to 10(High)")},
     QT_TRANSLATE_NOOP("Guide", "How strongly the servo reacts at first, as it starts to move. "
                                "Higher is stronger. Range 1 to 10, factory value 5.")},
    {QT_TRANSLATE_NOOP("Values", "DeadBandWidth"), {1, 5}, 1, 4, 1, 3, TValueEditor::Levels,
     {QT_TRANSLATE_NOOP("Guide", "DeadBandWidth"),
      QT_TRANSLATE_NOOP("Guide", "Set up a band of neutral"),
      QT_TRANSLATE_NOOP("Guide", "\r\n  1(Min) to 5(Max)")},
     QT_TRANSLATE_NOOP("Guide", "How wide the neutral band is: the band about the centre in "
                                "which the servo does not react. Higher is wider. Range 1 to 5, "
                                "factory value 1.")},
    {QT_TRANSLATE_NOOP("Values", "Damping"), {1, 2}, 1, 5, 1, 4, TValueEditor::Levels,
     {QT_TRANSLATE_NOOP("Guide", "Damping"),
      QT_TRANSLATE_NOOP("Guide", "Set up brakes characteristic of a stop"),
      ""},
     QT_TRANSLATE_NOOP("Guide", "How the servo brakes as it stops: at 1 it goes a little past "
                                "the stop and comes back, at 2 it stops without going past. "
                                "Higher brakes harder. Range 1 to 2, factory value 1.")},
    {QT_TRANSLATE_NOOP("Values", "ProtectionTimer"), {1, 10}, 5, 6, 1, 5,
     TValueEditor::Stepper,
     {QT_TRANSLATE_NOOP("Guide", "ProtectionTimer"),
      QT_TRANSLATE_NOOP("Guide", "Set up the Time until it starts fail-safe\r\n operation"),
      QT_TRANSLATE_NOOP("Guide", "    1(Min) to 10(Max)")},
     QT_TRANSLATE_NOOP("Guide", "How long the servo waits, in levels, before it starts its "
                                "fail-safe operation: a higher level waits longer. Lower it so "
                                "that a servo that is blocked or has lost its signal protects "
                                "itself sooner; raise it when the servo goes into fail-safe "
                                "during normal work under a heavy load. Range 1 to 10 levels, "
                                "factory value 5.")},
    {QT_TRANSLATE_NOOP("Values", "Limit"), {0, 50}, 30, -1, 0, -1, TValueEditor::LimitStep,
     {QT_TRANSLATE_NOOP("Guide", "Limit"),
      QT_TRANSLATE_NOOP("Guide", "Set up the limit of an angle to work"),
      QT_TRANSLATE_NOOP("Guide", "\r\n  1(Min) to 50(Max)")},
     QT_TRANSLATE_NOOP("Guide", "How far the servo may turn either side of the centre: the "
                                "limit of its working angle, which sets both end points, "
                                "UpperEnd and LowerEnd. Higher is wider. Range 0 to 50, factory "
                                "value 30.")},
    {QT_TRANSLATE_NOOP("Values", "UpperEnd"), {1700, 2200}, 2000, 8, 2, 6,
     TValueEditor::EndPoint, {},
     QT_TRANSLATE_NOOP("Guide", "The upper end of the working angle, set by Limit: 1700 plus 10 "
                                "for each step of Limit, as far above the centre 1500 as "
                                "LowerEnd lies below it. Higher is wider. Range 1700 to 2200, "
                                "factory value 2000.")},
    {QT_TRANSLATE_NOOP("Values", "LowerEnd"), {800, 1300}, 1000, 10, 2, 7,
     TValueEditor::EndPoint, {},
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
