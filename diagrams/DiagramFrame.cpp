/*
 * Builds each diagram on a bitmap the size of the target image. It fills black, draws the grey
 * guides, runs the caller's shapes, adds the white frame, and copies the result in one block.
 * DrawShapes starts with the pen ComposeDiagram set for the guides: grey, width 1, solid. The pen
 * position is where the last guide ended, which matters to a shape that draws before its first
 * MoveTo.
 */
#include "DiagramFrame.h"

#include "Image.h"

namespace {

// Leaves the current position at `to`.
void Segment(TCanvas &Canvas, TPoint from, TPoint to) {
    Canvas.MoveTo(from.X, from.Y);
    Canvas.LineTo(to.X, to.Y);
}

} // namespace

void DrawGuideSet(TCanvas &Canvas, TGuideSet Guides) {
    switch (Guides) {
    case TGuideSet::gsCentreAndBase:
        Segment(Canvas, {125, 5}, {125, 140});
        Segment(Canvas, {5, 140}, {245, 140});
        break;
    case TGuideSet::gsTwoLevels:
        Segment(Canvas, {5, 40}, {245, 40});
        Segment(Canvas, {5, 140}, {245, 140});
        break;
    case TGuideSet::gsDashedCross:
        Canvas.SetPenStyle(TPenStyle::psDash);
        Segment(Canvas, {5, 75}, {245, 75});
        Segment(Canvas, {140, 5}, {140, 145});
        // Back to solid, so the caller's shapes are not drawn dashed.
        Canvas.SetPenStyle(TPenStyle::psSolid);
        break;
    }
}

void DrawDiagramFrame(TBitmap &Bitmap) {
    TCanvas &canvas = Bitmap.Canvas();
    const TColor saved = canvas.BrushColor();
    canvas.SetBrushColor(clWhite);
    // The right and bottom edges sit 5 pixels inside the bitmap, so the frame follows the image's
    // size.
    canvas.FrameRect({5, 5, Bitmap.Width() - 5, Bitmap.Height() - 5});
    canvas.SetBrushColor(saved);
}

void ComposeDiagram(TImage &Image, TGuideSet Guides,
                    const std::function<void(TCanvas &)> &DrawShapes) {
    const int width = Image.width(), height = Image.height();
    TBitmap bitmap(width, height);
    TCanvas &canvas = bitmap.Canvas();

    canvas.SetBrushColor(clBlack);
    canvas.SetPenColor(clBlack);
    // The whole bitmap is cleared first; the guides and shapes draw over black.
    canvas.FillRect({0, 0, width, height});

    canvas.SetPenColor(clGray);
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(TPenStyle::psSolid);
    DrawGuideSet(canvas, Guides);

    DrawShapes(canvas);
    DrawDiagramFrame(bitmap);

    // One copy, so the image never shows a half-drawn diagram.
    Image.Canvas().CopyRect({0, 0, width, height}, canvas, {0, 0, width, height});
    Image.repaint();
}
