/*
 * Implements GDI-like drawing over a QImage that the canvas borrows by reference. Pen, brush and
 * pen position are plain fields set between calls, and each drawing call reads them. Most calls
 * run their QPainter work through Paint, which skips a null image and fires OnChange once the
 * painter has finished. Width-1 lines bypass QPainter: StepThinLine sets the pixels one by one and
 * fires OnChange only when a pixel landed.
 */
#include "Canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// Cosmetic strokes sit on pixel centres for curves; see the header.
constexpr double CurveOffset = 0.5;

// Returns degrees, with 0 to the right of the centre and 90 straight above it: for centre (10, 10)
// and point (11, 9), atan2(1, 1) gives 45.
double RadialAngle(double cx, double cy, int x, int y) {
    // Screen y grows downwards; Qt's angles grow counter-clockwise on the screen.
    return std::atan2(cy - y, x - cx) * 180.0 / std::numbers::pi;
}

// Qt's arc angles are parametric; GDI's radials are geometric. They differ on a non-circle.
double ParametricAngle(double polarDegrees, double halfWidth, double halfHeight) {
    // A point at parametric angle t lies at (a cos t, b sin t), so t = atan2(a sin θ, b cos θ).
    // For a = 2, b = 1 and θ = 45° this gives atan2(2, 1) ≈ 63.4°; on a circle t equals θ.
    const double polar = polarDegrees * std::numbers::pi / 180.0;
    return std::atan2(halfWidth * std::sin(polar), halfHeight * std::cos(polar)) * 180.0 /
           std::numbers::pi;
}

} // namespace

TCanvas::TCanvas(QImage &image) : FImage(image) {}

template <typename Draw> void TCanvas::Paint(Draw &&draw) {
    if (FImage.isNull())
        return;
    {
        // The painter lives in its own scope, so painting has ended and the image holds the result
        // before OnChange runs.
        QPainter painter(&FImage);
        painter.setRenderHint(QPainter::Antialiasing, false);
        draw(painter);
    }
    if (OnChange)
        OnChange();
}

namespace {

// Flat caps keep each dash at its 18 pixels, where round caps would add half a pen width at both
// ends of every dash. A width of 0 is drawn as 1.
QPen MakePen(TColor color, int width, TPenStyle style) {
    width = std::max(width, 1);
    QPen pen(ColorToQColor(color));
    pen.setWidth(width);
    if (width == 1 || style == TPenStyle::psDash) {
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
    } else {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    if (style == TPenStyle::psDash) // Qt counts dash lengths in pen widths
        pen.setDashPattern({18.0 / width, 6.0 / width});
    return pen;
}

} // namespace

void TCanvas::MoveTo(int x, int y) {
    FPenPos = {x, y};
}

void TCanvas::LineTo(int x, int y) {
    const TPoint from = FPenPos;
    // The new position is stored before any drawing, so it moves even when nothing is drawn or the
    // image is null.
    FPenPos = {x, y};
    if (FPenWidth <= 1) {
        StepThinLine(from, {x, y});
        return;
    }
    Paint([&](QPainter &painter) {
        painter.setPen(MakePen(FPenColor, FPenWidth, FPenStyle));
        painter.drawLine(QPoint(from.X, from.Y), QPoint(x, y));
    });
}

// Trace (0, 0) to (5, 2): x is major, steps = 5, and offset = (4k + 5) / 10 gives 0, 0, 1, 1, 2
// for k = 0..4, lighting (0,0), (1,0), (2,1), (3,1), (4,2). The end pixel at k = 5 is never
// reached, and an exact half rounds up, towards the end.
void TCanvas::StepThinLine(TPoint from, TPoint to) {
    // 64-bit throughout: coordinates may be anywhere in int's range.
    const long long dx = static_cast<long long>(to.X) - from.X;
    const long long dy = static_cast<long long>(to.Y) - from.Y;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long steps = xMajor ? std::llabs(dx) : std::llabs(dy);
    if (steps == 0 || FImage.isNull())
        return;
    const long long majorStart = xMajor ? from.X : from.Y;
    const long long minorStart = xMajor ? from.Y : from.X;
    const int majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const long long minorRun = xMajor ? std::llabs(dy) : std::llabs(dx);
    const long long majorLimit = xMajor ? FImage.width() : FImage.height();
    const long long minorLimit = xMajor ? FImage.height() : FImage.width();

    // Only the steps whose major coordinate falls on the image, so huge lines cost nothing.
    long long first = 0, last = steps - 1;
    // first and last bound k so that the major coordinate stays within 0..limit-1; when they
    // cross, the loop does not run.
    if (majorSign > 0) {
        first = std::max(first, -majorStart);
        last = std::min(last, majorLimit - 1 - majorStart);
    } else {
        first = std::max(first, majorStart - (majorLimit - 1));
        last = std::min(last, majorStart);
    }
    const QColor color = ColorToQColor(FPenColor);
    bool drawn = false;
    for (long long k = first; k <= last; ++k) {
        // k counts from the line's start rather than from first, so clipping does not shift the
        // 18-on, 6-off pattern.
        if (FPenStyle == TPenStyle::psDash && k % 24 >= 18)
            continue;
        // k * minorRun can exceed 64 bits for lines spanning int's whole range.
        const auto offset = static_cast<long long>(
            (2 * static_cast<__int128>(k) * minorRun + steps) / (2 * static_cast<__int128>(steps)));
        const long long minor = minorStart + minorSign * offset;
        if (minor < 0 || minor >= minorLimit)
            continue;
        const long long major = majorStart + majorSign * k;
        const int px = static_cast<int>(xMajor ? major : minor);
        const int py = static_cast<int>(xMajor ? minor : major);
        FImage.setPixelColor(px, py, color);
        drawn = true;
    }
    if (drawn && OnChange)
        OnChange();
}

void TCanvas::FillRect(const TRect &rect) {
    if (rect.IsEmpty())
        return;
    Paint([&](QPainter &painter) {
        painter.fillRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()),
                         ColorToQColor(FBrushColor));
    });
}

