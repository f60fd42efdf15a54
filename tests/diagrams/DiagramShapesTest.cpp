// Each diagram's pixels for telling values: probes sit inside segments, away from end points and
// crossings. Width-2 strokes light the row (column) of their coordinate, so probes use it.
#include "ImageView_u.h"
#include "Probe.h"
#include "RotatePoints.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// One parameterised case: Draw is called with Value on a fresh 250 by 150 picture, DrawnDiagram's
// default size, and each probe names a pixel and the colour it must have. Name becomes the test's
// suffix, so within one instantiation it must be unique and made only of letters, digits and
// underscores; the same name may appear in both LevelBands and Shapes because their prefixes
// differ.
struct ShapeCase {
    std::string Name;
    DiagramFunction Draw;
    int Value;
    std::vector<Probe> Probes;
};

// Found by argument-dependent lookup in this namespace, so GoogleTest shows a failing case by its
// name rather than as the raw bytes of the struct.
void PrintTo(const ShapeCase &c, std::ostream *os) {
    *os << c.Name;
}

// An empty fixture: both instantiations below feed it, so every ShapeCase runs through the one
// test.
class DiagramShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(DiagramShape, ProbesShowTheExpectedColours) {
    const ShapeCase &c = GetParam();
    // Comparing against the empty string makes a failure print Mismatches' lines, one per wrong
    // probe, such as "(65,80) is white, expected lime", instead of a bare false.
    EXPECT_EQ(Mismatches(DrawnDiagram(c.Draw, c.Value), c.Probes), "");
}

// Turns the case's Name into the test's suffix, giving names such as
// LevelBands/DiagramShape.ProbesShowTheExpectedColours/Speed0.
std::string CaseName(const testing::TestParamInfo<ShapeCase> &info) {
    return info.param.Name;
}

// Level colours at the band edges, each probed on a part that only the level colour draws.
INSTANTIATE_TEST_SUITE_P(
    LevelBands, DiagramShape,
    testing::Values(
        ShapeCase{"PulseStretch1", DrawPulseStretchDiagram, 1, {{65, 80, clLime}}},
        ShapeCase{"PulseStretch2", DrawPulseStretchDiagram, 2, {{80, 80, clYellow}}},
        ShapeCase{"PulseStretch3", DrawPulseStretchDiagram, 3, {{95, 80, clRed}}},
        ShapeCase{"PulseStretch4", DrawPulseStretchDiagram, 4, {{65, 80, clWhite}}},
        ShapeCase{"Speed0", DrawSpeedDiagram, 0, {{100, 110, clWhite}}},
        ShapeCase{"Speed1", DrawSpeedDiagram, 1, {{100, 110, clLime}}},
        ShapeCase{"Speed2", DrawSpeedDiagram, 2, {{100, 110, clYellow}}},
        ShapeCase{"Speed3", DrawSpeedDiagram, 3, {{100, 110, clRed}}},
        ShapeCase{"Speed4", DrawSpeedDiagram, 4, {{100, 110, clWhite}}},
        ShapeCase{"Punch2", DrawPunchDiagram, 2, {{33, 40, clLime}, {218, 40, clLime}}},
        ShapeCase{"Punch3", DrawPunchDiagram, 3, {{33, 40, clLime}, {218, 40, clLime}}},
        ShapeCase{"Punch4", DrawPunchDiagram, 4, {{33, 40, clYellow}, {218, 40, clYellow}}},
        ShapeCase{"Punch7", DrawPunchDiagram, 7, {{33, 40, clYellow}, {218, 40, clYellow}}},
        ShapeCase{"Punch8", DrawPunchDiagram, 8, {{33, 40, clRed}, {218, 40, clRed}}},
        ShapeCase{"Punch10", DrawPunchDiagram, 10, {{33, 40, clRed}, {218, 40, clRed}}},
        ShapeCase{"Punch11", DrawPunchDiagram, 11, {{33, 40, clWhite}, {218, 40, clWhite}}},
        ShapeCase{"DeadBandWidth0", DrawDeadBandWidthDiagram, 0, {{127, 140, clWhite}}},
        ShapeCase{"DeadBandWidth1", DrawDeadBandWidthDiagram, 1, {{120, 135, clLime}}},
        ShapeCase{"DeadBandWidth2", DrawDeadBandWidthDiagram, 2, {{110, 130, clLime}}},
        ShapeCase{"DeadBandWidth3", DrawDeadBandWidthDiagram, 3, {{100, 125, clYellow}}},
        ShapeCase{"DeadBandWidth4", DrawDeadBandWidthDiagram, 4, {{90, 120, clRed}}},
        ShapeCase{"DeadBandWidth5", DrawDeadBandWidthDiagram, 5, {{80, 115, clRed}}},
        ShapeCase{"DeadBandWidth6", DrawDeadBandWidthDiagram, 6, {{70, 110, clWhite}}},
        ShapeCase{"LimitMinus1", DrawLimitDiagram, -1, {{169, 70, clWhite}}},
        ShapeCase{"Limit0", DrawLimitDiagram, 0, {{169, 70, clLime}}},
        ShapeCase{"Limit15", DrawLimitDiagram, 15, {{169, 70, clLime}}},
        ShapeCase{"Limit16", DrawLimitDiagram, 16, {{169, 70, clYellow}}},
        ShapeCase{"Limit34", DrawLimitDiagram, 34, {{169, 70, clYellow}}},
        ShapeCase{"Limit35", DrawLimitDiagram, 35, {{169, 70, clRed}}},
        ShapeCase{"Limit50", DrawLimitDiagram, 50, {{169, 70, clRed}}},
        ShapeCase{"Limit51", DrawLimitDiagram, 51, {{169, 70, clWhite}}}),
    CaseName);

