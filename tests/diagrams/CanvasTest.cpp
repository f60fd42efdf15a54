// The canvas primitives whose pixel rules the diagrams rely on.
#include "Canvas.h"
#include "Probe.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// Each test draws on a 40x40 black image. The pen is white and the brush red, so pen pixels and
// fill pixels can be told apart.
class CanvasTest : public testing::Test {
protected:
    // Declared before Canvas: members are built in declaration order, so Image exists when Canvas
    // is built on it.
    QImage Image{40, 40, QImage::Format_RGB32};
    TCanvas Canvas{Image};

    void SetUp() override {
        Image.fill(Qt::black);
        Canvas.SetPenColor(clWhite);
        Canvas.SetBrushColor(clRed);
    }
    // Counts the non-black pixels in column x from fromY up to, but not including, toY.
    int LitInColumn(int x, int fromY, int toY) const {
        int lit = 0;
        for (int y = fromY; y < toY; ++y)
            lit += PixelColor(Image, x, y) != clBlack;
        return lit;
    }
};

struct LineCase {
    const char *Name;
    int Width;
    TPoint From, To;
    std::vector<Probe> Probes;
};

// One fixture instance per LineCase, named by its Name field.
class CanvasLine : public CanvasTest, public testing::WithParamInterface<LineCase> {};

TEST_P(CanvasLine, LightsTheLineButNotItsLastPixel) {
    const LineCase &c = GetParam();
    Canvas.SetPenWidth(c.Width);
    Canvas.MoveTo(c.From.X, c.From.Y);
    Canvas.LineTo(c.To.X, c.To.Y);
    // LineTo leaves the pen at the end point even though that last pixel stays dark.
    EXPECT_EQ(Canvas.PenPos(), c.To);
    EXPECT_EQ(Mismatches(Image, c.Probes), "");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CanvasLine,
    testing::Values(
        LineCase{
            "Rightwards",
            1,
            {2, 5},
            {10, 5},
            {{2, 5, clWhite}, {9, 5, clWhite}, {10, 5, clBlack}, {9, 4, clBlack}, {9, 6, clBlack}}},
        LineCase{
            "Leftwards", 1, {10, 5}, {2, 5}, {{10, 5, clWhite}, {3, 5, clWhite}, {2, 5, clBlack}}},
        LineCase{
            "Downwards", 1, {3, 1}, {3, 8}, {{3, 1, clWhite}, {3, 7, clWhite}, {3, 8, clBlack}}},
        LineCase{"Diagonal",
                 1,
                 {2, 2},
                 {8, 8},
                 {{2, 2, clWhite}, {5, 5, clWhite}, {7, 7, clWhite}, {8, 8, clBlack}}},
        LineCase{"ToItself", 1, {4, 4}, {4, 4}, {{4, 4, clBlack}}},
        // Clipped to the image without overflow, whatever the ends.
        LineCase{"AcrossIntsRange",
                 1,
                 {INT_MIN, 10},
                 {INT_MAX, 10},
                 {{0, 10, clWhite}, {39, 10, clWhite}, {5, 9, clBlack}, {5, 11, clBlack}}},
        LineCase{"FarDiagonal",
                 1,
                 {-1000000, -1000000},
                 {1000000, 1000000},
                 {{0, 0, clWhite}, {20, 20, clWhite}, {39, 39, clWhite}, {20, 21, clBlack}}},
        // A wide line is centred on the grid line: rows y - 1 and y.
        LineCase{"WidthTwo",
                 2,
                 {2, 20},
                 {20, 20},
                 {{10, 19, clWhite}, {10, 20, clWhite}, {10, 18, clBlack}, {10, 21, clBlack}}}),
    [](const auto &info) { return info.param.Name; });

// The second segment starts on (10,2), the unlit last pixel of the first, and lights it. The
// second segment's own end, (10,10), stays dark.
TEST_F(CanvasTest, PolylineOfLineTosContinuesFromTheCurrentPosition) {
    Canvas.MoveTo(2, 2);
    Canvas.LineTo(10, 2);
    Canvas.LineTo(10, 10);
    EXPECT_EQ(Mismatches(Image, {{9, 2, clWhite},
                                 {10, 2, clWhite},
                                 {10, 9, clWhite},
                                 {10, 10, clBlack},
                                 {1, 2, clBlack}}),
              "");
}

