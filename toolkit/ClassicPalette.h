// The window's own colours as a whole: its fixed backgrounds come with their matching text
// colours, so a dark desktop palette cannot put near-white text on the window's light rows.
// Dialogs and message boxes are windows of their own and keep following the desktop.
#pragma once

#include "TColor.h"

#include <QPalette>

// The classic system scheme for every role: face with face text, window with window text,
// the selection with its text, and greyed text for disabled controls. Every fixed background the
// window uses (the face, the window, the sky blue of the form, the lime of a highlighted row) is
// light and reads with this black text.
QPalette ClassicPalette();