// Whole shapes for the values whose geometry differs: runs, flats, gaps and their absence.
INSTANTIATE_TEST_SUITE_P(
    Shapes, DiagramShape,
    testing::Values(
        ShapeCase{"PulseStretch3",
                  DrawPulseStretchDiagram,
                  3,
                  {{12, 40, clWhite},
                   {50, 40, clRed},
                   {95, 80, clRed},
                   {110, 130, clWhite},
                   {118, 140, clWhite},
                   {141, 130, clWhite},
                   {156, 80, clRed},
                   {200, 40, clRed},
                   {237, 40, clWhite}}},
        ShapeCase{
            "PulseStretch2",
            DrawPulseStretchDiagram,
            2,
            {{35, 40, clYellow}, {65, 40, clBlack}, {171, 80, clYellow}, {215, 40, clYellow}}},
        // Out of range: value 1's shape, all white, no flat run.
        ShapeCase{"PulseStretch0",
                  DrawPulseStretchDiagram,
                  0,
                  {{12, 40, clWhite},
                   {50, 40, clBlack},
                   {65, 80, clWhite},
                   {185, 80, clWhite},
                   {200, 40, clBlack},
                   {110, 130, clWhite}}},
        ShapeCase{"Speed1",
                  DrawSpeedDiagram,
                  1,
                  {{50, 100, clLime},
                   {100, 110, clLime},
                   {110, 130, clWhite},
                   {118, 140, clWhite},
                   {141, 130, clWhite},
                   {151, 110, clLime},
                   {200, 100, clLime},
                   {30, 70, clBlack},
                   {30, 40, clBlack},
                   {220, 40, clBlack}}},
        ShapeCase{"Speed2",
                  DrawSpeedDiagram,
                  2,
                  {{30, 70, clYellow},
                   {75, 85, clYellow},
                   {176, 85, clYellow},
                   {220, 70, clYellow},
                   {50, 100, clBlack}}},
        ShapeCase{"Speed3",
                  DrawSpeedDiagram,
                  3,
                  {{15, 40, clRed}, {60, 70, clRed}, {191, 70, clRed}, {232, 40, clRed}}},
        // Out of range: no moves, so the runs start at the guide's end (245,140) and at (110,140).
        ShapeCase{"Speed7",
                  DrawSpeedDiagram,
                  7,
                  {{214, 132, clWhite},
                   {100, 110, clWhite},
                   {135, 120, clWhite},
                   {151, 110, clWhite},
                   {50, 100, clBlack},
                   {200, 100, clBlack},
                   {30, 40, clBlack}}},
        ShapeCase{"Punch1",
                  DrawPunchDiagram,
                  1,
                  {{17, 40, clWhite},
                   {35, 40, clBlack},
                   {70, 80, clLime},
                   {110, 130, clWhite},
                   {118, 140, clWhite},
                   {141, 130, clWhite},
                   {181, 80, clLime},
                   {216, 40, clBlack},
                   {232, 40, clWhite},
                   {110, 100, clBlack}}},
        ShapeCase{"Punch10",
                  DrawPunchDiagram,
                  10,
                  {{52, 40, clRed},
                   {92, 57, clRed},
                   {110, 97, clRed},
                   {110, 130, clWhite},
                   {141, 97, clRed},
                   {141, 130, clWhite},
                   {159, 57, clRed},
                   {198, 40, clRed},
                   {80, 40, clBlack},
                   {232, 40, clWhite}}},
        ShapeCase{"DeadBandWidth3",
                  DrawDeadBandWidthDiagram,
                  3,
                  {{17, 40, clWhite},
                   {65, 75, clWhite},
                   {100, 125, clYellow},
                   {110, 140, clYellow},
                   {140, 140, clYellow},
                   {151, 125, clYellow},
                   {186, 75, clWhite},
                   {232, 40, clWhite},
                   {90, 140, clGray},
                   {160, 140, clGray}}},
        ShapeCase{"Damping1",
                  DrawDampingDiagram,
                  1,
                  {{45, 100, clWhite},
                   {95, 50, clLime},
                   {130, 34, clLime},
                   {131, 42, clBlack},
                   {200, 40, clWhite}}},
        ShapeCase{"Damping2",
                  DrawDampingDiagram,
                  2,
                  {{45, 100, clWhite}, {131, 42, clRed}, {130, 34, clBlack}, {200, 40, clWhite}}},
        // Out of range: the gap between (85,60) and (170,40) stays empty.
        ShapeCase{"Damping3",
                  DrawDampingDiagram,
                  3,
                  {{45, 100, clWhite},
                   {95, 50, clBlack},
                   {130, 34, clBlack},
                   {131, 42, clBlack},
                   {150, 40, clGray},
                   {200, 40, clWhite}}},
        // Angle 30: a 60-degree arc on the right only, arms to (192,105) and (192,45).
        ShapeCase{"Limit0",
                  DrawLimitDiagram,
                  0,
                  {{169, 70, clLime},
                   {163, 94, clBlack},
                   {110, 70, clBlack},
                   {183, 100, clWhite},
                   {183, 50, clWhite},
                   {60, 60, clGray},
                   {90, 50, clGray},
                   {150, 55, clGray}}},
        ShapeCase{"Limit20",
                  DrawLimitDiagram,
                  20,
                  {{169, 70, clYellow}, {163, 94, clYellow}, {110, 70, clBlack}}}),
    CaseName);