// The image is compared whole against a fresh black image, so any pixel lit by MoveTo would fail
// the test.
TEST_F(CanvasTest, MoveToDrawsNothing) {
    Canvas.MoveTo(5, 5);
    Canvas.MoveTo(20, 20);
    EXPECT_EQ(Image.copy(), [] {
        QImage black(40, 40, QImage::Format_RGB32);
        black.fill(Qt::black);
        return black;
    }());
    EXPECT_EQ(Canvas.PenPos(), (TPoint{20, 20}));
}

// On this row the probes find the pixels lit at 0 and 17, dark at 18 and 23, and lit again at 24.
TEST_F(CanvasTest, DashedPenLeavesGaps) {
    Canvas.SetPenStyle(TPenStyle::psDash);
    Canvas.MoveTo(0, 3);
    Canvas.LineTo(39, 3);
    EXPECT_EQ(Mismatches(Image, {{0, 3, clWhite},
                                 {17, 3, clWhite},
                                 {18, 3, clBlack},
                                 {23, 3, clBlack},
                                 {24, 3, clWhite}}),
              "");
}

// The rect is left, top, right, bottom: {2,3,8,7} fills x 2 to 7 and y 3 to 6.
TEST_F(CanvasTest, FillRectUsesTheBrushUpToRightAndBottomExclusive) {
    Canvas.FillRect({2, 3, 8, 7});
    EXPECT_EQ(Mismatches(Image, {{2, 3, clRed},
                                 {7, 6, clRed},
                                 {5, 5, clRed},
                                 {8, 6, clBlack},
                                 {7, 7, clBlack},
                                 {1, 3, clBlack},
                                 {2, 2, clBlack}}),
              "");
}

// The outline is drawn in the brush colour on x 2 and 7 and y 3 and 6. The inside, such as (4,5),
// is left untouched.
TEST_F(CanvasTest, FrameRectIsOnePixelInsideRightAndBottom) {
    Canvas.FrameRect({2, 3, 8, 7});
    EXPECT_EQ(Mismatches(Image, {{2, 3, clRed},
                                 {7, 3, clRed},
                                 {2, 6, clRed},
                                 {7, 6, clRed},
                                 {5, 3, clRed},
                                 {5, 6, clRed},
                                 {2, 5, clRed},
                                 {7, 5, clRed},
                                 {4, 5, clBlack},
                                 {8, 5, clBlack},
                                 {5, 7, clBlack},
                                 {1, 5, clBlack},
                                 {5, 2, clBlack}}),
              "");
}

// A zero-width rect and a rect with its corners swapped both draw nothing, filled or framed.
TEST_F(CanvasTest, EmptyOrInvertedRectsDrawNothing) {
    Canvas.FillRect({8, 3, 8, 7});
    Canvas.FillRect({8, 7, 2, 3});
    Canvas.FrameRect({8, 7, 2, 3});
    EXPECT_EQ(Image.copy(0, 0, 12, 12), [] {
        QImage black(12, 12, QImage::Format_RGB32);
        black.fill(Qt::black);
        return black;
    }());
}

struct ArcCase {
    const char *Name;
    TPoint Start, End;
    std::vector<Probe> Probes;
};

class CanvasArc : public CanvasTest, public testing::WithParamInterface<ArcCase> {};

// Box (5,5)-(35,35): a circle about (20,20) whose width-1 outline lights columns 5 to 34.
TEST_P(CanvasArc, RunsCounterClockwiseFromStartToEndRadial) {
    const ArcCase &c = GetParam();
    Canvas.MoveTo(1, 1);
    // Arc draws from its own start and does not move the pen, which stays at (1,1).
    Canvas.Arc(5, 5, 35, 35, c.Start.X, c.Start.Y, c.End.X, c.End.Y);
    EXPECT_EQ(Canvas.PenPos(), (TPoint{1, 1}));
    EXPECT_EQ(Mismatches(Image, c.Probes), "");
}

INSTANTIATE_TEST_SUITE_P(
    Arcs, CanvasArc,
    testing::Values(
        // From below right up through three o'clock to above right.
        ArcCase{"RightHalf",
                {35, 30},
                {35, 10},
                {{34, 20, clWhite}, {5, 20, clBlack}, {20, 5, clBlack}, {20, 34, clBlack}}},
        // The same radials the other way round: the long way through nine o'clock.
        ArcCase{"LeftPart",
                {35, 10},
                {35, 30},
                {{34, 20, clBlack}, {5, 20, clWhite}, {20, 5, clWhite}, {20, 34, clWhite}}},
        ArcCase{"EqualRadialsWholeCircle",
                {40, 20},
                {40, 20},
                {{34, 20, clWhite},
                 {35, 20, clBlack},
                 {5, 20, clWhite},
                 {4, 20, clBlack},
                 {20, 5, clWhite},
                 {20, 34, clWhite},
                 {20, 35, clBlack}}}),
    [](const auto &info) { return info.param.Name; });

