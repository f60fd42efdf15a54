// The six parameter diagrams: each turns one value into a small picture in its image.
#pragma once

class TImage;

void DrawPulseStretchDiagram(TImage &Image, int Value);
void DrawSpeedDiagram(TImage &Image, int Value);
void DrawPunchDiagram(TImage &Image, int Value);
void DrawDeadBandWidthDiagram(TImage &Image, int Value);
void DrawDampingDiagram(TImage &Image, int Value);
void DrawLimitDiagram(TImage &Image, int Value);
