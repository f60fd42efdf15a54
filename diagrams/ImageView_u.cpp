// The six parameter diagrams. Shape coordinates are laid out for a 250 by 150 image and do not
// scale; only the fill, the frame and the copy follow the image's size (see DiagramFrame).
#include "ImageView_u.h"

#include "DiagramFrame.h"
#include "RotatePoints.h"

#include <algorithm>
#include <array>

namespace {

// Value curves are twice as thick as the width-1 guides.
constexpr int CurveWidth = 2;

// Punch and DeadBandWidth multiply their value into coordinates. Beyond this bound every part
// that moves with the value lies far outside the picture already, so clamping changes no pixel
// and keeps the arithmetic from overflowing.
int ClampScaledValue(int value) {
    // Punch scales by 5 and DeadBandWidth by 10, so 10000 gives offsets of 50000 and 100000, far
    // outside a 250-wide picture.
    return std::clamp(value, -10000, 10000);
}

// Colour for a value: first..lastLime is lime, then yellow up to lastYellow, then red up to
// lastRed; anything outside is white. With Punch's (3, 7, 10), 1–3 is lime, 4–7 yellow, 8–10 red,
// and 0 or 11 white.
TColor Band(int value, int lastLime, int lastYellow, int lastRed, int first = 1) {
    if (value < first || value > lastRed)
        return clWhite;
    if (value <= lastLime)
        return clLime;
    return value <= lastYellow ? clYellow : clRed;
}

void Curve(TCanvas &Canvas, std::array<TPoint, 4> points) {
    Canvas.PolyBezier(points);
}

} // namespace

// The flat top at y 40 grows with the value: it ends at x 20 for 1, 50 for 2 and 80 for 3, then
// slopes to (110, 120). The right side mirrors it. Other values draw like 1 but in white.
void DrawPulseStretchDiagram(TImage &Image, int Value) {
    ComposeDiagram(Image, TGuideSet::gsCentreAndBase, [Value](TCanvas &c) {
        const TColor level = Band(Value, 1, 2, 3);
        c.SetPenWidth(CurveWidth);
        c.SetPenColor(clWhite);
        c.MoveTo(5, 40);
        c.LineTo(20, 40);
        c.SetPenColor(level);
        if (Value == 2)
            c.LineTo(50, 40);
        else if (Value == 3)
            c.LineTo(80, 40);
        c.LineTo(110, 120);
        c.SetPenColor(clWhite);
        c.LineTo(110, 140);

        c.MoveTo(244, 40);
        c.LineTo(230, 40);
        c.SetPenColor(level);
        if (Value == 2)
            c.LineTo(201, 40);
        else if (Value == 3)
            c.LineTo(171, 40);
        c.LineTo(141, 120);
        c.SetPenColor(clWhite);
        c.LineTo(141, 140);
        c.LineTo(110, 140);
    });
}

void DrawSpeedDiagram(TImage &Image, int Value) {
    ComposeDiagram(Image, TGuideSet::gsCentreAndBase, [Value](TCanvas &c) {
        // An unknown value makes no moves: its runs start wherever the pen was left.
        const TColor level = Band(Value, 1, 2, 3);
        c.SetPenWidth(CurveWidth);
        c.SetPenColor(level);
        if (Value == 1) {
            c.MoveTo(5, 100);
        } else if (Value == 2) {
            c.MoveTo(5, 70);
            c.LineTo(60, 70);
        } else if (Value == 3) {
            c.MoveTo(5, 40);
            c.LineTo(30, 40);
        }
        c.LineTo(90, 100);
        c.LineTo(110, 120);
        c.SetPenColor(clWhite);
        c.LineTo(110, 140);

        c.SetPenColor(level);
        if (Value == 1) {
            c.MoveTo(244, 100);
        } else if (Value == 2) {
            c.MoveTo(244, 70);
            c.LineTo(191, 70);
        } else if (Value == 3) {
            c.MoveTo(244, 40);
            c.LineTo(221, 40);
        }
        c.LineTo(161, 100);
        c.LineTo(141, 120);
        c.SetPenColor(clWhite);
        c.LineTo(141, 140);
        c.LineTo(110, 140);
    });
}

void DrawPunchDiagram(TImage &Image, int Value) {
    ComposeDiagram(Image, TGuideSet::gsCentreAndBase, [Value](TCanvas &c) {
        const TColor level = Band(Value, 3, 7, 10);
        // With Value 3, s is 15: the top runs to x 40, drops to (110, 110), then steps down 10 to
        // (110, 120). With Value 1 the top ends at x 30, where it started, and the centre step has
        // no length.
        const int s = 5 * ClampScaledValue(Value);
        c.SetPenWidth(CurveWidth);
        c.SetPenColor(clWhite);
        c.MoveTo(5, 40);
        c.LineTo(30, 40);
        c.SetPenColor(level);
        c.LineTo(25 + s, 40);
        c.LineTo(110, 125 - s);
        c.LineTo(110, 120);
        c.SetPenColor(clWhite);
        c.LineTo(110, 140);
        c.LineTo(141, 140);
        c.LineTo(141, 120);
        c.SetPenColor(level);
        c.LineTo(141, 125 - s);
        c.LineTo(226 - s, 40);
        c.LineTo(221, 40);
        c.SetPenColor(clWhite);
        c.LineTo(244, 40);
    });
}

