#include "TColor.h"

QColor ColorToQColor(TColor color) {
    if (color & 0x80000000u) {
        switch (color & 0xFF) {
        case 0x05:
            return QColor(255, 255, 255); // window
        case 0x06:
            return QColor(100, 100, 100); // window frame
        case 0x0F:
            return QColor(240, 240, 240); // button face
        case 0x10:
            // Button shadow: also the embossed caption of a disabled button, which keeps
            // 3 : 1 on the face in this grey.
            return QColor(128, 128, 128);
        case 0x14:
            return QColor(255, 255, 255); // button highlight
        default:
            return QColor(0, 0, 0);
        }
    }
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}
