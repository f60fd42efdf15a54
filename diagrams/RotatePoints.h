// Turning points about an origin by whole degrees, for the Limit diagram's angle range.
#pragma once

#include "Canvas.h"

#include <span>

// Rotates every point in place by `Angle` degrees (positive turns clockwise on the screen, where
// y grows downwards) and adds `Origin`, or nothing when `Relative` is set. Coordinates are rounded
// to the nearest integer, ties to even; results must fit an int.
void RotatePoints(int Angle, bool Relative, TPoint Origin, std::span<TPoint> Points);

// Nearest integer, ties to even, independent of the floating-point rounding mode.
double RoundHalfEven(double value);
