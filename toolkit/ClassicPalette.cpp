#include "ClassicPalette.h"

#include <cmath>

QPalette ClassicPalette() {
    const QColor face = ColorToQColor(clBtnFace);
    const QColor window = ColorToQColor(clWindow);
    const QColor text(Qt::black);
    const QColor grayText(109, 109, 109);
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

QColor TextColorOn(TColor background) {
    const QColor colour = ColorToQColor(background);
    const auto linear = [](float channel) {
        return channel <= 0.03928f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    const float luminance = 0.2126f * linear(colour.redF()) + 0.7152f * linear(colour.greenF()) +
                            0.0722f * linear(colour.blueF());
    // Black and white read equally well at a relative luminance of about 0.18 (WCAG contrast).
    return luminance > 0.179f ? QColor(Qt::black) : QColor(Qt::white);
}
