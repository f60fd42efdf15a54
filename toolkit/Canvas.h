// A small GDI-like canvas over QPainter on a QImage, and the off-screen bitmap that carries one.
//
// Pixel conventions (measured on Qt 6.4's raster engine, antialiasing off):
// - Qt's cosmetic (width-1) stroker lights pixel (x, y) for the point (x, y), and with
//   Qt::FlatCap it drops one end pixel, but not GDI's: it orders the ends itself, so a line drawn
//   right to left loses its first pixel instead of its last, and a line to its own start lights
//   one pixel. Width-1 lines are therefore stepped here, one pixel per step of the major axis,
//   from the first pixel up to but excluding the last (ties of the minor axis step towards the
//   end). So consecutive `LineTo`s never light a joint twice and a line to the current position
//   draws nothing, as in GDI. A width of 0 counts as 1.
// - A pen of width 2 or more is stroked geometrically by QPainter: the outline is centred on the
//   grid line and pixels are sampled at their centres, so a width-2 line at y lights rows y - 1
//   and y. Round caps and joins stand in for GDI's default wide pen; they also fill the corners of
//   polylines drawn as separate `LineTo`s.
// - Width-1 curves (`Arc`, `PolyBezier`) go through the cosmetic stroker half a pixel further on:
//   on the grid itself Qt's curve flattening lands just short of whole coordinates and loses the
//   last column, while on pixel centres a box (l, t, r, b) lights columns l..r-1 and rows
//   t..b-1 as in GDI.
// - The dashed pen is GDI's long dash, 18 pixels on and 6 off, restarted by every `LineTo`.
// Rectangles are TRect with GDI's exclusive right and bottom; an empty or inverted one draws
// nothing.
#pragma once

#include "TColor.h"

#include <QImage>
#include <functional>
#include <span>

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint &, const TPoint &) = default;
};

// Left and top inclusive, right and bottom exclusive.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
};

enum class TPenStyle { psSolid, psDash };

class TCanvas {
public:
    // Draws on `image`, which must outlive the canvas; a null image makes every call a no-op.
    explicit TCanvas(QImage &image);
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;

    const QImage &Image() const { return FImage; }

    TColor BrushColor() const { return FBrushColor; }
    void SetBrushColor(TColor color) { FBrushColor = color; }
    TColor PenColor() const { return FPenColor; }
    void SetPenColor(TColor color) { FPenColor = color; }
    int PenWidth() const { return FPenWidth; }
    void SetPenWidth(int width) { FPenWidth = width; }
    TPenStyle PenStyle() const { return FPenStyle; }
    void SetPenStyle(TPenStyle style) { FPenStyle = style; }
    TPoint PenPos() const { return FPenPos; }

    void MoveTo(int x, int y);
    // Line from the current position to (x, y), which becomes the current position.
    void LineTo(int x, int y);
    // Filled with the brush colour, no outline.
    void FillRect(const TRect &rect);
    // One-pixel frame in the brush colour along the inside of `rect`.
    void FrameRect(const TRect &rect);
    // Cubic Bézier segments through 3n + 1 points; other counts draw nothing. Leaves the current
    // position alone.
    void PolyBezier(std::span<const TPoint> points);
    // Part of the ellipse in the box (x1, y1)-(x2, y2), from the radial through (x3, y3)
    // counter-clockwise on the screen to the radial through (x4, y4); equal radials give the
    // whole ellipse. Leaves the current position alone.
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // Copies `sourceRect` of `source` onto `dest` (SRCCOPY), stretched when the sizes differ.
    void CopyRect(const TRect &dest, const TCanvas &source, const TRect &sourceRect);

    // Called after every drawing call, e.g. to schedule a repaint of the control showing it.
    std::function<void()> OnChange;

private:
    template <typename Draw> void Paint(Draw &&draw);
    void StepThinLine(TPoint from, TPoint to);

    QImage &FImage;
    TColor FBrushColor = clWhite;
    TColor FPenColor = clBlack;
    int FPenWidth = 1;
    TPenStyle FPenStyle = TPenStyle::psSolid;
    TPoint FPenPos;
};

// Off-screen picture of a fixed size with its canvas, for composing before one block copy.
class TBitmap {
public:
    TBitmap(int width, int height);
    TBitmap(const TBitmap &) = delete;
    TBitmap &operator=(const TBitmap &) = delete;

    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    TCanvas &Canvas() { return FCanvas; }
    const QImage &Image() const { return FImage; }

private:
    QImage FImage;
    TCanvas FCanvas{FImage};
};