// The rows that tell whether the rotation and its rounding are right.
struct LimitRow {
    // Step is the value DrawLimitDiagram gets; (Rx,Ry) and (Qx,Qy) are (30,0) and (60,0) turned by
    // Step + 30 degrees and rounded to the nearest integer. For step 1 the angle is 31 degrees: 60
    // cos 31 = 51.43 gives 51 and 60 sin 31 = 30.90 gives 31, so (51,31). Step 15 gives 45
    // degrees, with (21,21) and (42,42).
    int Step, Rx, Ry, Qx, Qy;
};

// Only the step is printed, since the other fields are what the test expects of that step.
void PrintTo(const LimitRow &row, std::ostream *os) {
    *os << "step " << row.Step;
}

// Fixture for the rotation rows; its one test checks both the arithmetic and the drawn diagram.
class LimitRotation : public testing::TestWithParam<LimitRow> {};

// Checks the rotation's numbers first, then that the drawing puts its arms where those numbers
// say.
TEST_P(LimitRotation, RadialsAndArmsFollowTheStep) {
    const LimitRow row = GetParam();
    // Two points on the x axis, 30 and 60 pixels out, turned together by one call.
    TPoint points[] = {{30, 0}, {60, 0}};
    // Relative with a default origin leaves the turned offsets unshifted, so they compare straight
    // to the row. The +30 matches the 30-degree angle that the Limit0 case shows for step 0.
    RotatePoints(row.Step + 30, true, {}, points);
    // Compared with TPoint's equality; on failure, Probe.h's PrintTo shows both points as (x,y).
    EXPECT_EQ(points[0], (TPoint{row.Rx, row.Ry}));
    EXPECT_EQ(points[1], (TPoint{row.Qx, row.Qy}));

    // Both white arms, probed 50 of their 60 pixels out from the centre (140,75).
    const QImage image = DrawnDiagram(DrawLimitDiagram, row.Step);
    // Scaling the 60-pixel arm end by 5/6 gives the point 50 pixels out in the same direction. For
    // step 0, Qx 52 gives 140 + 43.33, truncated to 183, and Qy 30 gives 25, so the probes are
    // (183,100) and (183,50), as in the Limit0 case. Both arms share this x and mirror each other
    // about row 75.
    const int x = static_cast<int>(140 + row.Qx * 5.0 / 6.0);
    EXPECT_EQ(Mismatches(image, {{x, static_cast<int>(75 + row.Qy * 5.0 / 6.0), clWhite},
                                 {x, static_cast<int>(75 - row.Qy * 5.0 / 6.0), clWhite}}),
              "");
}

