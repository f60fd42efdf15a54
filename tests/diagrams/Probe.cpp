/*
 * Draws a diagram function into a hidden TImage of the requested size and returns its picture as a
 * QImage. It then reads pixels back as TColor values and names them, so a failing probe reads as
 * words and coordinates. Mismatches walks the probes in order and collects one line for each wrong
 * pixel.
 */
#include "Probe.h"

#include "Image.h"

#include <cstdio>
#include <sstream>

QImage DrawnDiagram(DiagramFunction draw, int value, int width, int height) {
    TImage image;
    image.resize(width, height);
    draw(image, value);
    return image.Picture();
}

TColor PixelColor(const QImage &image, int x, int y) {
    const QRgb rgb = image.pixel(x, y);
    // Red goes in the low byte, green in the next and blue above it, and alpha is dropped: an
    // opaque Qt red, 0xFFFF0000, becomes 0x0000FF.
    return static_cast<TColor>(qRed(rgb)) | static_cast<TColor>(qGreen(rgb)) << 8 |
           static_cast<TColor>(qBlue(rgb)) << 16;
}

std::string ColourName(TColor color) {
    switch (color) {
    case clBlack:
        return "black";
    case clGray:
        return "gray";
    case clWhite:
        return "white";
    case clLime:
        return "lime";
    case clYellow:
        return "yellow";
    case clRed:
        return "red";
    default: {
        char text[16];
        // Colours other than the six named ones print as 0x and six hex digits, which fit the
        // 16-byte buffer.
        std::snprintf(text, sizeof text, "0x%06X", color);
        return text;
    }
    }
}

std::string Mismatches(const QImage &image, const std::vector<Probe> &probes) {
    std::string result;
    for (const Probe &p : probes) {
        const TColor actual = PixelColor(image, p.X, p.Y);
        if (actual != p.Color) {
            std::ostringstream line;
            line << '(' << p.X << ',' << p.Y << ") is " << ColourName(actual) << ", expected "
                 << ColourName(p.Color) << '\n';
            result += line.str();
        }
    }
    return result;
}

std::string Mismatches(const QImage &image, std::initializer_list<Probe> probes) {
    return Mismatches(image, std::vector<Probe>(probes));
}

void PrintTo(const TPoint &point, std::ostream *os) {
    *os << "(" << point.X << "," << point.Y << ")";
}
