/*
 * Checks RotatePoints on a table of angles. Each case's points are copied, turned in place and
 * compared as a whole; Relative decides whether the origin is added to the turned points. A
 * separate test pins how RoundHalfEven treats ties and values just beside them.
 */
#include "RotatePoints.h"
#include "Probe.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct RotateCase {
    const char *Name;
    int Angle;
    bool Relative;
    TPoint Origin;
    std::vector<TPoint> Points, Expected;
};

class RotatePointsTest : public testing::TestWithParam<RotateCase> {};

TEST_P(RotatePointsTest, TurnsEveryPointInPlace) {
    const RotateCase &c = GetParam();
    std::vector<TPoint> points = c.Points;
    // The case is const, so its points are copied before being turned in place.
    RotatePoints(c.Angle, c.Relative, c.Origin, points);
    EXPECT_EQ(points, c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, RotatePointsTest,
    testing::Values(
        RotateCase{"ZeroRelative", 0, true, {7, -3}, {{30, 0}, {-4, 9}}, {{30, 0}, {-4, 9}}},
        RotateCase{"ZeroAddsOrigin", 0, false, {7, -3}, {{30, 0}, {-4, 9}}, {{37, -3}, {3, 6}}},
        // Clockwise on a y-down screen: the x axis turns onto the y axis.
        RotateCase{"NinetyRelative", 90, true, {7, -3}, {{30, 0}, {60, 0}}, {{0, 30}, {0, 60}}},
        RotateCase{
            "NinetyAddsOrigin", 90, false, {140, 75}, {{30, 0}, {0, 10}}, {{140, 105}, {130, 75}}},
        RotateCase{"MinusNinety", -90, true, {}, {{30, 0}}, {{0, -30}}},
        RotateCase{"HalfTurn", 180, true, {}, {{30, 5}}, {{-30, -5}}}),
    [](const auto &info) { return info.param.Name; });

// 2.4999999999999996 and 2.5000000000000004 are the doubles on either side of 2.5, so only exact
// ties go to the even neighbour. 1e15 + 0.5 is still exactly representable, so it is also a tie
// and gives the even 1e15.
TEST(RoundHalfEven, TiesGoToTheEvenNeighbour) {
    const struct {
        double In, Out;
    } cases[] = {{2.5, 2},
                 {3.5, 4},
                 {-2.5, -2},
                 {-3.5, -4},
                 {0.5, 0},
                 {-0.5, 0},
                 {2.4999999999999996, 2},
                 {2.5000000000000004, 3},
                 {-7.2, -7},
                 {-7.7, -8},
                 {1e15 + 0.5, 1e15}};
    for (const auto &c : cases)
        EXPECT_EQ(RoundHalfEven(c.In), c.Out) << c.In;
}

} // namespace