// The rows span 30 to 80 degrees, and each is named by its step, such as Step35.
INSTANTIATE_TEST_SUITE_P(TellingRows, LimitRotation,
                         testing::Values(LimitRow{0, 26, 15, 52, 30}, LimitRow{1, 26, 15, 51, 31},
                                         LimitRow{15, 21, 21, 42, 42}, LimitRow{20, 19, 23, 39, 46},
                                         LimitRow{35, 13, 27, 25, 54}, LimitRow{50, 5, 30, 10, 59}),
                         [](const auto &info) { return "Step" + std::to_string(info.param.Step); });

// Values far outside the range must not overflow; what moves with them is off the picture, so
// the picture is that of any other far value.
TEST(DiagramExtremeValues, DrawLikeOtherFarValues) {
    // QImage equality compares size, format and every pixel, so any mark that differs from the far
    // value's picture fails. 1000 and -1000 serve as the far values on each side.
    EXPECT_EQ(DrawnDiagram(DrawPunchDiagram, INT_MAX), DrawnDiagram(DrawPunchDiagram, 1000));
    EXPECT_EQ(DrawnDiagram(DrawPunchDiagram, INT_MIN), DrawnDiagram(DrawPunchDiagram, -1000));
    // Same check for the dead-band width, first above its range and then below it.
    EXPECT_EQ(DrawnDiagram(DrawDeadBandWidthDiagram, INT_MAX),
              DrawnDiagram(DrawDeadBandWidthDiagram, 1000));
    EXPECT_EQ(DrawnDiagram(DrawDeadBandWidthDiagram, INT_MIN),
              DrawnDiagram(DrawDeadBandWidthDiagram, -1000));
    // INT_MAX + 30 is 157 degrees modulo a full turn, the angle of step 127.
    EXPECT_EQ(DrawnDiagram(DrawLimitDiagram, INT_MAX), DrawnDiagram(DrawLimitDiagram, 127));
}

} // namespace