// On an ellipse a radial meets the outline where the ray does, not at the parametric angle.
TEST(CanvasEllipseArc, EndsWhereTheRadialMeetsTheEllipse) {
    QImage image(90, 30, QImage::Format_RGB32);
    image.fill(Qt::black);
    TCanvas canvas(image);
    canvas.SetPenColor(clWhite);
    // Box (0,0)-(80,20), centre (40,10): from three o'clock to the 45-degree ray, which meets
    // the outline near x 49.7; the parametric 45 degrees would stop near x 68.
    canvas.Arc(0, 0, 80, 20, 80, 10, 50, 0);
    // Counts lit pixels in rows 0 to 9, the half above the centre row 10.
    auto litAbove = [&](int x) {
        int lit = 0;
        for (int y = 0; y < 10; ++y)
            lit += PixelColor(image, x, y) != clBlack;
        return lit;
    };
    EXPECT_GT(litAbove(60), 0);
    EXPECT_GT(litAbove(75), 0);
    // x 60 lies between 49.7 and 68, so its lit pixels show the ray rule; x 45 lies beyond the
    // arc's end and must stay dark.
    EXPECT_EQ(litAbove(45), 0);
}

TEST_F(CanvasTest, PolyBezierRunsThroughItsEndsAndKeepsThePenPosition) {
    Canvas.MoveTo(1, 1);
    const TPoint points[] = {{2, 30}, {2, 2}, {30, 2}, {30, 30}};
    // Four points make one cubic segment: start, two control points, end.
    Canvas.PolyBezier(points);
    EXPECT_EQ(Canvas.PenPos(), (TPoint{1, 1}));
    // The curve peaks at (16, 9) midway; its ends sit at (2,30) and (30,30).
    EXPECT_EQ(Mismatches(Image,
                         {{2, 30, clWhite}, {16, 9, clWhite}, {16, 15, clBlack}, {16, 5, clBlack}}),
              "");
    // Equal counts near both ends show that the last point is lit too, unlike the end of a LineTo.
    EXPECT_EQ(LitInColumn(30, 25, 32), LitInColumn(2, 25, 32)); // symmetric: both ends drawn
}

// Three points are not a whole segment, so nothing is drawn at all.
TEST_F(CanvasTest, PolyBezierIgnoresAnIncompleteCurve) {
    const TPoint points[] = {{2, 30}, {2, 2}, {30, 2}};
    Canvas.PolyBezier(points);
    EXPECT_EQ(LitInColumn(2, 0, 40), 0);
}

// The source has a lime 2x2 square at its corner and black elsewhere. The target rect has the
// source's 10x10 size, so pixels map one to one.
TEST_F(CanvasTest, CopyRectReplacesPixelsOfTheTarget) {
    QImage source(10, 10, QImage::Format_RGB32);
    source.fill(Qt::black);
    TCanvas sourceCanvas(source);
    sourceCanvas.SetBrushColor(clLime);
    sourceCanvas.FillRect({0, 0, 2, 2});
    Image.fill(Qt::white);

    // The source's black replaces the white target rather than blending with it; (30,30) lies
    // outside the target and stays white.
    Canvas.CopyRect({20, 20, 30, 30}, sourceCanvas, {0, 0, 10, 10});
    EXPECT_EQ(Mismatches(Image, {{20, 20, clLime},
                                 {21, 21, clLime},
                                 {22, 22, clBlack},
                                 {29, 29, clBlack},
                                 {30, 30, clWhite},
                                 {19, 20, clWhite}}),
              "");
}

// MoveTo does not call OnChange; LineTo and FillRect each call it once, which gives 2.
TEST_F(CanvasTest, CallsOnChangeAfterDrawing) {
    int changes = 0;
    Canvas.OnChange = [&] { ++changes; };
    Canvas.MoveTo(1, 1);
    EXPECT_EQ(changes, 0);
    Canvas.LineTo(5, 1);
    Canvas.FillRect({0, 0, 2, 2});
    EXPECT_EQ(changes, 2);
}

} // namespace
