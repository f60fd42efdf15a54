// What every parameter diagram shares: the off-screen composition, the grey guide sets, the
// white frame and the copy into the target image.
#pragma once

#include "Canvas.h"

#include <functional>

class TImage;

enum class TGuideSet {
    gsCentreAndBase, // PulseStretch, Speed, Punch, DeadBandWidth
    gsTwoLevels,     // Damping
    gsDashedCross,   // Limit
};

// Grey width-1 guide lines; the current position is left at the end of the last one.
void DrawGuideSet(TCanvas &Canvas, TGuideSet Guides);

// White one-pixel frame 5 pixels inside the bitmap's edge; keeps the brush colour.
void DrawDiagramFrame(TBitmap &Bitmap);

// Composes a diagram off screen at the image control's own size (black fill, guides, then
// `DrawShapes` with the grey width-1 pen still set, then the frame), copies it into the image in
// one block and repaints the image at once.
void ComposeDiagram(TImage &Image, TGuideSet Guides,
                    const std::function<void(TCanvas &)> &DrawShapes);