void TCanvas::FrameRect(const TRect &rect) {
    if (rect.IsEmpty())
        return;
    Paint([&](QPainter &painter) {
        const QColor color = ColorToQColor(FBrushColor);
        const int w = rect.Width(), h = rect.Height();
        painter.fillRect(QRect(rect.Left, rect.Top, w, 1), color);
        // Bottom - 1 and Right - 1 are the last row and column inside the exclusive edges; on a
        // rect one pixel high, the top and bottom strips coincide.
        painter.fillRect(QRect(rect.Left, rect.Bottom - 1, w, 1), color);
        painter.fillRect(QRect(rect.Left, rect.Top, 1, h), color);
        painter.fillRect(QRect(rect.Right - 1, rect.Top, 1, h), color);
    });
}

void TCanvas::PolyBezier(std::span<const TPoint> points) {
    // Accepted counts are 4, 7, 10 and so on: one start point plus three points per segment.
    if (points.size() < 4 || (points.size() - 1) % 3 != 0)
        return;
    const double offset = FPenWidth <= 1 ? CurveOffset : 0.0;
    auto at = [&](std::size_t i) { return QPointF(points[i].X + offset, points[i].Y + offset); };
    QPainterPath path(at(0));
    for (std::size_t i = 1; i + 2 < points.size(); i += 3)
        path.cubicTo(at(i), at(i + 1), at(i + 2));
    Paint([&](QPainter &painter) {
        painter.setPen(MakePen(FPenColor, FPenWidth, FPenStyle));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    });
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const TRect box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    if (box.IsEmpty())
        return;
    const double cx = (box.Left + box.Right) / 2.0, cy = (box.Top + box.Bottom) / 2.0;
    const double a = box.Width() / 2.0, b = box.Height() / 2.0;
    const double start = ParametricAngle(RadialAngle(cx, cy, x3, y3), a, b);
    // Equal radials give a span of 0, which the loop turns into 360, the whole ellipse; a start of
    // 0 with an end at -90 becomes 270, counter-clockwise.
    double span = ParametricAngle(RadialAngle(cx, cy, x4, y4), a, b) - start;
    while (span <= 0.0)
        span += 360.0;

    // A width-1 outline lights the box's own pixels, a wider one is centred on its edge.
    const QRectF bounds = FPenWidth <= 1 ? QRectF(box.Left + CurveOffset, box.Top + CurveOffset,
                                                  box.Width() - 1, box.Height() - 1)
                                         : QRectF(box.Left, box.Top, box.Width(), box.Height());
    QPainterPath path;
    path.arcMoveTo(bounds, start);
    path.arcTo(bounds, start, span);
    Paint([&](QPainter &painter) {
        painter.setPen(MakePen(FPenColor, FPenWidth, FPenStyle));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    });
}

void TCanvas::CopyRect(const TRect &dest, const TCanvas &source, const TRect &sourceRect) {
    if (dest.IsEmpty() || sourceRect.IsEmpty() || source.FImage.isNull())
        return;
    // Copying within one image must read the pixels as they were before the copy.
    const QImage pixels = &source == this ? source.FImage.copy() : source.FImage;
    Paint([&](QPainter &painter) {
        // Source mode replaces the destination pixels rather than blending over them.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(
            QRect(dest.Left, dest.Top, dest.Width(), dest.Height()), pixels,
            QRect(sourceRect.Left, sourceRect.Top, sourceRect.Width(), sourceRect.Height()));
    });
}

// A negative size is clamped to 0, which yields a null image, so every call on its canvas does
// nothing.
TBitmap::TBitmap(int width, int height)
    : FImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32) {
    // A fresh bitmap is white rather than whatever the allocator left there.
    if (!FImage.isNull())
        FImage.fill(Qt::white);
}
