/*
 * Builds one QPalette from the classic system colours. The constructor sets the base roles, the
 * setColor calls then override or add the rest, and the disabled group changes only its three text
 * roles.
 */
#include "ClassicPalette.h"

QPalette ClassicPalette() {
    const QColor face = ColorToQColor(clBtnFace);
    const QColor window = ColorToQColor(clWindow);
    const QColor text(Qt::black);
    // Dark enough to keep 3 : 1 on the sky blue of the form while a command disables it.
    const QColor grayText(96, 96, 96);
    // Qt's order here is window text, button, light, dark, mid, text, bright text, base and
    // window. The face serves as both button and window, and clWindow serves as base.
    QPalette palette(text, face, ColorToQColor(clBtnHighlight), ColorToQColor(clBtnShadow),
                     ColorToQColor(clBtnShadow), text, Qt::white, window, face);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Shadow, QColor(105, 105, 105));
    palette.setColor(QPalette::AlternateBase, face);
    palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, grayText);
    palette.setColor(QPalette::Link, QColor(0, 0, 255));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, grayText);
    return palette;
}
