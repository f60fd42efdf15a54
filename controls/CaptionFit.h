// Room for translated captions in a window whose controls stand at fixed places.
#pragma once

class QWidget;

// Widens each control of `window` whose caption is wider than the control, and moves a control
// whose caption runs into the control to its right: what lies right of the widened place moves
// right by as much, the frames across it grow with it, and the window grows if it must. A
// window whose captions all fit is left exactly as it is.
void FitCaptions(QWidget *window);
