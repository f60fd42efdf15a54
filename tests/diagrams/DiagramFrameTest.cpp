// What all diagrams share: size handling, the frame on top, redraws from scratch, the at-once
// repaint.
#include "Image.h"
#include "ImageView_u.h"
#include "Probe.h"

#include <QPaintEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The six diagram functions, so the shared checks run on each of them.
const DiagramFunction AllDiagrams[] = {DrawPulseStretchDiagram, DrawSpeedDiagram,
                                       DrawPunchDiagram,        DrawDeadBandWidthDiagram,
                                       DrawDampingDiagram,      DrawLimitDiagram};

// At the default size the frame lies on columns 5 and 244 and rows 5 and 144. Finding white on
// those lines and the shape colour one pixel inside shows that the frame is drawn last.
TEST(DiagramFrame, OverdrawsShapesAndGuidesOnItsLines) {
    // Speed 1's lime runs and the grey base start on the frame's columns.
    EXPECT_EQ(Mismatches(DrawnDiagram(DrawSpeedDiagram, 1), {{244, 100, clWhite},
                                                             {243, 100, clLime},
                                                             {5, 100, clWhite},
                                                             {6, 100, clLime},
                                                             {244, 140, clWhite},
                                                             {243, 140, clGray},
                                                             {5, 140, clWhite},
                                                             {125, 5, clWhite},
                                                             {125, 6, clGray},
                                                             {125, 144, clWhite}}),
              "");
    // The dashed cross starts on the frame with a dash.
    EXPECT_EQ(Mismatches(DrawnDiagram(DrawLimitDiagram, 0), {{5, 75, clWhite},
                                                             {6, 75, clGray},
                                                             {140, 5, clWhite},
                                                             {140, 6, clGray},
                                                             {30, 5, clWhite},
                                                             {30, 144, clWhite},
                                                             {30, 145, clBlack}}),
              "");
}

struct SizeCase {
    int Width, Height;
    std::vector<Probe> Probes;
};

class DiagramSize : public testing::TestWithParam<SizeCase> {};

// Fill and frame follow the image; guides and shapes keep their coordinates.
TEST_P(DiagramSize, FillAndFrameFollowTheImage) {
    // The size is asserted first, so the probe coordinates below are known to lie inside the
    // picture.
    const SizeCase &c = GetParam();
    const QImage picture = DrawnDiagram(DrawPulseStretchDiagram, 1, c.Width, c.Height);
    ASSERT_EQ(picture.size(), QSize(c.Width, c.Height));
    EXPECT_EQ(Mismatches(picture, c.Probes), "");
}

// At 300x200 the frame moves to columns 5 and 294 and rows 5 and 194, while the default frame's
// column 244 stays black. The grey guide at (200,140) and the lime at (65,80) keep their
// coordinates. At 200x100 the frame sits on column 194 and row 94.
INSTANTIATE_TEST_SUITE_P(OtherSizes, DiagramSize,
                         testing::Values(SizeCase{300,
                                                  200,
                                                  {{0, 0, clBlack},
                                                   {299, 199, clBlack},
                                                   {297, 2, clBlack},
                                                   {270, 170, clBlack},
                                                   {5, 100, clWhite},
                                                   {294, 100, clWhite},
                                                   {295, 100, clBlack},
                                                   {150, 5, clWhite},
                                                   {150, 194, clWhite},
                                                   {150, 195, clBlack},
                                                   {244, 100, clBlack},
                                                   {150, 144, clBlack},
                                                   {200, 140, clGray},
                                                   {260, 140, clBlack},
                                                   {125, 160, clBlack},
                                                   {65, 80, clLime}}},
                                         SizeCase{200,
                                                  100,
                                                  {{194, 50, clWhite},
                                                   {195, 50, clBlack},
                                                   {100, 94, clWhite},
                                                   {100, 95, clBlack},
                                                   {125, 50, clGray},
                                                   {65, 80, clLime}}}),
                         [](const auto &info) {
                             // Names each case by its size, such as 300x200.
                             return std::to_string(info.param.Width) + "x" +
                                    std::to_string(info.param.Height);
                         });

// With no area, no diagram creates a picture; Picture() stays null.
TEST(DiagramSize, ImageWithoutAreaIsLeftAlone) {
    TImage image;
    image.resize(0, 0);
    for (DiagramFunction draw : AllDiagrams)
        draw(image, 1);
    EXPECT_TRUE(image.Picture().isNull());
}

// Nothing of an earlier drawing may show through a redraw.
TEST(DiagramRedraw, SameValueGivesSamePixels) {
    // Other must change the picture, so the final equality proves that the redraw cleared it and
    // that nothing only happened to stay the same.
    struct {
        DiagramFunction Draw;
        int Value, Other;
    } const cases[] = {{DrawPulseStretchDiagram, 3, 1}, {DrawSpeedDiagram, 3, 7},
                       {DrawPunchDiagram, 10, 1},       {DrawDeadBandWidthDiagram, 5, 1},
                       {DrawDampingDiagram, 1, 2},      {DrawLimitDiagram, 50, 0}};
    for (const auto &c : cases) {
        TImage image;
        image.resize(250, 150);
        c.Draw(image, c.Value);
        // copy() takes a deep copy, so first keeps the old pixels when the image's picture is
        // drawn over.
        const QImage first = image.Picture().copy();
        c.Draw(image, c.Other);
        ASSERT_NE(image.Picture(), first) << "value " << c.Other;
        c.Draw(image, c.Value);
        EXPECT_EQ(image.Picture(), first) << "value " << c.Value;
    }
}

// Counts paint events so a test can tell whether a repaint happened.
class CountingImage : public TImage {
public:
    int Paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override {
        ++Paints;
        TImage::paintEvent(event);
    }
};

TEST(DiagramRepaint, ShownImageIsRepaintedBeforeTheCallReturns) {
    CountingImage image;
    image.resize(250, 150);
    image.show();
    // Waits until the window is exposed, because a hidden or unexposed widget would not paint.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&image));
    for (DiagramFunction draw : AllDiagrams) {
        const int before = image.Paints;
        // Paints must grow during the draw call itself, so the repaint cannot have been left to a
        // later event.
        draw(image, 2);
        EXPECT_GT(image.Paints, before); // no event loop ran in between
    }
}

TEST(ImageCanvas, PictureIsMadeAtTheControlsSizeOnFirstUse) {
    TImage image;
    image.resize(77, 33);
    // The first Canvas() call creates the picture at the control's size at that moment, 77x33.
    image.Canvas().SetBrushColor(clRed);
    image.Canvas().FillRect({0, 0, 10, 10});
    image.resize(120, 60);
    // Resizing afterwards does not resize the picture.
    EXPECT_EQ(image.Picture().size(), QSize(77, 33));
    EXPECT_EQ(ColourName(PixelColor(image.Picture(), 9, 9)), "red");
    // (10,9) stays white: the picture starts white, and the fill stops before its right edge.
    EXPECT_EQ(ColourName(PixelColor(image.Picture(), 10, 9)), "white");
}

} // namespace
