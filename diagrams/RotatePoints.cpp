/*
 * Turns integer points by whole degrees with a plain rotation matrix. The results are rounded by
 * RoundHalfEven, which depends only on floor and fmod, not on the floating-point environment.
 */
#include "RotatePoints.h"

#include <cmath>
#include <numbers>

double RoundHalfEven(double value) {
    // Exact: the fraction of a double is representable (no fenv state is read or changed).
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction < 0.5)
        return below;
    if (fraction > 0.5)
        return below + 1.0;
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -0.5 has below -1, which is
    // odd, so it gives 0.
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

void RotatePoints(int Angle, bool Relative, TPoint Origin, std::span<TPoint> Points) {
    const double a = Angle * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    // With Relative set the offset is zero, and Origin is not used at all.
    const TPoint offset = Relative ? TPoint{} : Origin;
    for (TPoint &p : Points) {
        const double x = p.X, y = p.Y;
        p = {static_cast<int>(RoundHalfEven(x * c - y * s)) + offset.X,
             static_cast<int>(RoundHalfEven(x * s + y * c)) + offset.Y};
    }
}
