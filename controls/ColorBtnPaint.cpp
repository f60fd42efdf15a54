// The colour button's face: fill, caption, edges and focus line, composed on one image.
#include "ColorBtn.h"

#include <QPainter>
#include <algorithm>

namespace {

// A rectangle as the system's drawing calls take it: right and bottom exclusive.
struct TBox {
    int L, T, R, B;
    TBox Shrunk(int n) const { return {L + n, T + n, R - n, B - n}; }
    bool IsEmpty() const { return R <= L || B <= T; }
};

// One-pixel lines drawn the way the system draws a one-pixel-thick rectangle: a row runs from
// x1 to x2 - 1, a column from y1 to y2 - 1.
class TEdgePainter {
public:
    explicit TEdgePainter(QPainter &canvas) : FCanvas(canvas) {}
    void Row(TColor color, int y, int x1, int x2) {
        if (x2 > x1)
            FCanvas.fillRect(QRect(x1, y, x2 - x1, 1), ColorToQColor(color));
    }
    void Column(TColor color, int x, int y1, int y2) {
        if (y2 > y1)
            FCanvas.fillRect(QRect(x, y1, 1, y2 - y1), ColorToQColor(color));
    }
    void Outline(TColor color, const TBox &r) {
        if (r.IsEmpty())
            return;
        Row(color, r.T, r.L, r.R);
        Row(color, r.B - 1, r.L, r.R);
        Column(color, r.L, r.T, r.B);
        Column(color, r.R - 1, r.T, r.B);
    }

private:
    QPainter &FCanvas;
};

// The system's dotted focus rectangle: every other pixel of the outline inverted against the
// button-face colour (so the dots come out black on a button-face background).
void DrawFocusRect(QImage &image, const TBox &r) {
    if (r.IsEmpty())
        return;
    const QRgb mask = ColorToQColor(clBtnFace).rgb() & 0x00FFFFFF;
    auto dot = [&](int x, int y) {
        if ((x + y) % 2 == 0)
            image.setPixel(x, y, image.pixel(x, y) ^ mask);
    };
    for (int x = r.L; x < r.R; ++x) {
        dot(x, r.T);
        if (r.B - 1 > r.T)
            dot(x, r.B - 1);
    }
    for (int y = r.T + 1; y < r.B - 1; ++y) {
        dot(r.L, y);
        if (r.R - 1 > r.L)
            dot(r.R - 1, y);
    }
}

// Caption text with the system's line breaks (CR LF, CR or LF) turned into Qt's.
QString WithLineBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

QImage TColorBtn::RenderFace(bool Pressed, bool Focused) const {
    const int width = this->width();
    const int height = this->height();
    if (width <= 0 || height <= 0)
        return {};
    const TBox client{0, 0, width, height};
    const bool haLeft = FCapAlignH == TNHAlignment::haLeft;
    const bool haRight = FCapAlignH == TNHAlignment::haRight;
    const bool vaTop = FCapAlignV == TNVAlignment::vaTop;
    const bool vaBottom = FCapAlignV == TNVAlignment::vaBottom;
    const bool enabled = isEnabled();

    // Painted at the screen's pixel ratio, so that the caption stays sharp on a scaled desktop;
    // the drawing below is in the button's own pixels.
    const qreal ratio = std::max<qreal>(1, devicePixelRatioF());
    QImage image(QSize(width, height) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter canvas(&image);
    // At the system's own scale the caption is aliased, like the system's: it keeps the embossed
    // caption of a disabled button crisp. Scaled, smoothed glyphs are the sharp ones.
    QFont font = this->font();
    if (ratio == 1)
        font.setStyleStrategy(QFont::NoAntialias);
    canvas.setFont(font);

    canvas.fillRect(image.rect(), enabled ? FaceColor() : ColorToQColor(clBtnFace));

    const int format = (haLeft    ? Qt::AlignLeft
                        : haRight ? Qt::AlignRight
                                  : Qt::AlignHCenter) |
                       Qt::AlignTop | Qt::TextShowMnemonic;
    const QString caption = WithLineBreaks(CaptionText());
    const int textHeight =
        caption.isEmpty() ? 0 : canvas.boundingRect(QRect(), format, caption).height();

    QRect text(0, 0, width, textHeight);
    if (FCapAlignV == TNVAlignment::vaCenter)
        text.translate(0, (height - textHeight) / 2);
    if (vaBottom)
        text.translate(0, height - textHeight);
    if (haLeft)
        text.translate(5, 0);
    if (haRight)
        text.translate(-5, 0);
    if (vaTop)
        text.translate(0, 4);
    if (vaBottom)
        text.translate(0, -5);
    // Without the focus frame the edges are one pixel thinner, and a caption that need not keep
    // its place moves towards the border it is aligned to.
    if (FButtonStyle == TButtonStyle::bsStd && !FCapFixed && !FActiveLook && !Focused)
        text.translate(haLeft ? -1 : haRight ? 1 : 0, vaTop ? -1 : vaBottom ? 1 : 0);
    text.translate(FCapOffsetH, FCapOffsetV);
    if (Pressed)
        text.translate(1, 1);

    if (!caption.isEmpty()) {
        const int flags = format | Qt::TextDontClip;
        if (enabled) {
            const QPalette &colors = palette();
            // The classic window-text black unless the program gave the button a text colour.
            canvas.setPen(colors.isBrushSet(QPalette::Active, QPalette::ButtonText)
                              ? colors.color(QPalette::Active, QPalette::ButtonText)
                              : QColor(Qt::black));
            canvas.drawText(text, flags, caption);
        } else {
            canvas.setPen(ColorToQColor(clBtnHighlight));
            canvas.drawText(text.translated(1, 1), flags, caption);
            canvas.setPen(ColorToQColor(clBtnShadow));
            canvas.drawText(text, flags, caption);
        }
    }

    // The edges come after the caption and overdraw any of its pixels they cross.
    TEdgePainter edges(canvas);
    TBox r = client;
    switch (FButtonStyle) {
    case TButtonStyle::bsStd:
        if (FActiveLook || Focused) {
            edges.Outline(FFrameColor, r);
            r = r.Shrunk(1);
        }
        if (Pressed) {
            edges.Outline(FEdgeShadow, r);
        } else {
            edges.Row(FEdgeHighlight, r.T, r.L, r.R);
            edges.Column(FEdgeHighlight, r.L, r.T, r.B);
            edges.Column(FFrameColor, r.R - 1, r.T, r.B);
            edges.Row(FFrameColor, r.B - 1, r.L, r.R);
            edges.Column(FEdgeShadow, r.R - 2, r.T + 1, r.B - 2);
            edges.Row(FEdgeShadow, r.B - 2, r.L + 1, r.R - 2);
        }
        break;
    case TButtonStyle::bsIELike:
        if (Pressed || FMouseInside) {
            // Sunken while pressed, raised while the pointer is over it, flat otherwise.
            const TColor topLeft = Pressed ? FEdgeShadow : FEdgeHighlight;
            const TColor bottomRight = Pressed ? FEdgeHighlight : FEdgeShadow;
            edges.Row(topLeft, r.T, r.L, r.R);
            edges.Column(topLeft, r.L, r.T, r.B);
            edges.Column(bottomRight, r.R - 1, r.T, r.B);
            edges.Row(bottomRight, r.B - 1, r.L, r.R);
        }
        break;
    case TButtonStyle::bsNone:
        break;
    }
    canvas.end();

    if (FFocusline && FActiveLook && Focused) {
        const int inset = FButtonStyle == TButtonStyle::bsStd      ? 4
                          : FButtonStyle == TButtonStyle::bsIELike ? 2
                                                                   : 0;
        const TBox box = client.Shrunk(inset);
        // The dots are the screen's pixels, as the system draws them at any scale.
        DrawFocusRect(image, {int(box.L * ratio), int(box.T * ratio), int(box.R * ratio),
                              int(box.B * ratio)});
    }
    return image;
}