void DrawDeadBandWidthDiagram(TImage &Image, int Value) {
    ComposeDiagram(Image, TGuideSet::gsCentreAndBase, [Value](TCanvas &c) {
        const TColor level = Band(Value, 2, 3, 5);
        // With Value 2, d is 20, so the floor runs from x 110 to 141 at y 140, on the guide
        // points. The coloured floor is 2d - 9 pixels wide.
        const int d = 10 * ClampScaledValue(Value);
        c.SetPenWidth(CurveWidth);
        c.SetPenColor(clWhite);
        c.MoveTo(5, 40);
        c.LineTo(30, 40);
        c.LineTo(130 - d, 140 - d);
        c.SetPenColor(level);
        c.LineTo(130 - d, 140);
        c.LineTo(121 + d, 140);
        c.LineTo(121 + d, 140 - d);
        c.SetPenColor(clWhite);
        c.LineTo(221, 40);
        c.LineTo(244, 40);
    });
}

void DrawDampingDiagram(TImage &Image, int Value) {
    ComposeDiagram(Image, TGuideSet::gsTwoLevels, [Value](TCanvas &c) {
        c.SetPenWidth(CurveWidth);
        c.SetPenColor(clWhite);
        c.MoveTo(5, 140);
        c.LineTo(85, 60);
        // 1 draws a lime curve that rises above the upper level (y 30) before settling; 2 draws a
        // red curve that settles without rising. Any other value leaves the gap from x 85 to 170
        // empty.
        if (Value == 1) {
            c.SetPenColor(clLime);
            c.MoveTo(85, 60);
            c.LineTo(105, 40);
            Curve(c, {{{105, 40}, {125, 30}, {130, 35}, {170, 40}}});
        } else if (Value == 2) {
            c.SetPenColor(clRed);
            Curve(c, {{{85, 60}, {105, 40}, {160, 40}, {170, 40}}});
        }
        c.SetPenColor(clWhite);
        c.MoveTo(170, 40);
        c.LineTo(244, 40);
    });
}

namespace {

// Four Bézier caps with their connecting lines, all in the grey guide pen, since the curve width
// is set only after this call.
void DrawLimitOutline(TCanvas &c) {
    Curve(c, {{{130, 45}, {130, 25}, {150, 25}, {150, 45}}});
    Curve(c, {{{180, 65}, {200, 65}, {200, 85}, {180, 85}}});
    Curve(c, {{{150, 105}, {150, 125}, {130, 125}, {130, 105}}});
    Curve(c, {{{100, 65}, {80, 65}, {80, 85}, {100, 85}}});

    c.MoveTo(150, 45);
    c.LineTo(150, 65);
    c.LineTo(180, 65);
    c.MoveTo(180, 85);
    c.LineTo(150, 85);
    c.LineTo(150, 105);
    c.MoveTo(130, 105);
    c.LineTo(130, 85);
    c.LineTo(99, 85);
    c.MoveTo(99, 65);
    c.LineTo(130, 65);
    c.LineTo(130, 45);

    c.MoveTo(150, 50);
    c.LineTo(170, 50);
    c.LineTo(170, 65);
    c.MoveTo(170, 85);
    c.LineTo(170, 100);
    c.LineTo(150, 100);
    c.MoveTo(130, 100);
    c.LineTo(60, 100);
    c.LineTo(60, 50);
    c.LineTo(130, 50);
}

TPoint Rotated(TPoint point, int angle) {
    // Relative is set, so the point only turns about (0, 0) and no origin is added.
    RotatePoints(angle, true, {}, std::span(&point, 1));
    return point;
}

} // namespace

void DrawLimitDiagram(TImage &Image, int Value) {
    ComposeDiagram(Image, TGuideSet::gsDashedCross, [Value](TCanvas &c) {
        // C is the centre of the arc's box (110..170 by 45..105), on the dashed cross at x 140, y
        // 75.
        constexpr TPoint C{140, 75};
        DrawLimitOutline(c);

        // Reduced to one turn so that no value overflows; the direction is the same.
        const int angle = static_cast<int>((static_cast<long long>(Value) + 30) % 360);
        // With Value 0 the angle is 30, so r is (26, 15) and q is (52, 30). The white lines then
        // end at (192, 105) and (192, 45), mirrored about y 75.
        const TPoint r = Rotated({30, 0}, angle);
        const TPoint q = Rotated({60, 0}, angle);

        c.SetPenWidth(CurveWidth);
        // First is 0 here: 0–15 lime, 16–34 yellow, 35–50 red, anything else white.
        c.SetPenColor(Band(Value, 15, 34, 50, 0));
        c.Arc(110, 45, 170, 105, C.X + r.X, C.Y + r.Y, C.X + r.X, C.Y - r.Y);
        c.SetPenColor(clWhite);
        c.MoveTo(C.X, C.Y);
        c.LineTo(C.X + q.X, C.Y + q.Y);
        c.MoveTo(C.X, C.Y);
        c.LineTo(C.X + q.X, C.Y - q.Y);
    });
}
