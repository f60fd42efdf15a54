// Drawing a diagram into a fresh image control and reading colours back by name.
#pragma once

#include "Canvas.h"
#include "TColor.h"

#include <QImage>
#include <ostream>
#include <string>
#include <vector>

class TImage;

using DiagramFunction = void (*)(TImage &, int);

// Draws into a new, hidden image control of the given size and returns its picture.
QImage DrawnDiagram(DiagramFunction draw, int value, int width = 250, int height = 150);

TColor PixelColor(const QImage &image, int x, int y);

// "black", "gray", "white", "lime", "yellow", "red" or the hex value: readable failures.
std::string ColourName(TColor color);

struct Probe {
    int X;
    int Y;
    TColor Color;
};

// Empty when every probe matches, else one line per mismatch.
std::string Mismatches(const QImage &image, std::initializer_list<Probe> probes);
std::string Mismatches(const QImage &image, const std::vector<Probe> &probes);

// GoogleTest prints points as (x,y).
void PrintTo(const TPoint &point, std::ostream *os);
